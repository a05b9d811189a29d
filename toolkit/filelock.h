#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace toolkit {

// The lock taken before a file that several programs change (two games, a
// game and the editor, two editors) is read again and written back, so that
// one change never writes over another: the file "PATH.lock" beside it.
// Nothing when another program held it for longer than a few seconds, or
// when the lock file could not be made; then `failure` says so in German,
// naming the file and the real reason (busy, no room, no right to write). A
// lock left by a program that died is taken over.
std::unique_ptr<QLockFile> lockForUpdate(const QString &path, QString *failure = nullptr);

} // namespace toolkit
