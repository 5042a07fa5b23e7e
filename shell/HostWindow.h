#pragma once

class QWidget;

// Makes a top-level window of the program owned by the foreign host window
// (programState().env.HostWindow, an X11 window id), if there is one: the window system keeps it
// above the host and lists no taskbar button for it. Call once after creating the window;
// every later show keeps the owner. Does nothing without a host or off X11.
void applyHostWindow(QWidget *window);
