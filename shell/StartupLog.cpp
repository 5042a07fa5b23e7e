/*
 * Defines the start-up log category; its info messages stay off unless logging rules enable them.
 */
#include "shell/StartupLog.h"

Q_LOGGING_CATEGORY(lcStartup, "tavok.startup", QtWarningMsg)
