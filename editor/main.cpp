#include "uko.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return uko::run(app);
}
