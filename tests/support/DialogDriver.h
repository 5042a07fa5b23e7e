#pragma once

// Helpers for driving modal dialogs in widget tests.

#include "app/ProgramState.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <memory>
#include <vector>

// Chooses the program language for the lifetime of the scope; English installs the
// program's English texts, German removes them again.
class LanguageScope {
public:
    explicit LanguageScope(int language)
        : m_previous(programState().env.Language)
    {
        programState().env.Language = language;
        if (language != English)
            return;
        const QDir dir(QStringLiteral(":/i18n"));
        for (const QString &name : dir.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(name, dir.path())) {
                QCoreApplication::installTranslator(t.get());
                m_translators.push_back(std::move(t));
            }
        }
    }
    ~LanguageScope()
    {
        for (auto &t : m_translators)
            QCoreApplication::removeTranslator(t.get());
        programState().env.Language = m_previous;
    }
    bool englishLoaded() const { return !m_translators.empty(); }

private:
    int m_previous;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

// Starts a modal dialog with `start` and, once it is on screen, runs `input` on it.
// A dialog that is still open after a few seconds is ended with -1.
inline int runModal(QDialog &dialog, const std::function<int()> &start, const std::function<void()> &input)
{
    QTimer::singleShot(0, &dialog, [&dialog, input] {
        if (!QTest::qWaitForWindowExposed(&dialog))
            return;
        input();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
        if (dialog.isVisible())
            dialog.done(-1);
    });
    guard.start(5000);
    return start();
}
