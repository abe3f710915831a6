#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "mat/SatMat.h"
#include "vypocet/PassLines.h"

namespace {

const TLocalZone kZoneCet = TLocalZone::FixedHours(1);  // CasPasmo 1

double Rad(double degrees) {
  return degrees * std::numbers::pi / 180;
}

// A local time in zone CasPasmo as the UT Julian date the search hands over.
double Instant(int year, int month, int day, int hour, int minute, int second, int casPasmo) {
  return JulianDayZero(year) + DayOfYear(year, month, day) + DayFraction(hour, minute, second, 0) -
         casPasmo / 24.0;
}

// An entry longer than its name: the name padded to 20, then line 1 padded to 70 and line 2.
QString Combined(const QString& name) {
  return name.leftJustified(20, QLatin1Char(' '), true) +
         QStringLiteral("1 25544U 98067A   99285.25000000  .00011776  00000+0  21767-3 0  9998")
             .leftJustified(70) +
         QStringLiteral("2 25544  51.6337 27.5746 0007245 114.7080 245.4664 15.49496548569014");
}

TPassRecord MorningPass() {
  TPassRecord pass;
  pass.rise = Instant(1999, 10, 12, 8, 5, 9, 1);
  pass.set = Instant(1999, 10, 12, 8, 16, 40, 1);
  pass.azimuthRise = Rad(359.6);
  pass.azimuthSet = Rad(0.4);
  pass.elevationCulmination = Rad(5.2);
  pass.azimuthCulmination = Rad(123.4);
  return pass;
}

TEST(PassLine, WritesEveryFieldInItsColumns) {
  const QString line = PassLine(Combined("ISS (ZARYA)"), kZoneCet, MorningPass());
  EXPECT_EQ(line,
            "ISS (ZARYA)          12.10.   8:05:09  360    8:16:40    0     5     123    "
            "     2451463.7952431     2451463.8032407");
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.mid(39, 3), "360") << "azimuth 359.6 rounds up to 360";
  EXPECT_EQ(line.mid(55, 3), "  0") << "azimuth 0.4 is two blanks and 0";
  EXPECT_EQ(line.mid(62, 2), " 5") << "elevation 5.2 is a blank and 5";
  EXPECT_EQ(line.mid(29, 8), " 8:05:09") << "the hour's leading zero is a blank";
}

TEST(PassLine, PassOverMidnightCarriesTheDateOfItsRise) {
  TPassRecord pass = MorningPass();
  pass.rise = Instant(1999, 10, 12, 23, 58, 0, 1);
  pass.set = Instant(1999, 10, 13, 0, 9, 0, 1);
  const QString line = PassLine(Combined("NOAA 19"), kZoneCet, pass);
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.mid(21, 6), "12.10.");
  EXPECT_EQ(line.mid(29, 8), "23:58:00");
  EXPECT_EQ(line.mid(45, 8), " 0:09:00");
}

TEST(PassLine, DateAndTimesAreLocal) {
  struct Case {
    const char* name;
    int casPasmo;
    int utcDay, utcHour;
    const char* date;
    const char* time;
  };
  const Case cases[] = {
      {"west of Greenwich, day before", -5, 13, 1, "12.10.", "20:00:00"},
      {"east, next day", 12, 12, 13, "13.10.", " 1:00:00"},
      {"Greenwich", 0, 1, 0, " 1.10.", " 0:00:00"},
  };
  for (const Case& c : cases) {
    TPassRecord pass = MorningPass();
    pass.rise = Instant(1999, 10, c.utcDay, c.utcHour, 0, 0, 0);
    pass.set = pass.rise + 0.01;
    const QString line = PassLine(Combined("NOAA 19"), TLocalZone::FixedHours(c.casPasmo), pass);
    EXPECT_EQ(line.mid(21, 6), c.date) << c.name;
    EXPECT_EQ(line.mid(29, 8), c.time) << c.name;
    // The key keeps seven decimals, so it is within half of the last one.
    EXPECT_NEAR(line.mid(kRiseKeyIndex, kKeyLength).trimmed().toDouble(), pass.rise, 0.5e-7)
        << c.name << ": the key stays in UT";
  }
}

TEST(PassLine, CzechNameKeepsEveryColumnInPlace) {
  const QString ascii = PassLine(Combined("NOAA 19"), kZoneCet, MorningPass());
  const QString czech =
      PassLine(Combined(QString::fromUtf8("Družice Čtyřka ěščřž")), kZoneCet, MorningPass());
  ASSERT_EQ(czech.size(), kLineLength);
  EXPECT_EQ(czech.left(20), QString::fromUtf8("Družice Čtyřka ěščřž"));
  EXPECT_EQ(czech.mid(20), ascii.mid(20));
}

TEST(PassLine, NameIsTheEntrysFirstTwentyCharacters) {
  struct Case {
    QString entry;
    QString field;
  };
  const Case cases[] = {
      {Combined("ISS (ZARYA)"), "ISS (ZARYA)         "},
      {Combined("A NAME OF EXACTLY 20"), "A NAME OF EXACTLY 20"},
      {"ISS", "ISS                 "},
      {"", "                    "},
  };
  for (const Case& c : cases) {
    const QString line = PassLine(c.entry, kZoneCet, MorningPass());
    EXPECT_EQ(line.left(21), c.field + " ") << c.entry.left(20).toStdString();
    EXPECT_EQ(line.size(), kLineLength) << c.entry.left(20).toStdString();
  }
}

TEST(PassLine, OversizedFieldsShiftTheVisibleTextButNotTheKeys) {
  TPassRecord pass = MorningPass();
  pass.azimuthRise = Rad(-12345);
  pass.elevationCulmination = Rad(-90);
  const QString line = PassLine(Combined("NOAA 19"), kZoneCet, pass);
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.mid(39, 6), "-12345");
  EXPECT_EQ(line.mid(kRiseKeyIndex), "     2451463.7952431     2451463.8032407");
}

TEST(PassLine, AngleThatIsNoNumberIsMarkedAndKeepsTheColumns) {
  TPassRecord pass = MorningPass();
  pass.elevationCulmination = std::numeric_limits<double>::quiet_NaN();
  pass.azimuthSet = std::numeric_limits<double>::infinity();
  const QString line = PassLine(Combined("NOAA 19"), kZoneCet, pass);
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.mid(55, 3), "  ?");
  EXPECT_EQ(line.mid(62, 2), " ?");
  EXPECT_EQ(line.mid(69, 3), "123");
}

TEST(NeverSetsLine, WritesTheRangesAndTwoKeysAHundredDaysBeforeTheStart) {
  NeverSetsRange range;
  range.elevationMax = Rad(38.6);
  range.elevationMin = Rad(-12);
  range.azimuthMax = Rad(250.2);
  range.azimuthMin = Rad(247.8);
  const double start = Instant(1999, 10, 12, 18, 55, 0, 1);
  const QString line = NeverSetsLine(Combined("GOES 16"), range, start);
  EXPECT_EQ(line, QString::fromUtf8("GOES 16              Nezapadá el.max. 39  min. -12  az.max. "
                                    "250  min. 248        2451364.2465278     2451364.2465278"));
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.mid(21, 3), "Nez");
  EXPECT_EQ(line.mid(47, 3), "-12") << "minus twelve fills its three characters";
}

TEST(NeverSetsLine, KeysStayInPlaceWithACzechNameAndWideValues) {
  NeverSetsRange range;
  range.elevationMax = Rad(123);
  range.elevationMin = Rad(-1234);
  range.azimuthMax = Rad(0.4);
  range.azimuthMin = Rad(359.6);
  const QString line = NeverSetsLine(QString::fromUtf8("Družice Žluťoučká"), range, 2451464.25);
  ASSERT_EQ(line.size(), kLineLength);
  EXPECT_EQ(line.left(21), QString::fromUtf8("Družice Žluťoučká    "));
  EXPECT_EQ(line.mid(kRiseKeyIndex), "     2451364.2500000     2451364.2500000");
}

}  // namespace
