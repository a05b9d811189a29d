/*
 * Starts the game as a program of its own to try out a single level or a collection. Both ways
 * first look for the program, then make a temporary folder and hand its path to the start. Until
 * the game has started, that folder belongs to the local QTemporaryDir and vanishes on an early
 * return; after that it is left in place for the game.
 */
#include "playtest.h"

#include "levelcheck.h"
#include "levelgeometry.h"

#include "dialogs.h"
#include "programfolders.h"
#include "programstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

PlayTest::PlayTest(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

PlayTest::~PlayTest() = default;

// An empty result means there is nothing to ask. When both the mouse and the cheese are missing,
// the two sentences are joined before the question.
QString PlayTest::endlessQuestion(const toolkit::Lines &level)
{
    QStringList missing;
    if (!levelcheck::startCell(level, 'S'))
        missing << tr("Im Level fehlt die schwarze Maus (S).");
    if (levelcheck::pointCells(level).empty())
        missing << tr("Im Level liegt kein Käse.");
    if (missing.isEmpty())
        return {};
    return missing.join(QLatin1Char(' '))
        + tr(" So kann das Spiel nicht enden, nur mit „Spiel abbrechen“. Trotzdem testen?");
}

// Without a folder set, the game is looked for beside the running editor.
QString PlayTest::gameProgram() const
{
    const QString folder = m_gameFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_gameFolder;
    return toolkit::companionProgram(folder, QStringLiteral("Zoppel"));
}

void PlayTest::setGameFolder(const QString &folder)
{
    m_gameFolder = folder;
}

// Returns an empty path after showing the message itself, so callers just return and must not
// report it again.
QString PlayTest::foundGame() const
{
    const QString program = gameProgram();
    const QFileInfo info(program);
    if (info.isFile() && info.isExecutable())
        return program;
    toolkit::dialogs().showMessage(
        m_window, tr("Das Spiel „%1“ wurde nicht gefunden.").arg(QDir::toNativeSeparators(program)));
    return {};
}

// The designer's folder is passed on directly, without a copy, so the game reads the levels as
// they are saved there.
void PlayTest::startCollection(const QString &folder, int firstLevel)
{
    const QString program = foundGame();
    if (program.isEmpty())
        return;
    // The game's leftovers are an empty folder of its own: the collection
    // is the designer's and stays.
    QTemporaryDir leftovers(QDir(QDir::tempPath()).filePath(QStringLiteral("UKO-Sammlung-XXXXXX")));
    QStringList arguments{level::kTestSwitch, folder};
    // Level 1 is left to the game's default: 1 adds no argument, 3 adds "3".
    if (firstLevel > 1)
        arguments << QString::number(firstLevel);
    if (!leftovers.isValid() || !toolkit::programStart().startOnItsOwn(program, arguments, leftovers.path())) {
        toolkit::dialogs().showMessage(
            m_window, tr("Das Spiel „%1“ konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
        return;
    }
    // Only after a successful start; earlier, the folder would be left behind with no game to use
    // it.
    leftovers.setAutoRemove(false);
}

void PlayTest::start(const toolkit::Lines &level)
{
    const QString program = foundGame();
    if (program.isEmpty())
        return;
    // Asked before anything is created, so a refusal leaves nothing on disk.
    const QString question = endlessQuestion(level);
    if (!question.isEmpty() && !toolkit::dialogs().confirm(m_window, question))
        return;

    QTemporaryDir folder(QDir(QDir::tempPath()).filePath(QStringLiteral("UKO-Test-XXXXXX")));
    if (!folder.isValid()) {
        toolkit::dialogs().showMessage(
            m_window, tr("Für den Test kann keine Datei angelegt werden: %1").arg(folder.errorString()));
        return;
    }
    // The fixed file name cannot clash between tests, since each gets a new folder with a unique
    // name.
    const QString file = folder.filePath(QStringLiteral("Testlevel.lei"));
    QString error;
    if (!toolkit::writeLevelFile(file, level, &error)) {
        toolkit::dialogs().showMessage(m_window, error);
        return;
    }
    // If the start fails, the folder and the level file in it are removed when `folder` goes out
    // of scope.
    if (!toolkit::programStart().startOnItsOwn(program, {level::kTestSwitch, file}, folder.path())) {
        toolkit::dialogs().showMessage(
            m_window, tr("Das Spiel „%1“ konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
        return;
    }
    // From here on the folder is the game's: it goes when the game ends.
    folder.setAutoRemove(false);
}
