#pragma once

// Geometry of the message box for a number of text lines, relative to the content panel
// (boxes and text) and to the button strip (buttons).
struct MessageBoxLayout {
    static constexpr int PanelWidth = 441;
    static constexpr int StripHeight = 43;
    static constexpr int LineHeight = 22;
    static constexpr int ButtonWidth = 138;
    static constexpr int ButtonHeight = 34;
    static constexpr int ButtonTop = 3;
    static constexpr int YesLeft = 80;

    int panelHeight = 0;  // ppp
    int textHeight = 0;   // Textfeld and L3
    int innerLineHeight = 0; // L2
    int outerBoxHeight = 0;  // L1
    int stripTop = 0;     // UPanel
    int clientWidth = 0;
    int clientHeight = 0;
    int noLeft = 0;       // neinbutton, also the OK button
    bool yesShown = false; // jabutton
};

MessageBoxLayout messageBoxLayout(int lineCount, bool yesNo);
