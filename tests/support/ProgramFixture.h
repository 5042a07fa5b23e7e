#pragma once

// The program state a test starts from, set up in one place: a temporary HOME (nothing a test
// does reaches the real user's folders), a data folder inside it, the program-wide state reset
// with the program folder of the built program (DATA/ beside it), and the word tables of the
// state's language. No recovery folder is set, so no run is kept on disk unless a test sets one.
// Keep one as a member of the test class and call reset() where a test wants a fresh state.

#include "app/ProgramState.h"
#include "app/ProgramSteps.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

class ProgramFixture {
public:
    ProgramFixture()
        : m_oldHome(qgetenv("HOME"))
    {
        if (!m_home.isValid())
            qFatal("no temporary HOME for the test");
        qputenv("HOME", QFile::encodeName(m_home.path()));
        for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qunsetenv(variable);
    }
    ~ProgramFixture() { qputenv("HOME", m_oldHome); }
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    // A fresh program state in `language`: the program folder that of the built program, the
    // data folder below the temporary HOME (made), the word tables set.
    ProgramState &reset(int language = German)
    {
        ProgramState &state = programState();
        state = ProgramState();
        state.env.ProgramFolder = qEnvironmentVariable("TAVOK_BIN_DIR") + QLatin1Char('/');
        state.env.BasisPfad = dataFolder();
        if (!QDir().mkpath(state.env.BasisPfad))
            qFatal("cannot make the data folder %s", qPrintable(state.env.BasisPfad));
        state.env.Language = language;
        SetWordTables();
        return state;
    }

    QString home() const { return m_home.path() + QLatin1Char('/'); }
    // The data folder that reset() sets.
    QString dataFolder() const { return home() + QStringLiteral("Documents/Valdorn/Tavok/Daten/"); }

private:
    QTemporaryDir m_home;
    QByteArray m_oldHome;
};

// The one fixture of a test program whose set-up is a free function rather than a member.
inline ProgramFixture &programFixture()
{
    static ProgramFixture program;
    return program;
}
