#include "checkreport.h"

#include "headlessgame.h"
#include "levelcheck.h"

#include <QCoreApplication>

namespace {
// The context of this file's texts in the translations.
struct CheckReportTexts {
    Q_DECLARE_TR_FUNCTIONS(CheckReportTexts)
};
} // namespace

std::optional<QString> CheckReport::text(const toolkit::Lines &level, const std::function<bool(qint64)> &goOn) const
{
    const QStringList found = levelcheck::problems(level);
    QString report = found.isEmpty()
        ? CheckReportTexts::tr("Der Level ist in Ordnung.")
        : CheckReportTexts::tr("Der Level hat diese Probleme:\n\n") + found.join(QLatin1Char('\n'));
    // Hints follow the verdict: a gap in the border is allowed by the game.
    const QStringList hints = levelcheck::hints(level);
    if (!hints.isEmpty())
        report += CheckReportTexts::tr("\n\nHinweise:\n\n") + hints.join(QLatin1Char('\n'));
    // Reachable is not yet playable: the demo player plays it by the game's rules.
    const bool playable = levelcheck::startCell(level, 'S') && !levelcheck::pointCells(level).empty();
    if (playable) {
        const std::optional<QString> demo = demoReport(level, m_playLimit, goOn);
        if (!demo)
            return std::nullopt;
        report += QStringLiteral("\n\n") + *demo;
    }
    return report;
}
