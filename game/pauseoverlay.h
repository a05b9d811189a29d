#pragma once

#include <QWidget>

// "Pause" written over the playfield, in the playfield's own font and colour,
// while the frame below stays as the tick left it. It lies on the playfield as
// a child, covers it whole and lets every mouse event through.
class PauseOverlay : public QWidget
{
    Q_OBJECT
public:
    explicit PauseOverlay(QWidget *playfield);

    static QString text() { return QStringLiteral("Pause"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
