#pragma once

class QWidget;
class QWindow;

// The foreign window that owns every window of the program, from programState().HostWindow;
// nullptr when there is none.
QWindow *hostWindow();

// Makes a top-level window of the program owned by the host window, if there is one:
// it stays above the host, goes with it and shows no taskbar button of its own.
// Call once after creating the window; later shows keep the owner.
void applyHostWindow(QWidget *window);
