#pragma once

#include <QByteArray>

#include <sys/types.h>

// Writes all of `bytes` at `offset`, or at the file's position when `offset` is -1, going on after
// short writes. 0, or the errno of the failure.
int writeAllAt(int fd, const QByteArray &bytes, off_t offset);
