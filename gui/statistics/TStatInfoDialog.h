#pragma once

#include "gui/common/RichTextDialog.h"

// The explanation of the statistics figures: DATA/stat.rtf, the same file and captions in
// both languages. Opened from the single-run statistics dialog.
class TStatInfoDialog : public RichTextDialog {
    Q_OBJECT
public:
    explicit TStatInfoDialog(QWidget *parent = nullptr);

protected:
    void FormShow() override;
};

// The one explanation dialog, created on first use and kept to the end.
TStatInfoDialog &statInfoDialog(QWidget *parent = nullptr);
