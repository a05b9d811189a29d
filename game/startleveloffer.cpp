#include "startleveloffer.h"

#include <QMenu>

#include <algorithm>

StartLevelOffer::StartLevelOffer(QWidget *parent)
    : QPushButton(parent)
    , m_menu(new QMenu(this))
{
    setMenu(m_menu);
    choose(1);
    hide();
}

void StartLevelOffer::offer(const QStringList &titles, int reached)
{
    m_offered = std::clamp(reached, 1, std::max(int(titles.size()), 1));
    m_menu->clear();
    // The list speaks in the button's own letters.
    m_menu->setFont(font());
    for (int level = 1; level <= m_offered; ++level) {
        const QString title = level <= titles.size() ? titles.at(level - 1) : QString();
        const QString entry = title.isEmpty() ? tr("Level %1").arg(level) : tr("Level %1: %2").arg(level).arg(title);
        connect(m_menu->addAction(entry), &QAction::triggered, this, [this, level] { choose(level); });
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
