#pragma once

#include "gui/common/TOwnFenster.h"
#include "gui/statistics/StatisticsContext.h"
#include "app/MainScreenViews.h"

#include <memory>

class PictureButton;
class QLabel;
class QTimer;
class QTreeView;
class SummaryLineModel;
class UserHistory;
enum class RunFileStatus;


// The overall statistics: one line per run of the user's file it is handed, all runs or today's,
// with the single run ("Details"), the progress chart ("Graph") and the printed list.
// Enter closes with 1, Escape and "Schließen" with 2; both only close.
class TGesamtstatistikDialog : public TOwnFenster {
    Q_OBJECT
public:
    explicit TGesamtstatistikDialog(QWidget *parent = nullptr);

    QWidget *ppp = nullptr;
    QLabel *NameLabel = nullptr;
    QTreeView *StatistikListBox = nullptr;
    SummaryLineModel *Lines = nullptr; // what StatistikListBox shows
    PictureButton *GesamtButton = nullptr;
    PictureButton *TagButton = nullptr;
    PictureButton *DetailButton = nullptr;
    PictureButton *Graphbutton = nullptr;
    PictureButton *cancelbutton = nullptr;
    PictureButton *druckbutton = nullptr;
    // Gives the focus back to the list while the dialog is shown (see focustimeraus()).
    QTimer *FocusTimer = nullptr;

    // The user's history the list is read from, what the printout needs and where the buttons
    // lead; kept until the next hand-over.
    void hand(std::shared_ptr<UserHistory> history, const StatisticsContext &context, OverallStatisticsLinks links);
    UserHistory *history() const { return m_history.get(); }

    // Refills the list from the file (only today's runs with todayOnly); the list is empty when
    // the file is missing or cannot be read.
    RunFileStatus fillList(bool todayOnly);
    // The selected line, or -1.
    int selectedRow() const;
    void selectRow(int row);

    void GesamtButtonClick();
    void TagButtonClick();
    void DetailButtonClick();
    void StatistikListBoxDblClick();
    void GraphbuttonClick();
    void druckbuttonClick();
    void okbuttonClick();
    void cancelbuttonClick();

    // The message that the user's file at path cannot be read.
    static void showUnreadableFile(const QString &path);

protected:
    void FormShow() override;
    void hideEvent(QHideEvent *event) override;

private:
    void showRunDetails();
    void returnFocus();

    std::shared_ptr<UserHistory> m_history;
    StatisticsContext m_context;
    OverallStatisticsLinks m_links;
};

// The one overall statistics dialog, created on first use (as a window of `parent`) and kept to
// the end.
TGesamtstatistikDialog &gesamtstatistikDialog(QWidget *parent = nullptr);
