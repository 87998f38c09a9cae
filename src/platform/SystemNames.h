#pragma once

#include <QByteArray>
#include <QString>

// File names as the system's bytes. A name that is valid UTF-8 reads as QFile::decodeName gives
// it; each byte that isn't part of a valid UTF-8 sequence is carried as the lone surrogate
// U+DC80 + (byte - 0x80), so every name the system can hold comes back to the same bytes.
QString fromSystemName(const QByteArray &bytes);
QByteArray toSystemName(const QString &name);
