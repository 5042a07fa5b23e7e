#pragma once

#include <QString>
#include <array>

// Captions of the main screen's small buttons in the language of the installed translators.
struct MainScreenCaptions {
    QString Benutzerbutton;
    QString Einstellungenbutton;
    QString Einzelstatistikbutton;
    QString Gesamtstatistikbutton;
    QString Hilfebutton;
    QString Exitbutton;
};

MainScreenCaptions mainScreenCaptions();

// Captions of the printed single-run report: _color0 and the row captions LName .. LNr5.
struct SingleRunReportCaptions {
    QString color0;
    std::array<QString, 8> rows;
};

SingleRunReportCaptions singleRunReportCaptions();
