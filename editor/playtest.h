#pragma once

#include "lines.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>

class QTemporaryDir;
class QWidget;

// "Level testen": the level being edited is played in the game program,
// which runs beside the editor. Each game gets the level in a temporary
// ".lei" file of its own, kept until that game ends or the editor closes;
// the designer's own file is never touched.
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
    // at once. A missing game or an unwritable file is reported in a box.
    void start(const toolkit::Lines &level);
    // Games started that have not ended yet.
    int running() const { return int(m_files.size()); }

private:
    void ended(int game, const QString &program, bool ran);

    QWidget *m_window;
    QString m_gameFolder;
    std::map<int, std::unique_ptr<QTemporaryDir>> m_files; // by game
    int m_lastGame = 0;
};
