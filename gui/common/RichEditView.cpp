/*
 * Turns a QTextEdit into a view that only displays: the constructor switches off editing, undo,
 * selection and focus, and the handlers swallow mouse events and pass the focus to the button
 * given at construction. Loading writes straight into the view's own document.
 */
#include "gui/common/RichEditView.h"

#include "core/files/RichTextReader.h"
#include "gui/common/WidgetLook.h"

#include <QAbstractButton>
#include <QMouseEvent>

RichEditView::RichEditView(QAbstractButton *focusHolder, QWidget *parent)
    : QTextEdit(parent)
    , m_focusHolder(focusHolder)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::ArrowCursor);
    setTextAreaColours(this, DialogColours::Light, Qt::black);
    setTextAreaColours(viewport(), DialogColours::Light, Qt::black);
    // Set on the view itself, so the dialog's own font never reaches the text.
    setFont(pixelFont(QStringLiteral("Tahoma"), 19, false));
    document()->setDefaultFont(font());
    document()->setDocumentMargin(6);
}

bool RichEditView::loadFile(const QString &path)
{
    return readRichTextFile(path, *document());
}

void RichEditView::focusInEvent(QFocusEvent *)
{
    // A null holder is allowed; the focus then simply isn't passed on.
    if (m_focusHolder)
        m_focusHolder->setFocus();
}

void RichEditView::mousePressEvent(QMouseEvent *event)
{
    // Accepted without calling QTextEdit, which would place its cursor, and so that the press does
    // not travel on to the parent.
    event->accept();
    if (m_focusHolder)
        m_focusHolder->setFocus();
}

void RichEditView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
}

void RichEditView::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
