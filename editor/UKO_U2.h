#pragma once

#include "lines.h"
#include "memo.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class LevelDocument;
class QPlainTextEdit;
class QPushButton;
struct FileQuestions;

// The text view of a level document: shows its text as plain text that the
// user may change freely, and hands what was typed to the document.
// Created hidden; shown modally.
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    // What "OK" ends the view with.
    static constexpr int kOkResult = 100;
    // The length of a standard level's line, which the view shows whole.
    static constexpr int kStandardColumns = 35;

    explicit TForm2(LevelDocument *document, QWidget *parent = nullptr);

    // Shows the level text modally and gives what the user typed to the
    // document, which takes it as one step; text it refuses is told.
    void editLevel(const FileQuestions &questions);

    // Shows the level text modally. Returns the text as the user left it, by
    // "OK" or by the close box, or nothing when it was not changed. The level
    // text itself is left as it was.
    std::optional<toolkit::Lines> editText();

    void Button1Click();

    QPointer<toolkit::Memo> Memo1; // the document's level text, the one copy every component reads
    QPlainTextEdit *textView;  // the memo control the user sees and types into
    QPushButton *Button1;

private:
    void fitStandardLine();

    QPointer<LevelDocument> m_document;
};
