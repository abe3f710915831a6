// kolvex answers --help and --version without a window and refuses what it does not know.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
  int status = -1;
  QString out;
  QString err;
};

// The program with the given window system: "xcb" without a display fails at the first
// window-system call, so an answer from there shows that none was made; none given is a
// terminal with no display at all. locale: LC_ALL, which chooses the language.
ProgramRun RunProgram(const QStringList& arguments, const QString& platform,
                      const QString& locale = QStringLiteral("C.UTF-8")) {
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
  if (!platform.isEmpty()) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
  environment.insert(QStringLiteral("LC_ALL"), locale);
  // Nothing of the user's own configuration is read or written.
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(KOLVEX_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

struct AnswerCase {
  const char* name;
  QStringList arguments;
  QString printed;  // what standard output holds, in part
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowProgramAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(WindowProgramAnswers, WithoutADisplay) {
  const ProgramRun run = RunProgram(GetParam().arguments, QStringLiteral("xcb"));
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(GetParam().printed)) << run.out.toStdString();
}

const QString kVersion = QStringLiteral("kolvex " KOLVEX_VERSION "\n");

INSTANTIATE_TEST_SUITE_P(
    Options, WindowProgramAnswers,
    ::testing::Values(AnswerCase{"Help", {"--help"}, QStringLiteral("--version")},
                      AnswerCase{"ShortHelp", {"-h"}, QStringLiteral("--paths")},
                      AnswerCase{"HelpNamesTheMap", {"--help"}, QStringLiteral("--map")},
                      AnswerCase{"HelpNamesTheClock", {"--help"}, QStringLiteral("--clock-rate")},
                      AnswerCase{"VersionBeforeTheMap", {"--map", "--version"}, kVersion},
                      AnswerCase{"Version", {"--version"}, kVersion},
                      AnswerCase{"ShortVersion", {"-v"}, kVersion},
                      AnswerCase{
                          "VersionAfterAnOptionOfQt", {"-style", "fusion", "--version"}, kVersion}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(WindowProgramAnswers, VersionIsTheWholeOutput) {
  EXPECT_EQ(RunProgram({QStringLiteral("--version")}, QStringLiteral("xcb")).out, kVersion);
}

// --paths answers without a display, and every file it names is there: one it did not find is
// said to be missing, not named where it is not.
TEST(WindowProgramAnswers, PathsNameOnlyFilesThatExist) {
  const ProgramRun run = RunProgram({QStringLiteral("--paths")}, QStringLiteral("xcb"));
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
  for (const QString& line : lines.mid(0, 3)) {
    const QString path = line.section(QStringLiteral(": "), 1);
    EXPECT_TRUE(path == QLatin1String("nenalezen") || QFileInfo::exists(path))
        << line.toStdString();
  }
  EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Nastavení: /"))) << lines.at(3).toStdString();
  EXPECT_TRUE(lines.at(3).endsWith(QStringLiteral("/Sat.ini"))) << lines.at(3).toStdString();
}

struct RefusalCase {
  const char* name;
  QStringList arguments;
  const char* named;  // what the message on standard error names
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}

class WindowProgramRefuses : public ::testing::TestWithParam<RefusalCase> {};

// Refused before any window opens: the offscreen platform would let a window run forever.
TEST_P(WindowProgramRefuses, WithStatusTwo) {
  const ProgramRun run = RunProgram(GetParam().arguments, QStringLiteral("offscreen"));
  EXPECT_EQ(run.status, 2) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().named))) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith(QStringLiteral("kolvex --help\n"))) << run.err.toStdString();
}

// Without any window system QApplication would abort: the program says what it refuses first.
TEST_P(WindowProgramRefuses, WithoutAnyWindowSystem) {
  const ProgramRun run = RunProgram(GetParam().arguments, QString());
  EXPECT_EQ(run.status, 2) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().named))) << run.err.toStdString();
  EXPECT_TRUE(run.err.endsWith(QStringLiteral("kolvex --help\n"))) << run.err.toStdString();
}

// In English the hint is English too.
TEST(WindowProgramRefusesInEnglish, WithAnEnglishHint) {
  const ProgramRun run =
      RunProgram({QStringLiteral("--bogus")}, QString(), QStringLiteral("en_US.UTF-8"));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, QStringLiteral("Unknown option 'bogus'.\nHelp: kolvex --help\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, WindowProgramRefuses,
    ::testing::Values(
        RefusalCase{"UnknownOption", {"--bogus"}, "'bogus'"},
        RefusalCase{"UnknownOptionAfterAnOptionOfQt", {"-style", "fusion", "--bogus"}, "bogus"},
        RefusalCase{"ValueOfAnOptionWithout", {"--paths=1"}, "'--paths'"},
        RefusalCase{"Argument", {"leftover"}, "„leftover“"},
        RefusalCase{"ClockNotATime", {"--clock", "31.5.2026 12:00"}, "--clock: "},
        RefusalCase{"ClockWithoutItsTime", {"--clock"}, "'--clock'"},
        RefusalCase{"ClockRateZero", {"--clock-rate", "0"}, "--clock-rate: "},
        RefusalCase{"ClockRateNotANumber",
                    {"--clock", "2026-05-31T12:00:00Z", "--clock-rate", "rychle"},
                    "„rychle“"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
