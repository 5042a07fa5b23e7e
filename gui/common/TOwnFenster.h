#pragma once

#include "core/exercise/DialogResult.h"

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QPointer>

#include <functional>

class BitmapList;
class QKeyEvent;
class QWindow;

// Base of every dialog of the program: borderless, with its own painted frame, the caption
// written into the top band, a close mark and dragging by the frame.
//
// A derived dialog builds its content panel `ppp` and hands it to setContentPanel(); the base
// then places it inside the frame, sizes the window round it and centres it on the working
// area, again on every show, before FormShow() lets the dialog set its texts for the language.
// Modal results: 1 confirms, 2 cancels (also the close mark and reject()).
class TOwnFenster : public QDialog {
    Q_OBJECT
public:
    explicit TOwnFenster(QWidget *parent = nullptr);

    // The eight frame pictures, shared by all framed dialogs.
    static const BitmapList &BMPListe();

    QColor TitleColor;

    // Places the panel at the frame's top-left margins and fits the window round it.
    void setContentPanel(QWidget *panel);
    QWidget *contentPanel() const { return m_panel; }
    // Fits the window round the panel again after the panel changed size.
    void fitToContentPanel();
    // Centres the window on the working area of the program.
    void centreOnWorkingArea();

    QFont titleFont() const;
    bool isDragging() const { return m_dragging; }

    // Keys reach keyPreview() before the control that has the focus; Enter does not while a
    // button shows the keyboard's ring: it presses that button.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    // Enter runs onEnter and Escape runs onEscape, ahead of the control with the focus (as
    // keyPreview() does, which this turns on: Enter on a button showing the ring presses it).
    void setEnterAndEscape(std::function<void()> onEnter, std::function<void()> onEscape);

public slots:
    // Shows the dialog modally; in tests a queued answer (gui/common/DialogAnswers.h) ends it unseen.
    int exec() override;
    void reject() override; // ends with 2

protected:
    // Sets the texts for the current language; runs on every show, after centring.
    virtual void FormShow() {}
    // Returns true when the key was handled; the control with the focus then never sees it.
    // By default Enter and Escape as set with setEnterAndEscape().
    virtual bool keyPreview(QKeyEvent *event);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether keyPreview() took the key.
    bool previewed(QKeyEvent *event);

    QWidget *m_panel = nullptr;
    bool m_dragging = false;
    bool m_keyPreview = false;
    std::function<void()> m_onEnter;
    std::function<void()> m_onEscape;
    QPointer<QWindow> m_preparedWindow; // the native window the filter and the owner were set on
    QPoint m_dragOffset;
};

// The one instance of a long-lived dialog: created on first use (as a window of `parent`)
// and kept to the end of the program.
template <class Dialog>
Dialog &longLivedDialog(QWidget *parent = nullptr)
{
    static QPointer<Dialog> dialog;
    if (!dialog)
        dialog = new Dialog(parent);
    return *dialog;
}
