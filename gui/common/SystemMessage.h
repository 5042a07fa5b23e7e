#pragma once

#include <QMessageBox>
#include <QString>
#include <QList>

class QWidget;

// The plain system message box: caption "Valdorn", the text, one OK button, no icon.
void systemMessage(QWidget *parent, const QString &text);

// For tests: while capturing, systemMessage builds its box but shows nothing; each box asked
// is kept (its text and icon).
namespace SystemMessageCapture {
struct Asked {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
void start();
void stop();
QList<Asked> asked();
} // namespace SystemMessageCapture
