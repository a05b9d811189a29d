#include "Unit2.h"

TSpiel::TSpiel(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Spiel"));
    setWindowTitle(QStringLiteral("Spiel"));
    setFixedSize(104, 2);
}
