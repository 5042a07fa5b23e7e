/*
 * Lists a user's runs and leads from there to the details of a run, the chart and a printed list.
 * hand() supplies the shared history, the context and the callbacks in m_links; fillList() reads
 * the history into Lines, the model behind the view, while FormShow() sets texts and selection
 * without reading. The two list buttons also store their choice in the history's todayOnly, where
 * other users of that history find it. Printing writes the listed lines to a print table and
 * prints from that table, so it covers what the list holds at that moment.
 */
#include "gui/statistics/TGesamtstatistikDialog.h"

#include "gui/common/FocusTimers.h"
#include "app/UserHistory.h"
#include "core/statistics/OverallListLine.h"
#include "core/layout/OverallReport.h"
#include "core/files/PrintTable.h"
#include "core/files/UserStatisticsFile.h"
#include "core/files/SummaryLineModel.h"
#include "gui/statistics/TGesamtReport.h"
#include "gui/common/Meldungsfenster.h"
#include "gui/common/DialogLook.h"
#include "gui/common/PictureButton.h"
#include "gui/common/PrintOutcomeMessage.h"

#include <QDate>
#include <QDir>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace {

constexpr int FocusReturnMs = 250;
// In the order of the headers set in FormShow(). The widths add up to 609, more than the 604
// pixels of the whole list, so the constructor narrows TypeColumn.
constexpr std::array<int, 9> ColumnWidths = {43, 61, 200, 50, 47, 58, 54, 46, 50};
constexpr int TypeColumn = 2;

PictureButton *button(PictureButton *b, const char *name, int x, int y, const QColor &captionColour)
{
    b->setObjectName(QLatin1String(name));
    b->move(x, y);
    b->setFont(DialogLook::arialBold(13));
    b->setCaptionColour(captionColour);
    return b;
}

} // namespace

TGesamtstatistikDialog::TGesamtstatistikDialog(QWidget *parent)
    : TOwnFenster(parent)
{
    setObjectName(QStringLiteral("TGesamtstatistikDialog"));
    setFont(DialogLook::arialBold(13));
    setEnterAndEscape([this] { okbuttonClick(); }, [this] { cancelbuttonClick(); });

    ppp = new QWidget;
    ppp->setObjectName(QStringLiteral("ppp"));
    ppp->resize(640, 460);
    DialogLook::fill(ppp, DialogLook::PanelColour);

    auto *lightArea = new QWidget(ppp);
    lightArea->setObjectName(QStringLiteral("Hintergrund"));
    lightArea->setGeometry(10, 8, 623, 402);
    DialogLook::fill(lightArea, QColor(215, 250, 240));

    NameLabel = new QLabel(ppp);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    NameLabel->setGeometry(20, 18, 600, 19);
    NameLabel->setFont(DialogLook::arialBold(16));
    QPalette namePal = NameLabel->palette();
    namePal.setColor(QPalette::WindowText, QColor(64, 128, 128));
    NameLabel->setPalette(namePal);

    // A child of the dialog, so it is deleted with it and needs no delete of its own.
    Lines = new SummaryLineModel(this);
    StatistikListBox = new QTreeView(ppp);
    StatistikListBox->setObjectName(QStringLiteral("StatistikListBox"));
    StatistikListBox->setGeometry(18, 38, 604, 320);
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPixelSize(11);
    listFont.setBold(false);
    StatistikListBox->setFont(listFont);
    // Has to come before the modelReset connection below. Slots run in the order they were
    // connected, so the view does its own reset first and the spans set afterwards last.
    StatistikListBox->setModel(Lines);
    StatistikListBox->setRootIsDecorated(false);
    StatistikListBox->setItemsExpandable(false);
    // A promise that all rows are equally high, which lets the view measure one row instead of
    // each; rows of differing height would be laid out wrongly.
    StatistikListBox->setUniformRowHeights(true);
    StatistikListBox->setAllColumnsShowFocus(true);
    StatistikListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    StatistikListBox->setSelectionBehavior(QAbstractItemView::SelectRows);
    StatistikListBox->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Text too long for its column is cut off at the edge instead of ending in dots.
    StatistikListBox->setTextElideMode(Qt::ElideNone);
    StatistikListBox->header()->setStretchLastSection(false);
    StatistikListBox->header()->setSectionsMovable(false);
    // The columns as designed are wider together than the list inside its frame beside the
    // scroll bar, which would hide the last heading: the type column, which has room to spare,
    // gives up the difference.
    const int room = StatistikListBox->width() - 2 * StatistikListBox->frameWidth()
                     - StatistikListBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                              StatistikListBox->verticalScrollBar());
    // With a frame of 1 and a scroll bar of 16 pixels, room is 604 - 2 - 16 = 586 and excess 609 -
    // 586 = 23, so the type column shrinks from 200 to 177. If there is room to spare, excess is
    // negative and max() leaves the width as designed.
    const int excess = std::accumulate(ColumnWidths.begin(), ColumnWidths.end(), 0) - room;
    for (int c = 0; c < int(ColumnWidths.size()); ++c) {
        StatistikListBox->header()->setSectionResizeMode(c, QHeaderView::Fixed);
        StatistikListBox->setColumnWidth(c, ColumnWidths[c] - (c == TypeColumn ? std::max(0, excess) : 0));
    }
    // The data-error line has no columns: it stands across the whole row.
    connect(Lines, &QAbstractItemModel::modelReset, this, [this] {
        // Done anew after each reset, because QTreeView forgets its spanned rows when the model is
        // reset.
        for (int row = 0; row < Lines->rowCount(); ++row) {
            if (!Lines->line(row).contains(u';'))
                StatistikListBox->setFirstColumnSpanned(row, {}, true);
        }
    });
    connect(StatistikListBox, &QAbstractItemView::doubleClicked, this, &TGesamtstatistikDialog::StatistikListBoxDblClick);

    const QColor actionColour(196, 253, 228);
    const QColor closeColour(210, 220, 240);
    GesamtButton = button(PictureButton::actionButton(ppp), "GesamtButton", 28, 368, actionColour);
    TagButton = button(PictureButton::actionButton(ppp), "TagButton", 177, 368, actionColour);
    DetailButton = button(PictureButton::actionButton(ppp), "DetailButton", 327, 368, actionColour);
    Graphbutton = button(PictureButton::actionButton(ppp), "Graphbutton", 476, 368, actionColour);
    cancelbutton = button(PictureButton::dialogButton(ppp), "cancelbutton", 178, 419, closeColour);
    druckbutton = button(PictureButton::dialogButton(ppp), "druckbutton", 325, 419, closeColour);
    connect(GesamtButton, &PictureButton::clicked, this, &TGesamtstatistikDialog::GesamtButtonClick);
    connect(TagButton, &PictureButton::clicked, this, &TGesamtstatistikDialog::TagButtonClick);
    connect(DetailButton, &PictureButton::clicked, this, &TGesamtstatistikDialog::DetailButtonClick);
    connect(Graphbutton, &PictureButton::clicked, this, &TGesamtstatistikDialog::GraphbuttonClick);
    connect(cancelbutton, &PictureButton::clicked, this, &TGesamtstatistikDialog::cancelbuttonClick);
    connect(druckbutton, &PictureButton::clicked, this, &TGesamtstatistikDialog::druckbuttonClick);

    // Fires repeatedly until it is stopped, so the focus is checked four times a second while the
    // dialog is shown.
    FocusTimer = new QTimer(this);
    FocusTimer->setObjectName(QStringLiteral("FocusTimer"));
    FocusTimer->setInterval(FocusReturnMs);
    connect(FocusTimer, &QTimer::timeout, this, &TGesamtstatistikDialog::returnFocus);
    registerFocusTimer(FocusTimer);

    setContentPanel(ppp);
}

// history may be null: the list then stays empty and a printout would be headed by a default
// RunResult. Shared ownership keeps the history alive for as long as the dialog holds it, also
// between showings. The callbacks in links may be empty, as each is tested before it is called.
void TGesamtstatistikDialog::hand(std::shared_ptr<UserHistory> history, const StatisticsContext &context,
                                  OverallStatisticsLinks links)
{
    m_history = std::move(history);
    m_context = context;
    m_links = std::move(links);
}

void TGesamtstatistikDialog::FormShow()
{
    setWindowTitle(tr("Statistik"));
    cancelbutton->setText(tr("Schließen"));
    druckbutton->setText(tr("Drucken"));
    GesamtButton->setText(tr("Gesamtstatisik"));
    TagButton->setText(tr("Tagesstatistik"));
    DetailButton->setText(tr("Details"));
    Graphbutton->setText(tr("Graph"));
    Lines->setHeaders({tr("Nr."), tr("Datum"), tr("Übungstyp"), tr("Anzahl"), tr("Richtig"), tr("Mittelw."),
                       tr("St.-Abw."), tr("Falsch"), tr("Interf.")});
    NameLabel->setText(userNameLabel(m_context.userFileName));
    // The last row is selected at opening, while the two list buttons select the first. On an
    // empty list this passes -1, which selectRow() ignores.
    selectRow(Lines->rowCount() - 1);

    StatistikListBox->setFocus();
    focustimeraus();
    FocusTimer->start();
}

// The dialog is kept after closing, so without this the timer would go on firing behind it.
// FormShow() starts it again.
void TGesamtstatistikDialog::hideEvent(QHideEvent *event)
{
    FocusTimer->stop();
    TOwnFenster::hideEvent(event);
}

// Called by FocusTimer, so the arrow keys soon reach the list again after the focus went elsewhere
// in the dialog. The test for the active window leaves the focus alone while a message box or
// another window is in front.
void TGesamtstatistikDialog::returnFocus()
{
    // A button the keyboard went to (Tab) keeps the focus, so Space can press it.
    if (isActiveWindow() && !StatistikListBox->hasFocus() && !qobject_cast<PictureButton *>(focusWidget()))
        StatistikListBox->setFocus();
}

// Hands the status back instead of reporting it, so the caller decides whether to show a message.
// Both ways, with lines read or with the list cleared, end in the same commit().
RunFileStatus TGesamtstatistikDialog::fillList(bool todayOnly)
{
    // Without a history the list stays empty, as for a file that is not there.
    const RunFileStatus status = m_history ? m_history->readList(todayOnly, Lines) : RunFileStatus::Missing;
    if (!m_history)
        Lines->clear();
    Lines->commit();
    return status;
}

// The status from fillList() says only that the file is unreadable, so the file is opened once
// more, for reading, to learn the reason, which addedTo() joins to the message.
void TGesamtstatistikDialog::showUnreadableFile(const QString &path)
{
    // Why, when the entry itself says it: a link, a folder, a FIFO, no permission.
    const FileError why = SafeFile::openExisting(path, SafeFile::Access::Read).error();
    //~ message-box 6 ok file
    Meldungsfenster(why.addedTo(tr("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(path))),
                    tr("Hinweis"), MessageOptions::ok(6));
}

// Returns -1 when nothing is selected. The view allows a single selection, so the first row found
// is the only one.
int TGesamtstatistikDialog::selectedRow() const
{
    const QModelIndexList rows = StatistikListBox->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Rows out of range are ignored, so callers may pass 0 or rowCount() - 1 without checking for an
// empty list. The row becomes the current one as well as the selected one, so the arrow keys go on
// from there.
void TGesamtstatistikDialog::selectRow(int row)
{
    if (row < 0 || row >= Lines->rowCount())
        return;
    const QModelIndex index = Lines->index(row, 0);
    StatistikListBox->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    StatistikListBox->scrollTo(index);
}

void TGesamtstatistikDialog::GesamtButtonClick()
{
    if (m_history)
        m_history->todayOnly = false;
    // m_history needs no check inside the branch: without a history fillList() returns Missing,
    // not Unreadable.
    if (fillList(false) == RunFileStatus::Unreadable)
        showUnreadableFile(m_history->path());
    selectRow(0);
}

void TGesamtstatistikDialog::TagButtonClick()
{
    // The choice is given twice: todayOnly stays in the history for later readers, while the
    // argument of fillList() governs this reading.
    if (m_history)
        m_history->todayOnly = true;
    if (fillList(true) == RunFileStatus::Unreadable)
        showUnreadableFile(m_history->path());
    selectRow(0);
}

void TGesamtstatistikDialog::DetailButtonClick()
{
    showRunDetails();
}

void TGesamtstatistikDialog::StatistikListBoxDblClick()
{
    showRunDetails();
}

// Serves both the Details button and the double click. The run number is taken from the text of
// the line and not from the row, because in a list of today's runs the first row need not be run
// 1.
void TGesamtstatistikDialog::showRunDetails()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // Placeholder and data-error lines name no run.
    const int run = runNumberOfLine(Lines->line(row));
    if (run <= 0 || !m_links.showRun)
        return;
    m_links.showRun(run);
}

void TGesamtstatistikDialog::GraphbuttonClick()
{
    if (m_links.showChart)
        m_links.showChart();
}

void TGesamtstatistikDialog::druckbuttonClick()
{
    // An empty list ends here, before the question is asked or the print table touched.
    if (Lines->rowCount() == 0)
        return;
    //~ message-box 4 yes-no
    if (Meldungsfenster(tr("Soll die Statistik gedruckt werden?"), QString(),
                        MessageOptions::question(4)) != MessageAnswer::Yes)
        return;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The two parts are joined without adding a separator, so one of them has to bring it.
    const QString tablePath = m_context.dataFolder + PrintTable::fileName();
    TGesamtReport &report = gesamtReport();
    // Name and Zeit have to be set before writeAndUse(), as the callback copies them into the
    // print job.
    report.Name = m_context.userFileName;
    // The run read last heads the printout: the last of the list, or the one "Details" showed.
    const RunResult heading = m_history ? m_history->lastRead() : RunResult();
    report.Zeit = overallReportTime(heading.svdate, heading.svtime);
    PrintOutcome outcome;
    FileError why;
    // Writing and printing are one call: the callback reads the table back from tablePath and
    // prints it while writeAndUse() is still running. outcome gets its value only in that
    // callback, so it is looked at last, after the other results have been ruled out.
    const PrintTable::Result made = PrintTable::writeAndUse(
        tablePath, Lines->lines(), QDate::currentDate(),
        [&] { outcome = report.printTable(tablePath, m_context.dataFolder); }, &why);
    // Placed before the three possible messages, so none of them appears under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    // Tested before the general case: InUse is also different from Created and would otherwise be
    // reported as a failure to make the table.
    if (made == PrintTable::InUse) {
        //~ message-box 4 ok
        Meldungsfenster(tr("Die Druckdatenbank wird gerade an einem anderen Arbeitsplatz gedruckt. Bitte versuchen "
                           "Sie es gleich noch einmal."),
                        tr("Hinweis"), MessageOptions::ok(4));
        return;
    }
    if (made != PrintTable::Created) {
        // Which entry of the data folder stood in the way, when one did.
        //~ message-box 4 ok
        Meldungsfenster(why.addedTo(tr("Die Druckdatenbank kann nicht generiert werden!")), tr("Fehler"),
                        MessageOptions::ok(why.addsToMessages() ? 6 : 4));
        return;
    }
    showPrintOutcome(outcome, tr("Die Statistik wurde gedruckt."), tr("Hinweis"), tr("Die Statistik konnte nicht gedruckt werden."));
}

// The two ways of closing differ only in the result: Enter gives Ok, Escape and cancelbutton give
// Cancel.
void TGesamtstatistikDialog::okbuttonClick()
{
    done(DialogResult::Ok);
}

void TGesamtstatistikDialog::cancelbuttonClick()
{
    done(DialogResult::Cancel);
}

// The same dialog serves all showings and keeps its lines and history in between, so call hand()
// and fillList() before showing it for another user.
TGesamtstatistikDialog &gesamtstatistikDialog(QWidget *parent)
{
    return longLivedDialog<TGesamtstatistikDialog>(parent);
}
