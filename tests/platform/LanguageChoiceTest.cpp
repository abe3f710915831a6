// The interface's language from Sat.ini's Jazyk and the locale: Czech for Czech and the plain
// C locale as the program always was, English for every other; a setting forces either.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/QtTranslation.h"

namespace {

using platform::Language;

struct LanguageCase {
  const char* name;
  const char* setting;  // Jazyk
  const char* locale;   // the locale's name as the environment gives it
  Language expected;
};

class LanguageChoice : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, FollowsSettingElseLocale) {
  const LanguageCase& c = GetParam();
  EXPECT_EQ(platform::ChooseLanguage(QString::fromLatin1(c.setting),
                                     QLocale(QString::fromLatin1(c.locale))),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(LanguageCase{"CzechLocale", "", "cs_CZ", Language::Czech},
                    LanguageCase{"PlainC", "", "C", Language::Czech},
                    LanguageCase{"Posix", "", "POSIX", Language::Czech},
                    LanguageCase{"AmericanEnglish", "", "en_US", Language::English},
                    LanguageCase{"German", "", "de_DE", Language::English},
                    LanguageCase{"SlovakIsNotCzech", "", "sk_SK", Language::English},
                    LanguageCase{"SettingEnglishOverCzech", "en", "cs_CZ", Language::English},
                    LanguageCase{"SettingEnglishOverC", "en", "C", Language::English},
                    LanguageCase{"SettingCzechOverEnglish", "cs", "en_GB", Language::Czech},
                    LanguageCase{"UnknownSettingFollowsLocale", "de", "en_US", Language::English},
                    LanguageCase{"UnknownSettingFollowsCzech", "EN", "cs_CZ", Language::Czech}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

TEST(LanguageNamed, KnowsOnlyTheTwoCodes) {
  EXPECT_EQ(platform::LanguageNamed(QStringLiteral("cs")), Language::Czech);
  EXPECT_EQ(platform::LanguageNamed(QStringLiteral("en")), Language::English);
  EXPECT_FALSE(platform::LanguageNamed(QString()));
  EXPECT_FALSE(platform::LanguageNamed(QStringLiteral("en_US")));
  EXPECT_FALSE(platform::LanguageNamed(QStringLiteral(" en")));
}

}  // namespace
