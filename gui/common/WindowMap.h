#pragma once

#include <QLoggingCategory>
#include <QPoint>
#include <QRect>

#include <functional>

class QObject;
class QWidget;

// The map of a window for outside drivers (end-to-end tests, scripts with xdotool): on the
// category "tavok.ui" (off unless QT_LOGGING_RULES="tavok.ui.info=true"), one line for the window
// and one per named control, in physical screen pixels, so `xdotool mousemove X Y click 1`
// lands on the control:
//   tavok.ui: window <objectName> <left> <top> <width> <height>
//   tavok.ui: control <windowObjectName> <controlObjectName> <centreX> <centreY> <visible 0|1>
// and the program's message box logs the text it asks:
//   tavok.ui: message <text>
// and the statistics dialog a report that could not be printed:
//   tavok.ui: print failed
// and the folder tree each folder whose sub-folders it has read:
//   tavok.ui: folder read <path>
// and every move of the keyboard focus (the window and the control that has it now):
//   tavok.ui: focus <windowObjectName> <controlObjectName>
Q_DECLARE_LOGGING_CATEGORY(lcUi)

// Logs the map of `window` now: a top-level window, or a widget that stands for a screen of
// its own inside another window (the main screen inside the full-screen backdrop).
void logWindowMap(const QWidget *window);
// Logs it once the window system shows the window (exposed), so a driver reading the map never
// clicks before the window is there; gives up waiting after about two seconds (a window that is
// never exposed, as on the offscreen platform) and logs all the same.
void logWindowMapWhenExposed(QWidget *window);
// Calls `then` once the window system shows `window` (its top-level window exposed, and so
// painted), or after about two seconds of waiting; never when it is hidden or gone meanwhile.
void whenExposed(QWidget *window, const std::function<void()> &then);

// Whether `widget` counts as a control of the map: buttons of every kind, edits, spin boxes,
// item views and combo boxes with an objectName.
bool isMappedControl(const QWidget *widget);

// Logical global coordinates of `window`'s screen → physical screen pixels.
QPoint physicalPoint(const QWidget *window, QPoint logicalGlobal);
QRect physicalRect(const QWidget *window, QRect logicalGlobal);

// Installed once on the application: logs the map of every top-level window each time it is
// shown, once the events of the show (layout, FormShow) have been handled.
void installWindowMapLogger(QObject *application);
