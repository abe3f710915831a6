#include <gtest/gtest.h>

#include <QRegularExpression>

#include "settings/SatSettings.h"
#include "vypocet/OutputText.h"

namespace {

QStringList LinesOf(const QString& text) {
  QStringList lines = text.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.last(), QString()) << "the last line ends in CR LF too";
  lines.removeLast();
  return lines;
}

TEST(OutputText, HeaderForTheDefaultObserver) {
  const TSatSettings settings;
  const QString text = OutputFileText(settings, {1.23, 10.0, 4.45}, {});
  const QStringList lines = LinesOf(text);
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "Keplers based on latitude  49.661 deg. N, longitude  18.678 deg. E");
  EXPECT_EQ(lines[1], "time GMT+1 hours");
  EXPECT_EQ(lines[2], "Age of TLE min   1.2  max  10.0  average   4.5 days");
  EXPECT_FALSE(lines[3].isEmpty());
  EXPECT_EQ(lines[4], "Satelit               datum   vychod azimut   zapad  azimut max.el. azimut");
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
}

TEST(OutputText, SouthWestAndANegativeZone) {
  TSatSettings settings;
  settings.Sirka = 5.5;
  settings.SirkaSJ = 1;
  settings.Delka = 118.25;
  settings.DelkaVZ = 1;
  settings.CasPasmo = -5;
  const QStringList lines = LinesOf(OutputFileText(settings, {-0.5, 123.45, 9999}, {}));
  EXPECT_EQ(lines[0], "Keplers based on latitude   5.500 deg. S, longitude 118.250 deg. W");
  EXPECT_EQ(lines[1], "time GMT+-5 hours");
  EXPECT_EQ(lines[2], "Age of TLE min  -0.5  max 123.5  average 9999.0 days");
}

// Table lines keep their order and lose the hidden keys; a short line stays short.
TEST(OutputText, TableLinesAreWrittenUpToColumn76) {
  const QString pass = QStringLiteral("ISS (ZARYA)").leftJustified(76, u'.') +
                       QStringLiteral("     2461192.1234567     2461192.1304567");
  const QString shortLine = QStringLiteral("NOAA 15 short");
  const QStringList lines = LinesOf(OutputFileText(TSatSettings{}, {}, {shortLine, pass}));
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[5], shortLine);
  EXPECT_EQ(lines[6], pass.left(76));
}

}  // namespace
