#pragma once

#include "drawingtool.h"
#include "levelcanvas.h"
#include "levelstep.h"
#include "lines.h"
#include "shapedrag.h"

#include <QMainWindow>

#include <array>
#include <optional>

class EditorAnim;
class DrawingToolActions;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class QUndoStack;
class PlayTest;
class Playfield;
class RecentFilesMenu;
class StatusLine;
class TForm2;
class Thinter;
class TMove;
class ToolImage;
class ToolPalette;
class ToolRow;

namespace toolkit {
class ImageControl;
class ImageList;
} // namespace toolkit

// The editor's main window: the level drawn as the game draws it, the
// palettes, the refresh and the level files, undo and redo, the checks and
// the play-test. The level text lives in the text view's memo. A paint goes
// to the level canvas, which reports the cells it wrote: the window draws
// them and records them as one step of the history. A change of the whole
// text passes through replaceText inside a Step. Beside the pen, the left
// button draws a rectangle or a line between press and release, or fills
// the area of one character; each use is one step.
class TUKOS : public QMainWindow
{
    Q_OBJECT
    // First of all members: Figurplatz refers into it.
    LevelCanvas m_canvas;

public:
    explicit TUKOS(QWidget *parent = nullptr);
    ~TUKOS() override;

    // Handlers, bound as the window's controls and menu entries call them.
    void Timer1Timer();
    void Image1Click(ToolImage *clicked);  // every tile of the palette
    void Image11Click(ToolImage *clicked); // every figure and the point
    void PaintBox1MouseUp(Qt::MouseButtons buttons, int X, int Y); // a button went down
    void paintbox1MouseMove(Qt::MouseButtons buttons, int X, int Y);
    void Button1Click();
    void TextAnzeige1Click();
    void Ende1Click();
    void Neu1Click();
    void Laden1Click();
    void Speichern1Click();       // "Speichern unter...."
    void Schnellspeichern1Click(); // "Speichern", Ctrl+S
    void Button2Click();

    // "Bearbeiten": the undo history. One mouse stroke, a load, "Neu" and an
    // edit in the text view are one step each.
    void undo();
    void redo();
    // "Level": every problem of the level in one box, and the level played
    // in the game from a temporary file.
    void checkLevel();
    void playLevel();
    // The longest the demo player plays in "Level prüfen", in ticks; ten
    // minutes of play unless changed.
    void setCheckPlayLimit(qint64 ticks) { m_checkPlayLimit = ticks; }
    // "Werkzeug": how the left button lays the chosen tile or point.
    void setDrawingTool(DrawingTool tool);
    DrawingTool drawingTool() const;
    // Opens a file of "Zuletzt geöffnet"; one that is gone is named and dropped.
    void openRecent(const QString &path);
    // Puts a file just loaded or saved first in "Zuletzt geöffnet"; a list
    // that cannot be written is told.
    void rememberRecent(const QString &path);

    // Draws the level anew from its text and learns where each figure stands.
    void Aktualisieren();
    // Paints one cell at pixel (X, Y) of the paint box with `tool`: a tile, or
    // with `isFigure` the selected figure or the point.
    void FeldMalen(int X, int Y, bool isFigure, ToolImage *tool);

    const toolkit::Lines &levelText() const;
    LevelCanvas &canvas() { return m_canvas; }
    // The level's file; empty while it has none.
    QString currentFile() const;
    // True when the level or its file differs from what was last loaded,
    // created or saved; undoing back to that point makes it false again.
    bool isModified() const;
    LevelState levelState() const;

    toolkit::ImageList *ImageList1; // tiles
    toolkit::ImageList *ImageList2; // the editor's sprites
    Thinter *hinter1;
    toolkit::ImageControl *Image10; // holds the maze picture, never shown
    EditorAnim *paintbox1;
    TMove *Move1;
    TForm2 *Form2 = nullptr;
    ToolPalette *palette;

    ToolImage *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8;
    ToolImage *imagex, *Image11, *Image12, *Image13, *Image14, *Image15, *Image16, *Image17,
        *Image18, *Image19, *Image20, *Image21, *Image22;
    ToolImage *Image9; // the selected tool

    QLabel *Label1; // invisible: the current file path
    QLabel *Label2; // "Bitte warten" while a cell is painted
    QPushButton *Button1;
    QPushButton *Button2;
    QTimer *Timer1;

    QAction *Neu1, *Laden1, *Schnellspeichern1, *Speichern1, *TextAnzeige1, *Ende1;
    QAction *undoAction, *redoAction, *checkAction, *playAction;
    DrawingToolActions *drawingTools;
    ToolRow *toolRow;
    StatusLine *statusLine = nullptr;
    RecentFilesMenu *recentMenu;
    QUndoStack *undoStack;
    PlayTest *playTest;

    bool FigurWerkzeug = false;
    // Where each figure was last put, by its tool's slot: the canvas keeps it.
    const FigurePlaces &Figurplatz;
    int MalSperre = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    class Step;

    void buildPlayfield(QWidget *client);
    void buildControls(QWidget *client);
    void buildMenu();
    void buildPalettes(QWidget *client);
    void buildFileMenu();
    void buildToolMenu();
    void loadFile(const QString &name);
    // True when the left button lays a shape or a fill: a tool other than the
    // pen, with a tile or the point chosen. A figure has one place and is
    // always placed as the pen places it.
    bool leftLaysShapes() const;
    // `buttons` without the left one while it lays shapes, for the pen.
    Qt::MouseButtons penButtons(Qt::MouseButtons buttons) const;
    char chosenByte() const;
    // The cell under `pixel`, moved into the level when it lies past its edge.
    QPoint fieldCellAt(QPoint pixel) const;
    // A left press with the rectangle, line or fill; false for the pen.
    bool pressForShape(QPoint pixel, bool filled);
    void dragShapeTo(QPoint pixel, bool filled);
    void finishShape(QPoint pixel, bool filled);
    void cancelShape();
    void layCells(const std::vector<QPoint> &cells);
    void showPointerCell(std::optional<QPoint> pixel);
    void updateStatus();
    void showChange(const CanvasChange &change, const ToolImage *tool, char written);
    void recordChange(CanvasChange change);
    void replaceText(const toolkit::Lines &lines);
    bool saveAs();
    bool save();
    bool writeTo(const QString &path);
    void centreOnScreen();
    void redraw();
    void finishStep(const LevelState &before);
    void applyState(const LevelState &state, bool withFile);
    void moveInHistory(void (QUndoStack::*move)(), bool possible);
    void setCurrentFile(const QString &path);
    void markSaved();
    void updateCaption();
    // Asks before changes would be thrown away; false when the user keeps them.
    bool mayDiscardChanges();

    Playfield *m_playfield = nullptr; // wires the components above
    quint32 m_dragTime = 0;  // tick count of the last figure placement by dragging
    QString m_saveProposal;  // the save dialog offers its last name again
    QString m_savedFile;     // the file of the last load, "Neu" or save
    int m_stepDepth = 0;     // Steps open; only the outermost records
    int m_stroke = 0;        // the mouse stroke under way, 0 between strokes
    int m_strokeCount = 0;
    bool m_redrawing = false;
    qint64 m_checkPlayLimit;
    ShapeDrag m_shape;
    std::optional<QPoint> m_pointer; // pixel under the pointer on the level
};
