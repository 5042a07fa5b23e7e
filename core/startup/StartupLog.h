#pragma once

#include <QLoggingCategory>

// What start-up decided (working size, folders, pictures, captions). Off unless enabled with
// QT_LOGGING_RULES="tavok.startup.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
