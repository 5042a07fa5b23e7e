#pragma once

#include <QWidget>

class QToolButton;

// Two arrow buttons that step a whole number up and down between a minimum and a maximum.
// Every change of the value is reported by valueChanged (a new value only).
class SpinButton : public QWidget {
    Q_OBJECT
public:
    SpinButton(int minimum, int maximum, int step, int value, QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    int step() const { return m_step; }
    // Takes the value, limited to minimum..maximum.
    void setValue(int value);

    void stepUp() { setValue(m_value + m_step); }
    void stepDown() { setValue(m_value - m_step); }

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void valueChanged(int value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_minimum;
    int m_maximum;
    int m_step;
    int m_value;
    QToolButton *m_up;
    QToolButton *m_down;
};
