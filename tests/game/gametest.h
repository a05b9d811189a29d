#pragma once

#include "Unit1.h"
#include "manualclock.h"
#include "programstart.h"
#include "scripteddialogs.h"
#include "sound.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// Records the sounds started, "name" for once and "name (loop)" for looping.
class RecordingSound : public toolkit::Sound
{
public:
    RecordingSound() { toolkit::setSound(this); }
    ~RecordingSound() override { toolkit::setSound(nullptr); }

    void play(const QString &fileName, bool loop) override
    {
        played << (loop ? fileName + QStringLiteral(" (loop)") : fileName);
    }
    void stop() override { played << QStringLiteral("stop"); }
    bool isAvailable() const override { return available; }

    QStringList played;
    // False: as on a machine without a sound server.
    bool available = true;
};

// Scripted dialogs that also let the test look at the game, or act on it,
// while a message or a question is up.
class WatchedDialogs : public ScriptedDialogs
{
public:
    void showMessage(QWidget *parent, const QString &text) override
    {
        ScriptedDialogs::showMessage(parent, text);
        if (onMessage)
            onMessage(text);
    }

    bool confirm(QWidget *parent, const QString &text) override
    {
        if (onQuestion)
            onQuestion(text);
        return ScriptedDialogs::confirm(parent, text);
    }

    std::function<void(const QString &)> onMessage;
    // Runs while the question is up, before it is answered.
    std::function<void(const QString &)> onQuestion;
};

// Remembers the program the game asked for and ends it when the test says so.
class FakeProgramStart : public toolkit::ProgramStart
{
public:
    FakeProgramStart() { toolkit::setProgramStart(this); }
    ~FakeProgramStart() override { toolkit::setProgramStart(nullptr); }

    void start(const QString &program, const QStringList &arguments, Ended ended) override
    {
        programs << program;
        lastArguments = arguments;
        m_ended = std::move(ended);
    }
    bool startOnItsOwn(const QString &program, const QStringList &arguments, const QString &) override
    {
        programs << program;
        lastArguments = arguments;
        return true;
    }
    void end(bool ran)
    {
        Ended call = std::move(m_ended);
        m_ended = nullptr;
        if (call)
            call(ran);
    }

    QStringList programs;
    QStringList lastArguments;

private:
    Ended m_ended;
};

// The game's settings, state file and high-score table in a temporary folder,
// never the player's own; the help has come up once already, so it stays
// away unless a test asks for it.
class TemporaryGameFiles
{
public:
    TemporaryGameFiles();
    ~TemporaryGameFiles();

    QString settingsPath() const { return m_dir.filePath(QStringLiteral("Zoppel.conf")); }
    QString highScorePath() const { return m_dir.filePath(QStringLiteral("bestenliste.json")); }
    QString statePath() const { return m_dir.filePath(QStringLiteral("zustand.ini")); }

private:
    QTemporaryDir m_dir;
};

// The menu's captions that do not fit their controls at their places, one
// line each: a radio button's caption running into its neighbour, a button's
// caption closer than a few pixels to its edges, a face other than the one
// the game asks for. Empty when everything fits.
QStringList menuCaptionsThatDoNotFit(const TForm1 &form);

// A game window with the clock, the sounds, the dialogs and the program start
// replaced, its menu timers still (tests call their handlers), and its
// program folder on the fixture levels.
class GameTest : public ::testing::Test
{
protected:
    GameTest();

    void makeForm(const QStringList &arguments);
    static QString fixture(const QString &name);

    // Starts a level held in the window, as the command line's test level does.
    void playRows(const std::vector<QByteArray> &rows);
    void playFile(const QString &name);
    void tick(int count = 1);
    // Ticks until `done` holds, at most `limit` times; true when it held.
    template <typename Pred>
    bool tickUntil(Pred done, int limit = 200)
    {
        for (int i = 0; i < limit && !done(); ++i)
            form->Timer1Timer();
        return done();
    }

    TFigur &f(int n) { return *form->figure(n); }
    // Player 1's mouse takes `count` points, as the engine reports them.
    void takePoints(int count)
    {
        for (int i = 0; i < count; ++i)
            form->Ereignis1Punkt_gesammelt(&f(1), 0);
    }
    TMoveFigur &r(int n) { return *form->FigurMove(n); }
    void putFigure(int n, int x, int y);

    TemporaryGameFiles files;
    ManualClock clock{10000};
    WatchedDialogs dialogs;
    RecordingSound sound;
    FakeProgramStart programs;
    std::unique_ptr<TForm1> form;
};
