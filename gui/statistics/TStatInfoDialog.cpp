/*
 * Shows a help text from disk in a rich text window, its captions and content set whenever
 * FormShow runs.
 */
#include "gui/statistics/TStatInfoDialog.h"

#include "gui/common/WindowContext.h"
#include "gui/common/PictureButton.h"
#include "gui/common/RichEditView.h"


TStatInfoDialog::TStatInfoDialog(QWidget *parent)
    : RichTextDialog(QStringLiteral("TStatInfoDialog"), {{800, 600}, {22, 20, 756, 523}, {334, 557}}, parent)
{
}

void TStatInfoDialog::FormShow()
{
    setWindowTitle(QStringLiteral("Hilfe"));
    okbutton->setText(QStringLiteral("Schließen"));
    // The path is joined without a separator, so programFolder has to end with one.
    showFile(windowContext().programFolder + QStringLiteral("DATA/stat.rtf"));
}

TStatInfoDialog &statInfoDialog(QWidget *parent)
{
    return longLivedDialog<TStatInfoDialog>(parent);
}
