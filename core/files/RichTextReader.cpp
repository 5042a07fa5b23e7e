/*
 * Turns RTF bytes into the contents of a QTextDocument in one forward pass. Reader::run() splits
 * the input into braces, backslash sequences and plain characters; braces push and pop a State,
 * control words change the top one, and character() sends each character where that State's
 * destination says. Text gathers in a pending run that is written with the format it began with,
 * so flush() has to come before a change of character format. The colour and font tables belong to
 * the whole reader and must come before the text that uses them.
 */
#include "core/files/RichTextReader.h"

#include "core/files/Windows1252.h"
#include "core/files/ProgramFile.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>

namespace {

// Deeper nesting than this is read on, but with the formatting of the deepest kept level.
constexpr int MaxDepth = 200;
// Larger files than this are cut: Tavok's texts are a few dozen kilobytes.
constexpr qsizetype MaxBytes = 8 * 1024 * 1024;

// Where the characters of a group go: into the document, into one of the two tables, or nowhere.
enum class Destination { Text, FontTable, ColourTable, Skip };

// The formatting and destination in force in one group. An opening brace copies it and the closing
// brace drops the copy, so a change made inside a group ends with it.
struct State {
    Destination destination = Destination::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's default size
    int colour = 0;     // 0: the document's default colour
    int font = -1;      // -1: the document's default font
    int unicodeSkip = 1;
    Qt::Alignment alignment = Qt::AlignLeft;
    int spaceBeforeTwips = 0;
    int spaceAfterTwips = 0;
    int leftIndentTwips = 0;
    int firstIndentTwips = 0;
    // At most 32 stops, in the order read.
    QList<int> tabStopsTwips;
};

// Destinations whose contents are never text.
bool isSkippedDestination(QByteArrayView word)
{
    static const QList<QByteArrayView> skipped{
        "stylesheet", "info",    "pict",       "object",       "header",      "headerl",  "headerr",
        "headerf",    "footer",  "footerl",    "footerr",      "footerf",     "footnote", "fldinst",
        "listtable",  "listoverridetable",     "rsidtbl",      "generator",   "themedata", "colorschememapping",
        "latentstyles", "datastore", "xmlnstbl", "filetbl",    "revtbl",      "pgdsctbl", "author",
        "operator",   "title",   "subject",    "keywords",     "comment",     "doccomm",  "xe",
        "tc",         "bkmkstart", "bkmkend",  "mmathPr",      "nonshppict",  "shp",      "userprops"};
    return std::find(skipped.begin(), skipped.end(), word) != skipped.end();
}

// The bytes are viewed, not copied, so they must outlive the reader.
class Reader {
public:
    Reader(QByteArrayView bytes, QTextDocument &document)
        : m_in(bytes.first(std::min(bytes.size(), MaxBytes)))
        , m_cursor(&document)
    {
    }

    // Takes one character or one whole backslash sequence per turn. The bottom State is never
    // popped, so state() has something to return however many closing braces come.
    void run()
    {
        m_stack.append(State());
        while (m_pos < m_in.size()) {
            const char c = m_in[m_pos++];
            switch (c) {
            case '{':
                flush();
                // A brace beyond the limit is only counted, so that its closing brace lowers the
                // count instead of popping a kept level.
                if (m_stack.size() < MaxDepth)
                    m_stack.append(m_stack.last());
                else
                    ++m_overflow;
                m_unicodeLeft = 0;
                // The continue passes by the reset after the switch: what comes next must still
                // see that it opens the group.
                m_groupStart = true;
                continue;
            case '}':
                // Without this, characters after the brace would join a run that carries the
                // closed group's format.
                flush();
                if (m_overflow > 0)
                    --m_overflow;
                else if (m_stack.size() > 1)
                    m_stack.removeLast();
                // Fallback text does not reach past a brace.
                m_unicodeLeft = 0;
                break;
            case '\\':
                controlSymbolOrWord();
                break;
            case '\r':
            case '\n':
                break; // line ends in the file are no text
            default:
                // Bytes from 0x80 up are taken as Windows-1252, whatever code page the text
                // declares.
                if (uchar(c) >= 0x80)
                    character(Windows1252::decode(QByteArrayView(&c, 1)).at(0));
                else if (uchar(c) >= 0x20 || c == '\t')
                    character(QLatin1Char(c));
                break;
            }
            m_groupStart = false;
        }
        flush();
        // No paragraph() call follows the last block, so its alignment and indents are set here.
        m_cursor.setBlockFormat(blockFormat());
    }

private:
    State &state() { return m_stack.last(); }

    // Called just after a backslash. A non-letter makes a one-character symbol; otherwise up to 32
    // letters make a word, with an optional signed number: "\fi-360 x" gives the word fi and the
    // parameter -360, and the blank is dropped.
    void controlSymbolOrWord()
    {
        if (m_pos >= m_in.size())
            return;
        const char c = m_in[m_pos];
        if (!isLetter(c)) {
            ++m_pos;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_in.size() && isLetter(m_in[m_pos]) && m_pos - start < 32)
            ++m_pos;
        const QByteArrayView word = m_in.sliced(start, m_pos - start);
        bool hasParameter = false;
        int parameter = 0;
        if (m_pos < m_in.size() && (m_in[m_pos] == '-' || isDigit(m_in[m_pos]))) {
            const bool negative = m_in[m_pos] == '-';
            if (negative)
                ++m_pos;
            std::int64_t value = 0;
            int digits = 0;
            while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
                // Digits past the tenth are passed over but not added, so value cannot overflow;
                // the clamp then brings it into int: 9999999999 becomes 2147483647.
                if (digits++ < 10)
                    value = value * 10 + (m_in[m_pos] - '0');
                ++m_pos;
            }
            value = std::clamp<std::int64_t>(negative ? -value : value, INT32_MIN, INT32_MAX);
            parameter = int(value);
            // A lone minus sign is consumed but gives no parameter.
            hasParameter = digits > 0;
        }
        // One blank after a control word belongs to it.
        if (m_pos < m_in.size() && m_in[m_pos] == ' ')
            ++m_pos;
        controlWord(word, hasParameter, parameter);
    }

    void controlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            character(QLatin1Char(c));
            break;
        case '~': character(QChar(0x00A0)); break;
        case '_': character(QChar(0x2011)); break;
        case '-': break; // an optional hyphen
        // As the first thing in a group the star drops the whole group, even when the word after
        // it is one that controlWord() knows.
        case '*':
            if (m_groupStart)
                state().destination = Destination::Skip;
            break;
        // Two hex digits name one Windows-1252 byte: \'e4 is 14 * 16 + 4 = 228, an "ä". With fewer
        // than two, the digit read is gone and no character comes.
        case '\'': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size() && hexValue(m_in[m_pos]) >= 0) {
                value = value * 16 + hexValue(m_in[m_pos]);
                ++m_pos;
                ++digits;
            }
            if (digits == 2) {
                const char byte = char(value);
                character(Windows1252::decode(QByteArrayView(&byte, 1)).at(0));
            }
            break;
        }
        // Of a CR LF pair only the CR comes here; run() ignores the LF, so the pair makes one
        // paragraph.
        case '\r':
        case '\n':
            paragraph(); // a backslash before a line end is \par
            break;
        default:
            break;
        }
    }

    // The order of the tests matters: a skipped group ignores every word, the two tables take
    // words in their own way, and only then can a word count as fallback text or change the
    // format.
    void controlWord(QByteArrayView word, bool hasParameter, int parameter)
    {
        const bool atGroupStart = m_groupStart;
        m_groupStart = false;
        State &s = state();
        // \b and \b1 switch on, \b0 switches off.
        const bool on = !hasParameter || parameter != 0;

        if (s.destination == Destination::Skip)
            return;
        if (atGroupStart && word == "fonttbl") {
            s.destination = Destination::FontTable;
            return;
        }
        if (atGroupStart && word == "colortbl") {
            s.destination = Destination::ColourTable;
            m_colours.clear(); // its first entry is usually empty: the default colour
            m_colourOpen = false;
            return;
        }
        // Unlike the table words above, these count wherever they stand in a group and drop the
        // rest of it.
        if (isSkippedDestination(word)) {
            s.destination = Destination::Skip;
            return;
        }
        if (s.destination == Destination::ColourTable) {
            colourComponent(word, parameter);
            return;
        }
        if (s.destination == Destination::FontTable) {
            // \f3 starts the entry of font 3; character() gathers its name up to the semicolon.
            if (word == "f" && hasParameter) {
                m_fontNumber = parameter;
                m_fontName.clear();
            }
            return;
        }
        if (m_unicodeLeft > 0) {
            // A control word stands for one character of the fallback text.
            --m_unicodeLeft;
            return;
        }

        if (word == "par") {
            paragraph();
        } else if (word == "line") {
            // A line break inside the paragraph: no new block begins.
            character(QChar::LineSeparator);
        } else if (word == "tab") {
            character(QLatin1Char('\t'));
        } else if (word == "pard") {
            flush();
            s.alignment = Qt::AlignLeft;
            s.spaceBeforeTwips = s.spaceAfterTwips = s.leftIndentTwips = s.firstIndentTwips = 0;
            s.tabStopsTwips.clear();
        } else if (word == "plain") {
            flush();
            s.bold = s.italic = s.underline = false;
            s.halfPoints = 0;
            s.colour = 0;
            s.font = -1;
        } else if (word == "b") {
            setFlag(s.bold, on);
        } else if (word == "i") {
            setFlag(s.italic, on);
        } else if (word == "ul") {
            setFlag(s.underline, on);
        } else if (word == "ulnone") {
            setFlag(s.underline, false);
        } else if (word == "fs" && hasParameter) {
            flush();
            // \fs24 is 12 points; the clamp keeps sizes between 1 and 200 points.
            s.halfPoints = std::clamp(parameter, 2, 400);
        } else if (word == "cf" && hasParameter) {
            flush();
            s.colour = parameter;
        } else if (word == "f" && hasParameter) {
            flush();
            s.font = parameter;
        } else if (word == "u" && hasParameter) {
            // A signed 16-bit number; anything outside that is no character.
            const int code = parameter < 0 ? parameter + 65536 : parameter;
            character(code >= 0 && code <= 0xFFFF ? QChar(char16_t(code)) : QChar(QChar::ReplacementCharacter));
            // Set only after character(), which would otherwise take the sign itself for fallback
            // text and drop it.
            m_unicodeLeft = s.unicodeSkip;
        } else if (word == "uc" && hasParameter) {
            s.unicodeSkip = std::clamp(parameter, 0, 10);
        } else if (word == "qc") {
            // Paragraph settings need no flush(): they are read when the paragraph ends.
            s.alignment = Qt::AlignHCenter;
        } else if (word == "ql") {
            s.alignment = Qt::AlignLeft;
        } else if (word == "qr") {
            s.alignment = Qt::AlignRight;
        } else if (word == "qj") {
            s.alignment = Qt::AlignJustify;
        } else if (word == "sb" && hasParameter) {
            // 14400 twips are 10 inches.
            s.spaceBeforeTwips = std::clamp(parameter, 0, 14400);
        } else if (word == "sa" && hasParameter) {
            s.spaceAfterTwips = std::clamp(parameter, 0, 14400);
        } else if (word == "li" && hasParameter) {
            s.leftIndentTwips = std::clamp(parameter, 0, 14400);
        } else if (word == "fi" && hasParameter) {
            // A negative value moves the first line out to the left of the others.
            s.firstIndentTwips = std::clamp(parameter, -14400, 14400);
        } else if (word == "tx" && hasParameter) {
            if (s.tabStopsTwips.size() < 32)
                s.tabStopsTwips.append(std::clamp(parameter, 0, 31680));
        } else if (word == "bullet") {
            character(QChar(0x2022));
        } else if (word == "endash") {
            character(QChar(0x2013));
        } else if (word == "emdash") {
            character(QChar(0x2014));
        } else if (word == "lquote") {
            character(QChar(0x2018));
        } else if (word == "rquote") {
            character(QChar(0x2019));
        } else if (word == "ldblquote") {
            character(QChar(0x201C));
        } else if (word == "rdblquote") {
            character(QChar(0x201D));
        }
        // Every other control word is skipped.
    }

    // Builds the entry that the next semicolon closes in character(). A component that is not
    // named stays 0, so "\red255;" gives pure red.
    void colourComponent(QByteArrayView word, int parameter)
    {
        const int value = std::clamp(parameter, 0, 255);
        if (!m_colourOpen) {
            m_colourOpen = true;
            m_colour = QColor(0, 0, 0);
        }
        if (word == "red")
            m_colour.setRed(value);
        else if (word == "green")
            m_colour.setGreen(value);
        else if (word == "blue")
            m_colour.setBlue(value);
    }

    void setFlag(bool &flag, bool on)
    {
        // Only a real change flushes, so a repeated \b does not cut the text into pieces.
        if (flag != on) {
            flush();
            flag = on;
        }
    }

    void character(QChar c)
    {
        if (c.unicode() < 0x20 && c != u'\t')
            return; // control characters are no text
        State &s = state();
        switch (s.destination) {
        case Destination::Skip:
            return;
        case Destination::ColourTable:
            if (c == u';') {
                // An entry without components is stored as an invalid colour, so the later entries
                // keep their numbers and charFormat() leaves the default colour for it.
                if (m_colours.size() < 1000)
                    m_colours.append(m_colourOpen ? m_colour : QColor());
                m_colourOpen = false;
            }
            return;
        case Destination::FontTable:
            if (c == u';') {
                // A nameless entry is left out, and text that asks for its number keeps the
                // default font. A later entry with the same number replaces the earlier one.
                if (m_fonts.size() < 1000 && !m_fontName.trimmed().isEmpty())
                    m_fonts.insert(m_fontNumber, m_fontName.trimmed());
                m_fontName.clear();
            } else if (m_fontName.size() < 64) {
                m_fontName.append(c);
            }
            return;
        case Destination::Text:
            break;
        }
        if (m_unicodeLeft > 0) {
            --m_unicodeLeft;
            return;
        }
        if (m_pending.isEmpty())
            m_pendingFormat = charFormat();
        m_pending.append(c);
    }

    // Ends the paragraph with the settings in force at its \par, not at its start. The next block
    // begins with the same settings until its own end sets them again.
    void paragraph()
    {
        if (state().destination != Destination::Text)
            return;
        flush();
        m_cursor.setBlockFormat(blockFormat());
        m_cursor.insertBlock(blockFormat(), charFormat());
    }

    // Writes the gathered characters in one piece, in the format held since the first of them.
    void flush()
    {
        if (m_pending.isEmpty())
            return;
        m_cursor.insertText(m_pending, m_pendingFormat);
        m_pending.clear();
    }

    QTextCharFormat charFormat() const
    {
        const State &s = m_stack.last();
        QTextCharFormat f;
        if (s.bold)
            f.setFontWeight(QFont::Bold);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        // 21 half-points are 10.5 points, so this must not be an integer division.
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        // Number 0 keeps the default colour, and so does a number beyond the table.
        if (s.colour > 0 && s.colour < m_colours.size() && m_colours.at(s.colour).isValid())
            f.setForeground(m_colours.at(s.colour));
        if (s.font >= 0) {
            const auto it = m_fonts.constFind(s.font);
            if (it != m_fonts.constEnd())
                f.setFontFamilies({*it});
        }
        return f;
    }

    // Built from the current group's settings: \li720 gives a left margin of 720 / 15 = 48 pixels.
    QTextBlockFormat blockFormat() const
    {
        const State &s = m_stack.last();
        // Twips (1/1440 inch) to pixels of 96 per inch.
        const auto pixels = [](int twips) { return twips / 15.0; };
        QTextBlockFormat f;
        f.setAlignment(s.alignment);
        f.setTopMargin(pixels(s.spaceBeforeTwips));
        f.setBottomMargin(pixels(s.spaceAfterTwips));
        f.setLeftMargin(pixels(s.leftIndentTwips));
        f.setTextIndent(pixels(s.firstIndentTwips));
        // Without stops of its own the paragraph keeps the document's default tab distance.
        if (!s.tabStopsTwips.isEmpty()) {
            QList<QTextOption::Tab> tabs;
            for (int twips : s.tabStopsTwips)
                tabs.append(QTextOption::Tab(pixels(twips), QTextOption::LeftTab));
            f.setTabPositions(tabs);
        }
        return f;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    // The -1 for anything but a hex digit is what ends the loop in controlSymbol().
    static int hexValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    QByteArrayView m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    QList<State> m_stack;
    // Open groups beyond MaxDepth, which have no State of their own.
    int m_overflow = 0;
    // True only until the first thing after an opening brace has been handled.
    bool m_groupStart = false;
    int m_unicodeLeft = 0;
    QString m_pending;
    QTextCharFormat m_pendingFormat;
    QList<QColor> m_colours{QColor()};
    // Whether a word has come since the last semicolon of the colour table.
    bool m_colourOpen = false;
    QColor m_colour;
    QHash<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_fontName;
};

} // namespace

bool readRichText(QByteArrayView bytes, QTextDocument &document)
{
    if (!bytes.startsWith("{\\rtf"))
        return false;
    document.clear();
    Reader(bytes, document).run();
    return true;
}

bool readRichTextFile(const QString &path, QTextDocument &document)
{
    QFile file(path);
    if (!openProgramFile(file))
        return false;
    const QByteArray bytes = file.read(MaxBytes);
    // A failed read also gives a short or empty array, which by itself looks like a short file.
    if (file.error() != QFileDevice::NoError)
        return false;
    return readRichText(bytes, document);
}
