#pragma once

#include <QString>
#include <array>

// The texts of the settings dialog in the language of the installed translators.
struct SettingsDialogTexts {
    QString caption;
    QString okbutton;
    QString cancelbutton;
    std::array<QString, 5> NL;           // NL1..NL5
    std::array<QString, 4> VersionRadio; // VersionRadio1..4
    std::array<QString, 2> PosRadio;     // fixed, random
    std::array<QString, 2> AntRadio;     // optical, acoustic
    QString unit;                        // after the time edit, the same in both languages
};
SettingsDialogTexts settingsDialogTexts();

// The notice shown when Start lowered the count to a multiple of 4.
struct CountCorrectionNotice {
    QString text;
    QString caption;
};
CountCorrectionNotice countCorrectionNotice();
