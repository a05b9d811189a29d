/*
 * Makes windows on demand through a table of named functions, each of which builds one, hands it
 * to the caller's ProgramWindows to own and returns a plain pointer. That pointer lasts only as
 * long as the ProgramWindows does. Cases that need the game's main window share the one that
 * game() makes on first use.
 */
#include "programwindows.h"

#include "UKO_U.h"
#include "UKO_U2.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "collectioncheck.h"
#include "collectionchooser.h"
#include "imagesets.h"
#include "settingsdialog.h"

#include <optional>

ProgramWindows::~ProgramWindows()
{
    // A vector's own destructor promises no order, and the dialogs given the game window must go
    // before it.
    while (!m_made.empty())
        m_made.pop_back();
}

TForm1 &ProgramWindows::game()
{
    if (!m_game)
        m_game = keep(std::make_unique<TForm1>(QStringList()));
    return *m_game;
}

namespace {

const ProgramWindowCase kCases[] = {
    {"GameMainWindow", [](ProgramWindows &w) -> QWidget * { return &w.game(); }},
    {"GameMarkerWindow", [](ProgramWindows &w) -> QWidget * { return w.keep(std::make_unique<TSpiel>()); }},
    {"GameBackdrop", [](ProgramWindows &w) -> QWidget * { return w.keep(std::make_unique<TForm3>()); }},
    {"GameSettings",
     [](ProgramWindows &w) -> QWidget * {
         // game() runs while the arguments are evaluated, so the main window is kept before the
         // dialog.
         return w.keep(std::make_unique<SettingsDialog>(w.game().settings(), &w.game()));
     }},
    {"GameCollectionChooser",
     [](ProgramWindows &w) -> QWidget * {
         return w.keep(std::make_unique<CollectionChooser>(
             std::vector<LevelCollection>{}, imagesets::tileSet(),
             [](const LevelCollection &) { return std::optional<qint32>(); }, &w.game()));
     }},
    {"EditorMainWindow", [](ProgramWindows &w) -> QWidget * { return w.keep(std::make_unique<TUKOS>()); }},
    {"EditorTextView", [](ProgramWindows &w) -> QWidget * { return w.keep(std::make_unique<TUKOS>())->Form2; }},
    {"EditorCollectionCheck",
     [](ProgramWindows &w) -> QWidget * {
         return w.keep(std::make_unique<CollectionCheckDialog>(QStringLiteral("reise"), std::vector<LevelVerdict>{},
                                                               nullptr));
     }},
};

} // namespace

const std::span<const ProgramWindowCase> kProgramWindows(kCases);
