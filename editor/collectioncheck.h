#pragma once

#include "levelcollection.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class CheckProgress;
class QTableWidget;

// "Sammlung prüfen": the level checks and the demo player over every level
// of a collection, one line of the table each.
struct LevelVerdict {
    QString level;   // the file's name
    QString checks;  // "in Ordnung", or the problems
    QString demo;    // what the demo player made of it
};

std::vector<LevelVerdict> checkCollection(const LevelCollection &collection, qint64 playLimit);
// The verdict on level `number` (from 1) alone, asking `goOn` before each
// tick the demo player plays; nothing when it said no.
std::optional<LevelVerdict> checkCollectionLevel(const LevelCollection &collection, int number, qint64 playLimit,
                                                 const std::function<bool(qint64)> &goOn);

// The verdicts as a table in a dialog: a row for each level, filled as its
// verdict comes, and the check's progress with its stop button below.
class CollectionCheckDialog : public QDialog
{
    Q_OBJECT
public:
    CollectionCheckDialog(const QString &name, const QStringList &levels, QWidget *parent);
    // The table of a check already made.
    CollectionCheckDialog(const QString &name, const std::vector<LevelVerdict> &verdicts, QWidget *parent);
    QTableWidget *table() const { return m_table; }
    CheckProgress *progress() const { return m_progress; }

    void setVerdict(int row, const LevelVerdict &verdict);

private:
    QTableWidget *m_table;
    CheckProgress *m_progress;
};
