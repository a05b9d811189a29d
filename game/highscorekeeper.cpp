#include "highscorekeeper.h"

#include "calendar.h"
#include "dialogs.h"
#include "filelock.h"
#include "gamesettings.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct HighScoreKeeperTexts {
    Q_DECLARE_TR_FUNCTIONS(HighScoreKeeperTexts)
};

} // namespace

HighScoreKeeper::HighScoreKeeper(QWidget *parent, const QString &path)
    : m_parent(parent)
    , m_file(path)
{
}

void HighScoreKeeper::reload()
{
    // A table that must not be written over is kept for this session only.
    if (m_scores && !m_file.writable())
        return;
    HighScoreFile::Loaded loaded = m_file.load();
    m_scores = loaded.scores;
    if (!loaded.message.isEmpty())
        toolkit::dialogs().showMessage(m_parent, loaded.message);
}

const HighScores &HighScoreKeeper::scores()
{
    // reload returns early only when a list is already held, so m_scores is set before it is
    // dereferenced.
    reload();
    return *m_scores;
}

void HighScoreKeeper::enterRun(const Run &run)
{
    const HighScores::Mode mode = run.twoPlayers ? HighScores::Mode::TwoPlayers : HighScores::Mode::OnePlayer;
    enter(mode, 1, run.score1, run);
    if (run.twoPlayers)
        enter(mode, 2, run.score2, run);
}

void HighScoreKeeper::enter(HighScores::Mode mode, int player, qint32 score, const Run &run)
{
    if (!scores().placeFor(mode, score))
        return;
    const QString mouse = player == 1 ? HighScoreKeeperTexts::tr("schwarze") : HighScoreKeeperTexts::tr("graue");
    const QString question
        = HighScoreKeeperTexts::tr("%1 Punkte für die %2 Maus: ein Platz in der Bestenliste!\nDein Name:")
              .arg(score)
              .arg(mouse);
    const std::optional<QString> name = toolkit::dialogs().askText(m_parent, question, lastName());
    if (!name)
        return;
    const QString entered = name->trimmed().isEmpty() ? HighScoreKeeperTexts::tr("Namenlos") : name->trimmed();
    if (const std::optional<QString> error = saveLastName(entered))
        toolkit::dialogs().showMessage(m_parent, *error);
    // The table as it is now, with what other games entered while the name
    // was asked, read and written back while no other game may.
    QString failure;
    const auto lock = toolkit::lockForUpdate(m_file.path(), &failure);
    if (!lock) {
        toolkit::dialogs().showMessage(m_parent, failure);
        return;
    }
    reload();
    m_scores->add(mode, {entered, score, run.levels, toolkit::today(), run.firstLevel});
    if (const std::optional<QString> error = m_file.save(*m_scores))
        toolkit::dialogs().showMessage(m_parent, *error);
}
