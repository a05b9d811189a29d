#include "inifile.h"
#include "messagetext.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using toolkit::IniText;

IniText parsed(const QByteArray &bytes)
{
    QString why;
    const std::optional<IniText> text = IniText::parse(bytes, &why);
    EXPECT_TRUE(text) << why.toStdString();
    return text.value_or(IniText());
}

// Values that need quotes or escapes in the file: what QSettings writes we
// read, and what we write QSettings reads, so the existing files and a
// player's tools keep working.
class QSettingsForm : public ::testing::TestWithParam<QString>
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("a.conf")); }
    QByteArray fileText() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_P(QSettingsForm, ReadsWhatQSettingsWritesAndTheOtherWayRound)
{
    {
        QSettings store(path(), QSettings::IniFormat);
        store.setValue(QStringLiteral("Spiel/Tasten/Spieler1/Hoch"), GetParam());
    }
    EXPECT_EQ(parsed(fileText()).value(QStringLiteral("Spiel/Tasten/Spieler1/Hoch")), GetParam())
        << fileText().toStdString();

    IniText ours;
    ours.setValue(QStringLiteral("Spiel/Tasten/Spieler1/Hoch"), GetParam());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ours.toBytes());
    file.close();
    const QSettings store(path(), QSettings::IniFormat);
    EXPECT_EQ(store.value(QStringLiteral("Spiel/Tasten/Spieler1/Hoch")).toString(), GetParam())
        << ours.toBytes().toStdString();
}

INSTANTIATE_TEST_SUITE_P(IniText, QSettingsForm,
                         ::testing::Values(QStringLiteral("Up"), QStringLiteral(","), QStringLiteral(";"),
                                           QStringLiteral("="), QStringLiteral("\\"), QStringLiteral("\""),
                                           QStringLiteral(" Leer "), QStringLiteral("Jörg „der Schnelle“"),
                                           QStringLiteral("@Variant"), QStringLiteral("Zeile\nund\tTab"),
                                           QString(), QStringLiteral("Maus \U0001F42D")),
                         [](const auto &info) { return "Value" + std::to_string(info.index); });

TEST(IniText, ListsAsQSettingsWritesThem)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.conf"));
    // QSettings doubles a leading "@" in a list's strings too.
    const QStringList files = {QStringLiteral("/a/b.lei"), QStringLiteral("@eins.lei"), QStringLiteral("/c, d/e.lei"),
                               QStringLiteral("/f.lei")};
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue(QStringLiteral("UKO/recentFiles"), files);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    IniText text = parsed(file.readAll());
    EXPECT_EQ(text.list(QStringLiteral("UKO/recentFiles")), files);
    text.setList(QStringLiteral("UKO/recentFiles"), files.mid(1));
    EXPECT_EQ(text.list(QStringLiteral("UKO/recentFiles")), files.mid(1));
    text.setList(QStringLiteral("UKO/recentFiles"), {});
    EXPECT_EQ(text.list(QStringLiteral("UKO/recentFiles")), QStringList());
}

// A value set anew changes its own line only: comments, blank lines, CR LF
// line ends, other groups and bytes that are not UTF-8 stay as they were.
TEST(IniText, ChangesOnlyTheLineOfTheValueSet)
{
    const QByteArray before = "; von Hand\r\n[Spiel]\r\n# nachts leise\r\nTon = true ; sonst laut\r\n"
                              "Gruss=Gr\xfc\xdf""e\r\n\r\n[Anderes]\r\nx=1";
    IniText text = parsed(before);
    EXPECT_EQ(text.value(QStringLiteral("Spiel/Ton")), QStringLiteral("true"));
    EXPECT_EQ(text.toBytes(), before);

    text.setValue(QStringLiteral("Spiel/Ton"), QStringLiteral("true")); // reads the same already
    EXPECT_EQ(text.toBytes(), before);
    text.setValue(QStringLiteral("Spiel/Ton"), QStringLiteral("false"));
    text.setValue(QStringLiteral("Spiel/Tasten/Spieler1/Hoch"), QStringLiteral("I"));
    text.setValue(QStringLiteral("Neu/y"), QStringLiteral("2"));
    EXPECT_EQ(text.toBytes(), QByteArray("; von Hand\r\n[Spiel]\r\n# nachts leise\r\nTon =false\r\n"
                                         "Gruss=Gr\xfc\xdf""e\r\nTasten\\Spieler1\\Hoch=I\r\n\r\n[Anderes]\r\nx=1\r\n"
                                         "\r\n[Neu]\r\ny=2\r\n"));
}

// What is no settings text is refused with a reason, never half read.
TEST(IniText, RefusesWhatIsNoSettingsText)
{
    const QByteArray refused[] = {
        QByteArray("[Spiel]\nTon=true\n\0\x01\x02", 20),
        "[Spiel]\nTon=tr\x1bue\n",
        "[Spiel\nTon=true\n",
        "[Spiel]\nnur ein Wort\n",
        "[Spiel]\n=true\n",
    };
    for (const QByteArray &bytes : refused) {
        QString why;
        EXPECT_FALSE(IniText::parse(bytes, &why)) << bytes.toStdString();
        EXPECT_TRUE(why.contains(QStringLiteral("Zeile"))) << why.toStdString();
    }
}

// A value from a file is quoted in a message with at most 40 characters.
TEST(CutForMessage, CutsLongTextAndMarksTheCut)
{
    EXPECT_EQ(toolkit::cutForMessage(QStringLiteral("kurz")), QStringLiteral("kurz"));
    EXPECT_EQ(toolkit::cutForMessage(QString(40, QLatin1Char('x'))), QString(40, QLatin1Char('x')));
    EXPECT_EQ(toolkit::cutForMessage(QString(1000000, QLatin1Char('x'))), QString(40, QLatin1Char('x')) + QStringLiteral("…"));
    // A character beyond the 16-bit range is kept whole or left out whole.
    const QString wide = QString(39, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F42D") + QStringLiteral("y");
    EXPECT_EQ(toolkit::cutForMessage(wide), QString(39, QLatin1Char('x')) + QStringLiteral("…"));
}

} // namespace
