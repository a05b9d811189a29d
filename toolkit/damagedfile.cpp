/*
 * Renames a file to the first free name beside it and returns that name, or nothing if the
 * renaming fails.
 */
#include "damagedfile.h"

#include <QFile>
#include <QFileInfo>

namespace toolkit {

std::optional<QString> setDamagedFileAside(const QString &path)
{
    QString aside = path + QStringLiteral(".beschaedigt");
    // exists() follows links and reports a dangling one as absent, so isSymLink() is asked too and
    // its name counts as taken.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo(aside).isSymLink(); ++n)
        aside = path + QStringLiteral(".beschaedigt-%1").arg(n);
    if (!QFile::rename(path, aside))
        return std::nullopt;
    return aside;
}

} // namespace toolkit
