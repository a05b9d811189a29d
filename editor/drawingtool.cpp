/*
 * Looks up a tool's entry in kDrawingTools and builds its translated name and tooltip from it, so
 * a key changed in the table changes the tooltip as well.
 */
#include "drawingtool.h"

#include <QCoreApplication>
#include <QKeySequence>

const DrawingToolInfo &drawingToolInfo(DrawingTool tool)
{
    for (const DrawingToolInfo &info : kDrawingTools)
        if (info.tool == tool)
            return info;
    // A tool without an entry gets the first one, so the returned reference is valid for any
    // value.
    return kDrawingTools[0];
}

QString drawingToolName(DrawingTool tool)
{
    return QCoreApplication::translate("DrawingTool", drawingToolInfo(tool).name);
}

QString drawingToolTip(DrawingTool tool)
{
    // The key as text, Qt::Key_R as "R"; tools without a special case below show just name and
    // key.
    const QString key = QKeySequence(drawingToolInfo(tool).key).toString();
    if (tool == DrawingTool::Rectangle)
        return QCoreApplication::translate("DrawingTool", "%1 (%2, mit Umschalt gefüllt)")
            .arg(drawingToolName(tool), key);
    if (tool == DrawingTool::Select)
        return QCoreApplication::translate("DrawingTool", "%1 (%2, Umschalt fügt hinzu, Strg nimmt weg)")
            .arg(drawingToolName(tool), key);
    if (tool == DrawingTool::Pick)
        return QCoreApplication::translate("DrawingTool", "%1 (%2, auch Alt und Klick)").arg(drawingToolName(tool), key);
    return QStringLiteral("%1 (%2)").arg(drawingToolName(tool), key);
}
