#include "zoppel.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

#include "translations.h"

#include <QApplication>

int zoppelMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Valdorien"));
    toolkit::useGermanQtTexts(app);

    TForm1 form1(QCoreApplication::arguments().mid(1));
    TSpiel spiel;
    TForm3 form3;
    form1.setBegleitfenster(&spiel, &form3);
    QObject::connect(&form1, &TForm1::quitRequested, &app, [] { QCoreApplication::exit(0); });

    // The main window comes last, so that it lies in front of the backdrop.
    spiel.show();
    form3.show();
    form1.show();
    return app.exec();
}
