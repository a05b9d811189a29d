#include "filelock.h"

#include <QDir>
#include <QFileInfo>

namespace toolkit {

namespace {

// Reading and writing a small file takes milliseconds; a program that holds
// the lock for longer is stuck or asking a question it should not hold it for.
constexpr int kWaitMs = 5000;

} // namespace

std::unique_ptr<QLockFile> lockForUpdate(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    if (!lock->tryLock(kWaitMs))
        return nullptr;
    return lock;
}

QString busyFileMessage(const QString &path)
{
    return QStringLiteral("Die Datei „%1“ ist gerade von einem anderen Programm belegt; sie wurde nicht geändert.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace toolkit
