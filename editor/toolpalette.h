#pragma once

#include <QWidget>

class ToolImage;

namespace toolkit {
class ImageList;
} // namespace toolkit

// The two palettes below the level: a row of tiles and, to its right, the
// point and the figures. A left click on an entry reports it as the chosen
// tool; the entries keep the names and places the window's layout gives them.
class ToolPalette : public QWidget
{
    Q_OBJECT
public:
    // Where the palettes sit in the window's client area.
    static constexpr QPoint kOrigin{24, 521};

    // The figures' pictures come from `sprites`, the editor's sprite set.
    ToolPalette(const toolkit::ImageList &sprites, QWidget *parent);

    // The entry with this object name ("Image1", "imagex" ...), or null.
    ToolImage *entry(const QString &name) const;
    // The entry whose tool writes `byte`, tiles before figures, or null: its
    // picture is what a cell holding `byte` shows until the next refresh.
    ToolImage *entryWriting(char byte) const;

signals:
    void tileChosen(ToolImage *entry);
    void figureChosen(ToolImage *entry);

private:
    void addTiles();
    void addFigures(const toolkit::ImageList &sprites);
    ToolImage *addEntry(const char *name, QPoint at, int tag);

    QList<ToolImage *> m_tiles;
    QList<ToolImage *> m_figures;
};
