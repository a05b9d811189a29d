// Fuzz target "game": the game's real main window, offscreen, plays the bytes
// as an own level ("Eigenen Level laden") and as the level of the command
// line's test switch, with the keys of both players, the pause and the abort.
#include "fuzzsupport.h"

#include "Unit1.h"
#include "anim.h"
#include "levelgeometry.h"
#include "manualclock.h"
#include "memo.h"
#include "scripteddialogs.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace {

constexpr int kTicks = 150;

// Both players' keys, the pause key and a key that steers nobody.
constexpr std::array<Qt::Key, 12> kKeys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                        Qt::Key_Delete, Qt::Key_W, Qt::Key_A, Qt::Key_S,
                                        Qt::Key_D, Qt::Key_Q, Qt::Key_P, Qt::Key_X};

// A game window as the program shows it, with its menu timers still: they
// blink buttons and would only add ticks at moments the input cannot choose.
std::unique_ptr<TForm1> makeGame(const QStringList &arguments)
{
    auto form = std::make_unique<TForm1>(arguments);
    form->Timer2->stop();
    form->Timer4->stop();
    form->Programmverzeichnis = fuzz::workFile(QString());
    form->show();
    return form;
}

bool isNumber(const QLabel *label)
{
    bool ok = false;
    label->text().toInt(&ok);
    return ok;
}

// Plays the running level: keys, now and then a pause or the abort question,
// and the 100 ms tick whenever the game has it running.
void play(TForm1 &form, fuzz::Choices &choices, const bool &quit)
{
    for (int tick = 0; tick < kTicks && !quit; ++tick) {
        for (int i = choices.below(3); i > 0; --i)
            QTest::keyClick(&form, kKeys[size_t(choices.below(int(kKeys.size())))]);
        if (choices.chance(2)) {
            fuzz::dialogs().confirmAnswers.push_back(choices.chance(50));
            form.Button9Click();
        }
        fuzz::clock().advance(100);
        if (form.Timer1->isActive())
            form.Timer1Timer();
        FUZZ_CHECK(isNumber(form.Label2) && isNumber(form.Label3), QStringLiteral("a score is no number"));
    }
}

// What a refused level must leave behind: a German message and no running tick.
void checkStarted(const TForm1 &form, const toolkit::Lines &level)
{
    if (form.Timer1->isActive()) {
        FUZZ_CHECK(form.Memo1->lines() == level, QStringLiteral("the game plays another text than the file's"));
        return;
    }
    FUZZ_CHECK(!fuzz::dialogs().messages.isEmpty(), QStringLiteral("a level was refused without a message"));
}

void playAsOwnLevel(const QString &path, const toolkit::Lines &level, fuzz::Choices &choices)
{
    const auto form = makeGame({});
    bool quit = false;
    QObject::connect(form.get(), &TForm1::quitRequested, [&quit] { quit = true; });
    form->Image6Click();
    fuzz::dialogs().openAnswers.push_back(path);
    form->Button4Click();
    checkStarted(*form, level);
    play(*form, choices, quit);
}

void playWithTestSwitch(const QString &path, const toolkit::Lines &level, fuzz::Choices &choices)
{
    const auto form = makeGame({level::kTestSwitch, path});
    bool quit = false;
    QObject::connect(form.get(), &TForm1::quitRequested, [&quit] { quit = true; });
    form->Timer2Timer();
    checkStarted(*form, level);
    play(*form, choices, quit);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto done = qScopeGuard(fuzz::endInput);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const toolkit::Lines level = toolkit::Lines::fromFileBytes(bytes);
    fuzz::Choices choices(bytes);
    const QString path = fuzz::writeInput(QStringLiteral("eigen.lei"), bytes);

    fuzz::dialogs().messages.clear();
    playAsOwnLevel(path, level, choices);
    fuzz::dialogs().messages.clear();
    playWithTestSwitch(path, level, choices);
    return 0;
}
