/*
 * Turns a folder of level files into a LevelCollection and writes its index file back. Reading
 * starts from what the folder itself gives, its name and its files in name order, and then lets
 * the index override that. Faults inside the index are gathered in the collection's problems and
 * do not stop the reading; only a folder that cannot be read, or one with neither a level nor a
 * readable index, yields nothing. Reading a parent folder applies the same steps to each direct
 * subfolder and sorts the results by their final names.
 */
#include "levelcollection.h"

#include "inifile.h"
#include "lines.h"
#include "readfile.h"
#include "savefile.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Beschreibung");
const QString kOrder = QStringLiteral("Reihenfolge");
const QString kPlayers = QStringLiteral("Spieler");
// An index file is a few lines; a larger one is no index.
constexpr qint64 kMaxIndexSize = 64 * 1024;

// The level files of the folder by file name.
QStringList levelFiles(const QDir &dir)
{
    QStringList files;
    // Name filters in QDir ignore case unless told otherwise, so "A.LEI" is found as well.
    const QFileInfoList entries =
        dir.entryInfoList({QStringLiteral("*") + collections::kLevelSuffix}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &entry : entries)
        files << entry.fileName();
    return files;
}

// A name in the order list stands for a file in the collection's own folder,
// never for one elsewhere.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// A text as a person wrote it: a comma outside quotes makes Qt read a list,
// which is joined again.
QString textOf(const toolkit::IniText &index, const QString &key)
{
    return index.list(key).join(QStringLiteral(", ")).trimmed();
}

// Overrides the defaults that read() has already set, so each key left out has its own fallback:
// an empty name keeps the folder's name, while the description is replaced even by an empty text.
void takeIndex(LevelCollection &collection, const toolkit::IniText &index)
{
    if (const QString name = textOf(index, kName); !name.isEmpty())
        collection.name = name;
    collection.description = textOf(index, kDescription);
    // Only the exact texts "1" and "2" pass after trimming, so "01" is reported and toInt() cannot
    // fail. The rejected text is cut to 40 characters to keep the message short.
    if (const std::optional<QString> players = index.value(kPlayers)) {
        const QString written = players->trimmed();
        if (written == QLatin1String("1") || written == QLatin1String("2"))
            collection.players = written.toInt();
        else
            collection.problems << QStringLiteral("„Spieler=%1“ ist weder 1 noch 2; es gilt 1.").arg(written.left(40));
    }
    // Without the key the file-name order stands. With it the list replaces that order completely:
    // a file in the folder that is not listed drops out, and a key without one usable entry leaves
    // no levels.
    if (!index.value(kOrder))
        return;
    QStringList order;
    for (const QString &entry : index.list(kOrder)) {
        const QString file = entry.trimmed();
        if (!isPlainFileName(file)) {
            collection.problems
                << QStringLiteral("„%1“ in der Reihenfolge ist kein Dateiname in diesem Ordner.").arg(file.left(40));
            continue;
        }
        // A repeated name counts once, at its first place: "a.lei, b.lei, a.lei" becomes a.lei,
        // b.lei. Whether the file exists is not checked here.
        if (!order.contains(file))
            order << file;
    }
    collection.levels = order;
}

} // namespace

QString LevelCollection::levelPath(int number) const
{
    // With three levels the numbers 1 to 3 are valid; 0 and 4 give an empty path.
    if (number < 1 || number > levels.size())
        return {};
    return QDir(folder).filePath(levels.at(number - 1));
}

namespace collections {

std::optional<LevelCollection> read(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    const QDir dir(info.absoluteFilePath());
    if (!info.isDir() || !info.isReadable()) {
        if (error)
            *error = QStringLiteral("Der Ordner „%1“ kann nicht gelesen werden.").arg(QDir::toNativeSeparators(folder));
        return std::nullopt;
    }
    LevelCollection collection;
    collection.folder = dir.absolutePath();
    collection.name = info.fileName();
    // Set before the index is looked at, so a damaged or unreadable index leaves a playable order
    // behind.
    collection.levels = levelFiles(dir);

    const toolkit::FileRead index = toolkit::readRegularFile(dir.filePath(kIndexFile), kMaxIndexSize);
    // Three outcomes are kept apart: a file that was read but does not parse is a problem, one
    // that cannot be read is another, and a missing one is normal and goes unreported.
    if (index.status == toolkit::FileRead::Status::Read) {
        QString why;
        if (const std::optional<toolkit::IniText> text = toolkit::IniText::parse(index.bytes, &why))
            takeIndex(collection, *text);
        else
            collection.problems << QStringLiteral("„%1“ ist beschädigt (%2); die Level gelten nach Dateinamen.")
                                       .arg(kIndexFile, why);
    } else if (index.status != toolkit::FileRead::Status::Missing) {
        collection.problems << QStringLiteral("„%1“ kann nicht gelesen werden; die Level gelten nach Dateinamen.")
                                   .arg(kIndexFile);
    }
    // An index that could be read makes the folder a collection even with no levels, and even when
    // its text did not parse.
    if (collection.levels.isEmpty() && index.status != toolkit::FileRead::Status::Read) {
        if (error)
            *error = QStringLiteral("Im Ordner „%1“ steht keine Levelsammlung: kein Level und keine „%2“.")
                         .arg(QDir::toNativeSeparators(folder), kIndexFile);
        return std::nullopt;
    }
    return collection;
}

std::vector<LevelCollection> readAll(const QString &parent)
{
    std::vector<LevelCollection> found;
    const QFileInfoList folders = QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders)
        if (std::optional<LevelCollection> collection = read(folder.absoluteFilePath()))
            found.push_back(std::move(*collection));
    // A collator of our own: the shared one that QString keeps per thread
    // is never freed.
    const QCollator collator;
    // Stable, so collections with equal names stay in the order of their folder names.
    std::stable_sort(found.begin(), found.end(), [&collator](const LevelCollection &a, const LevelCollection &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return found;
}

// Nothing returned means success; a text is the failure message. The collection's problems are not
// written.
std::optional<QString> write(const LevelCollection &collection)
{
    const QString path = QDir(collection.folder).filePath(kIndexFile);
    // What the designer wrote by hand beside the keys stays.
    const toolkit::FileRead old = toolkit::readRegularFile(path, kMaxIndexSize);
    std::optional<toolkit::IniText> text =
        old.status == toolkit::FileRead::Status::Read ? toolkit::IniText::parse(old.bytes) : std::nullopt;
    // An index that is missing, unreadable or damaged is replaced by one built from an empty text,
    // holding just the four keys set below.
    if (!text)
        text = toolkit::IniText::parse(QByteArray());
    text->setValue(kName, collection.name);
    text->setValue(kDescription, collection.description);
    text->setValue(kPlayers, QString::number(collection.players));
    text->setList(kOrder, collection.levels);
    QString reason;
    if (toolkit::saveFile(path, text->toBytes(), &reason))
        return std::nullopt;
    // One arg() call fills all three places, so a "%2" inside the path is not taken for a
    // placeholder. simplified() removes the gaps that an empty reason or note would leave.
    return QStringLiteral("„%1“ konnte nicht gespeichert werden. %2 %3")
        .arg(QDir::toNativeSeparators(path), reason, toolkit::oldFileKeptNote(reason))
        .simplified();
}

} // namespace collections
