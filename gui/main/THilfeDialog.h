#pragma once

#include "gui/common/RichTextDialog.h"

class QLabel;

// The help: the user's guide in the program's language (DATA/hilfe.rtf, English
// DATA/ehilfe.rtf), the build's release date, and on F11 the data folder `BasisPfad`.
class THilfeDialog : public RichTextDialog {
    Q_OBJECT
public:
    explicit THilfeDialog(QWidget *parent = nullptr);

    QLabel *VersionLabel = nullptr;

    // "Release: " and the release date of this build (dd.mm.yyyy).
    static QString versionText();

protected:
    void FormShow() override;
    bool keyPreview(QKeyEvent *event) override;
};

// The one help dialog, created on first use and kept to the end.
THilfeDialog &hilfeDialog(QWidget *parent = nullptr);
