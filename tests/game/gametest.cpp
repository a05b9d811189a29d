/*
 * Points the game's files at a temporary folder, builds a game window with its menu timers
 * stopped, and starts levels in it. A level's rows go into Memo1, Move1 takes them up, and tests
 * then drive the play by calling the Timer1 handler themselves. The temporary files are the first
 * member of GameTest, so the paths are redirected before the window exists and stay so until it is
 * gone.
 */
#include "gametest.h"

#include "Ereignis.h"
#include "Move.h"
#include "anim.h"
#include "gamesettings.h"
#include "highscorefile.h"
#include "memo.h"
#include "statefile.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

TemporaryGameFiles::TemporaryGameFiles()
{
    // Redirected before saveHelpShown(), so that its mark lands in the temporary settings.
    useSettingsFile(settingsPath());
    HighScoreFile::useStandardPath(highScorePath());
    toolkit::StateFile::useStandardPath(statePath());
    saveHelpShown();
}

// The paths and the sound switch outlive a single test, so both are put back here. This body runs
// before m_dir is destroyed, while the folder still exists.
TemporaryGameFiles::~TemporaryGameFiles()
{
    useSettingsFile(QString());
    HighScoreFile::useStandardPath(QString());
    toolkit::StateFile::useStandardPath(QString());
    toolkit::setSoundOn(true);
}

QStringList menuCaptionsThatDoNotFit(const TForm1 &form)
{
    QStringList found;
    const QString family = QFontInfo(form.font()).family();
    if (family != QStringLiteral("Liberation Sans"))
        found << QStringLiteral("the menu is in %1").arg(family);
    // With the neighbour at x = 100, a reach of 96 passes and 97 is reported.
    const int reach = form.Panel1->RadioButton1->x() + form.Panel1->RadioButton1->sizeHint().width();
    if (reach > form.Panel1->RadioButton2->x() - 4)
        found << QStringLiteral("\"Ein Spieler\" reaches x = %1").arg(reach);
    // Space the buttons' frames and a little air need on each side.
    constexpr int kMargin = 6;
    for (const QPushButton *b : {form.Panel1->Button1, form.Panel1->Button5, form.Panel1->Button4, form.Panel1->Button8, form.Button9,
                                 form.Panel1->settingsButton, form.Panel1->highScoresButton}) {
        const int needed = QFontMetrics(b->font()).horizontalAdvance(b->text()) + 2 * kMargin;
        // A condensed font could pass the width test, so a stretched one is reported even when its
        // text fits.
        const int stretch = b->font().stretch();
        if (needed > b->width() || (stretch != QFont::AnyStretch && stretch != QFont::Unstretched))
            found << QStringLiteral("\"%1\" needs %2 of %3 pixels at stretch %4")
                         .arg(b->text())
                         .arg(needed)
                         .arg(b->width())
                         .arg(stretch);
    }
    return found;
}

GameTest::GameTest()
{
    makeForm({});
}

void GameTest::makeForm(const QStringList &arguments)
{
    // Without this the old window would still be alive while the new one is constructed.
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

void GameTest::playRows(const std::vector<QByteArray> &rows)
{
    form->Memo1->setLines(toolkit::Lines(rows));
    form->anim1->start = false;
    form->Move1->los();
    form->Timer1->start();
}

void GameTest::playFile(const QString &name)
{
    // A failed load leaves only this function: no level starts, but the calling test runs on.
    ASSERT_TRUE(form->Memo1->loadFromFile(fixture(name)));
    form->anim1->start = false;
    form->Move1->los();
    form->Timer1->start();
}

void GameTest::tick(int count)
{
    // Calls the handler whether or not Timer1 is still active.
    for (int i = 0; i < count; ++i)
        form->Timer1Timer();
}

void GameTest::putFigure(int n, int x, int y)
{
    f(n).setX(x);
    f(n).setY(y);
}
