#pragma once

#include <QString>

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
