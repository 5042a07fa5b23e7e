#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte Windows-1252 code page of Tavok's text files.
// Every byte decodes to one character and encodes back to the same byte; the five
// bytes the code page leaves undefined (81, 8D, 8F, 90, 9D) stand for the C1 control
// characters of the same number. Characters the code page cannot hold become '?'.
namespace Windows1252 {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace Windows1252
