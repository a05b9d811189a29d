#include "highscorekeeper.h"

#include "calendar.h"
#include "dialogs.h"
#include "gamesettings.h"

#include <QSettings>

HighScoreKeeper::HighScoreKeeper(QWidget *parent, const QString &path)
    : m_parent(parent)
    , m_file(path)
{
}

const HighScores &HighScoreKeeper::scores()
{
    if (!m_scores) {
        HighScoreFile::Loaded loaded = m_file.load();
        m_scores = loaded.scores;
        if (!loaded.message.isEmpty())
            toolkit::dialogs().showMessage(m_parent, loaded.message);
    }
    return *m_scores;
}

void HighScoreKeeper::enterRun(const Run &run)
{
    const HighScores::Mode mode = run.twoPlayers ? HighScores::Mode::TwoPlayers : HighScores::Mode::OnePlayer;
    enter(mode, 1, run.score1, run.levels);
    if (run.twoPlayers)
        enter(mode, 2, run.score2, run.levels);
}

void HighScoreKeeper::enter(HighScores::Mode mode, int player, qint32 score, int levels)
{
    if (!scores().placeFor(mode, score))
        return;
    const std::unique_ptr<QSettings> settings = openSettings();
    const QString mouse = player == 1 ? QStringLiteral("schwarze") : QStringLiteral("graue");
    const QString question = QStringLiteral("%1 Punkte für die %2 Maus: ein Platz in der Bestenliste!\nDein Name:")
                                 .arg(score)
                                 .arg(mouse);
    const std::optional<QString> name = toolkit::dialogs().askText(m_parent, question, lastName(*settings));
    if (!name)
        return;
    const QString entered = name->trimmed().isEmpty() ? QStringLiteral("Namenlos") : name->trimmed();
    saveLastName(*settings, entered);
    m_scores->add(mode, {entered, score, levels, toolkit::today()});
    if (const std::optional<QString> error = m_file.save(*m_scores))
        toolkit::dialogs().showMessage(m_parent, *error);
}
