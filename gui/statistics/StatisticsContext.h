#pragma once

#include "core/statistics/WordTables.h"

#include <QString>

// What a statistics window is handed when it opens, besides the runs it shows: whose file they
// come from (the name heads the printouts and names their PDF files), the words that name run
// types and colours, and the data folder the printouts are made in.
struct StatisticsContext {
    QString userFileName;
    WordTables words;
    QString dataFolder;
};
