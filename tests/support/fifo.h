#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

// A named pipe that no one writes to: opening it for reading the ordinary
// way waits for ever.
class Fifo
{
public:
    explicit Fifo(const QString &path)
        : m_path(path)
    {
        m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }
    bool made() const { return m_made; }
    const QString &path() const { return m_path; }

    // Runs `read` and tells whether it came back within a few seconds. If
    // not, the pipe is opened for writing and closed again, which lets the
    // waiting reader go, so a test that finds the fault fails instead of
    // hanging.
    template <typename Read>
    bool returns(Read read) const
    {
        auto done = std::async(std::launch::async, read);
        if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready)
            return true;
        const int writer = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0)
            ::close(writer);
        done.wait();
        return false;
    }

private:
    QString m_path;
    bool m_made = false;
};
