/*
 * Builds the text of a new level and supplies the naming rule, file filter and question used when
 * level files are chosen and saved.
 */
#include "levelfiles.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace levelfiles {

QString filter()
{
    return QCoreApplication::translate("LevelFiles", "Level-Datein (*.lei);;Alle Dateien (*)");
}

namespace {
constexpr int kColumns = 35;
constexpr int kLines = 26;
} // namespace

toolkit::Lines newLevel()
{
    const QByteArray wall(kColumns, '1');
    // 33 floor cells between two wall cells make 35, the length of `wall`.
    const QByteArray floor = '1' + QByteArray(kColumns - 2, '0') + '1';
    std::vector<QByteArray> lines(kLines, floor);
    lines.front() = wall;
    lines.back() = wall;
    return toolkit::Lines(std::move(lines), true);
}

bool isProtected(const QString &path)
{
    return level::isProtectedFile(path);
}

QString withOwnExtension(const QString &path)
{
    // A dot anywhere in the name is enough: "maze.txt" stays as it is, "maze" becomes "maze.lei".
    if (QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1String(".lei");
}

QString replaceQuestion(const QString &path)
{
    return QCoreApplication::translate("LevelFiles", "Die Datei „%1“ gibt es schon. Soll sie ersetzt werden?")
        .arg(QFileInfo(path).fileName());
}

} // namespace levelfiles
