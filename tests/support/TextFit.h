#pragma once

// Whether every text a window shows fits the box it is shown in, measured with the font it is
// drawn in: labels, button captions, check boxes and radio buttons, edits, combo boxes (every
// item), column headers, the cells of lists and trees (as far as the list shows them across),
// and the title in a dialog frame.
//
//   const QStringList problems = TextFit::misfits(window);   // empty when all fit

#include "gui/common/TOwnFenster.h"
#include "core/layout/FrameLayout.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QtMath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <functional>

namespace TextFit {

// Space a picture button keeps free between its caption and its edges.
constexpr int ButtonEdge = 2;
// Space a label keeps free between its text and the edges of the band of colour it fills.
constexpr int BandEdge = 2;

inline QString nameOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
    }
    names.prepend(window->objectName());
    return names.join(u'.');
}

class Collector {
public:
    explicit Collector(const QWidget *window) : m_window(window) {}

    // A text that must fit `available` pixels across (and `availableHeight` down, when given).
    void line(const QWidget *w, const QString &what, const QString &text, const QFont &font, int available,
              int availableHeight = -1)
    {
        const QFontMetrics fm(font);
        const QStringList lines = text.split(u'\n');
        int width = 0;
        for (const QString &l : lines)
            width = std::max(width, fm.horizontalAdvance(l));
        // Down, one line must keep its ink (digits need less than letters with descenders);
        // several lines need their full line spacing.
        const int height = lines.size() == 1 ? fm.tightBoundingRect(text).height()
                                             : int(lines.size() - 1) * fm.lineSpacing() + fm.height();
        if (width > available)
            add(w, what, text, QStringLiteral("%1 px wide in %2 px").arg(width).arg(available), font);
        else if (availableHeight >= 0 && height > availableHeight)
            add(w, what, text, QStringLiteral("%1 px high in %2 px").arg(height).arg(availableHeight), font);
    }

    // A text broken into lines where its words allow: each line fits across, all lines fit down.
    void wrapped(const QWidget *w, const QString &what, const QString &text, const QFont &font, const QRect &box,
                 Qt::Alignment alignment)
    {
        QString laidOut = text;
        laidOut.replace(u'\n', QChar::LineSeparator);
        QTextLayout layout(laidOut, font);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            const int width = qCeil(line.naturalTextWidth());
            if (width > box.width()) {
                layout.endLayout();
                add(w, what, text,
                    QStringLiteral("the line \"%1\" %2 px wide in %3 px")
                        .arg(laidOut.mid(line.textStart(), line.textLength()).trimmed())
                        .arg(width)
                        .arg(box.width()),
                    font);
                return;
            }
        }
        layout.endLayout();
        const QRect needed = QFontMetrics(font).boundingRect(box, int(alignment) | Qt::TextWordWrap, text);
        if (needed.height() > box.height())
            add(w, what, text, QStringLiteral("%1 px high in %2 px").arg(needed.height()).arg(box.height()), font);
    }

    void add(const QWidget *w, const QString &what, const QString &text, const QString &how, const QFont &font)
    {
        problems << QStringLiteral("%1%2 \"%3\": %4 (%5 %6 px)")
                        .arg(nameOf(w, m_window), what.isEmpty() ? QString() : u' ' + what, text, how,
                             QFontInfo(font).family())
                        .arg(QFontInfo(font).pixelSize());
    }

    QStringList problems;

private:
    const QWidget *m_window;
};

inline void checkLabel(Collector &c, const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QFontMetrics fm(label->font());
    if (label->indent() > 0)
        box.setWidth(box.width() - label->indent());
    else if (label->indent() < 0 && label->frameWidth() > 0)
        box.setWidth(box.width() - fm.horizontalAdvance(u'x') / 2);
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(box.width());
        const QSizeF size = label->wordWrap() ? doc.size() : QSizeF(doc.idealWidth(), doc.size().height());
        if (size.width() > box.width() + 0.5 || size.height() > box.height() + 0.5)
            c.add(label, QString(), doc.toPlainText(),
                  QStringLiteral("%1 x %2 px in %3 x %4 px").arg(qCeil(size.width())).arg(qCeil(size.height()))
                      .arg(box.width()).arg(box.height()),
                  label->font());
        return;
    }
    if (label->wordWrap()) {
        c.wrapped(label, QString(), text, label->font(), box, label->alignment());
        return;
    }
    const qsizetype before = c.problems.size();
    c.line(label, QString(), text, label->font(), box.width(), box.height());
    // A label that fills a band of a colour of its own (another than what it stands on) keeps
    // its text off the band's edges.
    const QColor bandColour = label->palette().color(label->backgroundRole());
    const QWidget *under = label->parentWidget();
    const bool band = label->autoFillBackground() && under
                      && under->palette().color(under->backgroundRole()) != bandColour;
    if (band && c.problems.size() == before) {
        const QRect area = label->contentsRect();
        // The indent lies on the side the text is aligned to.
        QRect at = area.adjusted(label->margin(), 0, -label->margin(), 0);
        if (label->indent() > 0 && (label->alignment() & Qt::AlignRight))
            at.setRight(at.right() - label->indent());
        else if (label->indent() > 0 && (label->alignment() & Qt::AlignLeft))
            at.setLeft(at.left() + label->indent());
        const QRect ink = fm.boundingRect(at, int(label->alignment()), text);
        const int gap = std::min(ink.left() - area.left(), area.right() - ink.right());
        if (gap < BandEdge)
            c.add(label, QString(), text, QStringLiteral("%1 px from the edge of its band").arg(gap), label->font());
    }
}

inline void checkButton(Collector &c, const QAbstractButton *button)
{
    QString text = button->text();
    text.remove(u'&');
    if (text.isEmpty())
        return;
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = text;
        const bool check = qobject_cast<const QCheckBox *>(button);
        const QRect box = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, button);
        c.line(button, QString(), text, button->font(), box.width(), box.height());
    } else if (qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = text;
        const QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        c.line(button, QString(), text, button->font(), box.width(), box.height());
    } else {
        // A picture button writes its caption centred on its face.
        c.line(button, QString(), text, button->font(), button->width() - 2 * ButtonEdge, button->height());
    }
}

inline int lineEditTextWidth(const QLineEdit *edit)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps two pixels free on either side of its text.
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

inline void checkCombo(Collector &c, const QComboBox *combo)
{
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.editable = combo->isEditable();
    opt.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
    // Every item, for any of them can be the one shown.
    for (int i = 0; i < combo->count(); ++i)
        c.line(combo, QStringLiteral("item %1").arg(i), combo->itemText(i), combo->font(), field.width() - 2, field.height());
}

inline void checkHeader(Collector &c, const QHeaderView *header)
{
    const QAbstractItemModel *model = header->model();
    if (!model || header->isHidden())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        const QString text = model->headerData(i, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QVariant fontData = model->headerData(i, header->orientation(), Qt::FontRole);
        const QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData) : header->font();
        // Only the part of the column inside the header's width is seen (not what lies under a
        // scroll bar or past the list's edge).
        const int left = header->sectionViewportPosition(i);
        const int shown = std::min(left + header->sectionSize(i), header->viewport()->width()) - left;
        c.line(header, QStringLiteral("column %1").arg(i + 1), text, font, shown - 2 * margin);
    }
}

// Every cell of the view's model that the view shows (the rows of expanded branches too).
inline void checkItemView(Collector &c, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const auto *tree = qobject_cast<const QTreeView *>(view);
    const int textMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    std::function<void(const QModelIndex &)> rows = [&](const QModelIndex &parent) {
        for (int r = 0; r < model->rowCount(parent); ++r) {
            for (int col = 0; col < model->columnCount(parent); ++col) {
                const QModelIndex index = model->index(r, col, parent);
                if (tree && tree->isColumnHidden(col))
                    continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                // A cell is seen as far as the list's width goes across.
                QRect cell = view->visualRect(index);
                cell.setRight(std::min(cell.right(), view->viewport()->width() - 1));
                if (text.isEmpty() || cell.isEmpty())
                    continue;
                const QVariant fontData = index.data(Qt::FontRole);
                const QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData) : view->font();
                QStyleOptionViewItem opt;
                opt.initFrom(view);
                opt.rect = cell;
                opt.font = font;
                opt.fontMetrics = QFontMetrics(font);
                opt.text = text;
                opt.features = QStyleOptionViewItem::HasDisplay;
                opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
                opt.decorationPosition = QStyleOptionViewItem::Left;
                const QVariant decoration = index.data(Qt::DecorationRole);
                if (decoration.isValid()) {
                    opt.features |= QStyleOptionViewItem::HasDecoration;
                    opt.icon = qvariant_cast<QIcon>(decoration);
                    const int icon = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
                    opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(icon, icon);
                }
                QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view);
                if (!(opt.features & QStyleOptionViewItem::HasDecoration))
                    box = cell.adjusted(textMargin, 0, -textMargin, 0);
                // The rows are as high as their font asks: only the width is the design's.
                c.line(view, QStringLiteral("row %1 column %2").arg(r + 1).arg(col + 1), text, font, box.width());
            }
            const QModelIndex first = model->index(r, 0, parent);
            if (tree && model->hasChildren(first) && tree->isExpanded(first))
                rows(first);
        }
    };
    rows(view->rootIndex());
}

// The title a framed dialog writes into its top band, between its left edge and the close mark.
inline void checkFrameTitle(Collector &c, const TOwnFenster *dialog)
{
    const int left = FrameLayout::titlePosition().x();
    const int right = FrameLayout::closeMarkRect(dialog->width()).left() - ButtonEdge;
    c.line(dialog, QStringLiteral("title"), dialog->windowTitle(), dialog->titleFont(), right - left);
}

// A control outside its parent, or under a later sibling that covers it whole, is never seen.
inline bool outOfSight(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget *parent = w->parentWidget();
        if (!parent->rect().intersects(w->geometry()))
            return true;
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<const QWidget *>(siblings[i]);
            if (above && !above->isWindow() && above->isVisibleTo(window) && above->geometry().contains(w->geometry()))
                return true;
        }
    }
    return false;
}

inline QStringList misfits(const QWidget *window)
{
    Collector c(window);
    if (const auto *framed = qobject_cast<const TOwnFenster *>(window))
        checkFrameTitle(c, framed);
    for (const QWidget *w : window->findChildren<const QWidget *>()) {
        // Controls out of sight (under another, or outside their parent) show no text.
        if (!w->isVisibleTo(window) || outOfSight(w, window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(w))
            checkLabel(c, label);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            checkButton(c, button);
        else if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            c.line(edit, QString(), edit->text(), edit->font(), lineEditTextWidth(edit));
        else if (const auto *combo = qobject_cast<const QComboBox *>(w))
            checkCombo(c, combo);
        else if (const auto *header = qobject_cast<const QHeaderView *>(w))
            checkHeader(c, header);
        else if (const auto *view = qobject_cast<const QAbstractItemView *>(w))
            checkItemView(c, view);
    }
    return c.problems;
}

} // namespace TextFit
