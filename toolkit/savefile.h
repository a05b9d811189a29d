#pragma once

#include <QByteArray>
#include <QString>

namespace toolkit {

// Writes `bytes` to the file `path` so that a failure leaves the old file
// whole: through a temporary file beside it that replaces it only when
// everything was written. Returns false when the file could not be written,
// with why in `reason`: German sentences, empty when the system said nothing
// more.
//
// Only a regular file (or none) is ever replaced: a pipe, a device or a
// socket under the name is left as it is and the save fails.
//
// A folder that refuses new files still lets a writable file in it be saved:
// the file is then written in place, and if that fails part way the old text
// is written back.
bool saveFile(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

// Why writing `path` failed with the system's error number `error`, as one
// German sentence; empty when there is nothing more to say than that it failed.
QString writeFailureReason(const QString &path, int error);

// Why a save to a pipe, a device or a socket was refused, as saveFile() says it.
QString notRegularFileReason();

// What became of the old file after saveFile() failed with `reason`, as a
// sentence for the message: that it is as it was, unless `reason` already
// says how it is.
QString oldFileKeptNote(const QString &reason);

} // namespace toolkit
