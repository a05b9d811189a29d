#pragma once

#include "drawingtool.h"
#include "leveldocument.h"
#include "lines.h"
#include "mirror.h"
#include "opencollection.h"
#include "partedits.h"
#include "tool.h"
#include "toolset.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class CheckProgress;
class CheckRun;
class CollectionPanel;
class EditorAnim;
class LevelScrollArea;
class LevelView;
class DrawingToolActions;
class QAction;
class QMenu;
class QLabel;
class QPushButton;
class QSinglePointEvent;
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
// palettes, the tool row and the menus. The level itself, its file and its
// history are the document's; the window routes the mouse and the keys to
// the tool the palette and the menu "Werkzeug" have chosen, and draws the
// cells a tool wrote. Beside the left button's tool, the right button
// always paints floor and the middle one wall, as a pen.
class TUKOS : public QMainWindow, private ToolHost
{
    Q_OBJECT
    // First of all members: Figurplatz refers into it, the tools work on it.
    LevelDocument m_document;

public:
    explicit TUKOS(QWidget *parent = nullptr);
    ~TUKOS() override;

    // Handlers, bound as the window's controls and menu entries call them.
    void Timer1Timer();
    void Image1Click(ToolImage *clicked);  // every tile of the palette
    void Image11Click(ToolImage *clicked); // every figure and the point
    // A button went down: every button held paints, the left one with the chosen tool.
    void PaintBox1MouseUp(Qt::MouseButtons buttons, int X, int Y, Qt::KeyboardModifiers modifiers = {});
    void paintbox1MouseMove(Qt::MouseButtons buttons, int X, int Y, Qt::KeyboardModifiers modifiers = {});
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
    // The check running beside the window, if one does, and where it shows
    // its progress and can be stopped in the status line.
    const CheckRun *runningCheck() const { return m_check.get(); }
    CheckProgress *checkProgress = nullptr;
    // "Werkzeug": how the left button lays the chosen tile or point.
    void setDrawingTool(DrawingTool tool);
    DrawingTool drawingTool() const;
    // "Werkzeug → Spiegeln": what every tool lays is laid mirrored as well.
    void setMirror(Mirror mirror);
    Mirror mirror() const override { return m_mirror; }
    // "Bearbeiten": the selection and the parts of the level. Copy and cut
    // put the selected part on the clipboard as level text; paste makes the
    // clipboard's part the brush, or tells why its text is no part.
    void selectAll();
    void dropSelection();
    void copySelection();
    void cutSelection();
    void deleteSelection();
    void paste();
    // Flips or turns the brush, or else the selected cells where they stand.
    void turn(partedits::Turn how);
    // The part the left button lays now, if any.
    const LevelPart &brush();
    // "Ansicht → Ganzer Level": the zoom that shows the whole level.
    void fitLevelInView();
    // "Sammlung": a collection of levels made, opened, filled, ordered,
    // checked level by level and played in the game; its levels are listed
    // in the side panel.
    void newCollection();
    void openCollection();
    void addToCollection();
    void removeFromCollection(int index);
    void moveInCollection(int index, int step);
    void openFromCollection(int index);
    void checkCollection();
    void playCollection();
    // The collection open, if any.
    const std::optional<OpenCollection> &openedCollection() const { return m_collection; }
    CollectionPanel *collectionPanel = nullptr;
    QAction *newCollectionAction, *openCollectionAction, *addToCollectionAction, *checkCollectionAction,
        *playCollectionAction;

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

    LevelDocument &levelDocument() { return m_document; }
    const toolkit::Lines &levelText() const { return m_document.text(); }
    // The level's file; empty while it has none.
    QString currentFile() const { return m_document.fileName(); }
    bool isModified() const { return m_document.isModified(); }

    toolkit::ImageList *ImageList1; // tiles
    toolkit::ImageList *ImageList2; // the editor's sprites
    Thinter *hinter1;
    toolkit::ImageControl *Image10; // holds the maze picture, never shown
    EditorAnim *paintbox1;
    // The level's room between the menu and the palettes: it scrolls and
    // zooms the view that holds paintbox1.
    LevelScrollArea *levelArea;
    LevelView *levelView;
    TMove *Move1;
    TForm2 *Form2 = nullptr;
    ToolPalette *palette;

    ToolImage *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image8;
    ToolImage *imagex, *Image11, *Image12, *Image13, *Image14, *Image15, *Image16, *Image17,
        *Image18, *Image19, *Image20, *Image21, *Image22;
    ToolImage *Image9; // the selected tool

    QLabel *Label1; // invisible: shows the document's file path
    QLabel *Label2; // "Bitte warten" while a cell is painted
    QPushButton *Button1;
    QPushButton *Button2;
    QTimer *Timer1;

    QAction *Neu1, *Laden1, *Schnellspeichern1, *Speichern1, *TextAnzeige1, *Ende1;
    QAction *undoAction, *redoAction, *checkAction, *playAction;
    // Keys without a menu entry: the zoom (Ctrl+Plus, Ctrl+Minus, Ctrl+0) and F11.
    QAction *zoomInAction, *zoomOutAction, *zoomResetAction, *fullScreenAction;
    QAction *selectAllAction, *copyAction, *cutAction, *pasteAction, *deleteAction;
    QAction *flipLeftRightAction, *flipTopBottomAction, *turnClockwiseAction, *turnBackAction;
    QAction *fitLevelAction;
    QList<QAction *> mirrorActions; // in the order of kMirrors
    QLabel *chosenName = nullptr;   // beside the selected tool: what it lays
    DrawingToolActions *drawingTools;
    ToolRow *toolRow;
    StatusLine *statusLine = nullptr;
    RecentFilesMenu *recentMenu;
    QUndoStack *undoStack; // the document's
    PlayTest *playTest;

    bool FigurWerkzeug = false;
    // Where each figure was last put, by its tool's slot: the document's canvas keeps it.
    const FigurePlaces &Figurplatz;
    int MalSperre = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void buildPlayfield(QWidget *client);
    void buildControls(QWidget *client);
    void buildMenu();
    void buildViewKeys();
    void toggleFullScreen();
    // The level pixel under the mouse on the playfield or the zoomed view.
    QPoint levelPixelUnder(QObject *watched, const QSinglePointEvent &mouse) const;
    void buildPalettes(QWidget *client);
    void buildFileMenu();
    // The tool the left button uses now.
    Tool &currentTool();
    void toolChosen();
    void showPointerCell(std::optional<QPoint> pixel);
    // The level moved under a pointer that stood still: a zoom or a scroll.
    void showCellUnderPointer();
    void updateStatus();
    void showChange(const CanvasChange &change, const ToolImage *tool, char written);
    void centreOnScreen();
    void redraw();
    void updateCaption();
    // The dialogs that answer the document's questions, over this window.
    FileQuestions questions();

    // ToolHost
    LevelDocument &document() override { return m_document; }
    QSize fieldSize() const override;
    char chosenByte() const override;
    void paintCell(QPoint pixel) override;
    void showCells(const CanvasChange &change, char written) override;
    void showPreview(const std::vector<QPoint> &cells) override;
    void showPart(QPoint origin, const LevelPart &part) override;
    void pick(QPoint cell) override;

    // Parts of the editor's window built in UKO_UEdit.cpp.
    void buildEditEntries(QMenu *editMenu);
    void buildMirrorMenu(QMenu *toolMenu);
    // "Ansicht", before the menu entry `before`.
    void buildViewMenu(QAction *before);
    // A part operation's change shown; an empty one tells nothing was selected.
    void showPartChange(const CanvasChange &change);

    Playfield *m_playfield = nullptr; // wires the components above
    ToolSet m_tools;
    Mirror m_mirror = Mirror::Off;
    bool m_redrawing = false;
    qint64 m_checkPlayLimit;
    std::optional<QPoint> m_pointer; // pixel under the pointer on the level
    // Where the pointer last moved over the level, on the screen: the level
    // may move under it by a zoom or a scroll.
    std::optional<QPointF> m_pointerOnScreen;

private:
    // Checks beside the window (UKO_UCheck.cpp): `run` starts, showing its
    // progress in `progress`, after any check still running has stopped;
    // `done` follows when it has ended.
    void startCheck(std::unique_ptr<CheckRun> run, CheckProgress *progress, std::function<void(bool stopped)> done);
    std::unique_ptr<CheckRun> m_check;

    void buildCollectionMenu();
    void showCollection(int selected = 0);
    // Takes the size `wanted` and lies wholly on the screen's free area, at a
    // smaller factor where it would not fit at this one.
    void fitOnScreen(QSize wanted);
    std::optional<OpenCollection> m_collection;
    // What only works on an open collection.
    QList<QAction *> m_collectionOnlyActions;
};
