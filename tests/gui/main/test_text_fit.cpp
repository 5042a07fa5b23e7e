// Every window and dialog of the program, in both languages and with the longest texts it shows
// (a full list line of a four-digit run number, a December date, the longest exercise type;
// four-digit figures; long user and folder names; the longest messages): every label, caption,
// check box, radio button, edit, combo box item, column header, list cell and frame title fits
// its box in the face it is drawn in. The program's design names its faces as "Arial", "Tahoma"
// and "MS Sans Serif"; they are drawn in the faces start-up puts in their place.
#include "support/Controls.h"
#include "support/DialogDriver.h"
#include "support/ProgramFixture.h"
#include "support/TextFit.h"
#include "support/test_statsfile_helpers.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "app/UserHistory.h"
#include "core/exercise/JoystickRouting.h"
#include "core/exercise/RunSettings.h"
#include "core/exercise/SettingsCorrection.h"
#include "core/files/SummaryLineModel.h"
#include "core/statistics/WordTables.h"
#include "gui/common/DesignFaces.h"
#include "gui/common/PictureButton.h"
#include "gui/common/ReportPrinter.h"
#include "gui/common/TMeldungDialog.h"
#include "gui/common/WindowContext.h"
#include "gui/exercise/TBeschreibungDialog.h"
#include "gui/exercise/TDurchgangDialog.h"
#include "gui/exercise/TParameterDialog.h"
#include "gui/main/THaupt.h"
#include "gui/main/THilfeDialog.h"
#include "gui/main/TIntroForm.h"
#include "gui/main/TOptionenDialog.h"
#include "gui/statistics/TEinzelstatistikDialog.h"
#include "gui/statistics/TFilterDialog.h"
#include "gui/statistics/TGesamtstatistikDialog.h"
#include "gui/statistics/TStatInfoDialog.h"
#include "gui/users/FolderTree.h"
#include "gui/users/TBenutzerDialog.h"
#include "gui/users/TTextEingabeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSet>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <QXmlStreamReader>

#include <memory>

using namespace statsfile_test;

namespace {

const QString LongUserName = QStringLiteral("Anna-Lena Schönberger-Maier");
const QString FolderName = QStringLiteral("Gruppe Donnerstag");

// What the main screen's flows hand the statistics windows.
StatisticsContext statisticsContext()
{
    const ProgramState &state = programState();
    return {state.session.UserFileName, state.env.words, state.env.BasisPfad};
}

std::shared_ptr<UserHistory> userHistory()
{
    const SessionState &session = programState().session;
    return std::make_shared<UserHistory>(session.UserFolder + session.UserFileName, session.UserFileName,
                                         session.lastRun);
}

// 200 trials: answers late and early, right and wrong, so that every figure has its most digits.
QList<Trial> fullRun()
{
    QList<Trial> trials;
    for (int i = 0; i < 200; ++i) {
        const int correct = 1 + i % 4;
        const int given = (i % 7 == 0) ? 1 + (i + 1) % 4 : (i % 13 == 0 ? 0 : correct);
        trials.append({correct, given, given == 0 ? 5000 : 250 + (i * 97) % 4700, 1 + (i + 2) % 4});
    }
    return trials;
}

// The user's file: 1003 runs, the last three of them full runs of December of both groups and of
// the versions with the longest names.
QByteArray userFile()
{
    QByteArray bytes;
    const QList<Trial> short4 = {{1, 1, 623, 3}, {3, 4, 912, 4}, {2, 0, 3000, 1}, {4, 4, 751, 2}};
    for (int i = 0; i < 1000; ++i)
        bytes += blockText(QStringLiteral("01.02.2025"), "T-111", "Farbe/Wort", short4);
    bytes += blockText(QStringLiteral("14.12.2026"), "T-131", "Farbe/Wort", fullRun());
    bytes += blockText(QStringLiteral("15.12.2026"), "T-242", "Zahl/Anzahl", fullRun());
    bytes += blockText(QStringLiteral("28.12.2026"), "T-232", "colour/word", fullRun());
    return bytes;
}

RunResult lastRunOfGroup(int group)
{
    RunResult run = runWith(fullRun());
    run.prtkey = group == 1 ? QStringLiteral("T-131") : QStringLiteral("T-242");
    run.info1 = group == 1 ? QStringLiteral("Farbe/Wort") : QStringLiteral("Zahl/Anzahl");
    run.svdate = QStringLiteral("15.12.2026");
    run.svtime = QStringLiteral("23.59");
    return run;
}

// Fails with the texts that do not fit (the first few of them, and how many there are).
bool allFit(const QStringList &problems)
{
    constexpr qsizetype Shown = 20;
    for (qsizetype i = 0; i < std::min(problems.size(), Shown); ++i)
        qWarning().noquote() << problems[i];
    if (problems.size() > Shown)
        qWarning().noquote() << "... and" << problems.size() - Shown << "more";
    return problems.isEmpty();
}

// How many texts of `window`, shown, the measure reports (-1 when it cannot be shown); they
// are printed when they are not the `expected` number.
int reportedOf(QWidget &window, int expected)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    const QStringList problems = TextFit::misfits(&window);
    if (problems.size() != expected)
        allFit(problems);
    return int(problems.size());
}

// A message the sources mark for the message box, read from the .ts.
struct BoxMessage {
    QString context;
    QString text;
    QString english;
    QStringList arguments;
    bool yesNo = false;
    int lineCount = 0;
};

QList<BoxMessage> messageBoxTexts()
{
    QFile file(QStringLiteral(TAVOK_TS_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<BoxMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    BoxMessage m;
    QString mark;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                m = BoxMessage();
                mark.clear();
            } else if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                m.text = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                m.english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            } else if (xml.name() == QLatin1String("extra-message-box")) {
                mark = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !mark.isEmpty()) {
            // "<lines> <ok|yes-no> [argument kinds]"
            const QStringList words = mark.split(u' ', Qt::SkipEmptyParts);
            m.context = context;
            m.lineCount = words.value(0).toInt();
            m.yesNo = words.value(1) == QLatin1String("yes-no");
            m.arguments = words.mid(2);
            messages << m;
        }
    }
    return messages;
}

// The longest value of an argument of a message, by its kind.
QString longestArgument(const QString &kind)
{
    const QString folder = QStringLiteral("/home/anna-lena/Dokumente/Valdorn/Tavok/Daten/Gruppe Dienstag");
    if (kind == QLatin1String("name"))
        return LongUserName;
    if (kind == QLatin1String("folder"))
        return folder;
    if (kind == QLatin1String("file"))
        return folder + u'/' + LongUserName + QStringLiteral(".dat");
    if (kind == QLatin1String("pdf"))
        return QStringLiteral("/home/anna-lena/Dokumente/Valdorn/Tavok/Daten/Tavok_Statistik_2026-12-15_14-07.pdf");
    if (kind == QLatin1String("pages"))
        return QStringLiteral("1000");
    // A run named in a question: its date, time, the longest type and a long count.
    if (kind == QLatin1String("date"))
        return QStringLiteral("15.12.2026");
    if (kind == QLatin1String("time"))
        return QStringLiteral("17.30");
    if (kind == QLatin1String("type"))
        return QStringLiteral("Anzahl/Zahl - Version 4");
    if (kind == QLatin1String("count"))
        return QStringLiteral("200");
    return QString();
}

// A window shown for the check, closed again afterwards.
struct Shown {
    QWidget *window = nullptr;
    std::unique_ptr<QWidget> owned;
};

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT
private:
    ProgramFixture m_program;

    QString basisPfad() const { return m_program.dataFolder(); }

    // Prepares the program's state for `language` and the screen class of `width`.
    void prepare(int language, int width)
    {
        ProgramState &state = programState();
        state.env.Language = language;
        state.env.ScreenWidth = width;
        state.env.ScreenHeight = width * 3 / 4;
        setWindowContext(windowContextOf(state.env));
        SetWordTables();
        QVERIFY(LoadGraphics());
    }

    Shown open(const QString &name, int variant)
    {
        ProgramState &state = programState();
        Shown s;
        if (name == QLatin1String("THaupt")) {
            s.owned = std::make_unique<THaupt>();
        } else if (name == QLatin1String("TIntroForm")) {
            auto splash = std::make_unique<TIntroForm>();
            splash->showSplash(state.env.ProgramFolder, QRect(0, 0, state.env.ScreenWidth, state.env.ScreenHeight));
            s.owned = std::move(splash);
        } else if (name == QLatin1String("TParameterDialog")) {
            s.window = &parameterDialog();
        } else if (name == QLatin1String("TBeschreibungDialog")) {
            s.owned = std::make_unique<TBeschreibungDialog>(
                1 + variant / 4, 1 + variant % 4, joystickUsable(state.env.JoystickPresent, state.options.useJoystick), nullptr);
        } else if (name == QLatin1String("TDurchgangDialog")) {
            RunSettings settings;
            settings.group = 1 + variant % 2;
            settings.trialCount = MaximumTrialCount;
            auto screen = std::make_unique<TDurchgangDialog>(settings, state.env.words, nullptr);
            screen->setTypeLabel(WordTables::at(state.env.words.AttributeNames, 4));
            // The longest reaction time and count the run screen writes during a run.
            screen->findChild<QLabel *>(QStringLiteral("Zeitlabel"))->setText(QString::number(MaximumTimeLimitMs));
            screen->findChild<QLabel *>(QStringLiteral("Countlabel"))->setText(QString::number(MaximumTrialCount));
            s.owned = std::move(screen);
        } else if (name == QLatin1String("TEinzelstatistikDialog")) {
            state.session.lastRun = lastRunOfGroup(1 + variant % 2);
            einzelstatistikDialog().hand(state.session.lastRun, statisticsContext());
            s.window = &einzelstatistikDialog();
        } else if (name == QLatin1String("TGesamtstatistikDialog")) {
            TGesamtstatistikDialog &d = gesamtstatistikDialog();
            d.hand(userHistory(), statisticsContext(), {});
            d.fillList(false);
            d.history()->runCountAtOpen = d.history()->runCount;
            s.window = &d;
        } else if (name == QLatin1String("TFilterDialog")) {
            static UserHistory history;
            history = *userHistory();
            history.runCount = history.runCountAtOpen;
            filterDialog().hand(history, statisticsContext());
            s.window = &filterDialog();
        } else if (name == QLatin1String("TBenutzerDialog")) {
            benutzerDialog().BasisPfad = basisPfad();
            benutzerDialog().DialogFolder = basisPfad() + FolderName + u'/';
            s.window = &benutzerDialog();
        } else if (name == QLatin1String("TTextEingabeDialog")) {
            s.window = &textEingabeDialog();
        } else if (name == QLatin1String("TOptionenDialog")) {
            s.window = &optionenDialog();
        } else if (name == QLatin1String("THilfeDialog")) {
            s.window = &hilfeDialog();
        } else if (name == QLatin1String("TStatInfoDialog")) {
            s.window = &statInfoDialog();
        }
        if (s.owned)
            s.window = s.owned.get();
        if (s.window && !s.window->isVisible())
            s.window->show();
        return s;
    }

    // What a window shows once it is open, beyond what its show step sets.
    void fill(const QString &name, QWidget *window, int variant)
    {
        if (name == QLatin1String("TFilterDialog")) {
            // Each exercise group in turn: the version list holds that group's names.
            auto &chart = static_cast<TFilterDialog &>(*window);
            control<QComboBox>(&chart, "TypCombo")->setCurrentIndex(1 + variant % 2);
            chart.TypComboChange();
            chart.AnzeigenButtonClick();
        } else if (name == QLatin1String("TBenutzerDialog")) {
            auto &users = static_cast<TBenutzerDialog &>(*window);
            QTRY_COMPARE(control<QListWidget>(&users, "BenutzerListbox")->count(), 2);
            control<FolderTree>(&users, "ShellTree")->expandAll();
        } else if (name == QLatin1String("TTextEingabeDialog")) {
            window->findChild<QLineEdit *>(QStringLiteral("NameEdit"))->setText(LongUserName);
        }
    }

private slots:
    void initTestCase()
    {
        DesignFaces::install();
        ProgramState &state = m_program.reset();
        QVERIFY(QDir().mkpath(basisPfad() + FolderName));
        writeBytes(basisPfad() + FolderName + QStringLiteral("/") + LongUserName + QStringLiteral(".dat"), userFile());
        writeBytes(basisPfad() + FolderName + QStringLiteral("/Ben.dat"), QByteArray());
        state.session.UserFolder = basisPfad() + FolderName + u'/';
        state.session.UserFileName = LongUserName + QStringLiteral(".dat");
    }

    // Each face the design names is drawn in one of the faces put in its place; none falls
    // back to whatever the system would choose.
    void designFaces()
    {
        for (const auto &[designName, faces] : DesignFaces::substitutes()) {
            const QString drawnIn = QFontInfo(QFont(designName)).family();
            QVERIFY2(faces.contains(drawnIn), qPrintable(designName + QStringLiteral(" is drawn in ") + drawnIn));
        }
    }

    // The measure itself: a control of each kind with a text too wide for it is reported, the
    // same controls wide enough are not.
    void measureSeesEveryKind_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("reported");
        QTest::newRow("too narrow") << 40 << 9;
        QTest::newRow("wide enough") << 400 << 0;
    }
    void measureSeesEveryKind()
    {
        QFETCH(int, width);
        QFETCH(int, reported);
        const QString text = QStringLiteral("15.12.2026 Übungstyp");
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        window.resize(900, 700);
        auto place = [&](QWidget *w, int row) {
            w->setGeometry(10, 10 + row * 40, width, 30);
            return w;
        };
        auto *label = new QLabel(text, &window);
        place(label, 0);
        auto *wrapped = new QLabel(text + u' ' + text, &window);
        wrapped->setWordWrap(true);
        place(wrapped, 1)->resize(width * 2 / 3, 40);
        place(PictureButton::dialogButton(&window), 2);
        window.findChildren<PictureButton *>().first()->setText(text);
        place(new QCheckBox(text, &window), 3);
        place(new QRadioButton(text, &window), 4);
        place(new QLineEdit(text, &window), 5);
        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("1"), text});
        place(combo, 6);
        auto *list = new QTreeView(&window);
        auto *model = new QStandardItemModel(1, 1, list);
        model->setHorizontalHeaderLabels({text});
        model->setItem(0, 0, new QStandardItem(text));
        list->setModel(model);
        list->setGeometry(10, 300, width + 40, 200);
        list->setColumnWidth(0, width);
        QCOMPARE(reportedOf(window, reported), reported);
    }

    // A text on a band of colour of its own (a heading on its colour's patch) that reaches the
    // band's edge is reported; two pixels off the edge it is not.
    void bandEdge_data()
    {
        QTest::addColumn<int>("indent");
        QTest::addColumn<int>("reported");
        QTest::newRow("at the edge") << 0 << 1;
        QTest::newRow("off the edge") << 2 << 0;
    }
    void bandEdge()
    {
        QFETCH(int, indent);
        QFETCH(int, reported);
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        auto *heading = new QLabel(QStringLiteral("Grün"), &window);
        heading->setGeometry(10, 10, 80, 20);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QPalette patch = heading->palette();
        patch.setColor(QPalette::Window, QColor(0x20, 0xA0, 0x40));
        heading->setPalette(patch);
        heading->setAutoFillBackground(true);
        heading->setIndent(indent);
        QCOMPARE(reportedOf(window, reported), reported);
    }

    void windows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("variant");
        struct Window {
            const char *name;
            int variants;
        };
        // Variants: the settings for each group, the instruction screen of each of the eight
        // exercise types, the run screen and the figures of each group, the chart of each group.
        const Window windows[] = {{"THaupt", 1},           {"TIntroForm", 1},          {"TParameterDialog", 1},
                                  {"TBeschreibungDialog", 8}, {"TDurchgangDialog", 2}, {"TEinzelstatistikDialog", 2},
                                  {"TGesamtstatistikDialog", 1}, {"TFilterDialog", 2}, {"TBenutzerDialog", 1},
                                  {"TTextEingabeDialog", 1}, {"TOptionenDialog", 1},   {"THilfeDialog", 1},
                                  {"TStatInfoDialog", 1}};
        // The full-screen windows are laid out for each screen class.
        const bool fullScreen[] = {true, false, false, true, true, false, false, false, false, false, false, false, false};
        for (int language : {int(German), int(English)}) {
            for (size_t w = 0; w < std::size(windows); ++w) {
                for (int width : {1024, 800, 640}) {
                    if (width != 1024 && !fullScreen[w])
                        continue;
                    for (int v = 0; v < windows[w].variants; ++v) {
                        QTest::addRow("%s %d %s %d", windows[w].name, width, language == German ? "de" : "en", v + 1)
                            << QString::fromLatin1(windows[w].name) << language << width << v;
                    }
                }
            }
        }
    }

    void windows()
    {
        QFETCH(QString, window);
        QFETCH(int, language);
        QFETCH(int, width);
        QFETCH(int, variant);
        const LanguageScope scope(language);
        prepare(language, width);
        Shown shown = open(window, variant);
        QVERIFY(shown.window);
        QVERIFY(QTest::qWaitForWindowExposed(shown.window));
        fill(window, shown.window, variant);
        QCoreApplication::processEvents();
        const QStringList problems = TextFit::misfits(shown.window);
        shown.window->hide();
        QVERIFY2(allFit(problems), qPrintable(QStringLiteral("%1 texts do not fit").arg(problems.size())));
    }

    // Every message the sources mark for the message box ("//~ message-box <lines> <ok|yes-no>
    // [argument kinds]" before its text), as lupdate wrote it into the .ts: the room the box gives
    // it, its buttons, and the longest value of each argument.
    void messages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<int>("lineCount");
        const QList<BoxMessage> boxMessages = messageBoxTexts();
        QVERIFY2(!boxMessages.isEmpty(), "no message marked for the message box in " TAVOK_TS_FILE);
        for (const BoxMessage &m : boxMessages) {
            for (int language : {int(German), int(English)}) {
                const char *l = language == German ? "de" : "en";
                QTest::addRow("%s: %s %s", qPrintable(m.context), qPrintable(m.text.left(40)), l)
                    << language << m.context << m.text << m.english << m.arguments << m.yesNo << m.lineCount;
            }
        }
    }

    // Each room the message box offers is tried with some message: the marks have not been lost.
    void messageRooms()
    {
        QSet<QString> rooms;
        for (const BoxMessage &m : messageBoxTexts())
            rooms << QStringLiteral("%1 %2").arg(m.lineCount).arg(m.yesNo ? "yes-no" : "ok");
        for (const char *room : {"4 ok", "4 yes-no", "6 ok", "6 yes-no", "8 yes-no"})
            QVERIFY2(rooms.contains(QLatin1String(room)), room);
    }

    void messages()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(QString, english);
        QFETCH(QStringList, arguments);
        QFETCH(bool, yesNo);
        QFETCH(int, lineCount);
        const LanguageScope scope(language);
        prepare(language, 1024);
        QString message = QCoreApplication::translate(context.toLatin1().constData(), text.toUtf8().constData());
        // The program shows the English the .ts holds.
        if (language == English)
            QCOMPARE(message, english);
        for (const QString &kind : arguments) {
            const QString value = longestArgument(kind);
            QVERIFY2(!value.isEmpty(), qPrintable(QStringLiteral("no value for the argument kind ") + kind));
            message = message.arg(value);
        }

        fitsTheMessageBox(message, yesNo, lineCount);
    }

    // The messages that name an entry of the data folder that stood in the way, with the
    // longest reason (a link) for a user file deep in a practice's folder.
    void messagesWithTheRefusedEntry_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lineCount");
        for (int language : {int(German), int(English)}) {
            const char *l = language == German ? "de" : "en";
            QTest::addRow("saving %s", l) << language << "ExerciseFlowController"
                                          << "Fehler beim Speichern der Statistik." << 6;
            QTest::addRow("new user %s", l) << language << "TBenutzerDialog" << "Fehler beim Anlegen des Benutzers." << 6;
            QTest::addRow("deleting %s", l) << language << "TBenutzerDialog" << "Der Benutzer %1 wurde nicht gelöscht."
                                            << 6;
            QTest::addRow("options %s", l) << language << "OptionsSteps"
                                           << "Die Einstellungen konnten nicht gespeichert werden." << 6;
            QTest::addRow("print table %s", l) << language << "TGesamtstatistikDialog"
                                               << "Die Druckdatenbank kann nicht generiert werden!" << 6;
            QTest::addRow("printout %s", l) << language << "TEinzelstatistikDialog"
                                            << "Die Statistik konnte nicht gedruckt werden." << 6;
            QTest::addRow("file cannot be read %s", l) << language << "TGesamtstatistikDialog"
                                                       << "Die Datei \"%1\" kann nicht gelesen werden." << 6;
        }
    }

    void messagesWithTheRefusedEntry()
    {
        QFETCH(int, language);
        QFETCH(QString, context);
        QFETCH(QString, text);
        QFETCH(int, lineCount);
        const LanguageScope scope(language);
        prepare(language, 1024);
        const QString entry = QStringLiteral("/home/anna-lena/Dokumente/Valdorn/Tavok/Daten/Gruppe Dienstag/")
                              + LongUserName + QStringLiteral(".dat");
        QString message = QCoreApplication::translate(context.toLatin1().constData(), text.toUtf8().constData());
        if (message.contains(QStringLiteral("%1")))
            message = message.arg(message.contains(u'"') ? entry : LongUserName);
        const FileError why{FileError::Link, entry, 0};
        if (language == English)
            QVERIFY2(why.text().startsWith(u'"') && !why.text().contains(QStringLiteral("Verknüpfung")),
                     qPrintable(QStringLiteral("no English text for: ") + why.text()));
        fitsTheMessageBox(why.addedTo(message), false, lineCount);
    }

private:
    void fitsTheMessageBox(const QString &message, bool yesNo, int lineCount)
    {
        TMeldungDialog &box = meldungDialog();
        box.prepare(message, QStringLiteral("Hinweis"), yesNo, true, lineCount);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList problems = TextFit::misfits(&box);
        box.hide();
        QVERIFY2(allFit(problems), qPrintable(QStringLiteral("%1 texts do not fit").arg(problems.size())));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
