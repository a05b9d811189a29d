#include "fuzzsupport.h"

#include "largeblocks.h"
#include "manualclock.h"
#include "programstart.h"
#include "scripteddialogs.h"
#include "sound.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

class SilentSound : public toolkit::Sound
{
public:
    void play(const QString &, bool) override {}
    void stop() override {}
};

// A program that could not be started: nothing leaves the process.
class NoProgramStart : public toolkit::ProgramStart
{
public:
    void start(const QString &, const QStringList &, Ended ended) override
    {
        if (ended)
            ended(false);
    }
    bool startOnItsOwn(const QString &, const QStringList &, const QString &) override { return false; }
};

struct Environment {
    Environment(int *argc, char **argv)
        : app(*argc, argv)
    {
        toolkit::setSound(&sound);
        toolkit::setProgramStart(&programs);
    }

    QApplication app;
    ManualClock clock{1000};
    ScriptedDialogs dialogs;
    SilentSound sound;
    NoProgramStart programs;
};

Environment *g_environment = nullptr;

Environment &environment()
{
    if (!g_environment) {
        std::fputs("fuzz: startEnvironment was not called\n", stderr);
        std::abort();
    }
    return *g_environment;
}

} // namespace

void startEnvironment(int *argc, char ***argv)
{
    if (g_environment)
        return;
    // Windows need no display; a caller who chose a platform keeps it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings, recent files and scores the windows write land in this
    // process's own folder, never in those of the person fuzzing.
    const QString home = workFile(QStringLiteral("home"));
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = QDir(home).filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        qputenv(name, QFile::encodeName(folder));
    }
    // Kept until the process ends and never destroyed: the fuzzer ends the
    // process from its own code, and an application object torn down among
    // the static destructors finds Qt's own statics gone.
    g_environment = new Environment(argc, *argv);
    for (const auto place : {QStandardPaths::AppConfigLocation, QStandardPaths::AppDataLocation})
        FUZZ_CHECK(QStandardPaths::writableLocation(place).startsWith(home),
                   QStringLiteral("the windows would write outside the fuzz folder"));
}

ManualClock &clock()
{
    return environment().clock;
}

ScriptedDialogs &dialogs()
{
    return environment().dialogs;
}

void endInput()
{
    ScriptedDialogs &d = dialogs();
    for (QStringList *said : {&d.messages, &d.questions, &d.filters, &d.saveProposals})
        *said = QStringList();
    d.confirmAnswers = {};
    d.yesNoCancelAnswers = {};
    d.openAnswers = {};
    d.saveAnswers = {};
    d.textAnswers = {};
}

QByteArray bytesOf(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QString workFile(const QString &name)
{
    // Removed with its files when the process ends normally.
    static const QTemporaryDir folder;
    return QDir(folder.path()).filePath(name);
}

QString writeInput(const QString &name, const QByteArray &bytes)
{
    const QString path = workFile(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

Choices::Choices(const QByteArray &input)
{
    // FNV-1a: a fixed hash, the same in every build and on every run.
    uint64_t hash = 14695981039346656037ull;
    for (const char c : input) {
        hash ^= uint8_t(c);
        hash *= 1099511628211ull;
    }
    m_state = hash;
}

int Choices::below(int n)
{
    // splitmix64
    uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return int(z % uint64_t(n));
}

void fail(const char *condition, const QString &message, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n  %s\n", file, line, condition, qPrintable(message));
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz

// Called once by the fuzzer, and by the replay runner, before the first input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As the programs do: a level at the size bound rebuilds 64 MB pictures.
    toolkit::reuseLargeBlocks();
    fuzz::startEnvironment(argc, argv);
    return 0;
}
