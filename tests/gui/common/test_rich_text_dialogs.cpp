// The help dialog and the statistics explanation: their files read on every opening, the
// focus kept off the text, the keys that close them, F11 and the release date.
#include "support/DialogDriver.h"

#include "app/ProgramState.h"
#include "gui/common/WindowContext.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/PictureButton.h"
#include "gui/common/RichEditView.h"
#include "gui/main/THilfeDialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

enum class Which { Help, Explanation };

// Lets the tests treat both dialogs alike through their common base. The dialogs are shared, so
// text loaded by one test is still there in the next.
RichTextDialog &dialogOf(Which which)
{
    if (which == Which::Help)
        return hilfeDialog();
    return statInfoDialog();
}

// What was seen while the dialog was open, kept as copies for checks after it has closed.
struct Seen {
    QString text;
    QString title;
    QString button;
    int result = 0;
};

// Opens the dialog modally and notes its texts before any input is given. A caller's input must
// close the dialog itself, since exec() returns only then; without one, Escape does it.
Seen open(Which which, const std::function<void(RichTextDialog &)> &input = {})
{
    RichTextDialog &d = dialogOf(which);
    Seen s;
    s.result = runModal(d, [&] { return d.exec(); }, [&] {
        s.text = d.RichEdit->toPlainText();
        s.title = d.windowTitle();
        s.button = d.okbutton->text();
        if (input)
            input(d);
        else
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
    });
    return s;
}

} // namespace

// Needed for Which to be a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(Which)

class TestRichTextDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        programState().env.ProgramFolder = m_dir.path() + u'/';
        // The explanation finds DATA/ through the program folder start-up hands the windows.
        WindowContext context = windowContext();
        // The context is fetched, changed in one field and set again, so its other fields keep
        // their values.
        context.programFolder = programState().env.ProgramFolder;
        setWindowContext(context);
        // Used only as text for the F11 test; the folder need not exist.
        programState().env.BasisPfad = QStringLiteral("/home/anna/Documents/Valdorn/Tavok/Daten/");
        // write() needs this folder, as opening a QFile does not create missing directories.
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("DATA"))));
    }

    // Before each test and each data row: no message box answers left over, and no files but those
    // the row writes itself. The shared dialogs are not reset.
    void init()
    {
        MessageBoxAnswers::reset();
        for (const char *name : {"hilfe.rtf", "ehilfe.rtf", "stat.rtf"})
            QFile::remove(dataFile(QLatin1String(name)));
    }

    void layout()
    {
        THilfeDialog &h = hilfeDialog();
        QCOMPARE(h.ppp->geometry(), QRect(23, 47, 630, 460));
        // The panel's offset and size plus the frame: 23 + 630 + 23 = 676 wide, 47 + 460 + 24 =
        // 531 high.
        QCOMPARE(h.size(), QSize(676, 531));
        QCOMPARE(h.RichEdit->geometry(), QRect(21, 23, 588, 386));
        QCOMPARE(h.helpbutton->geometry(), QRect(38, 31, 67, 41));
        QCOMPARE(h.okbutton->geometry(), QRect(246, 417, 138, 34));
        QCOMPARE(h.VersionLabel->geometry(), QRect(400, 423, 208, 23));
        TStatInfoDialog &s = statInfoDialog();
        QCOMPARE(s.ppp->size(), QSize(800, 600));
        QCOMPARE(s.RichEdit->geometry(), QRect(22, 20, 756, 523));
        QCOMPARE(s.helpbutton->geometry(), QRect(38, 31, 67, 41));
        QCOMPARE(s.okbutton->geometry(), QRect(334, 557, 138, 34));
        // The button lies under the text.
        QVERIFY(h.ppp->childAt(QPoint(50, 40)) != h.helpbutton);
    }

    // Which file each language reads; a file that is not there leaves the view empty the first
    // time.
    void helpFiles_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("German") << int(German) << QStringList{"hilfe.rtf", "ehilfe.rtf"} << "hilfe.rtf" << "Hilfe"
                                << "Schließen";
        QTest::newRow("English") << int(English) << QStringList{"hilfe.rtf", "ehilfe.rtf"} << "ehilfe.rtf" << "Help"
                                 << "Close";
        // There is no falling back to the other language's file: the view stays empty while title
        // and button are English.
        QTest::newRow("English with only the German file") << int(English) << QStringList{"hilfe.rtf"} << "" << "Help"
                                                            << "Close";
        QTest::newRow("German without any file") << int(German) << QStringList{} << "" << "Hilfe" << "Schließen";
    }

    void helpFiles()
    {
        QFETCH(int, language);
        QFETCH(QStringList, files);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, button);
        // Declared before the dialog, so the language is set when the dialog is built and the
        // scope outlives it.
        LanguageScope scope(language);
        // A dialog of its own: the shared one keeps the text of earlier rows.
        THilfeDialog fresh;
        // Each file contains its own name, so the text in the view tells which one was read.
        for (const QString &f : files)
            write(f, "{\\rtf1 " + f.toLatin1() + "}");
        QString seenText, seenTitle, seenButton;
        // The callback only collects values. A failing QCOMPARE inside it would return from the
        // callback before the key is sent, and the dialog would stay open.
        const int result = runModal(fresh, [&] { return fresh.exec(); }, [&] {
            seenText = fresh.RichEdit->toPlainText();
            seenTitle = fresh.windowTitle();
            seenButton = fresh.okbutton->text();
            QTest::keyClick(fresh.windowHandle(), Qt::Key_Return);
        });
        QCOMPARE(result, 1);
        QCOMPARE(seenText, text);
        QCOMPARE(seenTitle, title);
        QCOMPARE(seenButton, button);
    }

    void explanationIsTheSameInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << int(German);
        QTest::newRow("English") << int(English);
    }

    // Unlike the help, this dialog has one file and keeps its German title and caption, so the
    // expected texts do not depend on the row.
    void explanationIsTheSameInBothLanguages()
    {
        QFETCH(int, language);
        LanguageScope scope(language);
        write(QStringLiteral("stat.rtf"), "{\\rtf1 Richtige}");
        const Seen s = open(Which::Explanation);
        QCOMPARE(s.text, QStringLiteral("Richtige"));
        QCOMPARE(s.title, QStringLiteral("Hilfe"));
        QCOMPARE(s.button, QStringLiteral("Schließen"));
    }

    // A changed file shows at the next opening; a file gone or broken leaves the last text.
    void fileReadOnEveryOpening_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("file");
        QTest::newRow("help") << Which::Help << "hilfe.rtf";
        QTest::newRow("explanation") << Which::Explanation << "stat.rtf";
    }

    void fileReadOnEveryOpening()
    {
        QFETCH(Which, which);
        QFETCH(QString, file);
        LanguageScope scope(German);
        write(file, "{\\rtf1 first}");
        // All the openings use the same shared dialog; the later checks rely on it still holding
        // the text of the last good file.
        QCOMPARE(open(which).text, QStringLiteral("first"));
        // \'fc is RTF's hexadecimal escape for ü, so this also checks that escapes are decoded.
        write(file, "{\\rtf1 second \\'fc}");
        QCOMPARE(open(which).text, QStringLiteral("second ü"));
        // Lacks the {\rtf start, so it counts as broken and must not replace the text.
        write(file, "no rich text");
        QCOMPARE(open(which).text, QStringLiteral("second ü"));
        QFile::remove(dataFile(file));
        QCOMPARE(open(which).text, QStringLiteral("second ü"));
    }

    void keysClose_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<int>("key");
        for (Which w : {Which::Help, Which::Explanation}) {
            const char *name = w == Which::Help ? "help" : "explanation";
            QTest::addRow("%s, Enter", name) << w << int(Qt::Key_Return);
            QTest::addRow("%s, Escape", name) << w << int(Qt::Key_Escape);
            QTest::addRow("%s, Space", name) << w << int(Qt::Key_Space);
        }
    }

    void keysClose()
    {
        QFETCH(Which, which);
        QFETCH(int, key);
        // The key goes to the window, not to a chosen widget, so it finds its way through the
        // focus as a real one does.
        const Seen s = open(which, [key](RichTextDialog &d) { QTest::keyClick(d.windowHandle(), Qt::Key(key)); });
        // Escape gives 1 as well, where a plain QDialog would reject with 0.
        QCOMPARE(s.result, 1);
    }

    void closeButton_data()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("help") << Which::Help;
        QTest::newRow("explanation") << Which::Explanation;
    }

    void closeButton()
    {
        QFETCH(Which, which);
        const Seen s = open(which, [](RichTextDialog &d) { QTest::mouseClick(d.okbutton, Qt::LeftButton); });
        QCOMPARE(s.result, 1);
    }

    // A click into the text leaves no caret and no selection: the focus goes back to the
    // hidden button. The scroll bar still scrolls.
    void focusStaysOffTheText()
    {
        QByteArray longText = "{\\rtf1 ";
        // 200 lines in a view 386 pixels high would have to be under 2 pixels each to fit, so
        // there is something to scroll.
        for (int i = 0; i < 200; ++i)
            longText += "Zeile " + QByteArray::number(i) + "\\par ";
        write(QStringLiteral("hilfe.rtf"), longText + "}");
        // The starting values would all fail the checks below, so the test cannot pass if the
        // callback does not run.
        QWidget *focusAfterClick = nullptr;
        bool selected = true;
        int scrolled = 0;
        open(Which::Help, [&](RichTextDialog &d) {
            QTest::mouseClick(d.RichEdit->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
            // In an ordinary text view a double click selects the word under it; here no selection
            // may remain.
            QTest::mouseDClick(d.RichEdit->viewport(), Qt::LeftButton, {}, QPoint(40, 40));
            focusAfterClick = QApplication::focusWidget();
            selected = d.RichEdit->textCursor().hasSelection();
            QScrollBar *bar = d.RichEdit->verticalScrollBar();
            // The view is still at its top, so a point 30 pixels above the bar's lower end lies
            // below the slider, and the click moves the text down.
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 30));
            scrolled = bar->value();
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QCOMPARE(focusAfterClick, hilfeDialog().helpbutton);
        QVERIFY(!selected);
        QVERIFY(scrolled > 0);
    }

    // F11 shows the data folder and leaves the help open.
    void f11ShowsBasisPfad()
    {
        // Answers the F11 message box in advance, so that it does not wait for a user.
        MessageBoxAnswers::setNext({2});
        bool openAfter = false;
        open(Which::Help, [&](RichTextDialog &d) {
            QTest::keyClick(d.windowHandle(), Qt::Key_F11);
            // Must be read before Escape, which closes the dialog.
            openAfter = d.isVisible();
            QTest::keyClick(d.windowHandle(), Qt::Key_Escape);
        });
        QVERIFY(openAfter);
        // Compares the whole list: exactly one box was asked, with the folder as its entire text.
        QCOMPARE(MessageBoxAnswers::askedTexts(), QStringList{programState().env.BasisPfad});
    }

    void releaseDate()
    {
        QString shown;
        open(Which::Help, [&](RichTextDialog &) {
            shown = hilfeDialog().VersionLabel->text();
            QTest::keyClick(hilfeDialog().windowHandle(), Qt::Key_Escape);
        });
        // Day and month need two digits and the year must be 20xx: "Release: 05.11.2031" matches,
        // "Release: 5.11.2031" does not. The anchors allow nothing before or after.
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^Release: (0[1-9]|[12]\d|3[01])\.(0[1-9]|1[0-2])\.20\d\d$)"))
                     .match(shown)
                     .hasMatch(),
                 qPrintable(shown));
        QCOMPARE(shown, THilfeDialog::versionText());
    }

private:
    QString dataFile(const QString &name) const { return m_dir.filePath(QStringLiteral("DATA/") + name); }

    // Truncating keeps a shorter text from leaving the tail of a longer one. The file is closed on
    // return, so the bytes are written out before a dialog reads them.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dataFile(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(TestRichTextDialogs)
#include "test_rich_text_dialogs.moc"
