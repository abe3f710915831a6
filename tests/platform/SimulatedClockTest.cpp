#include <gtest/gtest.h>

#include <QTimeZone>

#include "platform/JulianClock.h"
#include "platform/SimulatedClock.h"

namespace {

const QDateTime kStart(QDate(2026, 5, 31), QTime(12, 0), QTimeZone::utc());

TEST(SimulatedClock, RunsRateTimesAsFastFromItsStart) {
  qint64 realMs = 0;
  platform::SimulatedClock clock(kStart, 20, [&realMs] { return realMs; });
  EXPECT_EQ(clock.UtcNow(), kStart);
  realMs = 1500;
  EXPECT_EQ(clock.UtcNow(), kStart.addSecs(30));
  EXPECT_EQ(clock.LocalNow(), kStart.addSecs(30).toLocalTime());
  EXPECT_EQ(clock.Rate(), 20);
}

TEST(SimulatedClock, SlowerThanRealTimeKeepsTheMilliseconds) {
  qint64 realMs = 0;
  platform::SimulatedClock clock(kStart, 0.5, [&realMs] { return realMs; });
  realMs = 3;
  EXPECT_EQ(clock.UtcNow(), kStart.addMSecs(2));  // 1.5 ms to the nearest
}

TEST(SimulatedClock, InstalledItIsWhatTheCalculationsCountFrom) {
  qint64 realMs = 0;
  platform::SimulatedClock clock(kStart, 60, [&realMs] { return realMs; });
  const platform::ScopedClock installed(clock);
  const double julianAtStart = 2461192.0;  // 31 May 2026, 12:00 UT
  EXPECT_NEAR(platform::UtcJulianNow(), julianAtStart, 1e-8);
  realMs = 1000;
  EXPECT_NEAR((platform::UtcJulianNow() - julianAtStart) * 86400, 60, 1e-3);
}

TEST(SimulatedClock, WithoutASourceFollowsTheMonotonicClock) {
  platform::SimulatedClock clock(kStart, 1000);
  EXPECT_GE(clock.UtcNow(), kStart);
  EXPECT_LT(clock.UtcNow(), kStart.addDays(1));
}

struct TimeCase {
  const char* name;
  const char* text;
  std::optional<QDateTime> expected;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const TimeCase& c, std::ostream* os) {
  *os << c.name;
}

class ClockTime : public ::testing::TestWithParam<TimeCase> {};

TEST_P(ClockTime, IsReadAsUniversalTime) {
  EXPECT_EQ(platform::ReadClockTime(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTime,
    ::testing::Values(TimeCase{"zulu", "2026-05-31T12:00:00Z", kStart},
                      TimeCase{"milliseconds", "2026-05-31T12:00:00.250Z", kStart.addMSecs(250)},
                      TimeCase{"offset", "2026-05-31T14:00:00+02:00", kStart},
                      TimeCase{"no_zone_is_universal", "2026-05-31T12:00:00", kStart},
                      TimeCase{"czech_date", "31.5.2026 12:00", std::nullopt},
                      TimeCase{"empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

}  // namespace
