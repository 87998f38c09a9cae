#pragma once

#include <csignal>
#include <ctime>
#include <pthread.h>

// A pipe or socket whose reader went away fails the write with EPIPE instead of ending the
// program with SIGPIPE: the signal is held back while writing and a pending one taken away.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_old);
    }
    ~SigpipeHeld()
    {
        if (m_raised && !m_wasPending) {
            const timespec none {};
            sigtimedwait(&m_pipe, nullptr, &none);
        }
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    // The write failed: a SIGPIPE it raised is taken away.
    void writeFailed() { m_raised = true; }

private:
    sigset_t m_pipe {};
    sigset_t m_old {};
    bool m_wasPending = false;
    bool m_raised = false;
};
