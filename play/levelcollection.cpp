#include "levelcollection.h"

#include "damagedfile.h"
#include "inifile.h"
#include "levelsequence.h"
#include "lines.h"
#include "readfile.h"
#include "savefile.h"
#include "statefile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The context of this file's texts in the translations.
struct CollectionTexts {
    Q_DECLARE_TR_FUNCTIONS(CollectionTexts)
};

const QString kName = QStringLiteral("Name");
const QString kDescription = QStringLiteral("Beschreibung");
const QString kOrder = QStringLiteral("Reihenfolge");
const QString kPlayers = QStringLiteral("Spieler");
// The group of the levels' titles: "reise01.lei=Vor der Haustür".
const QString kTitles = QStringLiteral("Titel");
// An index file is a few lines; a larger one is no index.
constexpr qint64 kMaxIndexSize = 64 * 1024;
// How many names a message lists before it only counts the rest: an order
// may name thousands.
constexpr qsizetype kNamesListed = 5;

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The first few names in quotes, and how many more there are.
QString someNames(const QStringList &names)
{
    QStringList quoted;
    for (const QString &name : names.first(std::min(names.size(), kNamesListed)))
        quoted << QCoreApplication::translate("Quote", "„%1“").arg(name.left(40));
    const QString listed = quoted.join(QStringLiteral(", "));
    if (names.size() <= kNamesListed)
        return listed;
    return CollectionTexts::tr("%1 und %n weitere", nullptr, int(names.size() - kNamesListed)).arg(listed);
}

// The names in `folder` that are no UTF-8: Qt can neither open them nor
// lists them, so they are found with the system's own listing. Folders, or
// else level files.
QStringList undecodableNames(const QString &folder, bool folders)
{
    QStringList found;
    DIR *listing = ::opendir(QFile::encodeName(folder).constData());
    if (!listing)
        return found;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (QString::fromUtf8(name).toUtf8() == name)
            continue;
        struct stat status {};
        if (::fstatat(::dirfd(listing), entry->d_name, &status, 0) != 0)
            continue;
        if (folders ? S_ISDIR(status.st_mode) : !S_ISDIR(status.st_mode) && name.endsWith(".lei"))
            found << QString::fromUtf8(name);
    }
    ::closedir(listing);
    std::sort(found.begin(), found.end());
    return found;
}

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

// The index's order, if it has one; what is wrong with it goes to `problems`.
std::optional<QStringList> takeIndex(LevelCollection &collection, const toolkit::IniText &index)
{
    if (const QString name = textOf(index, kName); !name.isEmpty())
        collection.name = name;
    collection.description = textOf(index, kDescription);
    if (const std::optional<QString> players = index.value(kPlayers)) {
        const QString written = players->trimmed();
        if (written == QLatin1String("1") || written == QLatin1String("2"))
            collection.players = written.toInt();
        else
            collection.problems << CollectionTexts::tr("„Spieler=%1“ ist weder 1 noch 2; es gilt 1.").arg(written.left(40));
    }
    if (!index.value(kOrder))
        return std::nullopt;
    QStringList order;
    for (const QString &entry : index.list(kOrder)) {
        const QString file = entry.trimmed();
        // "Reihenfolge=" is the order of an empty collection.
        if (file.isEmpty())
            continue;
        if (!isPlainFileName(file)) {
            collection.problems
                << CollectionTexts::tr("„%1“ in der Reihenfolge ist kein Dateiname in diesem Ordner.").arg(file.left(40));
            continue;
        }
        if (!order.contains(file))
            order << file;
    }
    return order;
}

// The titles the index gives the collection's levels; a title left empty is none.
QHash<QString, QString> titlesOf(const QStringList &levels, const toolkit::IniText &index)
{
    QHash<QString, QString> titles;
    for (const QString &file : levels)
        if (const QString title = textOf(index, kTitles + QLatin1Char('/') + file); !title.isEmpty())
            titles.insert(file, title);
    return titles;
}

// Keeps of `names` the files that are there and inside the folder; the rest
// is named, in one sentence for each kind.
QStringList presentLevels(LevelCollection &collection, const QStringList &names)
{
    const QDir dir(collection.folder);
    QStringList present;
    QStringList missing;
    QStringList outside;
    for (const QString &name : names) {
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path))
            missing << name;
        else if (!collections::staysInside(collection.folder, path))
            outside << name;
        else
            present << name;
    }
    if (!outside.isEmpty())
        collection.problems << CollectionTexts::tr("Diese Level verweisen auf Dateien außerhalb des Ordners "
                                                   "der Sammlung und werden übergangen: %1.")
                                   .arg(someNames(outside));
    if (!missing.isEmpty())
        collection.problems << CollectionTexts::tr("Die Reihenfolge nennt Dateien, die es im Ordner nicht "
                                                   "gibt; sie werden übergangen: %1.")
                                   .arg(someNames(missing));
    return present;
}

// The collection's index as it stands in its folder.
struct IndexRead {
    std::optional<toolkit::IniText> text; // a clean index
    bool missing = false;                 // there is none
    bool keep = false;                    // a folder or a link out of the collection: not to be moved
    QString why;                          // why an index that is there cannot be used, in German
};

IndexRead readIndex(const QString &folder)
{
    const QString path = QDir(folder).filePath(collections::kIndexFile);
    IndexRead index;
    if (QFileInfo(path).isSymLink() && !collections::staysInside(folder, path)) {
        index.keep = true;
        index.why = CollectionTexts::tr("Sie verweist auf eine Datei außerhalb des Ordners der Sammlung.");
        return index;
    }
    const toolkit::FileRead read = toolkit::readRegularFile(path, kMaxIndexSize);
    switch (read.status) {
    case toolkit::FileRead::Status::Read:
        index.text = toolkit::IniText::parse(read.bytes, &index.why);
        break;
    case toolkit::FileRead::Status::Missing:
        index.missing = true;
        break;
    case toolkit::FileRead::Status::Folder:
        index.keep = true;
        index.why = CollectionTexts::tr("Unter diesem Namen steht ein Ordner.");
        break;
    case toolkit::FileRead::Status::NotRegular:
        index.why = CollectionTexts::tr("Sie ist keine gewöhnliche Datei.");
        break;
    case toolkit::FileRead::Status::TooLarge:
        index.why = CollectionTexts::tr("Sie ist größer als 64 KB; so groß ist keine Sammlungsdatei.");
        break;
    case toolkit::FileRead::Status::Unreadable:
        index.why = CollectionTexts::tr("Sie lässt sich nicht lesen.");
        break;
    }
    return index;
}

} // namespace

QString LevelCollection::levelPath(int number) const
{
    // With three levels the numbers 1 to 3 are valid; 0 and 4 give an empty path.
    if (number < 1 || number > levels.size())
        return {};
    return QDir(folder).filePath(levels.at(number - 1));
}

QString LevelCollection::levelTitle(int number) const
{
    if (number < 1 || number > levels.size())
        return {};
    const QString &file = levels.at(number - 1);
    return titles.value(file, levelsequence::levelNameCaption(file));
}

namespace collections {

bool staysInside(const QString &folder, const QString &path)
{
    const QString home = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    return !home.isEmpty() && !real.isEmpty() && real.startsWith(home + QLatin1Char('/'));
}

QString freeName(const QString &dir, const QString &base, const QString &suffix)
{
    const QDir folder(dir);
    QString name = base + suffix;
    for (int n = 2; QFileInfo::exists(folder.filePath(name)) || QFileInfo(folder.filePath(name)).isSymLink(); ++n)
        name = QStringLiteral("%1-%2%3").arg(base).arg(n).arg(suffix);
    return name;
}

QString placeId(const QString &folder)
{
    const QByteArray place = QFileInfo(folder).canonicalFilePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(place, QCryptographicHash::Sha256).toHex().left(16));
}

QString playerFolder()
{
    return toolkit::dataFolder() + QStringLiteral("/Sammlungen");
}

std::optional<LevelCollection> read(const QString &folder, QString *error)
{
    const QFileInfo info(folder);
    const QDir dir(info.absoluteFilePath());
    if (!info.isDir() || !info.isReadable()) {
        if (error)
            *error = CollectionTexts::tr("Der Ordner „%1“ kann nicht gelesen werden.").arg(shown(folder));
        return std::nullopt;
    }
    LevelCollection collection;
    collection.folder = dir.absolutePath();
    collection.name = info.fileName();

    const IndexRead index = readIndex(collection.folder);
    std::optional<QStringList> order;
    if (index.text)
        order = takeIndex(collection, *index.text);
    else if (!index.missing)
        collection.problems << CollectionTexts::tr("„%1“ ist unbrauchbar: %2 Die Level gelten nach "
                                                   "Dateinamen.")
                                   .arg(kIndexFile, index.why);
    collection.levels = presentLevels(collection, order ? *order : levelFiles(dir));
    if (index.text)
        collection.titles = titlesOf(collection.levels, *index.text);
    if (const QStringList unnamed = undecodableNames(collection.folder, false); !unnamed.isEmpty())
        collection.problems << CollectionTexts::tr("Die Namen dieser Level-Dateien sind kein UTF-8; sie "
                                                   "lassen sich nicht öffnen und werden übergangen, bis sie "
                                                   "umbenannt sind: %1.")
                                   .arg(someNames(unnamed));
    if (collection.levels.isEmpty() && index.missing) {
        if (error)
            *error = CollectionTexts::tr("Im Ordner „%1“ steht keine Levelsammlung: kein Level und keine „%2“.")
                         .arg(shown(folder), kIndexFile);
        return std::nullopt;
    }
    return collection;
}

std::vector<LevelCollection> readAll(const QString &parent, QStringList *problems)
{
    std::vector<LevelCollection> found;
    const QFileInfoList folders = QDir(parent).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &folder : folders)
        if (std::optional<LevelCollection> collection = read(folder.absoluteFilePath()))
            found.push_back(std::move(*collection));
    // A collator of our own: the shared one that QString keeps per thread
    // is never freed.
    const QCollator collator;
    std::stable_sort(found.begin(), found.end(), [&collator](const LevelCollection &a, const LevelCollection &b) {
        return collator.compare(a.name, b.name) < 0;
    });
    const QStringList unnamed = undecodableNames(parent, true);
    if (problems && !unnamed.isEmpty())
        *problems << CollectionTexts::tr("In „%1“ stehen Ordner, deren Namen kein UTF-8 sind; sie lassen "
                                         "sich nicht öffnen und fehlen in der Liste, bis sie umbenannt "
                                         "sind: %2.")
                         .arg(shown(parent), someNames(unnamed));
    return found;
}

std::optional<QString> write(const LevelCollection &collection, QString *note)
{
    const QString path = QDir(collection.folder).filePath(kIndexFile);
    const auto failed = [&path](const QString &reason) {
        return CollectionTexts::tr("„%1“ konnte nicht gespeichert werden. %2").arg(shown(path), reason).simplified();
    };
    // What the designer wrote by hand beside the keys stays; an index that
    // cannot be read cleanly is moved out of the way, never written over.
    IndexRead old = readIndex(collection.folder);
    std::optional<QString> aside;
    if (!old.text && !old.missing) {
        if (!old.keep)
            aside = toolkit::setDamagedFileAside(path);
        if (!aside)
            return failed(old.why + QLatin1Char(' ') + CollectionTexts::tr("Sie wird nicht überschrieben."));
    }
    toolkit::IniText text = old.text.value_or(toolkit::IniText());
    text.setValue(kName, collection.name);
    text.setValue(kDescription, collection.description);
    text.setValue(kPlayers, QString::number(collection.players));
    // An empty list would be written as Qt's "@Invalid()".
    if (collection.levels.isEmpty())
        text.setValue(kOrder, QString());
    else
        text.setList(kOrder, collection.levels);
    QString reason;
    if (!toolkit::saveFile(path, text.toBytes(), &reason)) {
        if (aside)
            std::rename(QFile::encodeName(*aside).constData(), QFile::encodeName(path).constData());
        return failed(reason + QLatin1Char(' ') + toolkit::oldFileKeptNote(reason));
    }
    if (aside && note)
        *note = CollectionTexts::tr("„%1“ war unbrauchbar und ist als „%2“ beiseitegelegt. %3 Eine neue ist "
                                    "geschrieben; Name, Beschreibung und Kommentare stehen noch in der alten.")
                    .arg(shown(path), shown(*aside), old.why);
    return std::nullopt;
}

} // namespace collections
