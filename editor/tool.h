#pragma once

#include "levelcanvas.h"
#include "levelpart.h"
#include "mirror.h"

#include <QPoint>
#include <QSize>

#include <Qt>

#include <vector>

class LevelDocument;

// What a tool needs of the window it is used in: the level, the chosen tile
// or figure, and the playfield that shows both.
class ToolHost
{
public:
    virtual ~ToolHost() = default;

    virtual LevelDocument &document() = 0;
    // The playfield's size in pixels.
    virtual QSize fieldSize() const = 0;
    // What the chosen tile or point writes.
    virtual char chosenByte() const = 0;
    // Paints the chosen tile or figure into the cell under `pixel`, one cell
    // as the pen paints it, shown at once and recorded in the stroke.
    virtual void paintCell(QPoint pixel) = 0;
    // Shows the cells of `change` at once; those that took `written` show
    // the chosen tool's picture.
    virtual void showCells(const CanvasChange &change, char written) = 0;
    // Shows the chosen picture faintly over `cells`; none clears it.
    virtual void showPreview(const std::vector<QPoint> &cells) = 0;
    // Shows `part` faintly with its top-left corner on the cell `origin`; an
    // empty part clears it.
    virtual void showPart(QPoint origin, const LevelPart &part) = 0;
    // Makes the tile, the point or the figure in `cell` the chosen one.
    virtual void pick(QPoint cell) = 0;
    // How the cells a tool lays are laid again mirrored.
    virtual Mirror mirror() const = 0;
};

// A way the left button lays the chosen tile or figure on the level. The
// window hands the tool the mouse's events on the playfield (pixels of the
// playfield) and the keys; the right and middle buttons stay the window's.
class Tool
{
public:
    explicit Tool(ToolHost &host)
        : m_host(host)
    {
    }
    virtual ~Tool() = default;
    Tool(const Tool &) = delete;
    Tool &operator=(const Tool &) = delete;

    // A button went down while the left one is held; `buttons` are all
    // those held now.
    virtual void mousePressed(QPoint pixel, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) = 0;
    // The pointer moved with `buttons` held, maybe none.
    virtual void mouseMoved(QPoint, Qt::MouseButtons, Qt::KeyboardModifiers) {}
    // The left button came up.
    virtual void mouseReleased(QPoint, Qt::KeyboardModifiers) {}
    // True when the key was the tool's alone.
    virtual bool keyPressed(int) { return false; }
    virtual void keyReleased(int) {}
    // True while the tool holds the mouse, a shape being dragged: until it
    // is laid or dropped, other buttons wait.
    virtual bool isBusy() const { return false; }
    // Drops what is under way: another tool or tile was chosen.
    virtual void cancel() {}

protected:
    ToolHost &host() const { return m_host; }
    // True for a pixel on the playfield; its right and bottom edge count.
    bool onField(QPoint pixel) const;
    // The cell under `pixel`, moved into the level when it lies past its edge.
    QPoint fieldCellAt(QPoint pixel) const;
    // Writes the chosen tile or point into `cells` as one change, shows it
    // and hands it to the document's history.
    void layCells(const std::vector<QPoint> &cells);

private:
    ToolHost &m_host;
};
