// The reader of Tavok's rich-text subset: formatting, code page, Unicode, groups, skipped
// destinations and input that ends early or is no rich text at all.
#include "core/files/RichTextReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The document as text with its formatting marked: *bold*, /italic/, _underlined_,
// <#rrggbb colour>, {size pt}, [font] and | between paragraphs.
QString describe(const QTextDocument &doc)
{
    QStringList paragraphs;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString out;
        // Alignment is a set of flags, so the horizontal centre bit is tested instead of comparing
        // the whole value. The mark ^ stands once before the paragraph, not around its fragments.
        if (block.blockFormat().alignment() & Qt::AlignHCenter)
            out += QStringLiteral("^");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString text = f.text();
            if (c.fontWeight() >= QFont::Bold)
                text = u'*' + text + u'*';
            if (c.fontItalic())
                text = u'/' + text + u'/';
            if (c.fontUnderline())
                text = u'_' + text + u'_';
            // Asks whether a colour was set at all, not which one. Text in the default colour
            // stays unmarked, which tells \cf0 apart from a table entry that happens to be black.
            // Size and font below work the same way.
            if (c.hasProperty(QTextFormat::ForegroundBrush))
                text = u'<' + c.foreground().color().name() + u' ' + text + u'>';
            if (c.hasProperty(QTextFormat::FontPointSize))
                text = u'{' + QString::number(c.fontPointSize()) + u' ' + text + u'}';
            if (c.hasProperty(QTextFormat::FontFamilies))
                text = u'[' + c.fontFamilies().toStringList().join(u',') + u' ' + text + u']';
            out += text;
        }
        // A paragraph without fragments still adds an empty string, so two \par in a row show up
        // as || in the result.
        paragraphs << out;
    }
    return paragraphs.join(u'|');
}

// The outer group is left open on purpose: a row appends its own text and the closing brace. The
// colour table starts with an empty entry, so \cf1 is red, \cf2 is blue and \cf0 means the default
// colour.
const QByteArray Tables = R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Tahoma;}{\f1\fnil Arial;}})"
                          R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;})";

} // namespace

// Qt Test runs the private slots one after the other. A slot whose name ends in _data fills the
// rows for the slot of the same name without that ending.
class TestRichTextReader : public QObject {
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("described");

        QTest::newRow("plain text and paragraphs") << QByteArray(R"({\rtf1 One\par Two\par\par Three})")
                                                   << QStringLiteral("One|Two||Three");
        // One blank after a control word ends the word and is no text. Of the two blanks after \b0
        // the second one is therefore kept, which gives " b".
        QTest::newRow("bold on and off") << QByteArray(R"({\rtf1 a \b bold\b0  b})") << QStringLiteral("a *bold* b");
        // "un" comes from a group and "u2" does not, but their formats are equal, so the document
        // joins them into one fragment and they share one pair of underscores.
        QTest::newRow("italic and underline in a group")
            << QByteArray(R"({\rtf1 x{\i it}{\ul un}\ul u2\ulnone  y})") << QStringLiteral("x/it/_unu2_ y");
        // A group inherits the format around it and gives it back at its brace: c is bold and
        // italic, d is bold again, e is plain.
        QTest::newRow("a group restores what it changed")
            << QByteArray(R"({\rtf1 a{\b b{\i c}d}e})") << QStringLiteral("a*b*/*c*/*d*e");
        QTest::newRow("colour from the colour table")
            << (Tables + R"(\cf1 red\cf2  blue\cf0  plain})") << QStringLiteral("<#ff0000 red><#0000ff  blue> plain");
        // The table has entries 0 to 2. A number without an entry sets no brush, so x carries no
        // colour mark.
        QTest::newRow("colour number beyond the table is the default")
            << (Tables + R"(\cf9 x})") << QStringLiteral("x");
        QTest::newRow("font size in half points") << QByteArray(R"({\rtf1 {\fs32 big}small})")
                                                  << QStringLiteral("{16 big}small");
        // \f7 is not in the font table and clears the font instead of keeping Tahoma. The rows
        // that use the tables without \f expect no font mark, so \deff0 alone sets none.
        QTest::newRow("font from the font table") << (Tables + R"(\f1 arial\f0  tahoma\f7  none})")
                                                  << QStringLiteral("[Arial arial][Tahoma  tahoma] none");
        // Exactly two hex digits belong to \'. In \'dfe the e could pass for a third digit, but it
        // is the last letter of the word.
        QTest::newRow("code page byte u umlaut") << QByteArray(R"({\rtf1 f\'fcr gr\'fc\'dfe})")
                                                 << QStringLiteral("für grüße");
        // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this row
        // fails if the bytes are decoded as Latin-1.
        QTest::newRow("code page byte euro") << QByteArray(R"({\rtf1 5 \'80})") << QStringLiteral("5 €");
        // The literal is split after \xfc because a C++ hex escape takes all hex digits that
        // follow; "de" would otherwise become part of the number.
        QTest::newRow("raw byte of the code page") << QByteArray("{\\rtf1 M\xfc" "de}") << QStringLiteral("Müde");
        QTest::newRow("unicode with its fallback") << QByteArray(R"({\rtf1 \u8364?5})") << QStringLiteral("€5");
        // The parameter is a signed 16-bit number: -3913 + 65536 = 61623, which is 0xF0B7.
        QTest::newRow("negative unicode number") << QByteArray(R"({\rtf1 \u-3913?})") << QString(QChar(0xF0B7));
        QTest::newRow("unicode fallback of two characters")
            << QByteArray(R"({\rtf1\uc2 \u8364\'80\'80x})") << QStringLiteral("€x");
        QTest::newRow("unicode without fallback") << QByteArray(R"({\rtf1\uc0 \u252 x})") << QStringLiteral("üx");
        QTest::newRow("escaped braces and backslash") << QByteArray(R"({\rtf1 \{a\}\\b})") << QStringLiteral("{a}\\b");
        QTest::newRow("line ends in the file are no text")
            << QByteArray("{\\rtf1 one\r\ntwo\ntext}") << QStringLiteral("onetwotext");
        QTest::newRow("unknown control words are skipped")
            << QByteArray(R"({\rtf1\ansi\ansicpg1252\viewkind4\nowidctlpar\lang1031 a\zzz12 b})")
            << QStringLiteral("ab");
        // Skipping has to follow nested groups: the brace after "nested" must not end it, or "
        // text" would appear in the result.
        QTest::newRow("unknown destination is skipped")
            << QByteArray(R"({\rtf1 a{\*\generatorx Writer 1;}{\*\unknown {nested} text}b})") << QStringLiteral("ab");
        // These groups do not start with \*, so the reader has to know their names to keep their
        // contents out of the text.
        QTest::newRow("known destinations are skipped")
            << QByteArray(R"({\rtf1{\info{\title T}{\author A}}{\stylesheet{\s0 Normal;}}body})")
            << QStringLiteral("body");
        QTest::newRow("centred paragraph") << QByteArray(R"({\rtf1\qc Head\par\pard body})")
                                           << QStringLiteral("^Head|body");
        QTest::newRow("bullet and tab") << QByteArray(R"({\rtf1\bullet\tab item})") << QStringLiteral("\u2022\titem");
        // The marks around x also show that \fs40 is 20 pt; after \plain nothing is left of the
        // four settings.
        QTest::newRow("plain resets the character formatting")
            << (Tables + R"(\b\i\cf1\fs40 x\plain y})") << QStringLiteral("{20 <#ff0000 /*x*/>}y");
        QTest::newRow("input ends inside a group") << QByteArray(R"({\rtf1 a{\b b)") << QStringLiteral("a*b*");
        // \'f lacks its second digit, so it adds no character, while the text before it is kept.
        QTest::newRow("input ends inside a control word") << QByteArray(R"({\rtf1 a\par b\'f)") << QStringLiteral("a|b");
        QTest::newRow("input ends after a backslash") << QByteArray(R"({\rtf1 a\)") << QStringLiteral("a");
        // The surplus braces have no group to close and are passed over; text behind them is still
        // read.
        QTest::newRow("more closing braces than opening ones") << QByteArray(R"({\rtf1 a}}} b)")
                                                               << QStringLiteral("a b");
        // The size is held at 200 pt, a negative colour number means the default colour, and a
        // Unicode number out of range becomes U+FFFD while its fallback ? is still skipped.
        QTest::newRow("huge parameters") << QByteArray(R"({\rtf1\fs99999999999999 x\cf-5 y\u99999999999?z})")
                                         << QStringLiteral("{200 xy\uFFFDz}");
        QTest::newRow("control characters are no text") << QByteArray(R"({\rtf1 a\'00\'07b})") << QStringLiteral("ab");
    }

    void read()
    {
        // QFETCH finds a column by name and checks its type, so both must match what read_data()
        // declares.
        QFETCH(QByteArray, rtf);
        QFETCH(QString, described);
        QTextDocument doc;
        QVERIFY(readRichText(rtf, doc));
        QCOMPARE(describe(doc), described);
    }

    // Paragraph settings in twips become pixels (15 twips each); \pard ends them.
    void paragraphFormats()
    {
        QTextDocument doc;
        // By 15 twips a pixel: 2160 gives 144, -1800 gives -120, 240 gives 16 and 60 gives 4. The
        // negative first-line indent makes a hanging paragraph, with the tab stop at the left
        // margin.
        QVERIFY(readRichText(QByteArray(R"({\rtf1\pard\li2160\fi-1800\tx2160\sb240\sa60 a\tab b\par\pard c})"), doc));
        const QTextBlockFormat first = doc.begin().blockFormat();
        QCOMPARE(first.leftMargin(), 144.0);
        QCOMPARE(first.textIndent(), -120.0);
        QCOMPARE(first.topMargin(), 16.0);
        QCOMPARE(first.bottomMargin(), 4.0);
        QCOMPARE(first.tabPositions().size(), 1);
        QCOMPARE(first.tabPositions().at(0).position, 144.0);
        // The second paragraph follows \pard, so neither the margin nor the tab stop of the first
        // may carry over.
        const QTextBlockFormat second = doc.begin().next().blockFormat();
        QCOMPARE(second.leftMargin(), 0.0);
        QVERIFY(second.tabPositions().isEmpty());
    }

    void deepNestingIsReadOn()
    {
        // The innermost of 5000 groups holds the text. A reader that called itself for each brace
        // would need as many stack frames; " flat" shows that the way back out was counted
        // correctly as well.
        const QByteArray rtf = "{\\rtf1 " + QByteArray(5000, '{') + "\\b deep" + QByteArray(5000, '}') + " flat}";
        QTextDocument doc;
        QVERIFY(readRichText(rtf, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("deep flat"));
    }

    // What is no rich text leaves the document as it was.
    void notRichText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("plain text") << QByteArray("Hello");
        QTest::newRow("html") << QByteArray("<html><body>x</body></html>");
        // The input stops before the header is complete, so it is refused. Input that ends after a
        // complete header is accepted, as the rows of read_data() show.
        QTest::newRow("header cut short") << QByteArray("{\\rt");
    }

    void notRichText()
    {
        QFETCH(QByteArray, bytes);
        QTextDocument doc;
        // With known text in place, a document that was emptied by a refused read can be told from
        // one left alone.
        doc.setPlainText(QStringLiteral("before"));
        QVERIFY(!readRichText(bytes, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("before"));
    }

    // The texts shipped in DATA/ read completely, with their umlauts, and say what they must.
    void shippedTexts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("explanation") << "stat.rtf"
                                     << QStringList{"Erklärung der Statistik", "Richtige", "Mittelwert", "Standardabw.",
                                                    "Falsche", "Interferenz", "Eliminierte", "80 ms", "Alle",
                                                    "Blau, Gelb, Grün und Rot", "abgeschnitten"};
        QTest::newRow("German help") << "hilfe.rtf"
                                     << QStringList{"Tavok – Hilfe", "Übungsgruppen", "Version 4", "Zeitlimit",
                                                    "Leertaste", "Joystick", "Benutzer", "Gesamtstatistik", "Drucken",
                                                    "PDF", "Grafik", "Valdorn/Tavok/Daten", "debug B H", "hwnd=N",
                                                    "die Taste F12", "fragt vorher nach"};
        QTest::newRow("English help") << "ehilfe.rtf"
                                      << QStringList{"Tavok – Help", "exercise groups", "Version 4", "Time limit",
                                                     "space bar", "Joystick", "Users", "Global statistics", "Print",
                                                     "PDF", "chart", "Valdorn/Tavok/Daten", "debug W H", "hwnd=N",
                                                     "press F12", "Tavok asks first"};
    }

    void shippedTexts()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, phrases);
        QTextDocument doc;
        // The environment variable has to name the folder that holds DATA/. Without it the path
        // starts at /DATA/ and the read fails.
        QVERIFY(readRichTextFile(qEnvironmentVariable("TAVOK_BIN_DIR") + QStringLiteral("/DATA/") + file, doc));
        const QString text = doc.toPlainText();
        for (const QString &phrase : phrases)
            QVERIFY2(text.contains(phrase), qPrintable(phrase));
        // A backslash or brace left in the text would be a piece of markup taken for text, and the
        // replacement character a sign that could not be decoded. The shipped texts must therefore
        // not contain these characters themselves.
        QVERIFY(!text.contains(u'\\'));
        QVERIFY(!text.contains(u'{'));
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
        // Headings are set apart in bold.
        QTextBlock first = doc.begin();
        QVERIFY(first.begin().fragment().charFormat().fontWeight() >= QFont::Bold);
    }

    void files()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("t.rtf"));
        QTextDocument doc;
        doc.setPlainText(QStringLiteral("before"));
        // Nothing has been written at this path yet: a missing file is reported as false and
        // leaves the document alone, as input that is no rich text does.
        QVERIFY(!readRichTextFile(path, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("before"));

        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 Gr\\'fc\\'dfe}");
        // Closing writes out the buffered bytes, so that the reader, which opens the path anew,
        // finds the whole text.
        f.close();
        QVERIFY(readRichTextFile(path, doc));
        QCOMPARE(doc.toPlainText(), QStringLiteral("Grüße"));
    }
};

// The application object must support fonts and text documents, so this is not the guiless
// variant.
QTEST_MAIN(TestRichTextReader)
#include "test_rich_text_reader.moc"
