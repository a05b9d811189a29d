/*
 * Checks the editor's window from outside: its layout, menus, palettes, first drawing and text
 * view. Most tests use a fixture's ready window, while the one about the first refresh builds its
 * own to catch it before the timer fires. Choosing a palette picture changes the selection picture
 * and the flag that tells figures from tiles. The text view runs until it is closed, so its tests
 * queue their actions on a timer before opening it and look at the level afterwards.
 */
#include "editorwindow.h"

#include "imagelist.h"
#include "levelbounds.h"
#include "levelfiles.h"

#include <QAction>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

namespace {

using Window = EditorWindow;

TEST_F(Window, CaptionSizeAndPlaceOnScreen)
{
    // "[*]" shows as "*" only while the level is changed.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("UKOS[*]"));
    EXPECT_FALSE(w.isWindowModified());
    // Wider than the 784 pixels the controls were laid out in, so that
    // "Speichern" at 704 and the label at 736 stand whole.
    EXPECT_EQ(w.centralWidget()->size(), QSize(816, 562));
    // The available geometry leaves out task bars and the like, so the centre may differ from that
    // of the whole screen.
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of play, across and down together, allow for halves lost when the centres are
    // rounded.
    EXPECT_LE((w.frameGeometry().center() - screenCentre).manhattanLength(), 2);
    EXPECT_EQ(w.paintbox1->pos(), QPoint(0, 0)); // column 0 whole
    // 35 columns and 26 lines of 20 pixels each.
    EXPECT_EQ(w.paintbox1->size(), QSize(700, 520));
}

TEST_F(Window, MenuEntriesInOrder)
{
    const QList<QAction *> menus = w.menuBar()->actions();
    QStringList titles;
    for (const QAction *m : menus)
        titles << m->text();
    // Stops the test on a mismatch, because the menus are read by index from here on.
    ASSERT_EQ(titles, QStringList({"Datei", "Bearbeiten", "Ansicht", "Werkzeug", "Level", "Sammlung"}));
    // Separators become "-", so the grouping is compared along with the order and the wording.
    auto entries = [](const QAction *menu) {
        QStringList out;
        for (const QAction *a : menu->menu()->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    };
    EXPECT_EQ(entries(menus[0]), QStringList({"Neu", "Laden...", "Zuletzt geöffnet", "Speichern",
                                              "Speichern unter....", "-", "Text-Anzeige", "-", "Ende"}));
    EXPECT_EQ(entries(menus[1]),
              QStringList({"Rückgängig", "Wiederholen", "-", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
                           "Alles auswählen", "-", "Links–rechts kippen", "Oben–unten kippen", "Rechts drehen",
                           "Links drehen"}));
    EXPECT_EQ(entries(menus[2]),
              QStringList({"Ganzer Level", "Vergrößern", "Verkleinern", "Originalgröße", "-", "Sprache"}));
    EXPECT_EQ(w.fitLevelAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
    EXPECT_EQ(entries(menus[3]),
              QStringList({"Stift", "Rechteck", "Linie", "Füllen", "Auswahl", "Pipette", "-", "Spiegeln"}));
    EXPECT_EQ(entries(menus[4]), QStringList({"Level prüfen", "Level testen"}));
    EXPECT_EQ(entries(menus[5]),
              QStringList({"Neue Sammlung …", "Sammlung öffnen …", "-", "Aktuellen Level hinzufügen",
                           "Level nach oben", "Level nach unten", "Level aus der Sammlung nehmen", "-",
                           "Sammlung prüfen", "Sammlung testen"}));
    EXPECT_EQ(w.Schnellspeichern1->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    // The whole list is compared, so a second shortcut for undo would fail here.
    EXPECT_EQ(w.undoAction->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    // The order counts: Qt treats the first shortcut in the list as the primary one, which menus
    // show.
    EXPECT_EQ(w.redoAction->shortcuts(),
              QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Y")), QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    EXPECT_EQ(w.playAction->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(Window, ControlsBesideThePlayfield)
{
    EXPECT_EQ(w.Image9->geometry(), QRect(752, 48, 20, 20));
    EXPECT_EQ(w.Label2->pos(), QPoint(736, 72));
    EXPECT_TRUE(w.Label2->text().isEmpty());
    EXPECT_EQ(w.Label1->pos(), QPoint(752, 128));
    EXPECT_FALSE(w.Label1->isVisible());
    EXPECT_EQ(w.Button1->text(), QStringLiteral("Aktualisieren"));
    EXPECT_EQ(w.Button1->geometry(), QRect(600, 520, 89, 25));
    EXPECT_EQ(w.Button2->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(w.Button2->geometry(), QRect(704, 520, 89, 25));
    EXPECT_EQ(w.ImageList1->count(), 8);
    EXPECT_EQ(w.ImageList2->count(), 22); // the editor's own sprites
}

struct PaletteEntry {
    // A pointer to a member, so the table can be a constant that exists before any window; it is
    // applied to the test's window with .* in the loop.
    ToolImage *TUKOS::*image;
    int left;
    int top;
    int tag;
    // Empty for a tile. A figure has its letter here, and the cheese has two underscores.
    const char *hint;
    // Left as {} it is an invalid colour, and the check of the middle pixel is skipped.
    QColor centre; // of the picture, where it is one plain colour
    bool opaque;   // a block covers its whole cell; other figures stand on floor green
};

// Tags are unique only within a kind: 2 is both the tile "2" and the figure T, and 0 is both floor
// and cheese. The hint is what tells the entries apart.
const PaletteEntry kPalette[] = {
    {&TUKOS::Image1, 24, 523, 2, "", {0, 222, 255}, false},
    {&TUKOS::Image2, 48, 523, 3, "", {}, false},
    {&TUKOS::Image3, 72, 523, 4, "", {}, false},
    {&TUKOS::Image4, 96, 523, 5, "", {}, false},
    {&TUKOS::Image5, 120, 523, 6, "", {}, false},
    {&TUKOS::Image6, 152, 523, 1, "", {132, 0, 0}, false},
    {&TUKOS::Image7, 184, 523, 0, "", {0, 255, 0}, false},
    {&TUKOS::Image8, 207, 523, 7, "", {}, false},
    {&TUKOS::imagex, 256, 522, 0, "__", {}, false},
    {&TUKOS::Image17, 296, 522, 1, "S", {0, 0, 0}, false},
    {&TUKOS::Image18, 320, 522, 2, "T", {}, false},
    {&TUKOS::Image16, 344, 522, 3, "U", {}, false},
    {&TUKOS::Image21, 368, 522, 4, "V", {}, false},
    {&TUKOS::Image11, 392, 521, 6, "W", {}, false},
    {&TUKOS::Image12, 416, 522, 7, "X", {0, 0, 255}, true},
    {&TUKOS::Image15, 440, 522, 8, "Y", {}, true},
    {&TUKOS::Image13, 464, 522, 9, "Z", {}, false},
    {&TUKOS::Image14, 488, 522, 10, "A", {255, 255, 0}, true},
    {&TUKOS::Image20, 512, 522, 11, "B", {}, true},
    {&TUKOS::Image19, 536, 522, 12, "C", {}, false},
    {&TUKOS::Image22, 560, 522, 13, "D", {}, false},
};

TEST_F(Window, PalettesHoldTheirToolsAndPictures)
{
    for (const PaletteEntry &e : kPalette) {
        const ToolImage *image = w.*e.image;
        SCOPED_TRACE(image->objectName().toStdString());
        // Mapped to the central widget, so the expected place holds whichever parent the picture
        // sits in.
        EXPECT_EQ(QRect(image->mapTo(w.centralWidget(), QPoint(0, 0)), image->size()),
                  QRect(e.left, e.top, 20, 20));
        EXPECT_EQ(image->Tag, e.tag);
        EXPECT_EQ(image->Hint, QByteArray(e.hint));
        const bool tile = *e.hint == '\0';
        // Tiles have pictures of 25 × 25 that are scaled into the 20 × 20 control; figures already
        // have the control's size.
        EXPECT_EQ(image->stretch(), tile);
        EXPECT_EQ(image->picture().size(), tile ? QSize(25, 25) : QSize(20, 20));
        if (!tile && !e.opaque) {
            // The lower left corner, where a figure that does not cover its cell lets the floor
            // show.
            EXPECT_EQ(image->picture().pixelColor(0, 19), QColor(0, 255, 0));
        }
        if (e.centre.isValid()) {
            EXPECT_EQ(image->picture().pixelColor(10, 10), e.centre);
        }
    }
}

TEST_F(Window, ChoosingAToolCopiesItsPictureIntoTheSelection)
{
    // At the start: the wall, as its enlarged tile.
    EXPECT_EQ(w.Image9->Tag, 1);
    EXPECT_FALSE(w.FigurWerkzeug);
    EXPECT_EQ(w.Image9->picture().size(), QSize(25, 25));
    // This pixel lies beyond the 20 × 20 cell that later choices copy, so the wall colour here
    // serves as a marker in the checks below.
    EXPECT_EQ(w.Image9->picture().pixelColor(22, 22), kWall);

    choose(w.Image12); // blue block "X"
    EXPECT_TRUE(w.FigurWerkzeug);
    // The tag alone would also fit tile 7; the flag above makes it the blue block.
    EXPECT_EQ(w.Image9->Tag, 7);
    EXPECT_EQ(w.Image9->Hint, QByteArray("X"));
    EXPECT_EQ(w.Image9->picture().pixelColor(10, 10), QColor(0, 0, 255));
    EXPECT_EQ(w.Image9->picture().pixelColor(22, 22), kWall); // outside the copied cell

    choose(w.Image1); // tile "2", scaled down into the cell
    EXPECT_FALSE(w.FigurWerkzeug);
    EXPECT_EQ(w.Image9->Tag, 2);
    // The hint is therefore out of date whenever a tile is chosen, and only the flag tells whether
    // it counts.
    EXPECT_EQ(w.Image9->Hint, QByteArray("X")); // a tile leaves the hint alone
    // The last pixel of the copied cell: the tile was scaled from 25 to 20 pixels and fills the
    // cell to its corner.
    EXPECT_EQ(w.Image9->picture().pixelColor(19, 19), kBlue);
    EXPECT_EQ(w.Image9->picture().pixelColor(22, 22), kWall);
}

// Builds its own window, because the state before the first refresh has to be seen. Until the
// timer fires the paint box has a provisional size, and afterwards that of the new level.
TEST(EditorStart, FirstRefreshComesFromTimer1)
{
    // Declared before the window, so it is in place when the window is built and still there when
    // it is destroyed.
    ScriptedDialogs dialogs;
    TUKOS w;
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 100);
    EXPECT_EQ(w.paintbox1->size(), QSize(289, 241));
    w.show();
    // Left alone, the window draws the level once and the timer stays off.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 5000));
    EXPECT_EQ(w.paintbox1->size(), QSize(700, 520));
    EXPECT_TRUE(w.paintbox1->start);
    // The middle of cell 0,0, in the same dark red as the wall in the palette.
    EXPECT_EQ(w.paintbox1->grab().toImage().pixelColor(10, 10), QColor(132, 0, 0));
}

TEST_F(Window, TextViewIsAPlainMonospaceTextOnTop)
{
    TForm2 &view = *w.Form2;
    EXPECT_FALSE(view.isVisible());
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Text-Datei"));
    EXPECT_TRUE(view.windowFlags() & Qt::WindowStaysOnTopHint);
    // Window types share bits, and Qt::Tool contains those of Qt::Dialog. The type is therefore
    // masked out and compared whole, as a plain & would also accept other kinds.
    EXPECT_EQ(view.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    // Widened from 217 pixels until a standard line fits (see below).
    EXPECT_EQ(view.textView->geometry(), QRect(0, 0, view.width() - 5, 321));
    // The text is 5 pixels narrower than the view, so the least text width of 217 gives 222.
    EXPECT_GE(view.width(), 222);
    EXPECT_EQ(view.height(), 357);
    EXPECT_EQ(view.textView->lineWrapMode(), QPlainTextEdit::NoWrap);
    // QFontInfo reports the font really in use, where the QFont would only repeat what was asked
    // for.
    EXPECT_TRUE(QFontInfo(view.textView->font()).fixedPitch());
    EXPECT_EQ(view.Button1->text(), QStringLiteral("OK"));
    EXPECT_EQ(view.Button1->geometry(), QRect(80, 328, 75, 25));
}

TEST_F(Window, TextViewShowsTheLevelAndOkEndsItWith100)
{
    QString shown;
    bool scrollsSideways = true;
    int result = 0;
    // Queued before the view is opened, because the call that opens it returns only after the view
    // has closed. The view's own event loop then runs this.
    QTimer::singleShot(0, w.Form2, [&] {
        shown = w.Form2->textView->toPlainText();
        // A whole line of 35 characters shows without scrolling sideways.
        scrollsSideways = w.Form2->textView->horizontalScrollBar()->maximum() > 0;
        QTest::mouseClick(w.Form2->Button1, Qt::LeftButton);
    });
    QObject::connect(w.Form2, &QDialog::finished, [&](int r) { result = r; });
    w.TextAnzeige1Click();
    // Neither QDialog::Accepted, which is 1, nor Rejected, which is 0, so the OK button ends the
    // view with a code of its own.
    EXPECT_EQ(result, 100);
    EXPECT_FALSE(scrollsSideways);
    EXPECT_EQ(shown.split(QLatin1Char('\n')).value(1), QString::fromLatin1(floorLineWith({})));
    // Opening the view and leaving it with OK changes nothing in a level that was not edited.
    EXPECT_EQ(w.levelText(), levelfiles::newLevel());
}

TEST_F(Window, TextTypedAndClosedByTheCloseBoxIsTheLevel)
{
    choose(w.Image1);
    click(Qt::LeftButton, 5, 5); // painted, then replaced by what is typed
    QTimer::singleShot(0, w.Form2, [&] {
        w.Form2->textView->setPlainText(QStringLiteral("1111\n1S\u00e41\n1111\n"));
        // Closing without OK still takes over the typed text; the button is not needed to accept
        // it.
        w.Form2->close();
    });
    w.TextAnzeige1Click();
    // The ä is stored as the single Latin-1 byte E4, and line feeds become CR LF. The literal is
    // split after \xe4 because the following 1 would otherwise be read as part of the hex escape.
    EXPECT_EQ(w.levelText().toBytes(), QByteArray("1111\r\n1S\xe4" "1\r\n1111\r\n"));
    // The refresh after the view: the level's new size and the mouse's place.
    EXPECT_EQ(w.paintbox1->size(), QSize(80, 60));
    // The S stands in column 1, so its place starts at pixel 20. It is entry 1, like its tag in
    // the palette.
    EXPECT_EQ(w.Figurplatz[1].x, 20);
    EXPECT_TRUE(w.Figurplatz[1].gesetzt);
}

TEST_F(Window, TextBeyondTheSizeBoundIsRefusedAndTheLevelStays)
{
    QTimer::singleShot(0, w.Form2, [&] {
        // One line more than the bound, with short lines, so that only the number of lines is too
        // great.
        w.Form2->textView->setPlainText(QStringLiteral("1111\n").repeated(toolkit::kMaxLevelLines + 1));
        w.Form2->close();
    });
    w.TextAnzeige1Click();
    EXPECT_EQ(w.levelText(), levelfiles::newLevel());
    // The refused text leaves the size of the paint box alone as well.
    EXPECT_EQ(w.paintbox1->size(), QSize(700, 520));
    // Makes sure there is a message before the first one is read.
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(toolkit::levelBoundsText())) << dialogs.messages[0].toStdString();
}

TEST_F(Window, EndeClosesTheWindow)
{
    // Triggers the menu entry itself, so its connection to the window is tested too.
    w.Ende1->trigger();
    EXPECT_FALSE(w.isVisible());
}

} // namespace
