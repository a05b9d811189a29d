#pragma once

#include <QPushButton>
#include <QStringList>

class QMenu;

// "ab Level N": where a run of a set starts, chosen from the levels of the
// set up to the highest one reached; level 1 unless chosen otherwise. While
// no level past the first has been reached there is nothing to offer, and
// it stays hidden.
class StartLevelOffer : public QPushButton
{
    Q_OBJECT
public:
    explicit StartLevelOffer(QWidget *parent = nullptr);

    // Offers the levels of a set, by their titles (level 1 first), up to
    // level `reached`; the choice goes back to level 1.
    void offer(const QStringList &titles, int reached);
    // The level chosen, from 1.
    int chosen() const { return m_chosen; }
    void choose(int level);
    // The levels offered.
    int offered() const { return m_offered; }

private:
    QMenu *m_menu;
    int m_chosen = 1;
    int m_offered = 1;
};
