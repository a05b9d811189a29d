/*
 * Renders the scores as HTML: highScoreHtml puts two tables side by side, one for each mode, and
 * modeTable builds each of them. The rows follow the order in which HighScores returns its
 * entries; nothing is sorted here.
 */
#include "highscorepage.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts in the translations.
struct HighScorePageTexts {
    Q_DECLARE_TR_FUNCTIONS(HighScorePageTexts)
};

QString modeTable(const HighScores &scores, HighScores::Mode mode, const QString &heading)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(heading);
    const std::vector<HighScores::Entry> &entries = scores.entries(mode);
    if (entries.empty())
        return html + HighScorePageTexts::tr("<p>Noch keine Einträge.</p>");
    html += HighScorePageTexts::tr(
        "<table cellspacing=\"0\" cellpadding=\"3\"><tr><th>Platz</th><th align=\"left\">Name</th>"
        "<th align=\"right\">Punkte</th><th align=\"right\">Level</th><th>Datum</th></tr>");
    // Places are just the row count, so equal scores still get different numbers.
    int place = 0;
    // A run of 3 levels begun at level 2 reads "3 ab Level 2"; one begun at level 1 reads just
    // "3".
    for (const HighScores::Entry &e : entries)
        html += QStringLiteral("<tr><td align=\"right\">%1.</td><td>%2</td><td align=\"right\">%3</td>"
                               "<td align=\"right\">%4</td><td>%5</td></tr>")
                    .arg(++place)
                    .arg(e.name.toHtmlEscaped())
                    .arg(e.score)
                    .arg(e.firstLevel > 1 ? HighScorePageTexts::tr("%1 ab Level %2").arg(e.levels).arg(e.firstLevel)
                                          : QString::number(e.levels))
                    .arg(e.date.toString(HighScorePageTexts::tr("dd.MM.yyyy")));
    return html + QStringLiteral("</table>");
}

} // namespace

QString highScoreHtml(const HighScores &scores)
{
    // One arg call fills in both, so text in the first table is not searched for the second
    // marker.
    return QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\">%1</td><td valign=\"top\">%2</td></tr></table>")
        .arg(modeTable(scores, HighScores::Mode::OnePlayer, HighScorePageTexts::tr("Ein Spieler")),
            modeTable(scores, HighScores::Mode::TwoPlayers, HighScorePageTexts::tr("Zwei Spieler")));
}
