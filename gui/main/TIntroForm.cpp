#include "gui/main/TIntroForm.h"

#include "core/pictures/SplashBitmap.h"
#include "core/files/ProgramFile.h"

#include "gui/common/WidgetLook.h"
#include "gui/common/WindowMap.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

QString findIgnoringCase(const QString &folder, const QString &name)
{
    QString path = folder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        QString found = parts[i];
        const QStringList entries = QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &entry : entries) {
            if (entry.compare(parts[i], Qt::CaseInsensitive) == 0) {
                found = entry;
                if (entry == parts[i])
                    break; // an exact match wins over others differing in case
            }
        }
        path += found;
        if (i + 1 < parts.size())
            path += QLatin1Char('/');
    }
    return path;
}

TIntroForm::TIntroForm(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TIntroForm"));
    setWindowTitle(QStringLiteral("Tavok"));
    setColours(this, QColor(0x00, 0x00, 0xFF));
    // The picture control stays hidden until the splash is on the screen: the first showing of
    // any child widget starts Qt's accessibility bridge, which connects to the session bus (and
    // without one tries to launch one), and the splash should not wait for that. Until then
    // the splash draws the same picture itself.
    Bild = new QLabel(this);
    Bild->setObjectName(QStringLiteral("Bild"));
    Bild->move(0, 0);
    Bild->hide();
    // A fixed size: a tiling compositor (sway) then floats the splash, centred, instead of
    // stretching it over the whole screen with the picture in a corner.
    setFixedSize(DesignSize);
}

void TIntroForm::paintEvent(QPaintEvent *)
{
    m_painted = true;
    if (Bild->isHidden())
        QPainter(this).drawPixmap(0, 0, Bild->pixmap());
}

bool TIntroForm::loadPicture(const QString &programFolder)
{
    QFile file(findIgnoringCase(programFolder, QStringLiteral("data/splash.bmp")));
    if (!openProgramFile(file))
        return false;
    const QImage image = splashImage(file);
    if (image.isNull())
        return false;
    Bild->setPixmap(QPixmap::fromImage(image));
    Bild->resize(image.size());
    setFixedSize(image.size());
    return true;
}

void TIntroForm::showSplash(const QString &programFolder, const QRect &screenArea)
{
    loadPicture(programFolder);
    move(screenArea.left() + (screenArea.width() - width()) / 2, screenArea.top() + (screenArea.height() - height()) / 2);
    m_painted = false;
    show();
    raise();
    // Start-up goes on without an event loop while the splash stands: wait (briefly) until the
    // window system shows it, so it is really on the screen. The expose paints it, often
    // already inside show(); only when none came is it painted here. A second paint had to
    // wait for the X server to copy the first one: 15 ms at 1920 x 1080, 45 ms at 3840 x 2160.
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!m_painted)
        repaint();
    if (!Bild->pixmap().isNull())
        Bild->show();
    // The splash is gone before the event loop runs, so its map is logged here.
    logWindowMap(this);
}
