#pragma once

#include <QStatusBar>

class QLabel;

// The editor's status bar: the cell under the pointer, the chosen tool and
// tile, the level's points and whether it has unsaved changes. Its height
// is fixed, so the window below the level's controls grows by exactly that.
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    static constexpr int kHeight = 22;

    explicit StatusLine(QWidget *parent = nullptr);

    QLabel *cell;
    QLabel *tool;
    QLabel *points;
    QLabel *modified;
};
