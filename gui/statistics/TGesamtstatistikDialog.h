#pragma once

#include "gui/common/TOwnFenster.h"

class PictureButton;
class QLabel;
class QTimer;
class QTreeView;
class SummaryLineModel;
enum class RunFileStatus;

// The overall statistics: one line per run of the current user's file, all runs or today's,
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

    // runCount right after the list was filled on opening; 0 when it was empty.
    int runCountAtOpen = 0;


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
    bool keyPreview(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showRunDetails();
    void returnFocus();
};

// The one overall statistics dialog, created on first use (as a window of `parent`) and kept to
// the end.
TGesamtstatistikDialog &gesamtstatistikDialog(QWidget *parent = nullptr);
