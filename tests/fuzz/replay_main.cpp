// Replays every file of the given corpus folders through one fuzz target,
// the way the fuzzer would call it, so that each build runs the corpora as a
// test. An input that aborts ends the run at once; one that takes more
// processor time than the limit is named and makes the run fail; one that
// hangs is named by a wall-clock watchdog that ends the process.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

// Ends the process when one input runs far past its limit, naming the input:
// without it a hang would only end in the test's timeout, nameless.
class Watchdog
{
public:
    explicit Watchdog(std::chrono::milliseconds hang)
        : m_hang(hang)
        , m_thread([this] { watch(); })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    void begin(const std::string &name)
    {
        const std::lock_guard lock(m_mutex);
        m_name = name;
        m_deadline = std::chrono::steady_clock::now() + m_hang;
        m_running = true;
        m_wake.notify_all();
    }
    void end()
    {
        const std::lock_guard lock(m_mutex);
        m_running = false;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            if (!m_running) {
                m_wake.wait(lock);
                continue;
            }
            if (m_wake.wait_until(lock, m_deadline) == std::cv_status::timeout && m_running
                && std::chrono::steady_clock::now() >= m_deadline) {
                std::fprintf(stderr, "HANG: %s ran for more than %lld s\n", m_name.c_str(),
                             static_cast<long long>(m_hang.count() / 1000));
                std::fflush(nullptr);
                std::_Exit(1);
            }
        }
    }

    std::chrono::milliseconds m_hang;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_name;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_running = false;
    bool m_stop = false;
    std::thread m_thread;
};

QStringList inputsOf(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isDir())
        return {path};
    QStringList files;
    // Hidden files (.gitkeep) hold no input.
    const QDir folder(path);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        files << folder.filePath(name);
    return files;
}

// Processor time of the whole process: unlike the wall clock it does not
// grow when other builds and tests share the machine.
long long cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

long long limitFromEnvironment(const char *name, long long fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::atoll(value) : fallback;
}

} // namespace

int main(int argc, char **argv)
{
    // The time limit of one input, and how long past it the watchdog waits.
    // Sanitizer builds run many times slower, so they pass a wider limit.
    const long long limitMs = limitFromEnvironment("ZOPPEL_FUZZ_LIMIT_MS", 1000);
    Watchdog watchdog(std::chrono::milliseconds(10 * limitMs));
    LLVMFuzzerInitialize(&argc, &argv);

    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        if (!QFileInfo::exists(QString::fromLocal8Bit(argv[i]))) {
            std::fprintf(stderr, "no corpus at %s\n", argv[i]);
            return 2;
        }
        inputs << inputsOf(QString::fromLocal8Bit(argv[i]));
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER_OR_FILE...\n", argv[0]);
        return 2;
    }

    // The first call sets up fonts and caches once; it is no input's cost.
    LLVMFuzzerTestOneInput(nullptr, 0);

    int slow = 0;
    for (const QString &path : std::as_const(inputs)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QByteArray bytes = file.readAll();
        watchdog.begin(path.toStdString());
        const long long started = cpuMilliseconds();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
        const long long elapsed = cpuMilliseconds() - started;
        watchdog.end();
        std::printf("%6lld ms  %s\n", elapsed, qPrintable(path));
        if (elapsed > limitMs) {
            std::fprintf(stderr, "SLOW: %s took %lld ms of processor time, over the limit of %lld ms\n",
                         qPrintable(path), elapsed, limitMs);
            ++slow;
        }
    }
    std::printf("%lld inputs replayed, %d over the time limit\n", static_cast<long long>(inputs.size()), slow);
    return slow == 0 ? 0 : 1;
}
