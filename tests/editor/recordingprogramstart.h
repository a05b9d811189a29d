#pragma once

#include "programstart.h"

#include <QFile>
#include <QStringList>

#include <vector>

// Stands in for starting a program: records each start with the bytes of the
// file named by its last argument as they were at that moment, and ends the
// program when the test says so.
class RecordingProgramStart : public toolkit::ProgramStart
{
public:
    struct Started {
        QString program;
        QStringList arguments;
        QByteArray lastFile; // the last argument's file, read at the start
        Ended ended;
    };

    RecordingProgramStart() { toolkit::setProgramStart(this); }
    ~RecordingProgramStart() override { toolkit::setProgramStart(nullptr); }

    void start(const QString &program, const QStringList &arguments, Ended ended) override
    {
        QFile file(arguments.value(arguments.size() - 1));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        started.push_back({program, arguments, bytes, std::move(ended)});
    }

    void end(size_t i, bool ran)
    {
        Ended call = std::move(started.at(i).ended);
        started.at(i).ended = nullptr;
        if (call)
            call(ran);
    }

    std::vector<Started> started;
};
