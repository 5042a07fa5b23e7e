#pragma once

#include <QDialog>
#include <QList>

class QLabel;

// The full-screen instruction screen before a run: what the exercise type asks and how to
// start. Space (or joystick button 1 through startStep) ends with 1, Escape with 2; every
// other key leaves it open. The mouse pointer is hidden while it is shown. Created for one
// run and freed after it.
class TBeschreibungDialog : public QDialog {
    Q_OBJECT
public:
    // joystickUsable: whether the start hint names the joystick button.
    TBeschreibungDialog(int group, int version, bool joystickUsable, QWidget *parent);
    ~TBeschreibungDialog() override;

    // The instruction screen that exists now, if any.
    static TBeschreibungDialog *current();

    // A key for the screen: Space (32) closes it with 1.
    void startStep(int key);

    // A test answer queued for it (DialogAnswers) closes it unseen, as a framed dialog.
    int exec() override;
    void done(int result) override;

    QWidget *backpanel = nullptr;
    QLabel *label1 = nullptr;
    QLabel *label2 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void reject() override;

private:
    void FormShow();
    // Makes the next picture of the coming run ready, while the participant reads.
    void prepareNextPicture();

    int m_group;
    int m_version;
    bool m_joystickUsable;
    QWidget *m_area = nullptr; // the working area inside the window
};
