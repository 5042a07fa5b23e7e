/*
 * Constructs the main screen widget under its parent and names it.
 */
#include "shell/THaupt.h"

THaupt::THaupt(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("THaupt"));
}
