#include "Unit2.h"

TSpiel::TSpiel(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Spiel"));
    setWindowTitle(tr("Spiel"));
    setFixedSize(104, 2);
    // A marker, never meant to be seen: on screen, a window manager would
    // place it wherever it likes, in front of the editor that started the
    // game, until the backdrop came up over it. It counts as shown and
    // hidden all the same.
    setAttribute(Qt::WA_DontShowOnScreen);
}
