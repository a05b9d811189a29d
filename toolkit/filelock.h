#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace toolkit {

// The lock taken before a file that several programs change (two games, a
// game and the editor) is read again and written back, so that one change
// never writes over another: the file "PATH.lock" beside it. Nothing when
// another program held it for longer than a few seconds; a lock left by a
// program that died is taken over.
std::unique_ptr<QLockFile> lockForUpdate(const QString &path);

// Why a file whose lock could not be taken was not written, in German.
QString busyFileMessage(const QString &path);

} // namespace toolkit
