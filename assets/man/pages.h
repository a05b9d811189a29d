#pragma once

#include "manpage.h"

namespace manpage {

// What each program's page says besides its German --help text: the NAME
// line, the files, the references, and the English part, whose help text
// has the shape of the German one and lists the same switches.
struct ProgramPage {
    PageText german;
    PageText english;
    QString englishHelp;
};

ProgramPage gamePage();
ProgramPage editorPage();

} // namespace manpage
