#include "filelock.h"

#include "savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>

namespace toolkit {

namespace {

// The context of this file's texts in the translations.
struct FileLockTexts {
    Q_DECLARE_TR_FUNCTIONS(FileLockTexts)
};

// Reading and writing a small file takes milliseconds; a program that holds
// the lock for longer is stuck or asking a question it should not hold it for.
constexpr int kWaitMs = 5000;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// QLockFile says no more than that it could not make its file: a file made
// and written beside it the same way finds the system's reason.
int errorOfWritingBeside(const QString &lockPath)
{
    QTemporaryFile probe(lockPath + QStringLiteral("-XXXXXX"));
    errno = 0;
    if (!probe.open())
        return errno;
    // As much as a lock file holds: the process number, the program and the host.
    const QByteArray bytes(256, '\n');
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return errno;
    return 0;
}

QString lockFailure(const QString &path, const QLockFile &lock)
{
    if (lock.error() == QLockFile::LockFailedError)
        return FileLockTexts::tr("Die Datei „%1“ ist gerade von einem anderen Programm belegt; "
                                 "sie wurde nicht geändert.")
            .arg(shown(path));
    const QString lockPath = path + QStringLiteral(".lock");
    QString reason = writeFailureReason(lockPath, errorOfWritingBeside(lockPath));
    if (reason.isEmpty())
        reason = lock.error() == QLockFile::PermissionError ? FileLockTexts::tr("Das Schreiben dort ist nicht erlaubt.")
                                                            : FileLockTexts::tr("Das System nennt keinen Grund.");
    return FileLockTexts::tr("Die Datei „%1“ wurde nicht geändert: die Sperrdatei „%2“ lässt "
                             "sich nicht anlegen. %3")
        .arg(shown(path), shown(lockPath), reason);
}

} // namespace

std::unique_ptr<QLockFile> lockForUpdate(const QString &path, QString *failure)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    if (lock->tryLock(kWaitMs))
        return lock;
    if (failure)
        *failure = lockFailure(path, *lock);
    return nullptr;
}

} // namespace toolkit
