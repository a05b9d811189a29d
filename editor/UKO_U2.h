#pragma once

#include "lines.h"
#include "memo.h"

#include <QDialog>

#include <optional>

class QPlainTextEdit;
class QPushButton;

// The text view: holds the level text in `Memo1` and shows it as plain text
// that the user may change freely. Created hidden; shown modally.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    // What "OK" ends the view with.
    static constexpr int kOkResult = 100;
    // The length of a standard level's line, which the view shows whole.
    static constexpr int kStandardColumns = 35;

    explicit TForm2(QWidget *parent = nullptr);

    // Shows the level text modally. Returns the text as the user left it, by
    // "OK" or by the close box, or nothing when it was not changed. The level
    // text itself is left for the caller to replace.
    std::optional<toolkit::Lines> editText();

    void Button1Click();

    toolkit::Memo *Memo1;      // the level text: the one copy every component reads
    QPlainTextEdit *textView;  // the memo control the user sees and types into
    QPushButton *Button1;

private:
    void fitStandardLine();
};
