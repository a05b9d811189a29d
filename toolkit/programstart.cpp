#include "programstart.h"

#include "replaceable.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <memory>

namespace toolkit {

namespace {

class ProcessStart final : public ProgramStart
{
public:
    void start(const QString &program, const QStringList &arguments, Ended ended) override
    {
        auto *process = new QProcess(QCoreApplication::instance());
        // Both signals may come for one failure; the caller hears of it once.
        auto once = std::make_shared<Ended>(std::move(ended));
        auto finish = [process, once](bool ran) {
            if (!*once)
                return;
            Ended call = std::move(*once);
            *once = nullptr;
            process->deleteLater();
            call(ran);
        };
        // Queued, so that the caller hears of a failed start from the event
        // loop and never from inside this call.
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [finish](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart)
                                 finish(false);
                         },
                         Qt::QueuedConnection);
        QObject::connect(process, &QProcess::finished, process, [finish] { finish(true); },
                         Qt::QueuedConnection);
        // An absolute path is never looked up on the PATH.
        process->setProgram(QFileInfo(program).absoluteFilePath());
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start();
    }

    bool startOnItsOwn(const QString &program, const QStringList &arguments, const QString &leftovers) override
    {
        // A shell of its own waits for the program and then removes the
        // folder, whether this program still runs or not.
        static const QString kScript = QStringLiteral(R"(folder=$1; shift; "$@"; rm -rf -- "$folder")");
        QStringList shellArguments{QStringLiteral("-c"), kScript, QStringLiteral("sh"),
                                   QFileInfo(leftovers).absoluteFilePath(), QFileInfo(program).absoluteFilePath()};
        shellArguments += arguments;
        return QProcess::startDetached(QStringLiteral("/bin/sh"), shellArguments);
    }
};

Replaceable<ProgramStart, ProcessStart> &service()
{
    static Replaceable<ProgramStart, ProcessStart> service;
    return service;
}

} // namespace

ProgramStart &programStart()
{
    return service().current();
}

void setProgramStart(ProgramStart *replacement)
{
    service().replace(replacement);
}

} // namespace toolkit
