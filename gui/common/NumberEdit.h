#pragma once

#include <QLineEdit>

// A whole-number edit: digits only, at most maxDigits of them, text centred. A blank typed
// between digits is refused, so "2 4" cannot stand in it for a number it does not show. It may
// be empty while the user types; whoever reads it decides what an empty (or blank) text means.
// Every change of its text is reported by textChanged.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    NumberEdit(int maxDigits, QWidget *parent = nullptr);

    // The number it holds; 0 when it holds none.
    int value() const;
    void setValue(int value);
};
