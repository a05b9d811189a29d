#include "readfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {

namespace {

FileRead refused(FileRead::Status status)
{
    return {status, {}};
}

} // namespace

FileRead readRegularFile(const QString &path, qint64 maxSize)
{
    const QFileInfo info(path);
    if (!info.exists())
        return refused(FileRead::Status::Missing);
    if (info.isDir())
        return refused(FileRead::Status::Folder);
    // Some devices cannot even be opened without a terminal or a person.
    if (!info.isFile())
        return refused(FileRead::Status::NotRegular);
    // O_NONBLOCK: opening a pipe that no one writes to returns at once.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return refused(errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable);
    struct stat status {};
    const bool known = ::fstat(handle, &status) == 0;
    FileRead::Status verdict = FileRead::Status::Read;
    if (!known)
        verdict = FileRead::Status::Unreadable;
    else if (S_ISDIR(status.st_mode))
        verdict = FileRead::Status::Folder;
    else if (!S_ISREG(status.st_mode))
        verdict = FileRead::Status::NotRegular;
    else if (status.st_size > maxSize)
        verdict = FileRead::Status::TooLarge;
    if (verdict != FileRead::Status::Read) {
        ::close(handle);
        return refused(verdict);
    }
    // A regular file never waits; reading goes on as with any file.
    ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return refused(FileRead::Status::Unreadable);
    }
    // The buffer is sized to what the file holds, not to the bound, so a small
    // file costs a small buffer. One byte more, and up to one byte past the
    // bound when that came: the file may have grown since it was measured.
    QByteArray bytes = file.read(std::min<qint64>(status.st_size, maxSize) + 1);
    if (bytes.size() > status.st_size && bytes.size() <= maxSize)
        bytes += file.read(maxSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return refused(FileRead::Status::Unreadable);
    if (bytes.size() > maxSize)
        return refused(FileRead::Status::TooLarge);
    return {FileRead::Status::Read, std::move(bytes)};
}

} // namespace toolkit
