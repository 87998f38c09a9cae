#pragma once

// The program-wide hourglass pointer while a file is read or written; restored on every path out.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

    // The default pointer again before the end of the scope (for a message that follows).
    void end();

private:
    bool m_shown = true;
};
