// The station driver against a rotator of the test's own on the loopback address, on a simulated
// clock the test moves: what it believes of the readings, what it refuses to send, the lag.
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "HamlibDaemons.h"
#include "platform/JulianClock.h"
#include "platform/SimulatedClock.h"
#include "station/StationDriver.h"

namespace {

// The comma expression creates the application while the program's statics are set up, before a
// test builds its sockets.
const bool kApplication = (TestApplication(), true);

// With these pauses a missing answer is given up after 300 ms, well inside the 1000 ms that
// DriveNow waits.
constexpr HamlibTiming kQuick{300, 50, 200};
constexpr double kSecond = 1.0 / 86400;

// A rotator that carries out every command and reports position as told.
class Rotator {
 public:
  explicit Rotator(QByteArray position)
      : position(std::move(position)),
        peer([this](const QByteArray& line) {
          // Read afresh for each query, so a test can change position while the link runs. The
          // this-> is needed because the constructor's parameter has the same name.
          return line == "p" ? this->position : QByteArray("RPRT 0\n");
        }),
        link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
             peer.Port(), nullptr, kQuick) {
    link.Start();
  }
  QByteArray position;  // the lines answering p; empty: no answer
  // The order of these members matters: the peer's reply reads position, and the link needs the
  // peer's port when it is built.
  TestPeer peer;
  HamlibLink link;
};

// The test's clock: it moves only when the test says so.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest()
      : clock(QDateTime(QDate(2026, 5, 31), QTime(12, 0), QTimeZone::utc()), 1,
              [this] { return elapsedMs; }),
        installed(clock) {}

  // The station driven at the clock's now, toward target while tracking; returns once the
  // rotator answered (or did not, within the answer time).
  FollowPoint DriveNow(StationDriver& driver, Rotator& rotator, RotatorTarget target = {50, 20}) {
    FollowPoint point;
    // Read from the simulated clock, so the point carries the test's time and not the computer's.
    // It is returned so that the tests can judge a reading's age against the same instant.
    point.julian = platform::UtcJulianNow();
    point.phase = FollowPhase::Tracking;
    point.target = target;
    // Counted before Drive so that the wait below is for this step's own query and not satisfied
    // by an earlier one.
    const qsizetype asked = rotator.peer.lines.count("p");
    driver.Drive(point);
    // The result is ignored on purpose: a rotator without an answer is a legitimate case, and the
    // limit of 1000 ms ends the wait.
    WaitFor([&] { return rotator.peer.lines.count("p") > asked && rotator.link.IsIdle(); }, 1000);
    return point;
  }

  // Declared before the clock, whose callback reads it, so that it already has a value when the
  // clock is built.
  qint64 elapsedMs = 0;
  platform::SimulatedClock clock;
  // Built from the clock, so it must come after it; members are destroyed in reverse order, and
  // the clock outlives its installation.
  platform::ScopedClock installed;
  TStanice station;
  QStringList messages;
};

struct ReadingCase {
  const char* name;
  QByteArray answer;
  const char* said;  // what the message names; empty: the reading is believed
};

// GoogleTest finds this function through the type of its argument, so it has to stay in the
// namespace of ReadingCase.
void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << c.name;
}

// DriverTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ImpossibleReading : public DriverTest, public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(ImpossibleReading, IsNotBelievedAndSaidOnce) {
  Rotator rotator(GetParam().answer);
  StationDriver driver(station, &rotator.link, nullptr, false, false);
  QObject::connect(&driver, &StationDriver::Message, [this](const QString& m) { messages << m; });
  for (int i = 0; i < 3; ++i) {
    const FollowPoint point = DriveNow(driver, rotator);
    const std::optional<RotatorTarget> reported = driver.ReportedPosition(point.julian);
    if (*GetParam().said == '\0') {
      ASSERT_TRUE(reported);
      // The reading is handed on as reported: 700 stays 700 and is not wrapped to 340.
      EXPECT_EQ(reported->azimuth, GetParam().answer.split('\n').at(0).toDouble());
    } else {
      EXPECT_FALSE(reported);
    }
    // Moves the clock by a second, so each round is a new step with a new query. Three rounds show
    // that the message is not repeated.
    elapsedMs += 1000;
  }
  if (*GetParam().said == '\0') {
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    return;
  }
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_TRUE(
      messages.first().startsWith(QStringLiteral("Rotátor hlásí polohu, jakou mít nemůže")));
  EXPECT_TRUE(messages.first().contains(QString::fromUtf8(GetParam().said)))
      << messages.first().toStdString();
}

// "nan" and "inf" parse as numbers, so they pass as readable answers and must be caught by the
// check of the value. The last two cases guard the other side: azimuths of 700 and -350 and
// elevations of 170 and -5 can occur with overlap, flip or a small offset, and must be believed
// without a word.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleReading,
    ::testing::Values(ReadingCase{"azimuth_9999", "9999\n10\n", "azimut 9999°"},
                      ReadingCase{"azimuth_minus_500", "-500\n10\n", "azimut -500°"},
                      ReadingCase{"azimuth_nan", "nan\n10\n", "azimut nan°"},
                      ReadingCase{"azimuth_inf", "inf\n10\n", "azimut inf°"},
                      ReadingCase{"elevation_200", "10\n200\n", "elevace 200°"},
                      ReadingCase{"elevation_minus_inf", "10\n-inf\n", "elevace -inf°"},
                      ReadingCase{"overlap_and_flip", "700\n170\n", ""},
                      ReadingCase{"below_north", "-350\n-5\n", ""}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return info.param.name; });

TEST_F(DriverTest, ReadingOlderThanTwoSecondsIsNoReading) {
  Rotator rotator("12.5\n7.5\n");
  StationDriver driver(station, &rotator.link, nullptr, false, false);
  const FollowPoint point = DriveNow(driver, rotator);
  ASSERT_TRUE(driver.ReportedPosition(point.julian));
  // The rotator falls silent; the clock goes on.
  rotator.position.clear();
  // The age is taken from the instant passed in, so nothing has to wait: exactly 2 s still counts,
  // 2.1 s does not.
  EXPECT_TRUE(driver.ReportedPosition(point.julian + 2 * kSecond));
  EXPECT_FALSE(driver.ReportedPosition(point.julian + 2.1 * kSecond));
  FollowPoint later = point;
  later.julian += 3 * kSecond;
  // The same as the reading, so only its age can make AtTarget false. One second after the
  // reading, the same target gives true.
  later.target = RotatorTarget{12.5, 7.5};
  EXPECT_FALSE(driver.AtTarget(later));
  later.julian = point.julian + kSecond;
  EXPECT_TRUE(driver.AtTarget(later));
}

TEST_F(DriverTest, LagOverTheToleranceForFiveSecondsIsSaidOnceAndTheLargestKept) {
  Rotator rotator("10\n5\n");  // a rotator that stays where it is
  StationDriver driver(station, &rotator.link, nullptr, false, false);
  QObject::connect(&driver, &StationDriver::Message, [this](const QString& m) { messages << m; });
  // The first reading comes in answer to the first step; the lag counts from the second.
  for (int second = 0; second <= 6; ++second) {
    DriveNow(driver, rotator, {10 + 5.0 * second, 5});
    EXPECT_TRUE(messages.isEmpty()) << second << ": " << messages.join('\n').toStdString();
    elapsedMs += 1000;
  }
  // Second 7 makes it 6 s and brings the message; the five steps after it must add no other,
  // though the lag keeps growing.
  for (int second = 7; second <= 12; ++second) {
    DriveNow(driver, rotator, {10 + 5.0 * second, 5});
    elapsedMs += 1000;
  }
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_TRUE(messages.first().startsWith(
      QStringLiteral("Rotátor nestačí družici: déle než 5 s je od cíle dál než 1°")))
      << messages.first().toStdString();
  ASSERT_TRUE(driver.LargestLag());
  // At second 12 the target is 10 + 60 = 70 and the rotator still at 10. The elevations are equal,
  // so the azimuth alone makes the lag.
  EXPECT_DOUBLE_EQ(*driver.LargestLag(), 60);
}

struct TargetCase {
  const char* name;
  RotatorTarget target;
  const char* said;
};

void PrintTo(const TargetCase& c, std::ostream* os) {
  *os << c.name;
}

class ImpossibleTarget : public DriverTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ImpossibleTarget, IsNeverSentAndSaidOnce) {
  // A believable reading, so the one message expected can only be about the target.
  Rotator rotator("0\n0\n");
  StationDriver driver(station, &rotator.link, nullptr, false, false);
  QObject::connect(&driver, &StationDriver::Message, [this](const QString& m) { messages << m; });
  for (int i = 0; i < 3; ++i) {
    DriveNow(driver, rotator, GetParam().target);
    elapsedMs += 1000;
  }
  // Looks at what reached the peer, not at what the driver says it did. The trailing space tells a
  // target command from other lines.
  EXPECT_TRUE(std::none_of(rotator.peer.lines.begin(), rotator.peer.lines.end(),
                           [](const QByteArray& line) { return line.startsWith("P "); }))
      << rotator.peer.lines.join('|').toStdString();
  ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  EXPECT_TRUE(messages.first().contains(QString::fromUtf8(GetParam().said)))
      << messages.first().toStdString();
}

// Values that are not finite and values that are merely too large are both refused. 725 lies just
// 5 degrees beyond two full turns, so it checks the bound more closely than 1e308 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleTarget,
    ::testing::Values(TargetCase{"huge_azimuth", {1e308, 10}, "cíl azimut 1e+308°"},
                      TargetCase{"nan_azimuth", {NAN, 10}, "cíl azimut nan°"},
                      TargetCase{"infinite_elevation", {10, INFINITY}, "elevace inf°"},
                      TargetCase{"azimuth_beyond_two_turns", {725, 10}, "cíl azimut 725°"}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return info.param.name; });

}  // namespace
