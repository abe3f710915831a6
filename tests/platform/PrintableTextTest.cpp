#include <gtest/gtest.h>

#include "platform/PrintableText.h"

namespace {

struct Case {
  const char* name;
  QString text;
  QString printable;       // PrintableText
  QString printableLines;  // PrintableLines
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class PrintableTexts : public ::testing::TestWithParam<Case> {};

TEST_P(PrintableTexts, ControlCharactersShowAsQuestionMarks) {
  const Case& c = GetParam();
  EXPECT_EQ(platform::PrintableText(c.text).toStdString(), c.printable.toStdString());
  EXPECT_EQ(platform::PrintableLines(c.text).toStdString(), c.printableLines.toStdString());
}

const QString kCzech = QStringLiteral("Přílišžluťoučký kůň ÚPĚL ďábelské ódy – „№ 5“ …");

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTexts,
    ::testing::Values(Case{"PlainCzechTextStays", kCzech, kCzech, kCzech},
                      Case{"EscapeSequenceLosesItsEscape", QStringLiteral("\x1b[2J\x1b]0;x\aNOAA"),
                           QStringLiteral("?[2J?]0;x?NOAA"), QStringLiteral("?[2J?]0;x?NOAA")},
                      Case{"NulTabAndBackspace", QString(QChar(0)) + QStringLiteral("A\tB\bC"),
                           QStringLiteral("?A?B?C"), QStringLiteral("?A?B?C")},
                      Case{"DeleteAndC1Range",
                           QStringLiteral("~") + QChar(0x7F) + QChar(0x80) + QChar(0x9B) +
                               QChar(0x9F) + QChar(0xA0) + QStringLiteral("é"),
                           QStringLiteral("~????") + QChar(0xA0) + QStringLiteral("é"),
                           QStringLiteral("~????") + QChar(0xA0) + QStringLiteral("é")},
                      Case{"LineEndsStayOnlyInLines", QStringLiteral("a\r\nb\nc\rd\r"),
                           QStringLiteral("a??b?c?d?"), QStringLiteral("a\r\nb\nc?d?")},
                      Case{"EmptyText", QString(), QString(), QString()}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
