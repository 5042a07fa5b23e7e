#pragma once

#include <QAbstractButton>
#include <QWidget>

class QLabel;
class BitmapList;

// A main-screen button drawn from three pictures of the scheme list: at rest, pointer over, pressed.
class SchemeButton : public QAbstractButton {
    Q_OBJECT
public:
    SchemeButton(const QString &name, const BitmapList &list, int rest, int over, int pressed, QWidget *parent);
    void setCaptionColour(const QColor &colour) { m_captionColour = colour; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override { update(); }
    void leaveEvent(QEvent *) override { update(); }

private:
    const BitmapList &m_list;
    int m_rest, m_over, m_pressed;
    QColor m_captionColour;
};

// The main screen: two exercise-group buttons, six small buttons, the logo.
class THaupt : public QWidget {
    Q_OBJECT
public:
    explicit THaupt(QWidget *parent = nullptr);

    void ApplyCaptions();
    void LayoutMainScreen();
    // Hides or shows the buttons while an exercise runs.
    void setButtonsVisible(bool visible);

    // The colour depth the first show checks; tests may set another.
    void setColourDepthForTest(int depth) { m_depthOverride = depth; }

protected:
    void showEvent(QShowEvent *) override;
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void closeEvent(QCloseEvent *) override;

private:
    void FormShowFirst();
    void Tor1Click();
    void Tor2Click();

    QWidget *backpanel;
    SchemeButton *Tor1, *Tor2;
    SchemeButton *Benutzerbutton, *Einstellungenbutton, *Einzelstatistikbutton, *Gesamtstatistikbutton, *Hilfebutton,
        *Exitbutton;
    QLabel *Logo1;
    bool m_shown = false;
    int m_depthOverride = 0;
};
