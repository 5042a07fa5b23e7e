#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The launcher's own names: its window shares the design name THaupt with the main screen
// of the program.
namespace launcher {

// The launcher's only window: a picture and the two buttons "&Installieren" and
// "&Beenden". German only.
class THaupt : public QDialog {
    Q_OBJECT

public:
    // programFolder: where the installer is looked for (the launcher's own folder).
    explicit THaupt(const QString &programFolder, QWidget *parent = nullptr);

    static constexpr int ClientWidth = 503;
    static constexpr int ClientHeight = 247;

public slots:
    void InstallButtonClick();
    void EndeButtonClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void LaunchSetup();
    void centreOnScreen();

    QString m_programFolder;
    QLabel *LMDImage1 = nullptr;
    QPushButton *InstallButton = nullptr;
    QPushButton *EndeButton = nullptr;
};

} // namespace launcher
