#pragma once

#include "core/files/OptionsRecord.h"
#include "core/files/SafeFile.h"

#include <QByteArray>
#include <QString>

class QIODevice;

// The name of the options file inside BasisPfad.
QString optionsFileName();

// The 8 bytes of the file: useJoystick, reserved, each 32-bit little-endian.
QByteArray encodeOptions(const OptionsRecord &options);
// The record in the first 8 bytes; the defaults when there are fewer.
OptionsRecord decodeOptions(const QByteArray &bytes);

// The record stored at path; the defaults when it cannot be read or is shorter than 8 bytes,
// or when path is a link, a folder, a FIFO or a device (why, when given, says so).
OptionsRecord readOptionsFile(const QString &path, FileError *why = nullptr);
// The record in the first 8 bytes of a device open for reading; the defaults when fewer come.
OptionsRecord readOptions(QIODevice &device);
// Replaces the file at path by exactly 8 bytes, only once they are written and on the disk
// (see replaceFile). False when the file could not be written, or path is a link, a folder, a
// FIFO or a device; the previous entry is then left as it was, and why (when given) says why.
bool writeOptionsFile(const QString &path, const OptionsRecord &options, FileError *why = nullptr);
