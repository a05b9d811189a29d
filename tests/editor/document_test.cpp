/*
 * Takes a LevelDocument through loading, saving, typed text and undo, with files in a temporary
 * folder. Whatever the document would ask or tell goes through the callbacks of FileQuestions,
 * which take answers from the fixture's queues and log each question and message. A test writes
 * its files, queues the answers, calls the document and then compares its text, file name and
 * modified mark with the bytes on disk and the signals sent. The recurring rule is that a refused
 * or failed action leaves document and files as they were.
 */
#include "leveldocument.h"

#include "levelfiles.h"
#include "memo.h"
#include "resourcelimit.h"
#include "tempfolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <deque>

namespace {

using Answer = toolkit::Dialogs::Answer;

// The level document alone, with the user's answers scripted and its
// messages collected: no window is made.
class Document : public ::testing::Test, protected TempFolder
{
protected:
    // The callbacks are given by position: save name, yes or no, yes/no/cancel, message. Every
    // call builds a new set, but all sets work on the same queues, so answers are used up across
    // calls. They capture this and must not outlive the fixture.
    FileQuestions questions()
    {
        return {
            [this](const QString &proposal) {
                proposals << proposal;
                return take(saveNames, QString());
            },
            [this](const QString &question) {
                asked << question;
                return take(confirms, false);
            },
            [this](const QString &question) {
                asked << question;
                return take(yesNoCancel, Answer::Cancel);
            },
            [this](const QString &message) { messages << message; },
        };
    }
    // Hands out the queued answers in order. With an empty queue the fallback declines: no file
    // name, false or Cancel. A question that a test did not expect therefore cannot quietly go
    // through as a yes.
    template <typename T>
    static T take(std::deque<T> &script, T otherwise)
    {
        if (script.empty())
            return otherwise;
        T next = script.front();
        script.pop_front();
        return next;
    }

    // Paints `tile` into one cell as a tool does, as a stroke of its own.
    void paint(QPoint cell, char tile)
    {
        // The stroke is closed after every cell, so two calls give two undo steps. The canvas
        // paints first, and the document only records the change that comes back.
        doc.beginStroke();
        doc.recordChange(doc.canvas().paintTile(cell, tile));
        doc.endStroke();
    }
    QByteArray levelBytes() const { return doc.text().toBytes(); }

    // Ends without a line break on purpose of comparison: loading must give back these exact
    // bytes, with none added at the end.
    static inline const QByteArray kSmall = "1111\r\n1S_1\r\n1111";

    LevelDocument doc;
    std::deque<QString> saveNames;
    std::deque<bool> confirms;
    std::deque<Answer> yesNoCancel;
    QStringList proposals;
    QStringList asked;
    QStringList messages;
};

TEST_F(Document, StartsAsTheNewLevelWithoutFileOrChanges)
{
    EXPECT_EQ(doc.text(), levelfiles::newLevel());
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.canvas().text(), doc.text()) << "the canvas paints the document's own text";
}

TEST_F(Document, LoadIsOneStepThatTakesTheFileAlong)
{
    write(QStringLiteral("small.lei"), kSmall);
    // Leaves an unsaved change in a level without a file, so that undoing the load has something
    // to bring back: the painted bytes, the empty file name and the modified mark.
    paint({3, 3}, '2');
    const QByteArray painted = levelBytes();
    QSignalSpy replaced(&doc, &LevelDocument::replaced);
    QSignalSpy loaded(&doc, &LevelDocument::loaded);

    ASSERT_TRUE(doc.load(path(QStringLiteral("small.lei")), questions()));

    EXPECT_EQ(levelBytes(), kSmall);
    EXPECT_EQ(doc.fileName(), path(QStringLiteral("small.lei")));
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(messages.isEmpty());

    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(levelBytes(), painted);
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_TRUE(doc.isModified());
}

// A file the document will not take: told in German, and nothing changes.
struct RefusedLoad {
    const char *name;
    const char *file;
    const char *message; // part of it
};

// Four different reasons to refuse. "lev1.lev" holds the same good level as other tests load, so
// its name alone is what rules it out, and "gone.lei" is never created.
const RefusedLoad kRefusedLoads[] = {
    {"StockLevel", "lev1.lev", "Level-Datei ist geschützt."},
    {"Missing", "gone.lei", "wurde nicht gefunden"},
    {"Folder", "folder.lei", "ist ein Ordner"},
    {"BeyondTheSizeBound", "big.lei", "ist zu groß für einen Level"},
};

class RefusedLoads : public Document, public ::testing::WithParamInterface<RefusedLoad>
{
};

TEST_P(RefusedLoads, TellWhyAndChangeNothing)
{
    write(QStringLiteral("lev1.lev"), kSmall);
    // The first line is short and the second has 201 cells, so one line that is too long is enough
    // to refuse the whole file.
    write(QStringLiteral("big.lei"), QByteArray(20, '1') + "\r\n" + QByteArray(201, '0') + "\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("folder.lei"));
    // An unsaved change made beforehand would show any loss: text, modified mark and step count
    // must all come through the refused load.
    paint({2, 2}, '7');
    const QByteArray before = levelBytes();
    const int steps = doc.undoStack()->count();
    QSignalSpy replaced(&doc, &LevelDocument::replaced);

    EXPECT_FALSE(doc.load(path(QString::fromLatin1(GetParam().file)), questions()));

    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(GetParam().message))) << messages[0].toStdString();
    EXPECT_EQ(levelBytes(), before);
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(doc.undoStack()->count(), steps);
    EXPECT_EQ(replaced.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Document, RefusedLoads, ::testing::ValuesIn(kRefusedLoads),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Document, SaveAsCompletesTheNameAndTakesIt)
{
    write(QStringLiteral("a.lei"), kSmall);
    ASSERT_TRUE(doc.load(path(QStringLiteral("a.lei")), questions()));
    paint({1, 1}, '0');
    QSignalSpy savedAs(&doc, &LevelDocument::savedAs);
    // The name is given without an ending; the document makes "b.lei" of it, and that full name is
    // what it writes, keeps and announces.
    saveNames = {path(QStringLiteral("b"))};

    ASSERT_TRUE(doc.saveAs(questions()));

    EXPECT_EQ(doc.fileName(), path(QStringLiteral("b.lei")));
    EXPECT_EQ(read(QStringLiteral("b.lei")), levelBytes());
    EXPECT_EQ(read(QStringLiteral("a.lei")), kSmall);
    EXPECT_FALSE(doc.isModified());
    ASSERT_EQ(savedAs.count(), 1);
    EXPECT_EQ(savedAs.at(0).at(0).toString(), path(QStringLiteral("b.lei")));
    // The next save as offers the completed name; "Speichern" asks nothing.
    paint({2, 1}, '0');
    ASSERT_TRUE(doc.save(questions()));
    EXPECT_EQ(read(QStringLiteral("b.lei")), levelBytes());
    // The queue of names is empty by now, so this save as is cancelled. It is called only to log
    // the name it proposes.
    doc.saveAs(questions());
    // The proposal follows the last save as and not the loaded file: the first one is empty
    // although "a.lei" was open.
    EXPECT_EQ(proposals, (QStringList{QString(), path(QStringLiteral("b.lei"))}));
}

TEST_F(Document, SaveAsOverAFileThatMayNotBeReplacedKeepsBoth)
{
    write(QStringLiteral("own.lei"), "OLD");
    paint({1, 1}, '2');
    // The ending has to be added before looking for an existing file. Otherwise "own" would seem
    // free and "own.lei" would be overwritten without a question.
    saveNames = {path(QStringLiteral("own"))};
    confirms = {false};

    EXPECT_FALSE(doc.saveAs(questions()));

    EXPECT_EQ(asked, QStringList{levelfiles::replaceQuestion(path(QStringLiteral("own.lei")))});
    EXPECT_EQ(read(QStringLiteral("own.lei")), QByteArray("OLD"));
    EXPECT_TRUE(doc.fileName().isEmpty());
    EXPECT_TRUE(doc.isModified());
}

// Saving where it cannot be written: told, the old file whole, still changed.
class DocumentSaveFails : public Document
{
protected:
    // Saves once with success, replacing "OLD" after a yes, so the document has a file and a later
    // save() needs no answers. The paint then makes it modified again. If an ASSERT fails here,
    // the test body does not run.
    void SetUp() override
    {
        QDir(dir.path()).mkdir(QStringLiteral("sub"));
        write(QStringLiteral("sub/keep.lei"), "OLD");
        saveNames = {path(QStringLiteral("sub/keep.lei"))};
        confirms = {true};
        ASSERT_TRUE(doc.saveAs(questions()));
        ASSERT_EQ(read(QStringLiteral("sub/keep.lei")), levelBytes());
        paint({4, 4}, '2');
        saved = read(QStringLiteral("sub/keep.lei"));
    }
    void expectToldAndStillChanged()
    {
        // Exactly one message also means that the successful save in SetUp() told nothing.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("kann nicht geschrieben werden"))) << messages[0].toStdString();
        EXPECT_TRUE(doc.isModified());
        EXPECT_EQ(doc.fileName(), path(QStringLiteral("sub/keep.lei")));
    }
    QByteArray saved;
};

TEST_F(DocumentSaveFails, TheDiskFullHalfwayLeavesTheOldFileWhole)
{
    {
        // The block ends the shortage before the folder is examined.
        FullDisk full(100);
        EXPECT_FALSE(doc.save(questions()));
    }
    expectToldAndStillChanged();
    EXPECT_EQ(read(QStringLiteral("sub/keep.lei")), saved);
    // Apart from the old file nothing may lie in the folder, so a partly written file under
    // another name would be noticed.
    EXPECT_EQ(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files), QStringList{"keep.lei"}) << "no remains";
}

TEST_F(DocumentSaveFails, AVanishedFolderIsTold)
{
    ASSERT_TRUE(QDir(path(QStringLiteral("sub"))).removeRecursively());
    EXPECT_FALSE(doc.save(questions()));
    expectToldAndStillChanged();
}

// The saved point lies between the two paints. One undo reaches it and the level counts as
// unchanged; a second goes past it, so the text differs from the file again; redo returns to it.
TEST_F(Document, UndoingBackToTheSavedPointClearsModified)
{
    paint({3, 3}, '2');
    saveNames = {path(QStringLiteral("maze"))};
    ASSERT_TRUE(doc.saveAs(questions()));
    paint({4, 3}, '2');
    ASSERT_TRUE(doc.isModified());

    ASSERT_TRUE(doc.undo());
    EXPECT_FALSE(doc.isModified());
    ASSERT_TRUE(doc.undo()); // before the save
    EXPECT_TRUE(doc.isModified());
    ASSERT_TRUE(doc.redo());
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.fileName(), path(QStringLiteral("maze.lei"))) << "a save as is no step";
}

// Before changes would be thrown away: each answer, with a file to save to.
struct DiscardCase {
    const char *name;
    Answer answer;
    bool mayGoOn;
    bool written;
};

// "Nein" lets the caller go on but neither writes nor clears the modified mark: discarding is left
// to whatever the caller does next.
const DiscardCase kDiscardCases[] = {
    {"Ja", Answer::Yes, true, true},
    {"Nein", Answer::No, true, false},
    {"Abbrechen", Answer::Cancel, false, false},
};

class Discarding : public Document, public ::testing::WithParamInterface<DiscardCase>
{
};

TEST_P(Discarding, SavesGoesOnOrKeeps)
{
    write(QStringLiteral("mine.lei"), kSmall);
    ASSERT_TRUE(doc.load(path(QStringLiteral("mine.lei")), questions()));
    EXPECT_TRUE(doc.mayDiscardChanges(questions()));
    EXPECT_TRUE(asked.isEmpty()) << "nothing changed: nothing to ask";

    // Turns the "_" of the small level into "1", a real difference, so the bytes on disk tell
    // whether the save took place.
    paint({2, 1}, '1');
    yesNoCancel = {GetParam().answer};
    EXPECT_EQ(doc.mayDiscardChanges(questions()), GetParam().mayGoOn);
    EXPECT_EQ(asked, QStringList{QStringLiteral("Der Level wurde geändert. Änderungen speichern?")});
    EXPECT_EQ(read(QStringLiteral("mine.lei")), GetParam().written ? levelBytes() : kSmall);
    EXPECT_EQ(doc.isModified(), !GetParam().written);
    EXPECT_TRUE(proposals.isEmpty()) << "the level has a file: no save dialog";
}

INSTANTIATE_TEST_SUITE_P(Document, Discarding, ::testing::ValuesIn(kDiscardCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A paint that comes while a load's refresh lets events run belongs to the
// load's step: one undo takes both back.
TEST_F(Document, APaintDuringTheRefreshOfALoadBelongsToItsStep)
{
    write(QStringLiteral("small.lei"), kSmall);
    // Paints from inside the replaced signal, while load() is still at work. The "S" at (1, 1)
    // becomes "0", which makes the line "10_1".
    QObject::connect(&doc, &LevelDocument::replaced, [this] { paint({1, 1}, '0'); });
    ASSERT_TRUE(doc.load(path(QStringLiteral("small.lei")), questions()));
    ASSERT_EQ(doc.text().at(1), QByteArray("10_1"));
    EXPECT_EQ(doc.undoStack()->count(), 1);
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), levelfiles::newLevel());
    // Nothing is left to undo: had the paint become a step of its own, the count above would be 2
    // and this call would succeed.
    EXPECT_FALSE(doc.undo());
}

TEST_F(Document, TypedTextIsOneStepAndTextBeyondTheBoundIsTold)
{
    QSignalSpy replaced(&doc, &LevelDocument::replaced);
    // 201 lines of one cell each are too many, though every line is short. The text is refused as
    // a whole and not cut to fit.
    EXPECT_FALSE(doc.takeTypedText(toolkit::Lines(std::vector<QByteArray>(201, "1")), questions()));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Der Text"))) << messages[0].toStdString();
    EXPECT_EQ(doc.text(), levelfiles::newLevel());
    EXPECT_EQ(replaced.count(), 0);

    ASSERT_TRUE(doc.takeTypedText(toolkit::Lines::fromBytes("111\r\n1S1\r\n111\r\n"), questions()));
    EXPECT_EQ(levelBytes(), QByteArray("111\r\n1S1\r\n111\r\n"));
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_TRUE(doc.isModified());
    // The typed text was a single step on a fresh document, so one undo returns to the new level
    // and to the unmodified state.
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), levelfiles::newLevel());
    EXPECT_FALSE(doc.isModified());
}

} // namespace
