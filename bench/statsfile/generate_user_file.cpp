// Writes a realistic user statistics file: generate_user_file FILE RUNS [SEED]
#include "UserFileGenerator.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool runsOk = false;
    bool seedOk = true;
    // With too few arguments runsOk stays false, which leads to the usage message; a missing seed
    // leaves seedOk true and means 1.
    const int runs = args.size() >= 3 ? args[2].toInt(&runsOk) : 0;
    const uint seed = args.size() >= 4 ? args[3].toUInt(&seedOk) : 1u;
    // Zero runs are accepted and give an empty file. Exit code 2 means bad arguments, 1 a failed
    // write.
    if (args.size() < 3 || args.size() > 4 || !runsOk || runs < 0 || !seedOk) {
        std::fprintf(stderr, "usage: generate_user_file FILE RUNS [SEED]\n");
        return 2;
    }
    if (!writeUserFile(args[1], runs, seed)) {
        std::fprintf(stderr, "generate_user_file: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
