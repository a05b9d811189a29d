#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

// The context of this file's texts in the translations.
struct SaveFileTexts {
    Q_DECLARE_TR_FUNCTIONS(SaveFileTexts)
};

// The longest name one folder entry may have, in bytes.
constexpr qsizetype kLongestName = 255;
// QSaveFile names its temporary file after the target, with ".XXXXXX" added.
constexpr qsizetype kSaveFileSuffix = 7;

// What became of a file written in place when the save failed.
QString restoredNote()
{
    return QCoreApplication::translate("toolkit", "Die Datei ist wie vorher.");
}

QString brokenNote()
{
    return QCoreApplication::translate("toolkit", "Die Datei ist dabei unvollständig geworden.");
}

QByteArray systemPath(const QString &path)
{
    return QFile::encodeName(path);
}

// Asked with the rights files are opened with, not those the program was started with.
bool mayWrite(const QString &path)
{
    return ::faccessat(AT_FDCWD, systemPath(path).constData(), W_OK, AT_EACCESS) == 0;
}

bool nameLeavesNoRoomForTemporary(const QString &path)
{
    return systemPath(QFileInfo(path).fileName()).size() + kSaveFileSuffix > kLongestName;
}

// The old text of a file that is about to be written in place, because its
// folder takes no temporary file: kept to be written back if the save fails.
std::optional<QByteArray> oldTextIfWrittenInPlace(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || mayWrite(info.absolutePath()))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool failure(QString *reason, const QString &path, int error, const QString &more = {})
{
    if (reason)
        *reason = QStringList{writeFailureReason(path, error), more}.join(QLatin1Char(' ')).trimmed();
    return false;
}

bool saveThroughSaveFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    const std::optional<QByteArray> old = oldTextIfWrittenInPlace(path);
    QSaveFile file(path);
    // A read-only folder with a writable file in it: the file itself is
    // written, which needs no new name in the folder.
    file.setDirectWriteFallback(true);
    errno = 0;
    // Unbuffered: a buffered write that fails only when flushed inside commit()
    // is not reported by every Qt version, and the old file would be replaced.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(reason, path, errno);
    if (file.write(bytes) == bytes.size() && file.commit())
        return true;
    const int error = errno;
    file.cancelWriting();
    if (!old)
        return failure(reason, path, error);
    QFile back(path);
    const bool restored = back.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
        && back.write(*old) == old->size();
    return failure(reason, path, error, restored ? restoredNote() : brokenNote());
}

// For a name so long that QSaveFile's temporary name would pass the limit:
// the same steps, with a short temporary name in the same folder.
bool saveThroughShortName(const QString &path, const QByteArray &bytes, QString *reason)
{
    const QFileInfo target(path);
    QTemporaryFile temporary(QDir(target.absolutePath()).filePath(QStringLiteral(".lei-XXXXXX")));
    errno = 0;
    if (!temporary.open())
        return failure(reason, path, errno);
    if (target.exists())
        temporary.setPermissions(target.permissions());
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()
        || ::fdatasync(temporary.handle()) != 0)
        return failure(reason, path, errno);
    // rename() replaces the old file in one step, as QSaveFile's commit does.
    if (std::rename(systemPath(temporary.fileName()).constData(), systemPath(path).constData()) != 0)
        return failure(reason, path, errno);
    temporary.setAutoRemove(false);
    return true;
}

// A pipe, a device or a socket under the name: replacing it would take it
// from whoever uses it, and writing into it could wait for ever or fill a disk.
bool isNeitherMissingNorRegular(const QString &path)
{
    struct stat status {};
    // Through a symlink, as the save itself goes.
    if (::stat(systemPath(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

} // namespace

bool saveFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    if (isNeitherMissingNorRegular(path)) {
        if (reason)
            *reason = notRegularFileReason();
        return false;
    }
    if (nameLeavesNoRoomForTemporary(path))
        return saveThroughShortName(path, bytes, reason);
    return saveThroughSaveFile(path, bytes, reason);
}

QString notRegularFileReason()
{
    return SaveFileTexts::tr("Sie ist keine gewöhnliche Datei und wird nicht ersetzt.");
}

QString oldFileKeptNote(const QString &reason)
{
    if (reason.contains(restoredNote()) || reason.contains(brokenNote()) || reason == notRegularFileReason())
        return {};
    return QCoreApplication::translate("toolkit", "Die alte Datei ist unverändert.");
}

QString writeFailureReason(const QString &path, int error)
{
    const QFileInfo info(path);
    if (info.isFile() && !mayWrite(path))
        return QCoreApplication::translate("toolkit", "Die Datei ist schreibgeschützt.");
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("toolkit", "Den Ordner gibt es nicht.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("toolkit", "Der Ordner ist schreibgeschützt.");
    case EROFS:
        return QCoreApplication::translate("toolkit", "Der Datenträger ist schreibgeschützt.");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("toolkit", "Auf dem Datenträger ist kein Platz mehr.");
    case EFBIG:
        return QCoreApplication::translate("toolkit", "Die Datei wird zu groß für den Datenträger.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("toolkit", "Der Name ist zu lang.");
    case EISDIR:
        return QCoreApplication::translate("toolkit", "Unter diesem Namen gibt es schon einen Ordner.");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("toolkit", "Es sind zu viele Dateien geöffnet.");
    case EIO:
        return QCoreApplication::translate("toolkit", "Der Datenträger meldet einen Fehler.");
    default:
        return {};
    }
}

} // namespace toolkit
