#include "UKO_U2.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Level bytes are shown one character per byte, so every byte comes back as
// it was; a character typed beyond Latin-1 is stored as "?".
QString shownText(const toolkit::Lines &lines)
{
    QByteArray bytes;
    for (size_t i = 0; i < lines.all().size(); ++i) {
        if (i > 0)
            bytes += '\n';
        bytes += lines.all()[i];
    }
    if (lines.endsWithBreak())
        bytes += '\n';
    return QString::fromLatin1(bytes);
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Text-Datei"));
    setFixedSize(222, 357);

    Memo1 = new toolkit::Memo(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));

    textView = new QPlainTextEdit(this);
    textView->setObjectName(QStringLiteral("Memo1"));
    textView->setGeometry(0, 0, 217, 321);
    textView->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    font.setBold(true);
    textView->setFont(font);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(80, 328, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

std::optional<toolkit::Lines> TForm2::editText()
{
    const QString shown = shownText(Memo1->lines());
    textView->setPlainText(shown);
    exec();
    // toRawText keeps every character as typed (a no-break space stays one);
    // only its paragraph marks become line breaks again.
    QString typed = textView->document()->toRawText();
    typed.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    typed.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (typed == shown)
        return std::nullopt;
    return toolkit::Lines::fromBytes(typed.toLatin1());
}

void TForm2::Button1Click()
{
    done(kOkResult);
}
