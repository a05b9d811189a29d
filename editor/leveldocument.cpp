/*
 * Holds a level's text, figure places, file name and selection together with its undo history.
 * Changes enter the history in two ways: a change of the whole level runs inside a Step, which
 * takes a snapshot before and after, while a tool's paint comes through recordChange. Undoing or
 * redoing a whole-level step leads back into applyState. Making, loading and saving a level end in
 * markSaved, which ties the clean point of the history to the file name of that moment.
 */
#include "leveldocument.h"

#include "canvasstep.h"
#include "levelbounds.h"
#include "levelfiles.h"
#include "memo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUndoStack>

namespace {
// The context of this file's texts in the translations.
struct DocumentTexts {
    Q_DECLARE_TR_FUNCTIONS(DocumentTexts)
};
} // namespace

// Records a change of the whole level made while it lives as one step of
// the history. A Step opened inside another belongs to the outer one, and
// so does a paint that comes while a load's refresh lets events run.
class LevelDocument::Step
{
public:
    explicit Step(LevelDocument &document)
        : m_document(document)
    {
        // Only the Step that finds the depth at 0 takes a snapshot; a nested one leaves m_before
        // empty and never hands it on.
        if (m_document.m_stepDepth++ == 0)
            m_before = m_document.state();
    }
    ~Step()
    {
        if (--m_document.m_stepDepth == 0)
            m_document.finishStep(m_before);
    }
    // A copy would lower the depth in its destructor without having raised it.
    Step(const Step &) = delete;
    Step &operator=(const Step &) = delete;

private:
    LevelDocument &m_document;
    LevelState m_before;
};

LevelDocument::LevelDocument(QObject *parent)
    : QObject(parent)
    , m_text(new toolkit::Memo(this))
    , m_undoStack(new QUndoStack(this))
{
    m_text->setObjectName(QStringLiteral("Memo1"));
    m_text->setLines(levelfiles::newLevel());
    m_canvas.setText(m_text);
    // The index moves with a push, an undo or a redo; setClean can change the clean state without
    // moving it, so both signals are needed.
    connect(m_undoStack, &QUndoStack::indexChanged, this, &LevelDocument::fileStateChanged);
    connect(m_undoStack, &QUndoStack::cleanChanged, this, &LevelDocument::fileStateChanged);
}

LevelDocument::~LevelDocument()
{
    // The history empties itself as it goes, after this part is gone.
    m_undoStack->disconnect(this);
}

const toolkit::Lines &LevelDocument::text() const
{
    return m_text->lines();
}

bool LevelDocument::isModified() const
{
    // A file name other than the one markSaved stored counts as a change by itself, even with the
    // history at its clean point.
    return !m_undoStack->isClean() || m_fileName != m_savedFile;
}

LevelState LevelDocument::state() const
{
    return {text(), m_canvas.places(), m_fileName};
}

void LevelDocument::setFileName(const QString &path)
{
    m_fileName = path;
    emit fileStateChanged();
}

void LevelDocument::markSaved()
{
    m_undoStack->setClean();
    m_savedFile = m_fileName;
    emit fileStateChanged();
}

void LevelDocument::finishStep(const LevelState &before)
{
    LevelState after = state();
    // A push would cut off the steps that can still be redone, so a Step without effect must not
    // reach the stack.
    if (LevelStep::sameLevel(before, after))
        return;
    m_undoStack->push(new LevelStep(before, std::move(after),
                                    [this](const LevelState &s, bool withFile) { applyState(s, withFile); }));
}

void LevelDocument::applyState(const LevelState &state, bool withFile)
{
    // The text goes in first: setSelection clips against bounds(), which reads the text now in the
    // memo.
    m_text->setLines(state.text);
    if (withFile)
        setFileName(state.file);
    m_canvas.setPlaces(state.places);
    // The level may have another size now.
    setSelection(m_selection);
}

void LevelDocument::setSelection(const QRegion &cells)
{
    // In a level 35 cells wide, a selection reaching to column 40 keeps its cells up to column 34.
    // If clipping yields the current selection, no signal goes out.
    const QRegion within = cells & m_canvas.bounds();
    if (within == m_selection)
        return;
    m_selection = within;
    emit selectionChanged();
}

void LevelDocument::recordChange(CanvasChange change)
{
    // Within an open Step the painted cells are part of the snapshot taken at its end; a push here
    // would record them twice.
    if (m_stepDepth > 0 || !change.changesText())
        return;
    m_undoStack->push(new CanvasStep(m_canvas, std::move(change), m_stroke));
}

bool LevelDocument::undo()
{
    return moveInHistory(&QUndoStack::undo, m_undoStack->canUndo());
}

bool LevelDocument::redo()
{
    return moveInHistory(&QUndoStack::redo, m_undoStack->canRedo());
}

// Undo and redo share these checks. If stroke 4 is under way and 4 was the last number given, it
// goes on as 5 once the history has moved.
bool LevelDocument::moveInHistory(void (QUndoStack::*move)(), bool possible)
{
    // A step is being recorded: its end is not yet in the history.
    if (m_stepDepth > 0 || !possible)
        return false;
    // Cells the stroke under way paints after this form a step of their own.
    if (m_stroke > 0)
        m_stroke = ++m_strokeCount;
    (m_undoStack->*move)();
    return true;
}

void LevelDocument::newLevel()
{
    {
        // The block closes the Step, and so pushes it, before markSaved: setClean marks the
        // current index, which has to be the one after the push.
        const Step step(*this);
        m_text->setLines(levelfiles::newLevel());
        setFileName(QString());
        setSelection({});
        emit replaced();
    }
    markSaved();
    emit opened();
}

bool LevelDocument::load(const QString &path, const FileQuestions &questions)
{
    if (levelfiles::isProtected(path)) {
        questions.tell(level::protectedMessage());
        return false;
    }
    QString error;
    // The file is read before the Step opens, so a failure leaves the level, its name and the
    // history untouched.
    const std::optional<toolkit::Lines> lines = toolkit::readLevelFile(path, &error);
    if (!lines) {
        questions.tell(error);
        return false;
    }
    {
        const Step step(*this);
        m_text->setLines(*lines);
        setSelection({});
        emit replaced();
        setFileName(path);
    }
    markSaved();
    emit loaded(path);
    emit opened();
    return true;
}

bool LevelDocument::takeTypedText(const std::optional<toolkit::Lines> &typed, const FileQuestions &questions)
{
    if (const std::optional<QString> why = typed ? toolkit::beyondLevelBounds(*typed) : std::nullopt) {
        questions.tell(toolkit::tooLargeMessage(DocumentTexts::tr("Der Text"), *why));
        return false;
    }
    const Step step(*this);
    if (typed)
        m_text->setLines(*typed);
    // Setting the selection to itself clips it to the size of the new text.
    setSelection(m_selection);
    emit replaced();
    return true;
}

bool LevelDocument::save(const FileQuestions &questions)
{
    if (m_fileName.isEmpty())
        return saveAs(questions);
    if (!writeTo(m_fileName, questions))
        return false;
    markSaved();
    return true;
}

bool LevelDocument::saveAs(const FileQuestions &questions)
{
    QString name = questions.saveFileName(m_saveProposal);
    if (name.isEmpty())
        return false;
    // Stored before the checks, so that a refused name is still offered next time.
    m_saveProposal = name;
    if (levelfiles::isProtected(name)) {
        questions.tell(level::protectedMessage());
        return false;
    }
    name = levelfiles::withOwnExtension(name);
    m_saveProposal = name;
    // The dialog cannot ask: it never saw the ".lei" added above.
    if (QFileInfo::exists(name) && !questions.confirm(levelfiles::replaceQuestion(name)))
        return false;
    if (!writeTo(name, questions))
        return false;
    // The name changes only after a successful write, and before markSaved, which copies it.
    setFileName(name);
    markSaved();
    emit savedAs(name);
    return true;
}

bool LevelDocument::writeTo(const QString &path, const FileQuestions &questions)
{
    QString error;
    if (!toolkit::writeLevelFile(path, text(), &error)) {
        questions.tell(error);
        return false;
    }
    return true;
}

bool LevelDocument::mayDiscardChanges(const FileQuestions &questions)
{
    if (!isModified())
        return true;
    switch (questions.askYesNoCancel(DocumentTexts::tr("Der Level wurde geändert. Änderungen speichern?"))) {
    case toolkit::Dialogs::Answer::Yes:
        // A cancelled save dialog or a failed write gives false here, so the changes are kept.
        return save(questions);
    case toolkit::Dialogs::Answer::No:
        return true;
    case toolkit::Dialogs::Answer::Cancel:
        break;
    }
    return false;
}
