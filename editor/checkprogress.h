#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

// A check running beside the window shows itself here: what it checks and
// the play time the demo player has reached, a bar over the whole check, and
// a button that stops it. Hidden while no check runs.
class CheckProgress : public QWidget
{
    Q_OBJECT
public:
    explicit CheckProgress(QWidget *parent = nullptr);

    // What the label says at level `number` (from 1) of `count` after `ticks`
    // of at most `playLimit` ticks of play.
    static QString text(int number, int count, qint64 ticks, qint64 playLimit);

    void begin(int count, qint64 playLimit);
    void tell(int number, int count, qint64 ticks);
    // Hidden, or left in place saying `said`, with the bar full.
    void end(const QString &said = {});

    QLabel *label;
    QProgressBar *bar;
    QPushButton *stopButton;

signals:
    void stopRequested();

private:
    qint64 m_playLimit = 1;
};
