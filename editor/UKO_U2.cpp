#include "UKO_U2.h"

#include "leveldocument.h"

#include <QFont>
#include <QStyle>
#include <QtMath>

#include <algorithm>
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

TForm2::TForm2(LevelDocument *document, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , Memo1(document->memo())
    , m_document(document)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Text-Datei"));

    textView = new QPlainTextEdit(this);
    textView->setObjectName(QStringLiteral("Memo1"));
    textView->setGeometry(0, 0, 217, 321);
    textView->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(12);
    font.setBold(true);
    textView->setFont(font);
    fitStandardLine();

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(80, 328, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
}

void TForm2::fitStandardLine()
{
    // The memo is as wide as a standard line of 35 characters with the
    // frame, the margins and the vertical scroll bar that 26 lines need, so
    // a line is read whole without scrolling sideways.
    const int line = textView->fontMetrics().horizontalAdvance(QString(kStandardColumns, QLatin1Char('0')));
    const int margins = 2 * (textView->frameWidth() + qCeil(textView->document()->documentMargin())) + 2;
    const int scrollBar = textView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, textView);
    const int width = std::max(217, line + margins + scrollBar);
    textView->setGeometry(0, 0, width, 321);
    setFixedSize(width + 5, 357);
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

void TForm2::editLevel(const FileQuestions &questions)
{
    const std::optional<toolkit::Lines> typed = editText();
    if (m_document)
        m_document->takeTypedText(typed, questions);
}

void TForm2::Button1Click()
{
    done(kOkResult);
}
