#pragma once

#include <QAbstractButton>
#include <QColor>

class BitmapList;

// A button drawn from three pictures of a bitmap list: at rest, pointer over it, pressed.
// The caption is drawn centred over the picture. A missing picture gives a plain face,
// so the button stays usable before its list is loaded.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const BitmapList *faces, int restItem, int hoverItem, int pressedItem, QWidget *parent = nullptr);

    // Faces of ordinary dialog buttons and of dialog action buttons from the button list.
    // Tab reaches them (setKeyboardFocusable(false)); a dialog whose keys answer for its
    // buttons takes them out of the Tab order again.
    static PictureButton *dialogButton(QWidget *parent = nullptr);
    static PictureButton *actionButton(QWidget *parent = nullptr);

    void setFaces(const BitmapList *faces, int restItem, int hoverItem, int pressedItem);
    void setCaptionColour(const QColor &colour);
    QColor captionColour() const { return m_captionColour; }

    // The face item drawn in the button's current state.
    int currentItem() const;

    // Lets the keyboard focus the button (Tab; with `byClick` a click too): it then shows a
    // focus ring, and Space or Enter press it (down on the key's press, clicked on its
    // release, so a key held on into the window it opens does nothing there).
    void setKeyboardFocusable(bool byClick);

    // True while the button has the focus and shows its ring: a button that a click focuses
    // too shows it always, one that only Tab reaches once the keyboard has moved the focus in
    // its window (and for as long as its window keeps the focus there, active or not). Enter
    // then presses this button, not the window's own choice.
    bool showsFocusRing() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    const BitmapList *m_faces = nullptr;
    int m_rest = 0;
    int m_hover = 0;
    int m_pressed = 0;
    bool m_hovered = false;
    QColor m_captionColour{0xD2, 0xDC, 0xF0};
};
