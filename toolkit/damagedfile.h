#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// Moves a file that could not be read cleanly out of the way, so that nothing
// is ever written over it: beside it, under the first free name of
// "NAME.beschaedigt", "NAME.beschaedigt-2", … (an older damaged file is kept
// too). The new name, or nothing when the file could not be moved.
std::optional<QString> setDamagedFileAside(const QString &path);

} // namespace toolkit
