#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "settings/DecimalText.h"

namespace {

struct DecimalCase {
  const char16_t* text;
  const char16_t* separator;
  std::optional<std::string> ascii;
};

TEST(DecimalText, OneGrammarForSettingsTableAndEdits) {
  const DecimalCase cases[] = {
      {u"12", u".", "12"},
      {u"+12.50", u".", "12.50"},
      {u"-0.5E-3", u".", "-0.5e-3"},
      {u"1e+5", u".", "1e+5"},
      {u".5", u".", ".5"},
      {u"5.", u".", "5."},
      {u"49,661", u",", "49.661"},
      {u"1\u00a0000", u"\u00a0", "1.000"},  // a separator of any character
      {u"", u".", std::nullopt},
      {u".", u".", std::nullopt},
      {u"-", u".", std::nullopt},
      {u"1e", u".", std::nullopt},
      {u"1e+", u".", std::nullopt},
      {u"1.2.3", u".", std::nullopt},
      {u"49,661", u".", std::nullopt},  // the other separator is no separator
      {u" 1", u".", std::nullopt},      // blanks are the caller's
      {u"1 ", u".", std::nullopt},
      {u"--1", u".", std::nullopt},
      {u"0x1F", u".", std::nullopt},
      {u"\u0661", u".", std::nullopt},  // a digit of another script
      {u"inf", u".", std::nullopt},
      {u"1e5x", u".", std::nullopt},
  };
  for (const DecimalCase& c : cases) {
    EXPECT_EQ(DecimalAscii(QStringView(c.text), QStringView(c.separator)), c.ascii)
        << QString::fromUtf16(c.text).toStdString();
  }
}

}  // namespace
