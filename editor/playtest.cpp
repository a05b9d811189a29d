#include "playtest.h"

#include "dialogs.h"
#include "levelgeometry.h"
#include "programstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>

PlayTest::PlayTest(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

PlayTest::~PlayTest() = default;

QString PlayTest::gameProgram() const
{
    const QString folder = m_gameFolder.isEmpty() ? QCoreApplication::applicationDirPath() : m_gameFolder;
    return QDir(folder).filePath(QStringLiteral("Zoppel"));
}

void PlayTest::setGameFolder(const QString &folder)
{
    m_gameFolder = folder;
}

void PlayTest::start(const toolkit::Lines &level)
{
    const QString program = gameProgram();
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable()) {
        toolkit::dialogs().showMessage(
            m_window, QStringLiteral("Das Spiel „%1“ wurde nicht gefunden.").arg(QDir::toNativeSeparators(program)));
        return;
    }

    auto folder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("UKO-Test-XXXXXX")));
    if (!folder->isValid()) {
        toolkit::dialogs().showMessage(
            m_window, QStringLiteral("Für den Test kann keine Datei angelegt werden: %1").arg(folder->errorString()));
        return;
    }
    const QString file = folder->filePath(QStringLiteral("Testlevel.lei"));
    QString error;
    if (!toolkit::writeLevelFile(file, level, &error)) {
        toolkit::dialogs().showMessage(m_window, error);
        return;
    }

    const int game = ++m_lastGame;
    m_files[game] = std::move(folder);
    // The game may outlive the editor's window; then nobody is told.
    const QPointer<PlayTest> self(this);
    toolkit::programStart().start(program, {level::kTestSwitch, file}, [self, game, program](bool ran) {
        if (self)
            self->ended(game, program, ran);
    });
}

void PlayTest::ended(int game, const QString &program, bool ran)
{
    m_files.erase(game);
    if (!ran)
        toolkit::dialogs().showMessage(
            m_window,
            QStringLiteral("Das Spiel „%1“ konnte nicht gestartet werden.").arg(QDir::toNativeSeparators(program)));
}
