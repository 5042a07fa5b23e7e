#pragma once

#include <QKeyEvent>

// The keys every dialog of the program handles: Enter confirms (1), Escape cancels (2);
// 0 for any other key.
inline int dialogKeyResult(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 1;
    case Qt::Key_Escape:
        return 2;
    default:
        return 0;
    }
}
