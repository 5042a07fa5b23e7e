#pragma once

#include "gui/common/TOwnFenster.h"

#include <QRect>

class PictureButton;
class QPushButton;
class RichEditView;

// A framed dialog that shows one rich-text file read-only: the panel `ppp`, the text view
// `RichEdit`, the closing `okbutton` and the plain `helpbutton` that lies hidden under the
// text and holds the keyboard focus, so that Space (and Enter) close the dialog through it.
// Page Up, Page Down, the arrows up and down, Home and End scroll the text; Tab goes to OK.
// The file is read again on every opening; one that cannot be read leaves the text as it was.
class RichTextDialog : public TOwnFenster {
    Q_OBJECT
public:
    struct Geometry {
        QSize panel;
        QRect richEdit;
        QPoint okbutton;
    };

    QWidget *ppp = nullptr;
    RichEditView *RichEdit = nullptr;
    QPushButton *helpbutton = nullptr;
    PictureButton *okbutton = nullptr;

protected:
    RichTextDialog(const QString &name, const Geometry &geometry, QWidget *parent);

    // Loads `path` into the text view and gives helpbutton the focus.
    void showFile(const QString &path);
    // Enter and Escape close with 1; the scroll keys scroll the text.
    bool keyPreview(QKeyEvent *event) override;
};
