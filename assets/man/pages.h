#pragma once

#include "manpage.h"

namespace manpage {

// What each program's page says besides its --help text, in German and in
// English: the NAME line, the files and the references.
struct ProgramPage {
    PageText german;
    PageText english;
};

ProgramPage gamePage();
ProgramPage editorPage();

} // namespace manpage
