#pragma once

#include "lines.h"

#include <QMainWindow>

#include <array>

class EditorAnim;
class QAction;
class QLabel;
class QPushButton;
class QTimer;
class TForm2;
class Thinter;
class TMove;
class ToolImage;

namespace toolkit {
class ImageControl;
class ImageList;
} // namespace toolkit

// Where a figure stands in the level: the top-left corner of its cell.
struct TFigurplatz {
    int x = 0;
    int y = 0;
    bool gesetzt = false;
};

// The editor's main window: the level drawn as the game draws it, a palette
// of tiles and one of figures, painting with the mouse, the refresh and the
// level files. The level text lives in the text view's memo; every change to
// it passes through writeLine or replaceText.
class TUKOS : public QMainWindow
{
    Q_OBJECT
public:
    explicit TUKOS(QWidget *parent = nullptr);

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

    // Draws the level anew from its text and learns where each figure stands.
    void Aktualisieren();
    // Paints one cell at pixel (X, Y) of the paint box with `tool`: a tile, or
    // with `figur` the selected figure or the point.
    void FeldMalen(int X, int Y, bool figur, ToolImage *tool);

    const toolkit::Lines &levelText() const;
    // The level's file; empty while it has none.
    QString currentFile() const;

    toolkit::ImageList *ImageList1; // tiles
    toolkit::ImageList *ImageList2; // the editor's sprites
    Thinter *hinter1;
    toolkit::ImageControl *Image10; // holds the maze picture, never shown
    EditorAnim *paintbox1;
    TMove *Move1;
    TForm2 *Form2;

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

    bool FigurWerkzeug = false;
    // Indexed by a figure tool's Tag, 1 … 13; 0 and 5 belong to no figure.
    std::array<TFigurplatz, 14> Figurplatz{};
    int MalSperre = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void buildPalettes(QWidget *client);
    void writeLine(int line, const QByteArray &text);
    void replaceText(const toolkit::Lines &lines);
    bool saveAs();
    bool save();
    bool writeTo(const QString &path);
    void centreOnScreen();

    quint32 m_dragTime = 0;  // tick count of the last figure placement by dragging
    QString m_saveProposal;  // the save dialog offers its last name again
};
