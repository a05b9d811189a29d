#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The main of the test programs of the play library: no application object
// and no window system at all, as a run no one watches has none.
int main(int argc, char **argv)
{
    // Files the programs keep land in folders of this run, never in those of
    // the person running the tests.
    const QTemporaryDir dataDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(dataDir.path()).filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(dataDir.path()).filePath(QStringLiteral("data"))));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
