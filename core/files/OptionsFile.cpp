#include "core/files/OptionsFile.h"

#include "core/files/SafeFile.h"

#include <QIODevice>
#include <QtEndian>

namespace {
constexpr qint64 RecordSize = 8;
}

QString optionsFileName()
{
    return QStringLiteral("optionen.cfg");
}

QByteArray encodeOptions(const OptionsRecord &options)
{
    QByteArray bytes(RecordSize, '\0');
    qToLittleEndian<qint32>(options.useJoystick, bytes.data());
    qToLittleEndian<qint32>(options.reserved, bytes.data() + 4);
    return bytes;
}

OptionsRecord decodeOptions(const QByteArray &bytes)
{
    OptionsRecord options;
    if (bytes.size() < RecordSize)
        return options;
    options.useJoystick = qFromLittleEndian<qint32>(bytes.constData());
    options.reserved = qFromLittleEndian<qint32>(bytes.constData() + 4);
    return options;
}

OptionsRecord readOptionsFile(const QString &path, FileError *why)
{
    // Never through a link, never blocking on a FIFO: such an entry gives the defaults.
    FileError error;
    const QByteArray bytes = SafeFile::readAll(path, RecordSize, &error);
    if (why)
        *why = error;
    return error.failed() ? OptionsRecord{} : decodeOptions(bytes);
}

OptionsRecord readOptions(QIODevice &device)
{
    return decodeOptions(device.read(RecordSize));
}

bool writeOptionsFile(const QString &path, const OptionsRecord &options, FileError *why)
{
    // Written beside the old file, put onto the disk and renamed over it, so a failed write
    // never leaves a damaged or missing options file behind.
    const FileError error = replaceFile(path, encodeOptions(options));
    if (why)
        *why = error;
    return !error.failed();
}
