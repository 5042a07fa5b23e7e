/*
 * Works out the heights of a message box from its number of text lines, and the place of its
 * buttons from whether it asks yes or no.
 */
#include "core/layout/MessageBoxLayout.h"

#include "core/layout/FrameLayout.h"

MessageBoxLayout messageBoxLayout(int lineCount, bool yesNo)
{
    MessageBoxLayout m;
    // Three lines give a panel of 66 + 43 + 18 = 127, a text height of 62 and a strip top of 84.
    m.panelHeight = lineCount * MessageBoxLayout::LineHeight + MessageBoxLayout::StripHeight + 18;
    m.textHeight = m.panelHeight - MessageBoxLayout::StripHeight - MessageBoxLayout::LineHeight;
    m.innerLineHeight = m.textHeight + 2;
    m.outerBoxHeight = m.textHeight + 4;
    m.stripTop = m.panelHeight - MessageBoxLayout::StripHeight;
    const QSize client = FrameLayout::clientSizeForPanel({MessageBoxLayout::PanelWidth, m.panelHeight});
    m.clientWidth = client.width();
    m.clientHeight = client.height();
    m.yesShown = yesNo;
    // Beside the yes button this is 80 + 138 + 7 = 225; alone it is centred at 151.
    m.noLeft = yesNo ? MessageBoxLayout::YesLeft + MessageBoxLayout::ButtonWidth + 7
                     : (MessageBoxLayout::PanelWidth - MessageBoxLayout::ButtonWidth) / 2;
    return m;
}
