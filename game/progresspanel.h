#pragma once

#include "runprogress.h"

#include <QWidget>

class QLabel;

// The column beside the field under "Level:", in every kind of play but the
// classic one: the set's name, the level's title and the cheese left.
class ProgressPanel : public QWidget
{
    Q_OBJECT
public:
    // In the column of the classic panel, between the level and "Spiel abbrechen".
    explicit ProgressPanel(QWidget *stage);

    void showProgress(const RunProgress &progress);
    const RunProgress &shown() const { return m_shown; }
    QLabel *setName() const { return m_setName; }
    QLabel *title() const { return m_title; }
    QLabel *cheese() const { return m_cheese; }

private:
    RunProgress m_shown;
    QLabel *m_setName;
    QLabel *m_title;
    QLabel *m_cheese;
};
