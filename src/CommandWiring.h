#pragma once

class frmMDI;

// Makes the frame the commands' host and connects every subsystem's commands to the frame and to
// each document window it makes. Called once, before start-up, by the program and by the tests'
// frame alike.
void connectCommands(frmMDI *frame);
