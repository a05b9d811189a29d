/*
 * Sorts a command line into the switches the programs share and everything else, and answers on
 * the terminal when no window is wanted. commandLineArguments() turns argv into a list,
 * parseStartOptions() takes the shared switches out of it, and withoutQtOptions() can strip Qt's
 * own options from a list. The outcome travels in StartOptions::request: a help or version request
 * or an error ends the parsing at once, and answerWithoutWindow() turns it into text and an exit
 * status.
 */
#include "startoptions.h"

#include "messagetext.h"
#include "screenscale.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

#include <cstdio>

namespace toolkit {

namespace {

const QString kScale = QStringLiteral("--scale");

// The factor from the text after --scale ("2", "1.5" or "1,5"), or 0 when it
// is none we offer: 1 to kMaxScale in quarter steps.
qreal scaleFrom(QString text)
{
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    static const QRegularExpression plain(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    if (!plain.match(text).hasMatch())
        return 0;
    const qreal factor = text.toDouble();
    // A quarter is exact in binary, so the comparison needs no tolerance: 1.75 / 0.25 is 7 and
    // passes, 1.3 / 0.25 is about 5.2 against a floor of 5 and is refused.
    const qreal steps = factor / kScaleStep;
    if (factor < 1 || factor > kMaxScale || steps != std::floor(steps))
        return 0;
    return factor;
}

// Starts from fresh options, so a factor or arguments collected before the error are not handed
// on.
StartOptions refused(const QString &problem)
{
    StartOptions options;
    options.request = StartOptions::Request::Invalid;
    options.problem = problem;
    return options;
}

// The options of Qt's application object and its X11 platform, each with one
// dash or two: those followed by a value, those without one, and those whose
// value follows "=".
const QStringList kQtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"), QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"), QStringLiteral("style"),
    QStringLiteral("stylesheet"), QStringLiteral("geometry"), QStringLiteral("title"),
    QStringLiteral("icon"), QStringLiteral("display"), QStringLiteral("name"),
    QStringLiteral("visual")};
const QStringList kQtFlags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
                              QStringLiteral("nograb"), QStringLiteral("dograb"), QStringLiteral("qdevel"),
                              QStringLiteral("qdebug")};
const QStringList kQtOptionsWithEquals = {QStringLiteral("style="), QStringLiteral("stylesheet="),
                                          QStringLiteral("qmljsdebugger=")};

// How many arguments from `at` on make one of Qt's options: 0 when the
// argument there is none of them.
qsizetype qtOptionLength(const QStringList &arguments, qsizetype at)
{
    const QString &argument = arguments.at(at);
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") || argument == QLatin1String("--"))
        return 0;
    // At most two dashes go: "---style" leaves "-style", which matches nothing below.
    const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // As the last argument such an option has no value to take, so it counts as one and the
    // caller's index stays within the list.
    if (kQtOptionsWithValue.contains(name))
        return at + 1 < arguments.size() ? 2 : 1;
    if (kQtFlags.contains(name))
        return 1;
    // The "=" belongs to the prefix: "-style=fusion" matches here, while "-stylefusion" remains
    // the program's own argument.
    for (const QString &prefix : kQtOptionsWithEquals)
        if (name.startsWith(prefix))
            return 1;
    return 0;
}

// Writes UTF-8 whatever the locale, and flushes so that the text is out before the caller goes on.
void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

StartOptions parseStartOptions(const QStringList &arguments, const QString &takesValue)
{
    StartOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Tested before the shared switches, so that the value is passed on unread. Without a
        // following argument the switch goes on alone, and noticing the missing value is left to
        // whoever reads the arguments.
        if (!takesValue.isEmpty() && argument == takesValue) {
            options.arguments << argument;
            if (i + 1 < arguments.size())
                options.arguments << arguments.at(++i);
            continue;
        }
        // The first decisive argument wins: "--help --scale 9" shows the help, "--scale 9 --help"
        // is refused for the 9.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.request = StartOptions::Request::Help;
            return options;
        }
        if (argument == QLatin1String("--version")) {
            options.request = StartOptions::Request::Version;
            return options;
        }
        QString value;
        if (argument == kScale) {
            if (i + 1 >= arguments.size())
                return refused(QCoreApplication::translate(
                    "StartOptions", "Nach --scale fehlt der Faktor (1 bis 4 in Vierteln, etwa 1.5)."));
            // Takes the next argument whatever it looks like, so "--scale --help" is refused with
            // "--help" as the bad factor.
            value = arguments.at(++i);
        } else if (argument.startsWith(kScale + QLatin1Char('='))) {
            // "--scale=" yields an empty value, which scaleFrom() refuses; "--scaled" matches
            // neither form and is passed on.
            value = argument.mid(kScale.size() + 1);
        } else {
            options.arguments << argument;
            continue;
        }
        // A later --scale replaces an earlier one. 0 can stand for a bad value because no valid
        // factor is below 1.
        options.scale = scaleFrom(value);
        if (options.scale == 0)
            return refused(QCoreApplication::translate("StartOptions",
                "Der Faktor für --scale muss zwischen 1 und 4 liegen, in Vierteln (etwa 1.5 "
                "oder 1.75), nicht „%1“.")
                               .arg(value));
    }
    return options;
}

QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList own;
    // The index moves only in the body, by one for an own argument or by the option's length:
    // "-platform xcb level" skips two and keeps "level".
    for (qsizetype i = 0; i < arguments.size();) {
        const qsizetype length = qtOptionLength(arguments, i);
        if (length == 0)
            own << arguments.at(i++);
        else
            i += length;
    }
    return own;
}

QString unknownArgumentProblem(const QString &argument)
{
    const QString quoted = cutForMessage(argument);
    // A leading slash counts as an option as well, since switches such as "/ns" are written that
    // way.
    if (argument.startsWith(QLatin1Char('-')) || argument.startsWith(QLatin1Char('/')))
        return QCoreApplication::translate("StartOptions", "Die Option „%1“ gibt es nicht.").arg(quoted);
    return QCoreApplication::translate("StartOptions",
                                       "Mit „%1“ ohne eine Option davor weiß das Programm nichts anzufangen.")
        .arg(quoted);
}

QString sharedOptionsHelp()
{
    return QCoreApplication::translate("StartOptions",
        "  --scale N       vergrößert alles um den Faktor N (1 bis 4 in Vierteln, etwa 1.5);\n"
        "                  ohne diese Option der größte Faktor, mit dem das Fenster\n"
        "                  auf den Bildschirm passt\n"
        "  -h, --help      zeigt diese Hilfe\n"
        "  --version       zeigt die Version\n");
}

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to leave out the program's name. decodeName() decodes as Qt does for file names,
    // so an argument naming a file can be opened under that name.
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    return arguments;
}

int answerWithoutWindow(const StartOptions &options, const QString &name, const QString &version,
                        const QString &help)
{
    switch (options.request) {
    case StartOptions::Request::Help:
        print(stdout, help);
        return 0;
    case StartOptions::Request::Version:
        print(stdout, name + QLatin1Char(' ') + version + QLatin1Char('\n'));
        return 0;
    case StartOptions::Request::Invalid:
        // The three texts go in with one arg() call, so a "%1" or "%3" the user typed, quoted in
        // the problem, is not taken for a placeholder.
        print(stderr,
            QCoreApplication::translate("StartOptions", "%1: %2\nMehr dazu: %3 --help\n")
                .arg(name, options.problem, name.toLower()));
        return 2;
    // Prints nothing and also ends in 0, so the caller has to look at the request itself to tell a
    // normal start from an answered one.
    case StartOptions::Request::Run:
        break;
    }
    return 0;
}

} // namespace toolkit
