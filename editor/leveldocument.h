#pragma once

#include "dialogs.h"
#include "levelcanvas.h"
#include "levelstep.h"
#include "lines.h"

#include <QObject>
#include <QRegion>
#include <QString>

#include <functional>
#include <optional>

class QUndoStack;

namespace toolkit {
class Memo;
} // namespace toolkit

// What the document asks the user and tells them while it loads and saves.
// Whoever shows the dialogs fills these in; a test answers from a script.
struct FileQuestions {
    // The file to save under, `proposal` offered first; empty when cancelled.
    std::function<QString(const QString &proposal)> saveFileName;
    // "Ja" (true) to the question before a file is replaced.
    std::function<bool(const QString &question)> confirm;
    // Save, throw away or keep the changes before they would be lost.
    std::function<toolkit::Dialogs::Answer(const QString &question)> askYesNoCancel;
    // A German message: why a file could not be loaded or saved.
    std::function<void(const QString &message)> tell;
};

// The level being edited: its text (the memo every playfield component reads),
// the figures' places, its file, the undo history and whether it differs from
// what was last loaded, created or saved. Load and save follow the editor's
// file rules; the answers they need are passed in, so nothing here shows a
// window.
class LevelDocument : public QObject
{
    Q_OBJECT
public:
    // Starts with the bordered empty level of "Neu" and no file.
    explicit LevelDocument(QObject *parent = nullptr);
    ~LevelDocument() override;

    toolkit::Memo *memo() const { return m_text; }
    const toolkit::Lines &text() const;
    LevelCanvas &canvas() { return m_canvas; }
    const LevelCanvas &canvas() const { return m_canvas; }
    QUndoStack *undoStack() const { return m_undoStack; }

    // The level's file; empty while it has none.
    QString fileName() const { return m_fileName; }
    // True when the level or its file differs from what was last loaded,
    // created or saved; undoing back to that point makes it false again.
    bool isModified() const;
    LevelState state() const;

    // "Neu": the bordered empty level without a file, as one step.
    void newLevel();
    // Replaces the level by the file's, as one step; a stock level, a file
    // that cannot be read or one beyond the size bound is told and changes
    // nothing.
    bool load(const QString &path, const FileQuestions &questions);
    // "Speichern": to the level's file, or as "Speichern unter...." while it has none.
    bool save(const FileQuestions &questions);
    // "Speichern unter....": asks for a name, completes it with ".lei" and
    // asks before an existing file is replaced. A stock level is refused.
    bool saveAs(const FileQuestions &questions);
    // Asks before changes would be thrown away; false when the user keeps
    // them (or saving them failed).
    bool mayDiscardChanges(const FileQuestions &questions);
    // Text typed in the text view replaces the level as one step; nothing
    // typed is still a step's refresh. Text beyond the size bound is told
    // and not taken: a level the editor holds must load again once saved.
    bool takeTypedText(const std::optional<toolkit::Lines> &typed, const FileQuestions &questions);

    // A mouse stroke: every change recorded from its start to its end is
    // one step of the history.
    void beginStroke() { m_stroke = ++m_strokeCount; }
    void endStroke() { m_stroke = 0; }
    // Records a change a tool made on the canvas. A paint that comes while a
    // step of the whole level is open belongs to that step; a change that
    // leaves every byte as it was is no step.
    void recordChange(CanvasChange change);

    // The selected cells (columns and lines), always within the level. The
    // selection is no step of the history: it changes no byte.
    const QRegion &selection() const { return m_selection; }
    void setSelection(const QRegion &cells);

    // One step back or forward; false when there is none or a step of the
    // whole level is still being recorded.
    bool undo();
    bool redo();

signals:
    // The level text was replaced as a whole (a load, "Neu", the text view).
    // Views draw it anew and learn the figures' places while the step is
    // still open: connect directly, so the places belong to the step.
    void replaced();
    // The file name or the modified flag may have changed.
    void fileStateChanged();
    void loaded(const QString &path);
    // A level was loaded or made new: a view shows it whole where it can.
    void opened();
    void selectionChanged();
    void savedAs(const QString &path);

private:
    class Step;

    void setFileName(const QString &path);
    void markSaved();
    void finishStep(const LevelState &before);
    void applyState(const LevelState &state, bool withFile);
    bool writeTo(const QString &path, const FileQuestions &questions);
    bool moveInHistory(void (QUndoStack::*move)(), bool possible);

    toolkit::Memo *m_text;
    LevelCanvas m_canvas;
    QUndoStack *m_undoStack;
    QString m_fileName;
    QString m_savedFile;    // the file of the last load, "Neu" or save
    QString m_saveProposal; // the save dialog offers its last name again
    QRegion m_selection;
    int m_stepDepth = 0;    // Steps open; only the outermost records
    int m_stroke = 0;       // the mouse stroke under way, 0 between strokes
    int m_strokeCount = 0;
};
