#include "startleveloffer.h"

#include <QFontMetrics>
#include <QMenu>

#include <algorithm>

namespace {

// The widest entry of the list, in pixels of the classic window: half of it.
constexpr int kWidestEntry = 400;

} // namespace

StartLevelOffer::StartLevelOffer(QWidget *parent)
    : QPushButton(parent)
    , m_menu(new QMenu(this))
{
    setMenu(m_menu);
    m_menu->setToolTipsVisible(true);
    choose(1);
    hide();
}

void StartLevelOffer::offer(const QStringList &titles, int reached)
{
    m_offered = std::clamp(reached, 1, std::max(int(titles.size()), 1));
    m_menu->clear();
    // The list speaks in the button's own letters.
    m_menu->setFont(font());
    const QFontMetrics letters(font());
    for (int level = 1; level <= m_offered; ++level) {
        const QString title = level <= titles.size() ? titles.at(level - 1).simplified() : QString();
        const QString entry = title.isEmpty() ? tr("Level %1").arg(level) : tr("Level %1: %2").arg(level).arg(title);
        // A designer's title as written ("&" marks no key), cut short where it
        // would stretch the list across the screen, then whole in its tooltip.
        QString shown = letters.elidedText(entry, Qt::ElideRight, kWidestEntry);
        QAction *action = m_menu->addAction(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        if (shown != entry)
            action->setToolTip(entry);
        connect(action, &QAction::triggered, this, [this, level] { choose(level); });
    }
    choose(1);
    setVisible(m_offered > 1);
}

void StartLevelOffer::choose(int level)
{
    m_chosen = std::clamp(level, 1, m_offered);
    setText(tr("ab Level %1").arg(m_chosen));
    setToolTip(tr("Bei welchem Level der Lauf beginnt: bei jedem, den du schon erreicht hast"));
}
