#include "highscorefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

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
    if (!pathInPlace().isEmpty())
        return pathInPlace();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/bestenliste.json");
}

HighScoreFile::Loaded HighScoreFile::load()
{
    const QFileInfo info(m_path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return setAside(QStringLiteral("Sie ist keine Datei."));
    if (info.size() > kMaxFileSize)
        return setAside(QStringLiteral("Sie ist viel zu groß."));
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return setAside(QStringLiteral("Sie ließ sich nicht lesen (%1).").arg(file.errorString()));
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    file.close();
    QString reason;
    const std::optional<HighScores> scores = HighScores::fromJson(bytes, &reason);
    if (!scores)
        return setAside(reason);
    return {*scores, {}};
}

HighScoreFile::Loaded HighScoreFile::setAside(const QString &reason)
{
    const QString head = QStringLiteral("Die Bestenliste „%1“ ist beschädigt. %2").arg(QDir::toNativeSeparators(m_path), reason);
    // A name that is free, so that an older damaged list is not replaced either.
    QString aside = m_path + QStringLiteral(".beschaedigt");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".beschaedigt-%1").arg(n);
    if (QFile::rename(m_path, aside))
        return {{}, head + QStringLiteral("\nSie wurde als „%1“ beiseitegelegt; eine neue Bestenliste ist begonnen.")
                                 .arg(QDir::toNativeSeparators(aside))};
    m_writable = false;
    return {{}, head + QStringLiteral("\nSie ließ sich nicht beiseitelegen; die neue Bestenliste wird in dieser "
                                      "Sitzung nicht gespeichert, damit die alte erhalten bleibt.")};
}

std::optional<QString> HighScoreFile::save(const HighScores &scores)
{
    const QString failed = QStringLiteral("Die Bestenliste konnte nicht in „%1“ gespeichert werden")
                               .arg(QDir::toNativeSeparators(m_path));
    if (!m_writable)
        return failed + QStringLiteral(": die beschädigte alte Liste liegt noch dort.");
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return failed + QStringLiteral(": der Ordner lässt sich nicht anlegen.");
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return failed + QStringLiteral(" (%1).").arg(file.errorString());
    file.write(scores.toJson());
    if (!file.commit())
        return failed + QStringLiteral(" (%1).").arg(file.errorString());
    return std::nullopt;
}
