#pragma once

#include "gui/main/MainScreenWindows.h"

#include <QWidget>

#include <functional>

class QLabel;
class PictureButton;

// The main screen: two exercise-group buttons, six small buttons, the logo.
class THaupt : public QWidget {
    Q_OBJECT
public:
    explicit THaupt(QWidget *parent = nullptr);

    void ApplyCaptions();
    void LayoutMainScreen();
    // Hides or shows the buttons while an exercise runs.
    void setButtonsVisible(bool visible);

protected:
    void showEvent(QShowEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void keyReleaseEvent(QKeyEvent *) override;
    void closeEvent(QCloseEvent *) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShowFirst();
    void Tor1Click();
    void Tor2Click();
    void BenutzerbuttonClick();
    void EinstellungenbuttonClick();
    void EinzelstatistikbuttonClick();
    void GesamtstatistikbuttonClick();
    void HilfebuttonClick();
    // Runs a button's action; when the main screen is back, it is the active window again
    // with the keyboard focus on that button.
    void runFromButton(PictureButton *button, const std::function<void()> &action);
    // The buttons in reading order, the order of Tab.
    QList<PictureButton *> focusOrder() const;

    QWidget *backpanel;
    PictureButton *Tor1, *Tor2;
    PictureButton *Benutzerbutton, *Einstellungenbutton, *Einzelstatistikbutton, *Gesamtstatistikbutton, *Hilfebutton,
        *Exitbutton;
    QLabel *Logo1;
    // What each button does, with the windows it opens.
    MainScreenActions m_actions;
    bool m_shown = false;
    bool m_askingBeforeEnd = false;
    // Time stamp of the last Escape release here: a press with the same stamp is its repeat.
    quint64 m_escapeReleasedAt = 0;
};
