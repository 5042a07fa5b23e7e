/*
 * Keeps a number within fixed limits, with both arrows and outside callers going through setValue.
 * The minimum must not exceed the maximum, as std::clamp requires.
 */
#include "gui/common/SpinButton.h"

#include <QToolButton>

#include <algorithm>

SpinButton::SpinButton(int minimum, int maximum, int step, int value, QWidget *parent)
    : QWidget(parent)
    , m_minimum(minimum)
    , m_maximum(maximum)
    , m_step(step)
    , m_value(std::clamp(value, minimum, maximum))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    for (QToolButton *b : {m_up, m_down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    connect(m_up, &QToolButton::clicked, this, &SpinButton::stepUp);
    connect(m_down, &QToolButton::clicked, this, &SpinButton::stepDown);
}

void SpinButton::setValue(int value)
{
    // Limited before comparing: at 8 with step 5 and maximum 10, stepUp asks for 13 and gets 10;
    // the next step gives 10 again and emits nothing.
    value = std::clamp(value, m_minimum, m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
}

void SpinButton::resizeEvent(QResizeEvent *)
{
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    m_down->setGeometry(0, half, width(), height() - half);
}
