#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The switches both programs understand on top of their own: --help, --version
// and --scale N. Everything else is passed on, in its order, for the program's
// own handling, so "/ns" stays the first argument when --scale came before it.
struct StartOptions {
    enum class Request { Run, Help, Version, Invalid };

    Request request = Request::Run;
    // The factor asked for with --scale, 1 to kMaxScale in quarter steps; 0 when none was.
    qreal scale = 0;
    QStringList arguments;
    // Why the command line is refused, in German; only for Request::Invalid.
    QString problem;
};

// Reads `arguments` (without the program's own name). `takesValue` is a switch
// of the program whose following argument is its value and is passed on as it
// is, even when it looks like one of our switches (a level file "--help").
StartOptions parseStartOptions(const QStringList &arguments, const QString &takesValue = {});

// `arguments` without the options Qt's application object reads and takes
// away by itself (-platform xcb, -style=fusion, --reverse ...): what is left
// is the program's own.
QStringList withoutQtOptions(const QStringList &arguments);

// Why a command line with `argument`, which neither the program nor Qt
// understands, is refused, in German.
QString unknownArgumentProblem(const QString &argument);

// The lines of a program's --help text for the switches above, in German.
QString sharedOptionsHelp();

// The command line as the program got it, before any application object exists.
QStringList commandLineArguments(int argc, char **argv);

// Answers --help, --version or a refused command line on the terminal, for
// the program `name` with its German `help` text and `version`; returns the
// exit status: 0, or 2 for a refused command line.
int answerWithoutWindow(const StartOptions &options, const QString &name, const QString &version,
                        const QString &help);

} // namespace toolkit
