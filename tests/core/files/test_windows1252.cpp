/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions. The encode and
 * decode slots run once per row of the table that their _data slot fills, and the last test sends
 * all 256 byte values through decode and back through encode. The two directions are not mirror
 * images: decode has a character for every byte, while encode replaces what the code page lacks by
 * a question mark, so only the way from bytes to text and back is lossless.
 */
#include "core/files/Windows1252.h"

#include <QTest>

class TestWindows1252 : public QObject {
    Q_OBJECT

private slots:
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("ascii") << QStringLiteral("T-121 05.11.2003") << QByteArray("T-121 05.11.2003");
        // The literals are split because a hex escape takes in all hex digits that follow it:
        // unsplit, the b of "bungstyp" would become part of \xDC.
        QTest::newRow("umlauts and sharp s") << QStringLiteral("Grün Übungstyp Schließen")
                                             << QByteArray("Gr\xFCn \xDC" "bungstyp Schlie\xDF" "en");
        QTest::newRow("characters of the 80..9F range")
            << QStringLiteral("€„“”‘’–—…™ŠšŽžŸŒœ") << QByteArray("\x80\x84\x93\x94\x91\x92\x96\x97\x85\x99\x8A\x9A\x8E\x9E\x9F\x8C\x9C");
        QTest::newRow("characters outside the code page become ?")
            << QStringLiteral("Ω語ł") << QByteArray("???");
        QTest::newRow("a character beyond the BMP is one ?")
            << QString::fromUtf8("a\xF0\x9F\x98\x80" "b") << QByteArray("a?b");
        QTest::newRow("a lone surrogate is ?") << QString(QChar(0xD800)) + u'x' << QByteArray("?x");
        // Byte 0x80 is the euro sign and 0x9F is Ÿ, so U+0080 and U+009F have no byte of their
        // own.
        QTest::newRow("latin-1 controls that the code page replaces become ?")
            << QString(QChar(0x0080)) + QChar(0x009F) << QByteArray("??");
    }

    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(Windows1252::encode(text), bytes);
    }

    void decode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        QTest::newRow("euro") << QByteArray("\x80") << QStringLiteral("€");
        QTest::newRow("umlaut") << QByteArray("Gr\xFCn") << QStringLiteral("Grün");
        QTest::newRow("no-break space and y diaeresis") << QByteArray("\xA0\xFF") << QStringLiteral("\u00A0ÿ");
        // Unlike U+0080, these five must encode back to the byte they came from, or the round trip
        // over all bytes would fail.
        QTest::newRow("undefined byte keeps its number") << QByteArray("\x81\x8D\x8F\x90\x9D")
                                                         << QStringLiteral("\u0081\u008D\u008F\u0090\u009D");
        // The explicit length keeps what follows the NUL; without it the array would end after the
        // a.
        QTest::newRow("nul byte") << QByteArray("a\0b", 3) << QString(QStringLiteral("a")) + QChar(0) + u'b';
    }

    void decode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(Windows1252::decode(bytes), text);
    }

    // Whatever a file holds is written back byte for byte after reading.
    void everyByteSurvivesDecodeAndEncode()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = Windows1252::decode(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(Windows1252::encode(text), all);
    }
};

QTEST_GUILESS_MAIN(TestWindows1252)
#include "test_windows1252.moc"
