#include "uko.h"

#include "UKO_U.h"

#include "translations.h"

#include <QApplication>

namespace uko {

int run(QApplication &app)
{
    // Message boxes take their caption from here.
    QApplication::setApplicationName(QStringLiteral("UKO"));
    toolkit::useGermanQtTexts(app);
    TUKOS window;
    window.show();
    return app.exec();
}

} // namespace uko
