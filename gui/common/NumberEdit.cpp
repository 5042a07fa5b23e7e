#include "gui/common/NumberEdit.h"

#include "core/exercise/WholeNumber.h"

#include <QRegularExpressionValidator>

NumberEdit::NumberEdit(int maxDigits, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(maxDigits);
    setAlignment(Qt::AlignCenter);
    // Digits only: a blank between digits would make the text no number at all, read as 0.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

int NumberEdit::value() const
{
    return wholeNumberOf(text());
}

void NumberEdit::setValue(int value)
{
    setText(QString::number(value));
}
