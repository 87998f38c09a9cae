/*
 * Gives up root and takes it back: the user id changes last and returns first, since changing
 * groups needs root's rights.
 */
#include "ActingAs.h"

#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

ActingAs::ActingAs(uid_t uid, gid_t gid)
{
    m_groups.resize(::getgroups(0, nullptr));
    ::getgroups(int(m_groups.size()), m_groups.data());
    m_ok = ::setgroups(0, nullptr) == 0 && ::setegid(gid) == 0 && ::seteuid(uid) == 0;
}

ActingAs::~ActingAs()
{
    if (::seteuid(0) != 0 || ::setegid(0) != 0
        || ::setgroups(m_groups.size(), m_groups.data()) != 0) {
        qFatal("can't become root again");
    }
}
