// Fuzz target "editor": the editor's real main window, offscreen, loads the
// bytes as a level file and is painted on at random with every tile and
// figure, every tool (pen, rectangle, line, fill, selection, picker) and
// mouse button, mirrored or not, with the selection copied, cut, pasted,
// deleted, moved, flipped and turned, text of any kind pasted, undo and
// redo, the refresh, "Level prüfen", saving and loading again.
// Undoing back to the load must give the loaded text, and every level the
// editor saves must load again byte for byte.
#include "fuzzsupport.h"

#include "UKO_U.h"
#include "drawingtool.h"
#include "editoranim.h"
#include "manualclock.h"
#include "scripteddialogs.h"
#include "toolimage.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <array>
#include <memory>

namespace {

constexpr int kActions = 24;
constexpr qint64 kCheckPlayTicks = 10;
constexpr std::array<Qt::MouseButton, 3> kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The editor window with the mouse as the target holds it: every button
// it pressed is released before the window goes, or Qt's test input would
// carry it over to the next input.
class Editor
{
public:
    Editor()
    {
        w.Timer1->stop();
        // The demo player's play-through of "Level prüfen" runs its rules in
        // the first seconds; ten minutes of play would make one input cost
        // seconds under the sanitizers.
        w.setCheckPlayLimit(kCheckPlayTicks);
        // No first refresh as the window's timer would make it: the load
        // that follows draws the level.
        w.show();
        for (ToolImage *tool : w.findChildren<ToolImage *>())
            if (tool != w.Image9)
                m_tools.push_back(tool);
    }
    ~Editor()
    {
        for (const Qt::MouseButton b : kButtons)
            if (m_held & b)
                QTest::mouseRelease(w.paintbox1, b, {}, QPoint(1, 1));
    }

    bool load(const QString &path)
    {
        fuzz::dialogs().messages.clear();
        fuzz::dialogs().openAnswers.push_back(path);
        w.Laden1Click();
        return fuzz::dialogs().messages.isEmpty() && w.currentFile() == path;
    }

    // "Level prüfen" runs beside the window; its box comes when it has ended.
    void check()
    {
        w.checkLevel();
        FUZZ_CHECK(QTest::qWaitFor([this] { return !w.runningCheck(); }, 60000),
                   QStringLiteral("the level check does not end"));
    }

    bool saveAs(const QString &path)
    {
        fuzz::dialogs().messages.clear();
        fuzz::dialogs().saveAnswers.push_back(path);
        // The file of the previous input is there: "Ja" to replacing it.
        fuzz::dialogs().confirmAnswers.push_back(true);
        w.Speichern1Click();
        fuzz::dialogs().confirmAnswers.clear();
        return fuzz::dialogs().messages.isEmpty();
    }

    // One thing a designer does; undo never goes back past `floor`, the
    // history index of the load.
    void act(fuzz::Choices &choices, int floor)
    {
        switch (choices.below(16)) {
        case 0: QTest::mouseClick(m_tools[size_t(choices.below(int(m_tools.size())))], Qt::LeftButton); break;
        case 5: w.setDrawingTool(kDrawingTools[size_t(choices.below(int(std::size(kDrawingTools))))].tool); break;
        case 1: if (w.undoStack->index() > floor) w.undo(); break;
        case 2: w.redo(); break;
        case 3: w.Button1Click(); break;
        // One check an input: it reads the whole level and plays it, and
        // the text it sees is what matters, not how often it looks.
        case 4: if (!m_checked) { m_checked = true; check(); } break;
        case 11: edit(choices); break;
        case 12: w.turn(partedits::Turn(choices.below(4))); break;
        case 13: w.setMirror(kMirrors[size_t(choices.below(int(std::size(kMirrors))))].mirror); break;
        case 14: QGuiApplication::clipboard()->setText(text(choices)); break;
        case 15: QTest::keyClick(&w, Qt::Key_Escape); break;
        default: mouse(choices); break;
        }
        fuzz::clock().advance(quint32(choices.below(400)));
    }

    TUKOS w;

private:
    void edit(fuzz::Choices &choices)
    {
        void (TUKOS::*const edits[])() = {&TUKOS::copySelection, &TUKOS::cutSelection, &TUKOS::paste,
                                           &TUKOS::deleteSelection, &TUKOS::selectAll, &TUKOS::dropSelection};
        (w.*edits[choices.below(int(std::size(edits)))])();
    }

    // A few rows of level characters and now and then a byte of any kind.
    static QString text(fuzz::Choices &choices)
    {
        static const char kLevelBytes[] = "0123456789_STUVWXYZABCDab \n";
        QString text;
        for (int n = choices.below(24); n > 0; --n)
            text += choices.chance(5) ? QChar(choices.below(256))
                                      : QLatin1Char(kLevelBytes[choices.below(int(sizeof kLevelBytes) - 1)]);
        return text;
    }

    void mouse(fuzz::Choices &choices)
    {
        const QPoint at(choices.below(w.paintbox1->width() + 20) - 10, choices.below(w.paintbox1->height() + 20) - 10);
        const Qt::MouseButton b = kButtons[size_t(choices.below(int(kButtons.size())))];
        // Shift fills a rectangle as it is drawn and adds to the selection,
        // Ctrl takes away from it, Alt picks the cell's tile.
        Qt::KeyboardModifiers modifiers;
        if (choices.chance(20))
            modifiers |= Qt::ShiftModifier;
        if (choices.chance(10))
            modifiers |= Qt::ControlModifier;
        if (choices.chance(5))
            modifiers |= Qt::AltModifier;
        if (choices.chance(40)) {
            QTest::mouseMove(w.paintbox1, at);
        } else if (m_held & b) {
            m_held &= ~Qt::MouseButtons(b);
            QTest::mouseRelease(w.paintbox1, b, modifiers, at);
        } else {
            m_held |= b;
            QTest::mousePress(w.paintbox1, b, modifiers, at);
        }
    }

    std::vector<ToolImage *> m_tools;
    Qt::MouseButtons m_held;
    bool m_checked = false;
};

// Saves what the editor holds and checks that the file reads back as that text.
bool saveAndReadBack(Editor &editor, const QString &path)
{
    const toolkit::Lines held = editor.w.levelText();
    if (!editor.saveAs(path))
        return false;
    QString error;
    const std::optional<toolkit::Lines> read = toolkit::readLevelFile(path, &error);
    FUZZ_CHECK(read.has_value(), QStringLiteral("a saved level does not load again: ") + error);
    FUZZ_CHECK(*read == held, QStringLiteral("a saved level loads as another text"));
    return true;
}

// The editor loads a level it saved as the text it saved, and saving it
// again writes the same bytes. The same window loads it, as a designer would.
void checkReload(Editor &editor, const QString &saved)
{
    const toolkit::Lines held = *toolkit::readLevelFile(saved);
    const QString again = fuzz::workFile(QStringLiteral("nochmal.lei"));
    // The changes undone since the save are thrown away.
    fuzz::dialogs().yesNoCancelAnswers = {toolkit::Dialogs::Answer::No};
    const bool loaded = editor.load(saved);
    fuzz::dialogs().yesNoCancelAnswers.clear();
    FUZZ_CHECK(loaded, QStringLiteral("the editor refuses a level it saved"));
    FUZZ_CHECK(editor.w.levelText() == held, QStringLiteral("the editor loads its own level changed"));
    FUZZ_CHECK(editor.saveAs(again), QStringLiteral("a reloaded level cannot be saved"));
    FUZZ_CHECK(fileBytes(saved) == fileBytes(again), QStringLiteral("saving a reloaded level changes its bytes"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto done = qScopeGuard(fuzz::endInput);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::Choices choices(bytes);
    const QString path = fuzz::writeInput(QStringLiteral("level.lei"), bytes);

    Editor editor;
    if (!editor.load(path)) {
        FUZZ_CHECK(!fuzz::dialogs().messages.isEmpty(), QStringLiteral("a level was refused without a message"));
        return 0;
    }
    const toolkit::Lines loaded = editor.w.levelText();
    FUZZ_CHECK(loaded == toolkit::Lines::fromFileBytes(bytes), QStringLiteral("the editor loads another text than the file's"));
    const int loadIndex = editor.w.undoStack->index();

    for (int i = 0; i < kActions; ++i)
        editor.act(choices, loadIndex);
    const QString saved = fuzz::workFile(QStringLiteral("gespeichert.lei"));
    const bool wasSaved = saveAndReadBack(editor, saved);

    while (editor.w.undoStack->index() > loadIndex)
        editor.w.undo();
    while (editor.w.undoStack->index() < loadIndex && editor.w.undoStack->canRedo())
        editor.w.redo();
    FUZZ_CHECK(editor.w.levelText() == loaded, QStringLiteral("undo back to the load gives another text"));
    if (wasSaved)
        checkReload(editor, saved);
    return 0;
}
