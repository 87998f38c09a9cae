#pragma once

// System Edit: the five system files, each in a new document window captioned with its path, until
// one can't be opened.
void systemEdit();
