#pragma once

// The program-wide hourglass pointer while a file is read or written; restored on every path out.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;
};
