// kolvex-ephemeris on deep-space sets, as a user runs it: the published vectors, and the times
// since the epoch taken as given.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>
#include <iterator>
#include <string>

#include "DeepSpaceFixtures.h"
#include "orbit/SatModel.h"

namespace deepspace_test {
namespace {

// The published figures' own spread (see str3-vectors.txt): 25 m and 0.025 m/s.
constexpr double kPositionToleranceKm = 0.025;
constexpr double kVelocityToleranceKmS = 0.025e-3;

TEST(DeepSpaceTool, PrintsThePublishedDeepSpaceVectors) {
  const VectorCase c = ReadVectorCase(DataPath("str3-vectors.txt"), "SDP4");
  ASSERT_FALSE(c.rows.empty());
  QStringList args{QString::fromStdString(DataPath("str3-vectors.txt"))};
  for (const VectorRow& row : c.rows) args.append(QString::number(row.tsince));
  QProcess tool;
  tool.start(QStringLiteral(KOLVEX_EPHEMERIS_TOOL), args);
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0);
  QStringList lines;
  for (const QString& line :
       QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(QStringLiteral("11801 "))) lines.append(line);
  }
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.rows.size()));
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const VectorRow& row = c.rows[i];
    const QStringList f = lines.at(static_cast<qsizetype>(i)).split(u' ');
    ASSERT_EQ(f.size(), 8) << lines.at(static_cast<qsizetype>(i)).toStdString();
    EXPECT_EQ(f.at(1).toDouble(), row.tsince);
    const double dp = std::hypot(f.at(2).toDouble() - row.x, f.at(3).toDouble() - row.y,
                                 f.at(4).toDouble() - row.z);
    const double dv = std::hypot(f.at(5).toDouble() - row.vx, f.at(6).toDouble() - row.vy,
                                 f.at(7).toDouble() - row.vz);
    EXPECT_LE(dp, kPositionToleranceKm) << "t = " << row.tsince;
    EXPECT_LE(dv, kVelocityToleranceKmS) << "t = " << row.tsince;
  }
}

// The tool propagates at the minutes it is given. For set 23333 at 0, 30 and 60 minutes each time
// lies 30 minutes after the last computation of the periodic corrections, which the rule then
// recomputes: one model through the times gives, at each, what a new model gives at that time
// alone, and the tool prints exactly that.
TEST(DeepSpaceTool, RecomputesThePeriodicsThirtyMinutesAfterTheirLastComputation) {
  TSatElements el;
  for (const SpanSet& s : ReadVerificationFile(DataPath("SGP4-VER.TLE"))) {
    if (s.set.name == "23333") el = Convert(s.set);
  }
  ASSERT_EQ(el.CatalogNumber, "23333");
  ASSERT_EQ(el.DeepSpace, 1);
  const double times[] = {0, 30, 60};
  QProcess tool;
  tool.start(QStringLiteral(KOLVEX_EPHEMERIS_TOOL),
             {QString::fromStdString(DataPath("SGP4-VER.TLE")), QStringLiteral("0"),
              QStringLiteral("30"), QStringLiteral("60")});
  ASSERT_TRUE(tool.waitForFinished(30000));
  ASSERT_EQ(tool.exitCode(), 0);
  QStringList lines;
  for (const QString& line :
       QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(QStringLiteral("23333 "))) lines.append(line);
  }
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(std::size(times)));

  const TSatModel alongTheTimes(el);
  for (std::size_t i = 0; i < std::size(times); ++i) {
    SCOPED_TRACE("t = " + std::to_string(times[i]));
    auto [p, v, error] = alongTheTimes.Propagate(times[i]);
    const TPropagation alone = TSatModel(el).Propagate(times[i]);
    ASSERT_EQ(error, TPropagationError::None);
    EXPECT_EQ(p.x, alone.position.x);
    EXPECT_EQ(p.y, alone.position.y);
    EXPECT_EQ(p.z, alone.position.z);
    EXPECT_EQ(v.x, alone.velocity.x);
    ScaleToKm(p, v);
    EXPECT_EQ(lines.at(static_cast<qsizetype>(i)),
              QString::asprintf("23333 %g %.8f %.8f %.8f %.8f %.8f %.8f", times[i], p.x, p.y, p.z,
                                v.x, v.y, v.z));
  }

  // Through Julian dates 60 minutes comes less than 30 minutes after a 30 that rounding moved,
  // the corrections of the earlier time are reused, and the satellite lands far from where its
  // own corrections put it: the lines above would show it.
  const TSatModel throughDates(el);
  TSatVector p, v;
  for (const double t : times) throughDates.PropagateKm(el.EpochJulian + t / 1440, p, v);
  const TPropagation alone = TSatModel(el).Propagate(60);
  EXPECT_GT(
      std::hypot(p.x - alone.position.x * EarthRadiusKm, p.y - alone.position.y * EarthRadiusKm,
                 p.z - alone.position.z * EarthRadiusKm),
      100);
}

}  // namespace
}  // namespace deepspace_test
