#pragma once

#include <QTextEdit>

class QAbstractButton;

// The read-only rich-text view of the help and explanation dialogs. It never keeps the
// keyboard focus: a press into the text or the focus arriving hands it to `focusHolder`, so
// there is never a caret or a selection. The scroll bar and the mouse wheel still scroll.
class RichEditView : public QTextEdit {
    Q_OBJECT
public:
    RichEditView(QAbstractButton *focusHolder, QWidget *parent = nullptr);

    // Loads a rich-text file; a missing or broken file leaves the text as it was.
    bool loadFile(const QString &path);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QAbstractButton *m_focusHolder;
};
