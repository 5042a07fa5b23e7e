#include "gui/common/NumberEdit.h"

#include "core/exercise/WholeNumber.h"

#include <QRegularExpressionValidator>

NumberEdit::NumberEdit(int maxDigits, QWidget *parent)
    : QLineEdit(parent)
{
    setMaxLength(maxDigits);
    setAlignment(Qt::AlignCenter);
    // Blanks are let through so that a cleared edit can also be a blank one.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), this));
}

int NumberEdit::value() const
{
    return wholeNumberOf(text());
}

void NumberEdit::setValue(int value)
{
    setText(QString::number(value));
}
