/*
 * Keeps one failing handler or step from ending the program: notify and runStep both catch
 * everything, add to the same count and return false.
 */
#include "gui/main/TavokApplication.h"

TavokApplication::TavokApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool TavokApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ++m_dropped;
        return false;
    }
}

bool TavokApplication::runStep(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (...) {
        ++m_dropped;
        return false;
    }
}
