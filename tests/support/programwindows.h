#pragma once

// Every window and dialog of both programs, made as a player or designer
// meets them, for tests that walk all of their widgets. The game's files and
// sounds are kept away from the player's own.
#include "gametest.h"

#include <QWidget>

#include <memory>
#include <span>
#include <vector>

class TForm1;

// The windows a case makes; the last made goes first.
class ProgramWindows
{
public:
    ~ProgramWindows();

    template <typename Window>
    Window *keep(std::unique_ptr<Window> window)
    {
        Window *kept = window.get();
        m_made.push_back(std::move(window));
        return kept;
    }

    TForm1 &game();

private:
    TemporaryGameFiles m_files;
    RecordingSound m_sound;
    std::vector<std::unique_ptr<QWidget>> m_made;
    TForm1 *m_game = nullptr;
};

struct ProgramWindowCase {
    const char *name;
    QWidget *(*make)(ProgramWindows &);
};

// The game's main window, marker window, backdrop, settings and collection
// chooser; the editor's main window, text view and collection check.
extern const std::span<const ProgramWindowCase> kProgramWindows;
