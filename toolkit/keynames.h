#pragma once

#include <QString>

#include <optional>

// Keys by the names files keep them under: Qt's portable names ("Up", "Del",
// "W"), the same in the settings file and in recordings on any keyboard
// layout or language.
namespace toolkit {

QString portableKeyName(int key);

// The key a portable name stands for, when it names exactly one key without
// modifiers (possibly Qt::Key_unknown, for a name Qt does not know).
std::optional<int> keyFromPortableName(const QString &name);

} // namespace toolkit
