// Writes the man pages zoppel.6 and uko.6 from the programs' own --help
// texts, the German source and its English translation, so the pages never
// tell another story than the programs.
//   zoppel_manpages FOLDER VERSION
#include "pages.h"
#include "uko.h"
#include "zoppel.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

bool write(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: zoppel_manpages FOLDER VERSION\n", stderr);
        return 2;
    }
    // For the translation; it opens no window.
    QCoreApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString version = QString::fromLocal8Bit(argv[2]);
    const struct {
        manpage::ProgramPage page;
        QString (*help)();
    } programs[] = {{manpage::gamePage(), zoppel::help}, {manpage::editorPage(), uko::help}};
    for (const auto &program : programs) {
        const QString path = folder + QLatin1Char('/') + program.page.german.name + QStringLiteral(".6");
        const QString english = manpage::inEnglish(program.help);
        if (english.isEmpty()) {
            std::fputs("zoppel_manpages: the English translation is not linked in\n", stderr);
            return 1;
        }
        const QString page
            = manpage::manPage(program.page.german, program.help(), program.page.english, english, version);
        if (!write(path, page)) {
            std::fprintf(stderr, "zoppel_manpages: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
