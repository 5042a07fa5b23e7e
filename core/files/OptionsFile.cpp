#include "core/files/OptionsFile.h"

#include "core/files/FileModes.h"

#include <QFile>
#include <QSaveFile>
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

OptionsRecord readOptionsFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const OptionsRecord options = readOptions(file);
    if (file.error() != QFileDevice::NoError)
        return {};
    return options;
}

OptionsRecord readOptions(QIODevice &device)
{
    return decodeOptions(device.read(RecordSize));
}

bool writeOptionsFile(const QString &path, const OptionsRecord &options)
{
    // Written beside the old file and renamed over it, so a failed write never leaves a
    // damaged or missing options file behind.
    const bool isNew = !QFile::exists(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A new file gets the rights of the data folder's files; an old one keeps its own.
    if (isNew)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(encodeOptions(options)) != RecordSize) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    if (isNew)
        FileModes::settleNewFile(path);
    return true;
}
