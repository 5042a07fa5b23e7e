#pragma once

#include <QLineEdit>

// A whole-number edit: digits only, at most maxDigits of them, text centred. It may be empty
// or blank while the user types; whoever reads it decides what an empty edit means. Every
// change of its text is reported by textChanged.
class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    NumberEdit(int maxDigits, QWidget *parent = nullptr);

    // The number it holds; 0 when it holds none.
    int value() const;
    void setValue(int value);
};
