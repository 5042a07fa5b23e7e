#pragma once

#include <QString>
#include <array>

// Names used for exercise types and answer values, indexed 1..4 through at().
struct WordTables {
    using Four = std::array<QString, 4>;
    Four AttributeNames;
    Four VersionNamesGroup1;
    Four VersionNamesGroup2;
    Four ColourNames;
    Four NumberNames;

    static const QString &at(const Four &table, int index1) { return table.at(index1 - 1); }
};

// The tables in the language of the installed translators (German without one).
WordTables makeWordTables();
