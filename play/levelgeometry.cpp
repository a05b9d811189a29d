#include "levelgeometry.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace level {

bool isProtectedFile(const QString &path)
{
    // Only the file's own name counts: a folder "maze.lev" protects nothing.
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.mid(dot) == kStockSuffix;
}

QString protectedMessage()
{
    return QCoreApplication::translate("level", "Level-Datei ist geschützt.");
}

} // namespace level
