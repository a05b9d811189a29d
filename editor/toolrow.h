#pragma once

#include <QWidget>

class QAction;

// The row of drawing tools beside the level: one button per entry of the
// menu "Werkzeug", sharing its text, tooltip and checked state.
class ToolRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize kButton{88, 24};
    static constexpr int kGap = 4;

    ToolRow(const QList<QAction *> &tools, QWidget *parent);
};
