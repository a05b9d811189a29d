#include "uko.h"

#include "UKO_U.h"

#include <QApplication>

namespace uko {

int run(QApplication &app)
{
    // Message boxes take their caption from here.
    QApplication::setApplicationDisplayName(QStringLiteral("UKO"));
    TUKOS window;
    window.show();
    return app.exec();
}

} // namespace uko
