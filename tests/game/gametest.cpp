#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "gamesettings.h"
#include "highscorefile.h"
#include "memo.h"

#include <QSettings>
#include <QTimer>

TemporaryGameFiles::TemporaryGameFiles()
{
    useSettingsFile(settingsPath());
    HighScoreFile::useStandardPath(highScorePath());
    QSettings store(settingsPath(), QSettings::IniFormat);
    saveHelpShown(store);
}

TemporaryGameFiles::~TemporaryGameFiles()
{
    useSettingsFile(QString());
    HighScoreFile::useStandardPath(QString());
    toolkit::setSoundOn(true);
}

GameTest::GameTest()
{
    makeForm({});
}

void GameTest::makeForm(const QStringList &arguments)
{
    form.reset();
    form = std::make_unique<TForm1>(arguments);
    form->Timer2->stop();
    form->Timer4->stop();
    form->Programmverzeichnis = fixture(QString());
    // Past the engine's quiet period after its creation.
    clock.advance(1000);
}

QString GameTest::fixture(const QString &name)
{
    return QStringLiteral(TEST_DATA_DIR "/game/") + name;
}

void GameTest::spiele(const std::vector<QByteArray> &rows)
{
    form->Memo1->setLines(toolkit::Lines(rows));
    form->anim1->start = false;
    form->Move1->los();
    form->Timer1->start();
}

void GameTest::spieleDatei(const QString &name)
{
    ASSERT_TRUE(form->Memo1->loadFromFile(fixture(name)));
    form->anim1->start = false;
    form->Move1->los();
    form->Timer1->start();
}

void GameTest::tick(int count)
{
    for (int i = 0; i < count; ++i)
        form->Timer1Timer();
}

void GameTest::setze(int n, int x, int y)
{
    f(n).setX(x);
    f(n).setY(y);
}
