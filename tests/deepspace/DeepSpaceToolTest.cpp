// kolvex-ephemeris on the published deep-space vectors, as a user runs it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>

#include "DeepSpaceFixtures.h"

namespace deepspace_test {
namespace {

// The published figures' own spread (see str3-vectors.txt): 25 m and 0.025 m/s.
constexpr double kPositionToleranceKm = 0.025;
// In kilometres per second to match the vectors' units, so 0.025e-3 stands for the 0.025 m/s
// above.
constexpr double kVelocityToleranceKmS = 0.025e-3;

// Passes the vector file and then each row's time to the tool as arguments, and expects one line
// of output back per row, in the same order.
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
    // The file also holds set 88888, whose lines are dropped here. The space after the number
    // keeps a longer number with the same beginning from matching.
    if (line.startsWith(QStringLiteral("11801 "))) lines.append(line);
  }
  // Has to stop the test on a mismatch, because the loop indexes lines by row number.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.rows.size()));
  for (std::size_t i = 0; i < c.rows.size(); ++i) {
    const VectorRow& row = c.rows[i];
    const QStringList f = lines.at(static_cast<qsizetype>(i)).split(u' ');
    // Number, time, three position and three velocity fields. Empty parts are kept by this split,
    // so a doubled space would also fail here.
    ASSERT_EQ(f.size(), 8) << lines.at(static_cast<qsizetype>(i)).toStdString();
    EXPECT_EQ(f.at(1).toDouble(), row.tsince);
    const double dp = std::hypot(f.at(2).toDouble() - row.x, f.at(3).toDouble() - row.y,
                                 f.at(4).toDouble() - row.z);
    const double dv = std::hypot(f.at(5).toDouble() - row.vx, f.at(6).toDouble() - row.vy,
                                 f.at(7).toDouble() - row.vz);
    // The limit is on the length of the difference, not on each axis: 0.02 km off in both x and y
    // gives about 0.028 km and fails.
    EXPECT_LE(dp, kPositionToleranceKm) << "t = " << row.tsince;
    EXPECT_LE(dv, kVelocityToleranceKmS) << "t = " << row.tsince;
  }
}

}  // namespace
}  // namespace deepspace_test
