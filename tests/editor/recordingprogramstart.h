#pragma once

#include "programstart.h"

#include <QFile>
#include <QStringList>

#include <vector>

// Stands in for starting a program: records each start with the bytes of the
// file named by its last argument as they were at that moment, and ends the
// program when the test says so. A program started on its own never ends
// here: its folder of leftovers stays for the test to look at.
class RecordingProgramStart : public toolkit::ProgramStart
{
public:
    struct Started {
        QString program;
        QStringList arguments;
        QByteArray lastFile; // the last argument's file, read at the start
        Ended ended;
        QString leftovers; // for a program started on its own
    };

    RecordingProgramStart() { toolkit::setProgramStart(this); }
    ~RecordingProgramStart() override { toolkit::setProgramStart(nullptr); }

    void start(const QString &program, const QStringList &arguments, Ended ended) override
    {
        started.push_back({program, arguments, lastFile(arguments), std::move(ended), {}});
    }

    bool startOnItsOwn(const QString &program, const QStringList &arguments, const QString &leftovers) override
    {
        started.push_back({program, arguments, lastFile(arguments), nullptr, leftovers});
        return startsOnItsOwn;
    }

    static QByteArray lastFile(const QStringList &arguments)
    {
        QFile file(arguments.value(arguments.size() - 1));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }

    void end(size_t i, bool ran)
    {
        Ended call = std::move(started.at(i).ended);
        started.at(i).ended = nullptr;
        if (call)
            call(ran);
    }

    std::vector<Started> started;
    bool startsOnItsOwn = true; // what startOnItsOwn() answers
};
