#pragma once

#include "levelcollection.h"

#include <QDialog>
#include <QString>

#include <vector>

class QTableWidget;

// "Sammlung prüfen": the level checks and the demo player over every level
// of a collection, one line of the table each.
struct LevelVerdict {
    QString level;   // the file's name
    QString checks;  // "in Ordnung", or the problems
    QString demo;    // what the demo player made of it
};

std::vector<LevelVerdict> checkCollection(const LevelCollection &collection, qint64 playLimit);

// The verdicts as a table in a dialog.
class CollectionCheckDialog : public QDialog
{
    Q_OBJECT
public:
    CollectionCheckDialog(const QString &name, const std::vector<LevelVerdict> &verdicts, QWidget *parent);
    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table;
};
