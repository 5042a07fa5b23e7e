#pragma once

#include "platform/LocalChannel.h"

#include <QObject>
#include <QString>

class QWidget;

// Lets only one copy of the program run. The mark is a lock on a file named after the program
// file, which the system gives back when the copy ends, crashed or not.
// A second copy does not start: it asks the running one to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the mark's name; folder: where the mark lives (the user's runtime folder by default).
    explicit SingleInstance(const QString &name = programFileName(), const QString &folder = defaultFolder(),
                            QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the mark. False when a running copy holds it; that copy has then been asked to
    // come to the front. When the mark cannot be made at all, the program runs (true).
    bool acquire();
    bool isHeld() const { return m_held; }

    // File name of the running program, without folder.
    static QString programFileName();
    static QString defaultFolder();

signals:
    // Another copy was started and ended; the running one should come to the front.
    void activationRequested();

private:
    void readRequest();

    QString m_socketPath;
    platform::RunningMark m_mark;
    platform::LocalListener m_listener;
    bool m_held = false;
};

// Brings a window to the front, restoring it first when it is minimised.
void bringToFront(QWidget *window);

// The program's top-most open window: the modal dialog or exercise screen in front (the last
// one opened), or the main window when none is open.
QWidget *frontWindow(QWidget *mainWindow);

// What a second start does to the running copy: its top-most open window comes to the front
// (the main window restored behind it when it was minimised).
void bringProgramToFront(QWidget *mainWindow);

// Start of the program: takes the mark or, when another copy runs, brings that one to the front.
// Returns false when this copy must end at once (without a message).
// The returned mark lives to the end of the program.
bool takeSingleInstanceMark();

// Connects the program-wide mark (if taken) to the main window: a second start brings the
// program's top-most open window forward.
void raiseOnSecondStart(QWidget *mainWindow);
