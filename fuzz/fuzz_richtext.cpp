// libFuzzer target for the rich-text reader: any bytes, with and without the header that
// makes them rich text, into a document; its plain text is then taken once, so every block
// the reader made is walked.

#include "core/files/RichTextReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Documents lay out text, which needs the font database of an application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument doc;
    readRichText(bytes, doc);
    (void)doc.toPlainText().size();
    QTextDocument headed;
    readRichText(QByteArray("{\\rtf1 ") + bytes.toByteArray(), headed);
    (void)headed.toPlainText().size();
    return 0;
}
