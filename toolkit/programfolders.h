#pragma once

#include <QString>

namespace toolkit {

// Where the programs find what ships with them. Installed, they follow the
// FHS: both programs in bin/, their levels, sounds and collections in
// share/zoppel/. In the build tree everything lies in one folder.

// The folder with the stock levels, the sounds and the collections, ending
// in "/": "../share/zoppel" from this program's folder when that is there,
// else this program's own folder.
QString assetFolder();

// The full path of the other program `name` ("UKO", "Zoppel"): `folder` +
// `name` when that is a file (the build tree keeps both programs beside their
// data); else the installed program beside this one, which has the name in
// lower case ("uko"), when that is a file; else `folder` + `name` again, so
// that a start that fails names where the program was looked for.
QString companionProgram(const QString &folder, const QString &name);

} // namespace toolkit
