#pragma once

#include <QCoreApplication>
#include <QString>

#include <Qt>

// How the left button lays the chosen tile: cell by cell as the pointer
// goes, or as a shape between press and release, or as a fill; or what
// else it does: select cells, or pick the chosen tile from the level.
enum class DrawingTool { Pen, Rectangle, Line, Fill, Select, Pick };

struct DrawingToolInfo {
    DrawingTool tool;
    const char *objectName;
    const char *name; // UTF-8, German
    Qt::Key key;
};

// Every tool in the order of the tool row and the menu "Werkzeug".
inline constexpr DrawingToolInfo kDrawingTools[] = {
    {DrawingTool::Pen, "penTool", QT_TRANSLATE_NOOP("DrawingTool", "Stift"), Qt::Key_B},
    {DrawingTool::Rectangle, "rectangleTool", QT_TRANSLATE_NOOP("DrawingTool", "Rechteck"), Qt::Key_R},
    {DrawingTool::Line, "lineTool", QT_TRANSLATE_NOOP("DrawingTool", "Linie"), Qt::Key_L},
    {DrawingTool::Fill, "fillTool", QT_TRANSLATE_NOOP("DrawingTool", "Füllen"), Qt::Key_F},
    {DrawingTool::Select, "selectTool", QT_TRANSLATE_NOOP("DrawingTool", "Auswahl"), Qt::Key_S},
    {DrawingTool::Pick, "pickTool", QT_TRANSLATE_NOOP("DrawingTool", "Pipette"), Qt::Key_I},
};

const DrawingToolInfo &drawingToolInfo(DrawingTool tool);
// The tool's name in German, "Füllen".
QString drawingToolName(DrawingTool tool);
// Its tooltip: the name and its key, "Rechteck (R, mit Umschalt gefüllt)".
QString drawingToolTip(DrawingTool tool);
