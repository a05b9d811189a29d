/*
 * Loads, saves and clears levels in the editor window, using real files in a temporary folder. A
 * test first queues what the user will answer in `dialogs`, then calls the window's handler, and
 * at last compares the level text, picture and current file with the bytes on disk. The queue has
 * to be filled before the handler runs, since the handler takes its answers while it works; with
 * nothing queued, a file dialog counts as cancelled. The later fixtures add tables of refused
 * loads and typed names, and saves that the system itself makes fail.
 */
#include "editorwindow.h"

#include "levelfiles.h"
#include "resourcelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class EditorFiles : public EditorWindow
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    // The file is closed when `f` goes out of scope, so the bytes are on disk before the caller
    // goes on. A failed ASSERT leaves only this helper, not the test that called it.
    static void write(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The marker text keeps a file that cannot be opened apart from an empty one, so a comparison
    // with expected bytes fails visibly.
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    void loadVia(const QString &file)
    {
        dialogs.openAnswers.push_back(file);
        w.Laden1Click();
    }

    // A small level with a mouse on it, as a file.
    static inline const QByteArray kSmallLevel = "1111\r\n1S_1\r\n1111";
    // Each test gets a fixture of its own and with it a new, empty folder, which is deleted again
    // with the fixture. Tests that list the folder's files rely on this.
    QTemporaryDir dir;
};

// The small level is loaded first so that there is a file name and a placed mouse for the new
// level to clear. The size follows from 20 pixels a cell: 35 columns give 700 and 26 lines give
// 520.
TEST_F(EditorFiles, NewLevelIsABorderedEmptyFloorWithoutFile)
{
    write(path("small.lei"), kSmallLevel);
    loadVia(path("small.lei"));
    ASSERT_EQ(w.currentFile(), path("small.lei"));
    ASSERT_TRUE(w.Figurplatz[1].gesetzt);

    w.Neu1Click();

    const toolkit::Lines &text = w.levelText();
    ASSERT_EQ(text.count(), 26);
    EXPECT_EQ(text.at(0), QByteArray(35, '1'));
    EXPECT_EQ(text.at(25), QByteArray(35, '1'));
    for (int line = 1; line <= 24; ++line)
        EXPECT_EQ(text.at(line), floorLineWith({})) << line;
    EXPECT_TRUE(text.endsWithBreak());
    EXPECT_TRUE(w.currentFile().isEmpty());
    EXPECT_FALSE(w.Figurplatz[1].gesetzt);
    EXPECT_EQ(w.paintbox1->size(), QSize(700, 520));
    EXPECT_EQ(w.paintbox1->Punktanzahl, 0);
}

TEST_F(EditorFiles, LoadingReplacesTextPictureAndFile)
{
    write(path("small.lei"), kSmallLevel);
    loadVia(path("small.lei"));
    EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Level-Datein (*.lei);;Alle Dateien (*)"));
    // The last line of the small level has no line break, and the text must not gain one by
    // loading.
    EXPECT_EQ(w.levelText().toBytes(), kSmallLevel);
    EXPECT_EQ(w.paintbox1->size(), QSize(80, 60));
    EXPECT_EQ(w.Figurplatz[1].x, 20);
    EXPECT_EQ(w.Figurplatz[1].y, 20);
    EXPECT_EQ(w.paintbox1->Punktanzahl, 1);
}

// What the user did not get past leaves everything as it was.
struct RefusedLoad {
    const char *name;
    const char *file;        // in the test folder; empty: the dialog is cancelled
    const char *message;     // part of the message shown; empty: none
};

// The names refer to what the test below creates in its folder; gone.lei is deliberately not among
// them. The name of each case becomes part of the test's name, so it must be unique and consist of
// letters, digits or underscores.
const RefusedLoad kRefusedLoads[] = {
    {"Cancelled", "", ""},
    {"StockLevel", "lev1.lev", "Level-Datei ist geschützt."},
    {"Missing", "gone.lei", "wurde nicht gefunden"},
    {"Folder", "folder.lei", "ist ein Ordner"},
    {"Pipe", "pipe.lei", "ist keine gewöhnliche Datei"},
    {"BeyondTheSizeBound", "big.lei", "ist zu groß für einen Level: erlaubt sind höchstens 200 Zeilen zu je 200 Zeichen"},
};

class LoadRefused : public EditorFiles, public ::testing::WithParamInterface<RefusedLoad>
{
};

TEST_P(LoadRefused, ChangesNothing)
{
    const RefusedLoad c = GetParam();
    write(path("lev1.lev"), kSmallLevel);
    QDir(dir.path()).mkdir(QStringLiteral("folder.lei"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lei")).constData(), 0600), 0);
    // Two lines are far below the limit of 200, so it is the second line, with 201 characters,
    // that gets the file refused.
    write(path("big.lei"), QByteArray(20, '1') + "\r\n" + QByteArray(201, '0') + "\r\n");
    write(path("mine.lei"), "11111\r\n1_0_1\r\n11111\r\n");
    loadVia(path("mine.lei"));
    choose(w.Image1);
    // Painting a cell makes the level differ from mine.lei. Without it, a refused load that
    // quietly read the old file again would look as if nothing had changed.
    click(Qt::LeftButton, 2, 1);
    const toolkit::Lines text = w.levelText();
    const QImage shown = w.paintbox1->grab().toImage();

    // The cancelled case queues no file at all, which the dialog reports as a cancel.
    if (*c.file)
        dialogs.openAnswers.push_back(path(QString::fromLatin1(c.file)));
    // The painted cell is not saved; going on without saving it.
    dialogs.yesNoCancelAnswers.push_back(toolkit::Dialogs::Answer::No);
    w.Laden1Click();

    EXPECT_EQ(w.levelText(), text);
    EXPECT_EQ(w.paintbox1->grab().toImage(), shown);
    EXPECT_EQ(w.currentFile(), path("mine.lei"));
    if (*c.message) {
        ASSERT_EQ(dialogs.messages.size(), 1);
        // The expected texts hold umlauts, so they are read as UTF-8, unlike the plain file names
        // above.
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.message))) << dialogs.messages[0].toStdString();
    } else {
        EXPECT_TRUE(dialogs.messages.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EditorFiles, LoadRefused, ::testing::ValuesIn(kRefusedLoads),
                         [](const auto &info) { return std::string(info.param.name); });

// The name typed into the save dialog and the file that is written.
struct SaveNameCase {
    const char *name;
    const char *folder;
    const char *typed;
    const char *written;
};

// The dot is looked for in the file's own name: "my.levels/maze" still becomes maze.lei, while
// "maze.txt" stays as typed. The protected ending is compared with its case, so "maze.LEV" may be
// written.
const SaveNameCase kSaveNames[] = {
    {"PlainNameGetsExtension", "plain", "maze", "maze.lei"},
    {"DottedFolderStillGetsExtension", "my.levels", "maze", "maze.lei"},
    {"AnyDotKeepsTheName", "plain", "maze.txt", "maze.txt"},
    {"UpperCaseLevIsNoStockLevel", "plain", "maze.LEV", "maze.LEV"},
};

class SaveName : public EditorFiles, public ::testing::WithParamInterface<SaveNameCase>
{
};

TEST_P(SaveName, WritesTheLevelUnderTheCompletedName)
{
    const SaveNameCase c = GetParam();
    const QString folder = path(QString::fromLatin1(c.folder));
    QDir().mkpath(folder);
    const QString typed = folder + QLatin1Char('/') + QString::fromLatin1(c.typed);
    const QString written = folder + QLatin1Char('/') + QString::fromLatin1(c.written);
    // A mouse in the level makes it differ from an untouched new one, so the comparison of the
    // bytes says something about this level.
    choose(w.Image17);
    click(Qt::LeftButton, 1, 1);
    dialogs.saveAnswers.push_back(typed);

    w.Speichern1Click();

    EXPECT_EQ(read(written), w.levelText().toBytes());
    // Exactly one file may be there: neither one under the uncompleted name nor a temporary file
    // left from writing.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QString::fromLatin1(c.written)});
    EXPECT_EQ(w.currentFile(), written);
    // The dialog offers the completed name next time.
    w.Speichern1Click();
    // Proposal 0 belongs to the first save and proposal 1 to this one. No second answer was
    // queued, so this dialog ends as cancelled and nothing more is written.
    EXPECT_EQ(dialogs.saveProposals.value(1), written);
}

INSTANTIATE_TEST_SUITE_P(EditorFiles, SaveName, ::testing::ValuesIn(kSaveNames),
                         [](const auto &info) { return std::string(info.param.name); });

// The name typed is completed with ".lei" after the dialog: the question
// about replacing a file must be about the completed name.
TEST_F(EditorFiles, SavingOverAnExistingLevelAsksFirst)
{
    const QByteArray old = "1111\r\n1__1\r\n1111\r\n";
    write(path("own1.lei"), old);
    choose(w.Image17);
    click(Qt::LeftButton, 1, 1);
    // The user types the same name twice, refuses the replacement the first time and agrees the
    // second time.
    dialogs.saveAnswers = {path("own1"), path("own1")};
    dialogs.confirmAnswers = {false, true};

    w.Speichern1Click();
    EXPECT_EQ(dialogs.questions,
              QStringList{QStringLiteral("Die Datei „own1.lei“ gibt es schon. Soll sie ersetzt werden?")});
    EXPECT_EQ(read(path("own1.lei")), old);
    // Refusing counts as not saved: the level takes on neither the name nor the unchanged state.
    EXPECT_TRUE(w.currentFile().isEmpty());
    EXPECT_TRUE(w.isModified());

    w.Speichern1Click();
    EXPECT_EQ(dialogs.questions.size(), 2);
    EXPECT_EQ(read(path("own1.lei")), w.levelText().toBytes());
    EXPECT_EQ(w.currentFile(), path("own1.lei"));
    // A file called "own1" would show up here if the name were completed only after writing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"own1.lei"});
}

// lev2.lev exists and lev9.lev does not, so the refusal depends on the name and not on a file
// being there. The ending must not be hidden behind an added ".lei" either.
TEST_F(EditorFiles, SavingAsAStockLevelIsRefused)
{
    write(path("lev2.lev"), kSmallLevel);
    dialogs.saveAnswers.push_back(path("lev2.lev"));
    dialogs.saveAnswers.push_back(path("lev9.lev"));
    w.Speichern1Click();
    w.Schnellspeichern1Click(); // still no file: the dialog again
    EXPECT_EQ(dialogs.messages, QStringList(2, QStringLiteral("Level-Datei ist geschützt.")));
    EXPECT_EQ(read(path("lev2.lev")), kSmallLevel);
    EXPECT_FALSE(QFile::exists(path("lev9.lev")));
    EXPECT_FALSE(QFile::exists(path("lev9.lev.lei")));
    EXPECT_TRUE(w.currentFile().isEmpty());
}

TEST_F(EditorFiles, QuickSaveWritesToTheFileWithoutADialog)
{
    dialogs.saveAnswers.push_back(path("maze.lei"));
    w.Speichern1Click();
    ASSERT_EQ(dialogs.saveProposals.size(), 1);

    click(Qt::MiddleButton, 3, 3);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read(path("maze.lei")), w.levelText().toBytes());
    EXPECT_EQ(read(path("maze.lei")).mid(3 * 37, 5), QByteArray("10010"));

    click(Qt::MiddleButton, 5, 3);
    QTest::mouseClick(w.Button2, Qt::LeftButton);
    EXPECT_EQ(read(path("maze.lei")), w.levelText().toBytes());
    EXPECT_EQ(read(path("maze.lei")).mid(3 * 37, 7), QByteArray("1001010"));
    // Still the one proposal from the first save: neither the shortcut nor the button opened a
    // dialog.
    EXPECT_EQ(dialogs.saveProposals.size(), 1);
}

// A new level has no file, so the quick save must fall back to the dialog instead of writing over
// the level loaded before.
TEST_F(EditorFiles, QuickSaveAfterNewAsksForAName)
{
    write(path("small.lei"), kSmallLevel);
    loadVia(path("small.lei"));
    w.Neu1Click();
    w.Schnellspeichern1Click(); // cancelled
    EXPECT_EQ(dialogs.saveProposals.size(), 1);
    EXPECT_EQ(read(path("small.lei")), kSmallLevel);
}

TEST_F(EditorFiles, LoadedLevelIsSavedBackByteForByte)
{
    const QByteArray noFinalBreak = "1111\r\n1S01\r\n1111";
    write(path("a.lei"), noFinalBreak);
    loadVia(path("a.lei"));
    w.Schnellspeichern1Click();
    EXPECT_EQ(read(path("a.lei")), noFinalBreak);
}

class FailedSave : public EditorFiles
{
protected:
    // Call it after the failing save and outside the limit, because it opens files and lists the
    // folder itself. The message count is an ASSERT since the lines after it index the first
    // message.
    void expectNothingLost()
    {
        EXPECT_EQ(read(path("keep.lei")), QByteArray("OLD"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.lei"}); // no remains
        EXPECT_TRUE(w.currentFile().isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("kann nicht geschrieben werden")));
        EXPECT_TRUE(dialogs.messages[0].contains(QDir::toNativeSeparators(path("keep.lei"))));
    }

    // Runs before the test body, so both tests start with an old file in place, its name typed and
    // the replacement agreed to.
    void SetUp() override
    {
        write(path("keep.lei"), "OLD");
        dialogs.saveAnswers.push_back(path("keep.lei"));
        dialogs.confirmAnswers.push_back(true); // replace it
    }
};

TEST_F(FailedSave, NoFileCanBeOpened)
{
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' runtime opens a pipe to check memory it reports on; with
    // no file handle left it reports a fault of its own.
    GTEST_SKIP() << "needs file handles that the sanitizer runtime takes";
#endif
    {
        // Every file handle from the lowest free one on is refused.
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        // The limit is one above the highest handle allowed. If 7 is the lowest free handle, a
        // limit of 7 leaves 0 to 6, which are taken, and the next open fails.
        ResourceLimit handles(RLIMIT_NOFILE, rlim_t(lowestFree));
        w.Speichern1Click();
    }
    expectNothingLost();
}

// The disk fills up after 100 bytes of the 936-byte level: the old file must
// stay whole (a buffered QSaveFile would replace it with the cut one).
TEST_F(FailedSave, DiskFullHalfway)
{
    {
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a refused write fails, no signal
        // A file may grow to 100 bytes and no further, so the start of the level is accepted and
        // the rest is refused. The signal has to be ignored before this, as by default it ends the
        // process.
        ResourceLimit size(RLIMIT_FSIZE, 100);
        w.Speichern1Click();
        std::signal(SIGXFSZ, oldHandler);
    }
    expectNothingLost();
}

// The first save succeeds and gives the level its file; only then does the folder go. The quick
// save must report the failure, keep the name and not open the dialog a second time.
TEST_F(EditorFiles, QuickSaveToAVanishedFolderReportsIt)
{
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    dialogs.saveAnswers.push_back(path("sub/maze.lei"));
    w.Speichern1Click();
    ASSERT_TRUE(QDir(path("sub")).removeRecursively());
    w.Schnellspeichern1Click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("kann nicht geschrieben werden")));
    EXPECT_EQ(w.currentFile(), path("sub/maze.lei"));
    EXPECT_EQ(dialogs.saveProposals.size(), 1);
}

} // namespace
