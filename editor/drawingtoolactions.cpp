/*
 * Makes one checkable action per entry of kDrawingTools and remembers the chosen tool. The group
 * keeps the check marks exclusive, while m_current follows the triggered signal.
 */
#include "drawingtoolactions.h"

#include <QAction>
#include <QActionGroup>

DrawingToolActions::DrawingToolActions(QObject *parent)
    : QObject(parent)
    , m_group(new QActionGroup(this))
{
    m_group->setExclusive(true);
    for (const DrawingToolInfo &info : kDrawingTools) {
        // Having the group as parent also puts the action into it.
        auto *action = new QAction(drawingToolName(info.tool), m_group);
        action->setObjectName(QString::fromLatin1(info.objectName));
        action->setCheckable(true);
        action->setChecked(info.tool == m_current);
        action->setShortcut(QKeySequence(info.key));
        action->setToolTip(drawingToolTip(info.tool));
        action->setData(int(info.tool));
        connect(action, &QAction::triggered, this, [this, tool = info.tool] {
            // Set before the signal, so a receiver calling current() gets the new tool.
            m_current = tool;
            emit chosen(tool);
        });
    }
}

QList<QAction *> DrawingToolActions::actions() const
{
    return m_group->actions();
}

QAction *DrawingToolActions::action(DrawingTool tool) const
{
    for (QAction *action : m_group->actions())
        if (action->data().toInt() == int(tool))
            return action;
    return nullptr;
}
