#pragma once

#include "drawingtool.h"

#include <QObject>

class QAction;
class QActionGroup;

// The drawing tools as checkable actions, one checked at a time, each with
// its key and tooltip. The menu "Werkzeug" and the tool row show the same
// actions, so both always agree on the chosen tool.
class DrawingToolActions : public QObject
{
    Q_OBJECT
public:
    explicit DrawingToolActions(QObject *parent = nullptr);

    QList<QAction *> actions() const;
    QAction *action(DrawingTool tool) const;
    DrawingTool current() const { return m_current; }

signals:
    void chosen(DrawingTool tool);

private:
    QActionGroup *m_group;
    DrawingTool m_current = DrawingTool::Pen;
};
