#pragma once

#include <sys/types.h>
#include <vector>

// Users and groups for tests run as root that act as someone else.
constexpr uid_t Nobody = 65534;
constexpr gid_t NoGroup = 65534;
constexpr uid_t OtherUser = 4242;
constexpr gid_t OtherGroup = 4242;

// While it lives the process acts as another user with no supplementary groups (needs root).
class ActingAs
{
public:
    ActingAs(uid_t uid, gid_t gid);
    ~ActingAs();
    ActingAs(const ActingAs &) = delete;
    ActingAs &operator=(const ActingAs &) = delete;
    bool ok() const { return m_ok; }

private:
    std::vector<gid_t> m_groups;
    bool m_ok = false;
};
