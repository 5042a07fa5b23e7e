#pragma once

#include <QString>

#include <cstring>

// The command line of the file benchmarks: [--largest RUNS] [FOLDER].
struct BenchArguments {
    int largest = 0;
    QString folder;
    bool ok = true;
};

inline BenchArguments benchArguments(int argc, char *argv[], int defaultLargest)
{
    BenchArguments out;
    out.largest = defaultLargest;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--largest") == 0 && i + 1 < argc) {
            bool number = false;
            out.largest = QString::fromLocal8Bit(argv[++i]).toInt(&number);
            // The smallest file is a hundredth of the largest and holds at least one run.
            out.ok = out.ok && number && out.largest >= 100;
        } else if (out.folder.isEmpty() && argv[i][0] != '-') {
            out.folder = QString::fromLocal8Bit(argv[i]);
        } else {
            out.ok = false;
        }
    }
    return out;
}
