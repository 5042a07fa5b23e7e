// Times the user dialog on folders of 10, 1,000 and 10,000 users: listing the folder's users
// alone, opening the dialog (the tree, the folder read, the sorted list filled and shown) the
// first time and again, and the longest the dialog does not answer in the two seconds after it
// opened (while its tree reads the folder). A practice's folder of 10,000 users should open in
// well under a second and never freeze.
//
//   QT_QPA_PLATFORM=offscreen bench_user_dialog [--largest USERS] [FOLDER]
//
// Folders go to FOLDER (default a temporary one); --largest sets the largest folder (the
// others a tenth and a thousandth of it).

#include "BestOf.h"

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"
#include "core/files/UserDirectory.h"
#include "gui/users/TBenutzerDialog.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <algorithm>
#include <cstring>

namespace {

const char *const Surnames[] = {"Müller", "Schmidt", "Özdemir", "Weber", "Äbersold", "Fischer", "Wagner", "Becker"};

// n empty user files with names as a practice has them: surnames, first names, numbers.
bool makeUsers(const QString &folder, int n)
{
    if (!QDir().mkpath(folder))
        return false;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("%1, Patient %2.dat").arg(QString::fromUtf8(Surnames[i % 8])).arg(i);
        QFile file(folder + name);
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int largest = 10000;
    QString base;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--largest") == 0 && i + 1 < argc)
            largest = std::max(1000, QString::fromLocal8Bit(argv[++i]).toInt());
        else
            base = QString::fromLocal8Bit(argv[i]);
    }
    QTemporaryDir temporary;
    if (base.isEmpty())
        base = temporary.path();
    SetWordTables();
    ProgramState &state = programState();
    state.env.ScreenWidth = 1024;
    state.env.ScreenHeight = 768;
    state.env.BasisPfad = base + QStringLiteral("/Daten/");

    std::printf("%8s %14s %16s %16s %18s\n", "users", "list ms", "first open ms", "open again ms",
                "longest stall ms");
    for (const int n : {largest / 1000, largest / 10, largest}) {
        const QString folder = state.env.BasisPfad + QStringLiteral("Raum %1/").arg(n);
        if (!makeUsers(folder, n)) {
            std::fprintf(stderr, "cannot make the users in %s\n", qPrintable(folder));
            return 1;
        }
        const double listMs = bestOf(3, [&] { UserDirectory::userFileNames(folder); });
        double longestStallMs = 0;
        const auto open = [&] {
            TBenutzerDialog &dialog = benutzerDialog();
            dialog.BasisPfad = state.env.BasisPfad;
            dialog.DialogFolder = folder;
            dialog.show();
            QElapsedTimer waited;
            waited.start();
            while (dialog.BenutzerListbox->count() != n && waited.elapsed() < 60000)
                QCoreApplication::processEvents();
            QCoreApplication::processEvents(); // painted
        };
        const auto close = [&] {
            TBenutzerDialog &dialog = benutzerDialog();
            dialog.hide();
            dialog.BenutzerListbox->clear();
        };
        const double firstMs = bestOf(1, open);
        // The dialog stays usable while the tree reads the folder: the longest the event loop
        // is kept from answering during the next two seconds.
        QElapsedTimer watched;
        watched.start();
        while (watched.elapsed() < 2000) {
            QElapsedTimer step;
            step.start();
            QCoreApplication::processEvents();
            longestStallMs = std::max(longestStallMs, double(step.nsecsElapsed()) / 1e6);
        }
        close();
        const double againMs = bestOf(3, [&] {
            open();
            close();
        });
        std::printf("%8d %14.1f %16.1f %16.1f %18.1f\n", n, listMs, firstMs, againMs, longestStallMs);
    }
    return 0;
}
