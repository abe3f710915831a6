// kolvex-ephemeris as a user runs it: the published vectors, CR LF files, unusable records.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "TestSupport.h"

namespace {

// Each test starts the ephemeris tool as a separate process and judges it only by exit code and
// standard output. RunTool gathers both into a ToolRun, and LinesOf picks out one satellite's
// lines, in printed order, so a test can pair them with the times it passed. Lines are then
// checked against kStateLine or against exact text.
struct ToolRun {
  int exitCode = -1;
  QStringList lines;
};

// A tool that fails to start or runs past 30 seconds leaves exitCode at -1, which matches none of
// the codes the tests expect. Skipping empty parts drops the piece after the final newline, so one
// printed line gives one entry.
ToolRun RunTool(const QStringList& args) {
  QProcess process;
  process.start(QStringLiteral(KOLVEX_EPHEMERIS_TOOL), args);
  ToolRun run;
  if (!process.waitForFinished(30000)) return run;
  run.exitCode = process.exitCode();
  run.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  return run;
}

// The blank after the number forces a whole match: 25544 does not pick up a line starting 255440.
QStringList LinesOf(const ToolRun& run, const QString& catalog) {
  QStringList found;
  for (const QString& line : run.lines) {
    if (line.startsWith(catalog + u' ')) found.append(line);
  }
  return found;
}

// Catalogue number, minutes and six numbers of 8 decimals, separated by single blanks.
const QRegularExpression kStateLine(QStringLiteral(R"(^\d+ \S+( -?\d+\.\d{8}){6}$)"));

// The published vectors are good to the metre and mm/s; a faithful double-precision model lands
// within 25 m and 0.025 m/s.
TEST(EphemerisTool, PrintsThePublishedVectors) {
  const orbit_test::VectorCase vectors = orbit_test::ReadVectorCase("SGP4");
  QStringList args{QStringLiteral(KOLVEX_TEST_DATA "/str3-vectors.txt")};
  for (const orbit_test::VectorRow& row : vectors.rows) args.append(QString::number(row.minutes));
  const ToolRun run = RunTool(args);
  ASSERT_EQ(run.exitCode, 0);
  // The vectors file also holds the SDP4 set, so the output is narrowed to the SGP4 satellite
  // before lines are paired with rows by index.
  const QStringList lines = LinesOf(run, QStringLiteral("88888"));
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(vectors.rows.size()));
  for (std::size_t i = 0; i < vectors.rows.size(); ++i) {
    const QString& line = lines.at(static_cast<qsizetype>(i));
    const orbit_test::VectorRow& row = vectors.rows[i];
    // A match guarantees eight fields, which the f.at calls below rely on; hence ASSERT rather
    // than EXPECT.
    ASSERT_TRUE(kStateLine.match(line).hasMatch()) << line.toStdString();
    const QStringList f = line.split(u' ');
    EXPECT_EQ(f.at(1).toDouble(), row.minutes);
    const double dp = std::hypot(f.at(2).toDouble() - row.x, f.at(3).toDouble() - row.y,
                                 f.at(4).toDouble() - row.z);
    const double dv = std::hypot(f.at(5).toDouble() - row.xdot, f.at(6).toDouble() - row.ydot,
                                 f.at(7).toDouble() - row.zdot);
    // Differences are in km and km/s, so 0.025 is 25 m and 0.025e-3 is 0.025 m/s.
    EXPECT_LE(dp, 0.025) << line.toStdString();
    EXPECT_LE(dv, 0.025e-3) << line.toStdString();
  }
}

TEST(EphemerisTool, ReadsCrLfFilesAndMarksRecordsItCannotPropagate) {
  const ToolRun run = RunTool({QStringLiteral(KOLVEX_TEST_DATA "/orbit-crlf.tle"),
                               QStringLiteral("-90.5"), QStringLiteral("0")});
  ASSERT_EQ(run.exitCode, 0);
  const QStringList iss = LinesOf(run, QStringLiteral("25544"));
  ASSERT_EQ(iss.size(), 2);
  EXPECT_TRUE(iss.at(0).startsWith(QStringLiteral("25544 -90.5 "))) << iss.at(0).toStdString();
  // The pattern ends right after the last decimal, so a carriage return carried into the output
  // would fail here.
  for (const QString& line : iss) {
    EXPECT_TRUE(kStateLine.match(line).hasMatch()) << line.toStdString();
  }
  // Comparing whole lists demands exactly one line per time, in argument order; the exit code
  // stays 0 despite the unusable record.
  EXPECT_EQ(
      LinesOf(run, QStringLiteral("99999")),
      QStringList({QStringLiteral("99999 -90.5 invalid"), QStringLiteral("99999 0 invalid")}));
}

// Catalogue numbers past 99999, from OMM and from Alpha-5 two-line sets, are printed whole.
TEST(EphemerisTool, PrintsSixDigitCatalogueNumbersWhole) {
  for (const char* file : {"/omm/six-digit.xml", "/omm/alpha5.tle"}) {
    SCOPED_TRACE(file);
    const ToolRun run = RunTool(
        {QStringLiteral(KOLVEX_TEST_DATA) + QString::fromLatin1(file), QStringLiteral("0")});
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_GE(run.lines.size(), 39);
    EXPECT_TRUE(run.lines.first().startsWith(QStringLiteral("100000 0 ")))
        << run.lines.first().toStdString();
    for (const QString& line : run.lines) {
      EXPECT_TRUE(kStateLine.match(line).hasMatch()) << line.toStdString();
      // The first blank's index equals the number's length, so a number cut to five digits would
      // give 5 and fail.
      EXPECT_GE(line.indexOf(u' '), 6) << line.toStdString();
    }
  }
  const ToolRun alpha5 =
      RunTool({QStringLiteral(KOLVEX_TEST_DATA "/omm/alpha5.tle"), QStringLiteral("0")});
  // Z stands for 33 in Alpha-5, so Z9999 prints as 339999.
  EXPECT_TRUE(alpha5.lines.last().startsWith(QStringLiteral("339999 0 ")));
}

// Unusable arguments give 2, a file that cannot be opened gives 1.
TEST(EphemerisTool, RejectsMissingArgumentsFilesAndTimes) {
  EXPECT_EQ(RunTool({}).exitCode, 2);
  EXPECT_EQ(RunTool({QStringLiteral(KOLVEX_TEST_DATA "/orbit-crlf.tle")}).exitCode, 2);
  EXPECT_EQ(
      RunTool({QStringLiteral(KOLVEX_TEST_DATA "/orbit-crlf.tle"), QStringLiteral("ten")}).exitCode,
      2);
  EXPECT_EQ(
      RunTool({QStringLiteral(KOLVEX_TEST_DATA "/no-such-file.tle"), QStringLiteral("0")}).exitCode,
      1);
}

}  // namespace
