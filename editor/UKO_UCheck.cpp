// "Level prüfen" and "Sammlung prüfen", run beside the window: the window
// keeps answering while the demo player plays, shows how far the check has
// come and stops it on request.
#include "UKO_U.h"

#include "checkprogress.h"
#include "checkrun.h"
#include "collectioncheck.h"
#include "dialogs.h"

#include <QPointer>

void TUKOS::startCheck(std::unique_ptr<CheckRun> run, CheckProgress *progress,
                       std::function<void(bool stopped)> done)
{
    // One check at a time: a check asked for anew checks what is there now.
    m_check.reset();
    CheckRun *check = run.get();
    QPointer<CheckProgress> shown = progress;
    // The run is the receivers' context: what it sent before it was stopped
    // and replaced goes with it.
    connect(check, &CheckRun::progressed, check, [shown](int number, int count, qint64 ticks) {
        if (shown)
            shown->tell(number, count, ticks);
    });
    connect(progress, &CheckProgress::stopRequested, check, &CheckRun::stop);
    connect(check, &CheckRun::ended, check, [this, check, shown, done = std::move(done)](bool stopped) {
        // The status line's progress goes; a table keeps its own, saying how far it came.
        if (shown && shown == checkProgress)
            shown->end();
        if (m_check.get() == check)
            m_check.release()->deleteLater();
        if (done)
            done(stopped);
    });
    progress->begin(check->levelCount(), check->playLimit());
    m_check = std::move(run);
    m_check->start();
}

void TUKOS::checkLevel()
{
    std::unique_ptr<CheckRun> run = CheckRun::ofLevel(levelText(), m_checkPlayLimit);
    const toolkit::Lines checked = run->level();
    auto report = std::make_shared<QString>();
    connect(run.get(), &CheckRun::levelReported, run.get(), [report](const QString &text) { *report = text; });
    startCheck(std::move(run), checkProgress, [this, checked, report](bool stopped) {
        if (stopped)
            return;
        // Edited meanwhile: the verdict is still worth reading, for what was checked.
        const QString note = levelText() == checked ? QString()
                                                    : tr("Der Level wurde während der Prüfung geändert; das Ergebnis "
                                                         "gilt für den Stand beim Beginn der Prüfung.")
                + QStringLiteral("\n\n");
        toolkit::dialogs().showMessage(this, note + *report);
    });
}

void TUKOS::checkCollection()
{
    if (!m_collection)
        return;
    const LevelCollection &collection = m_collection->collection();
    CollectionCheckDialog dialog(collection.name, collection.levels, this);
    std::unique_ptr<CheckRun> run = CheckRun::ofCollection(collection, m_checkPlayLimit);
    // The table fills row by row as the verdicts come; at the end it says how far the check came.
    auto checked = std::make_shared<int>(0);
    connect(run.get(), &CheckRun::verdictReady, &dialog, [&dialog, checked](int row, const LevelVerdict &verdict) {
        dialog.setVerdict(row, verdict);
        ++*checked;
    });
    QPointer<CheckProgress> progress = dialog.progress();
    const int count = int(collection.levels.size());
    startCheck(std::move(run), progress, [progress, checked, count](bool) {
        if (progress)
            progress->end(tr("Geprüft: %1 von %2 Leveln.").arg(*checked).arg(count));
    });
    toolkit::dialogs().runDialog(dialog);
    // Closed before the last level: the check ends with its table.
    m_check.reset();
}
