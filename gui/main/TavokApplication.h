#pragma once

#include <QApplication>

#include <functional>

// The application object. An exception that escapes an event handler ends that handler
// and is dropped without a word: the program goes on with the next event.
class TavokApplication : public QApplication {
    Q_OBJECT
public:
    TavokApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Runs one step of start-up under the same policy: an exception ends the step and is
    // dropped, and start-up goes on with the next step. Returns whether the step completed.
    bool runStep(const std::function<void()> &step);

    // How many exceptions were dropped so far (nothing else records them).
    int droppedErrors() const { return m_dropped; }

private:
    int m_dropped = 0;
};
