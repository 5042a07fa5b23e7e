/*
 * Defines the start-up log category; messages below warning level are off by default.
 */
#include "core/startup/StartupLog.h"

Q_LOGGING_CATEGORY(lcStartup, "tavok.startup", QtWarningMsg)
