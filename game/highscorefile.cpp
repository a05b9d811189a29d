/*
 * Finds, reads and writes the high-score table, kept as JSON. load turns the file into scores and
 * passes one it cannot use to setAside, which either gets it out of the way or bars saving through
 * m_writable. save only checks that flag and does not inspect the old file itself, so load has to
 * run first for a damaged table to be noticed. The path set by useStandardPath is shared by the
 * whole process.
 */
#include "highscorefile.h"

#include "damagedfile.h"
#include "readfile.h"
#include "savefile.h"
#include "statefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The context of this file's texts in the translations.
struct HighScoreFileTexts {
    Q_DECLARE_TR_FUNCTIONS(HighScoreFileTexts)
};

} // namespace

HighScoreFile::HighScoreFile(QString path)
    : m_path(std::move(path))
{
}

namespace {

QString &pathInPlace()
{
    static QString path;
    return path;
}

} // namespace

void HighScoreFile::useStandardPath(const QString &path)
{
    pathInPlace() = path;
}

QString HighScoreFile::standardPath()
{
    // A path put in place returns before the move, so the former table is left alone.
    if (!pathInPlace().isEmpty())
        return pathInPlace();
    const QString path = toolkit::dataFolder() + QStringLiteral("/bestenliste.json");
    static bool moved = false;
    if (!moved) {
        // Set before the attempt: a move that fails is not tried again until the program restarts.
        moved = true;
        moveFormerTable(formerStandardPath(), path);
    }
    return path;
}

QString HighScoreFile::formerStandardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Valdorien/bestenliste.json");
}

void HighScoreFile::moveFormerTable(const QString &former, const QString &path)
{
    const QFileInfo target(path);
    // exists() follows links and is false for one whose target is gone; isSymLink() keeps such a
    // link from counting as a free place.
    if (target.exists() || target.isSymLink() || !QFileInfo(former).isFile())
        return;
    // QFile::rename creates no folders, so the target's is made first.
    if (QDir().mkpath(target.absolutePath()))
        QFile::rename(former, path);
}

HighScoreFile::Loaded HighScoreFile::load()
{
    const toolkit::FileRead read = toolkit::readRegularFile(m_path, kMaxFileSize);
    switch (read.status) {
    case toolkit::FileRead::Status::Read:
        break;
    case toolkit::FileRead::Status::Missing:
        // No file yet is the normal start: an empty list without a message, and m_writable stays
        // as it is.
        return {};
    case toolkit::FileRead::Status::Folder:
    case toolkit::FileRead::Status::NotRegular:
        return setAside(HighScoreFileTexts::tr("Sie ist keine Datei."));
    case toolkit::FileRead::Status::TooLarge:
        return setAside(HighScoreFileTexts::tr("Sie ist viel zu groß."));
    case toolkit::FileRead::Status::Unreadable:
        return setAside(HighScoreFileTexts::tr("Sie ließ sich nicht lesen."));
    }
    QString reason;
    const std::optional<HighScores> scores = HighScores::fromJson(read.bytes, &reason);
    if (!scores)
        return setAside(reason);
    return {*scores, {}};
}

HighScoreFile::Loaded HighScoreFile::setAside(const QString &reason)
{
    const QString head = HighScoreFileTexts::tr("Die Bestenliste „%1“ ist beschädigt. %2")
                             .arg(QDir::toNativeSeparators(m_path), reason);
    if (const std::optional<QString> aside = toolkit::setDamagedFileAside(m_path))
        return {{},
            head
                + HighScoreFileTexts::tr("\nSie wurde als „%1“ beiseitegelegt; eine neue Bestenliste ist begonnen.")
                      .arg(QDir::toNativeSeparators(*aside))};
    // Nothing sets this back, so a later load that succeeds does not allow saving again.
    m_writable = false;
    // Told once: the table is read again before every entry.
    if (m_toldUnwritable)
        return {};
    m_toldUnwritable = true;
    return {{},
        head
            + HighScoreFileTexts::tr("\nSie ließ sich nicht beiseitelegen; die neue Bestenliste wird in dieser "
                                     "Sitzung nicht gespeichert, damit die alte erhalten bleibt.")};
}

std::optional<QString> HighScoreFile::save(const HighScores &scores)
{
    const QString failed = HighScoreFileTexts::tr("Die Bestenliste konnte nicht in „%1“ gespeichert werden")
                               .arg(QDir::toNativeSeparators(m_path));
    if (!m_writable)
        return failed + HighScoreFileTexts::tr(": die beschädigte alte Liste liegt noch dort.");
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return failed + HighScoreFileTexts::tr(": der Ordner lässt sich nicht anlegen.");
    QString reason;
    // If the reason or the note is empty, simplified() removes the surplus spaces that join
    // leaves.
    if (!toolkit::saveFile(m_path, scores.toJson(), &reason))
        return QStringList{failed + QLatin1Char('.'), reason, toolkit::oldFileKeptNote(reason)}
            .join(QLatin1Char(' '))
            .simplified();
    return std::nullopt;
}
