#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// One of the settings' texts, as the code writes it and as it is translated.
const char kContext[] = "GameSettings";
const char kGerman[] = "„%1“ ist weder „%2“ noch „%3“ noch „%4“; es gilt „%5“.";

class SpokenLanguage : public ::testing::Test
{
protected:
    void TearDown() override
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        QLocale::setDefault(QLocale::c());
    }
};

// The translation is linked into the programs: nothing is looked up on disk.
TEST_F(SpokenLanguage, EnglishTranslatesOurTextsAndNumbers)
{
    toolkit::useLanguage(*qApp, toolkit::Language::English, {QStringLiteral("en_GB.UTF-8")});
    EXPECT_EQ(QCoreApplication::translate(kContext, kGerman).toStdString(),
              "“%1” is neither “%2” nor “%3” nor “%4”; “%5” is used.");
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_GB"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
}

TEST_F(SpokenLanguage, GermanIsTheCodesOwnText)
{
    toolkit::useLanguage(*qApp, toolkit::Language::German, {QStringLiteral("fr_FR.UTF-8")});
    EXPECT_EQ(QCoreApplication::translate(kContext, kGerman), QString::fromUtf8(kGerman));
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_DE"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
}

} // namespace
