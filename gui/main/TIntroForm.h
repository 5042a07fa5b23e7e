#pragma once

#include <QWidget>

class QLabel;

// The splash window: a picture in the middle of the screen, above the program's other
// windows, while the program creates its windows. Without its picture it is a blue window of
// 515 x 302 pixels.
class TIntroForm : public QWidget {
    Q_OBJECT
public:
    explicit TIntroForm(QWidget *parent = nullptr);

    QLabel *Bild = nullptr;

    // Loads `programFolder` + "data/splash.bmp" (folder and file found whatever their case),
    // sizes the window to the picture, centres it on `screenArea` and shows it painted at once.
    void showSplash(const QString &programFolder, const QRect &screenArea);
    // Only the loading and sizing step; false when the picture could not be loaded.
    bool loadPicture(const QString &programFolder);

    static constexpr QSize DesignSize{515, 302};

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_painted = false; // painted at least once since it was shown
};

// `folder` + `name`, where each part of `name` ("data/splash.bmp") matches an existing entry
// without regard to case; the name as given when nothing matches.
QString findIgnoringCase(const QString &folder, const QString &name);
