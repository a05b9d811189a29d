#pragma once

#include "lines.h"

#include <QObject>
#include <QString>

class QWidget;

// "Level testen": the level being edited is played in the game program,
// which runs beside the editor and belongs to the player once started: it
// goes on when the editor ends. Each game gets the level in a temporary
// ".lei" file of its own, which the game may read again whenever its level
// starts anew; the file's folder is removed when that game ends. The
// designer's own file is never touched.
class PlayTest : public QObject
{
    Q_OBJECT
public:
    // Messages are shown over `window`, which owns this.
    explicit PlayTest(QWidget *window);
    ~PlayTest() override;

    // The game program: "Zoppel" in the editor's own folder, unless another
    // folder is set.
    QString gameProgram() const;
    void setGameFolder(const QString &folder);

    // Writes `level` to a temporary file and starts the game on it; returns
    // at once. A missing game, an unwritable file or a failed start is
    // reported in a box. A level the game could never end (no black mouse or
    // no cheese) is started only when the designer says so.
    void start(const toolkit::Lines &level);
    // Starts the game on the collection in `folder`, played through from its
    // level `firstLevel` on as the stock levels are; returns at once.
    void startCollection(const QString &folder, int firstLevel = 1);

    // The question before such a level is played, naming what it lacks; empty
    // for a level that can end.
    static QString endlessQuestion(const toolkit::Lines &level);

private:
    // The game program, or empty after a message when it is not there.
    QString foundGame() const;

    QWidget *m_window;
    QString m_gameFolder;
};
