#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

#include "platform/Platform.h"
#include "settings/SatSettings.h"
#include "tests/vypocet/SkyTruth.h"
#include "tools/kolvex-passes/PassFormats.h"
#include "tools/kolvex-passes/PassesCommand.h"
#include "vypocet/PassExport.h"

namespace {

// A clock one hour ahead of Greenwich, for settings that take the zone from the clocks.
class ZoneOneClock final : public platform::Clock {
 public:
  QDateTime LocalNow() const override { return {QDate(2026, 5, 30), QTime(8, 30)}; }
  QDateTime UtcNow() const override { return {QDate(2026, 5, 30), QTime(7, 30), Qt::UTC}; }
};

struct Result {
  int status = -1;
  QString out;
  QString err;
};

QString ReadAll(std::FILE* f) {
  std::rewind(f);
  QByteArray bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, qsizetype(n));
  std::fclose(f);
  return QString::fromUtf8(bytes);
}

class PassesTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    const std::vector<TleRecord> stations =
        ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"));
    const std::vector<TleRecord> weather = ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"));
    iss = FindRecord(stations, QStringLiteral("ISS (ZARYA)"));
    css = FindRecord(stations, QStringLiteral("CSS (TIANHE)"));
    geo = FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"));
    elementFile = dir.filePath(QStringLiteral("sample.tle"));
  }

  void Write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  static QString Records(const std::vector<std::pair<QString, TleRecord>>& records) {
    QString text;
    for (const auto& [name, r] : records)
      text += name + "\r\n" + r.line1 + "\r\n" + r.line2 + "\r\n";
    return text;
  }

  Result Run(QStringList arguments, bool progress = false) {
    arguments.prepend(QStringLiteral("kolvex-passes"));
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Result result;
    result.status = RunPassesCommand(arguments, out, err, progress);
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    return result;
  }

  QStringList SampleArguments() const {
    return {"--settings", dir.filePath("missing.ini"), "--tle",  elementFile, "--all",
            "--start",    "31.5.2026 12:00",           "--days", "1",         "--precision",
            "10"};
  }

  QTemporaryDir dir;
  TleRecord iss, css, geo;
  QString elementFile;
  ZoneOneClock clock;
  platform::ScopedClock scopedClock{clock};
};

TEST_F(PassesTool, WrongOptionsEndWithStatusTwo) {
  const QStringList cases[] = {
      {"--days", "x"},
      {"--days", "-1"},
      {"--precision", "0"},
      {"--horizon", "5.5"},
      {"--start", "32.5.2026 12:00"},
      {"--start", "31.5.2026"},
      {"--bogus"},
      {"leftover"},
  };
  for (const QStringList& arguments : cases) {
    const Result r = Run(arguments);
    EXPECT_EQ(r.status, kExitBadOptions) << arguments.join(u' ').toStdString();
    EXPECT_FALSE(r.err.isEmpty()) << arguments.join(u' ').toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << arguments.join(u' ').toStdString();
  }
}

TEST_F(PassesTool, HelpListsTheOptions) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.status, kExitDone);
  for (const char* option : {"--settings", "--tle", "--all", "--start", "--days", "--hours",
                             "--precision", "--horizon", "--output"}) {
    EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
  }
}

// Without a settings file the defaults hold, Cas among them: the zone comes from the
// clocks, the start from --start. The file is the window's output file, sorted by name.
TEST_F(PassesTool, AllSatellitesOfTheFileGoToStandardOutput) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {geo.name, geo}, {"CSS (TIANHE)", css}}));
  const Result r = Run(SampleArguments());
  ASSERT_EQ(r.status, kExitDone) << r.err.toStdString();
  ASSERT_TRUE(r.out.endsWith(QStringLiteral("\r\n")));
  const QStringList lines = r.out.split(QStringLiteral("\r\n"));
  ASSERT_GT(lines.size(), 8);
  EXPECT_EQ(lines[1], QStringLiteral("time GMT+1 hours"));
  QStringList names;
  for (qsizetype k = 5; k + 1 < lines.size(); ++k) {
    EXPECT_LE(lines[k].size(), 76);
    const QString name = lines[k].left(20).trimmed();
    if (names.isEmpty() || names.last() != name) names.append(name);
  }
  EXPECT_EQ(names, QStringList({"CSS (TIANHE)", "ISS (ZARYA)", geo.name}));
  EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral("Nezapadá")));

  const QString outputFile = dir.filePath("sat.txt");
  const Result toFile = Run(SampleArguments() + QStringList{"--output", outputFile});
  EXPECT_EQ(toFile.status, kExitDone);
  EXPECT_TRUE(toFile.out.isEmpty());
  QFile written(outputFile);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(written.readAll()), r.out);
}

// The same name twice in the file is selected once, so the run does not stop at it.
TEST_F(PassesTool, NameRepeatedInTheFileIsComputedOnce) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {"CSS (TIANHE)", css}, {"ISS (ZARYA)", iss}}));
  const Result r = Run(SampleArguments());
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_FALSE(r.err.contains(QStringLiteral("nenalezena"))) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

// On a terminal one line shows the progress and is blanked out at the end.
TEST_F(PassesTool, ProgressLineIsDrawnAndErased) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {geo.name, geo}, {"CSS (TIANHE)", css}}));
  const Result r = Run(SampleArguments(), true);
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_TRUE(r.err.contains(QStringLiteral("\rDružice 1 z 3    0 %  00:0")));
  const qsizetype erased = r.err.lastIndexOf(u'\r', r.err.size() - 2);
  ASSERT_GE(erased, 0);
  EXPECT_TRUE(r.err.endsWith(u'\r'));
  EXPECT_EQ(r.err.mid(erased + 1, r.err.size() - erased - 2).trimmed(), QString());
}

TEST_F(PassesTool, SatelliteMissingFromTheFileEndsWithStatusOne) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath("Sat.ini");
  Write(settings, QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=2\n"
                                 "d1=ISS (ZARYA)\nd2=NOSUCH\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Data pro druzici NOSUCHv souboru nenalezena.")));
  // What was computed before the missing satellite is still written.
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

TEST_F(PassesTool, UnreadableElementFileEndsWithStatusOne) {
  QStringList arguments = SampleArguments();
  arguments[3] = dir.filePath("missing.tle");
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nebylo mozno precist soubor s udaji o druzicich")));
  EXPECT_TRUE(r.out.isEmpty());
}

// A first start's settings select nothing: the tool says where to choose, as the window
// does, and computes nothing.
TEST_F(PassesTool, NoSatelliteSelectedSaysWhereToChooseAndEndsWithStatusOne) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  QStringList arguments = SampleArguments();
  arguments.removeAll(QStringLiteral("--all"));
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(
      QStringLiteral("Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice.")))
      << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
}

bool HasControlCharacterBesidesLineEnds(const QString& text) {
  QString rest = text;
  rest.remove(QStringLiteral("\r\n")).remove(u'\n');
  for (const QChar c : rest) {
    if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)) return true;
  }
  return false;
}

// A damaged Sat.ini and element file: their texts reach the terminal with "?" for each
// control character, the output's own line ends kept.
TEST_F(PassesTool, ControlCharactersFromDamagedFilesReachTheTerminalAsQuestionMarks) {
  Write(elementFile,
        Records({{QStringLiteral("ISS\x1b[2J (ZARYA)"), iss}, {QStringLiteral("CSS\x07"), css}}));
  const QString settings = dir.filePath("Sat.ini");
  Write(settings, QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=3\n"
                                 "d1=ISS\x1b[2J (ZARYA)\nd2=CSS\x07\nd3=\x1b]0;NO\rSUCH\x7f\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_FALSE(HasControlCharacterBesidesLineEnds(r.err)) << r.err.toStdString();
  EXPECT_FALSE(HasControlCharacterBesidesLineEnds(r.out)) << r.out.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("?]0;NO?SUCH?"))) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS?[2J (ZARYA)"))) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("\r\n"))) << "the output keeps its CR LF line ends";
}

TEST_F(PassesTool, UnwritableOutputEndsWithStatusOne) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const Result r =
      Run(SampleArguments() + QStringList{"--output", dir.filePath("no/such/dir.txt")});
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nepodařilo se vytvořit výstupní soubor")));
}

// The tool as a user starts it, with Qt's own texts of the option parser in Czech.
struct ToolRun {
  int status = -1;
  QString out;
  QString err;
};

ToolRun RunTool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KOLVEX_PASSES_TOOL), arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

bool CzechTranslationInstalled() {
  return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                       QStringLiteral("/qtbase_cs.qm"));
}

TEST(PassesToolTexts, HelpIsCzechThroughout) {
  if (!CzechTranslationInstalled()) {
    GTEST_SKIP() << "Qt's Czech translation (qt6-translations-l10n) is not installed";
  }
  const ToolRun run = RunTool({QStringLiteral("--help")});
  EXPECT_EQ(run.status, kExitDone);
  EXPECT_TRUE(run.out.contains(QStringLiteral("Použití: "))) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral(" [volby]\n"))) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("\nVolby:\n"))) << run.out.toStdString();
  EXPECT_TRUE(run.out.contains(QStringLiteral("--settings <SOUBOR>"))) << run.out.toStdString();
  for (const char* english : {"Usage", "Options", "options]", "Displays", "FILE", "YYYY", "DEG"}) {
    EXPECT_FALSE(run.out.contains(QLatin1String(english))) << english;
  }
}

struct OptionError {
  const char* name;
  QStringList arguments;
  QString message;  // the first line on standard error
};

void PrintTo(const OptionError& error, std::ostream* os) {
  *os << error.name;
}

class PassesToolOptionErrors : public ::testing::TestWithParam<OptionError> {};

TEST_P(PassesToolOptionErrors, AreCzechAndEndWithStatusTwo) {
  if (!CzechTranslationInstalled()) {
    GTEST_SKIP() << "Qt's Czech translation (qt6-translations-l10n) is not installed";
  }
  const ToolRun run = RunTool(GetParam().arguments);
  EXPECT_EQ(run.status, kExitBadOptions);
  EXPECT_TRUE(run.out.isEmpty());
  EXPECT_EQ(run.err, GetParam().message + QStringLiteral("\nNápověda: kolvex-passes --help\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Options, PassesToolOptionErrors,
    ::testing::Values(
        OptionError{"UnknownOption", {"--bogus"}, QStringLiteral("Neznámá volba 'bogus'.")},
        OptionError{"MissingValue", {"--days"}, QStringLiteral("Chybějící hodnota po '--days'.")},
        OptionError{
            "UnexpectedValue", {"--all=1"}, QStringLiteral("Neočekávaná hodnota po '--all'.")},
        OptionError{"ControlCharactersOfAnOption",
                    {QStringLiteral("--\x1b[2J")},
                    QStringLiteral("Neznámá volba '?[2J'.")}),
    [](const ::testing::TestParamInfo<OptionError>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// --track: every step of the interval, as the track sampler gives it for the settings' observer.
TEST_F(PassesTool, TrackPrintsEveryStepOfTheInterval) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--start",
                        "1.6.2026 23:00", "--days", "0", "--hours", "1", "--track", "ISS (ZARYA)",
                        "--step", "60", "--frequency", "437.8"});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QStringList rows = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 62);  // the header and 0, 60, ..., 3600 s
  EXPECT_EQ(rows[0], QStringLiteral("time,azimuth,elevation,range_km,range_rate_km_s,doppler_hz,"
                                    "sunlit,sun_elevation"));
  // The default settings' zone is one hour ahead of UT.
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2026-06-01T22:00:00.000Z,")));
  EXPECT_TRUE(rows[61].startsWith(QStringLiteral("2026-06-01T23:00:00.000Z,")));
  for (const QString& row : rows.mid(1)) {
    const QStringList cells = row.split(u',');
    ASSERT_EQ(cells.size(), 8);
    // Half a hertz of the shift's rounding, and what half of the range rate's last digit moves.
    const double tolerance = 0.5 + 437.8e6 * 0.5e-5 / 299792.458;
    EXPECT_NEAR(cells[5].toDouble(), -437.8e6 * cells[4].toDouble() / 299792.458, tolerance);
  }
}

TEST_F(PassesTool, TrackWritesTheOutputFile) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const QString output = dir.filePath(QStringLiteral("track.csv"));
  const Result r =
      Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--days", "0",
           "--hours", "1", "--track", "ISS (ZARYA)", "--step", "600", "--output", output});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  QFile file(output);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()).count(u'\n'), 8);
}

TEST_F(PassesTool, TrackOfASatelliteMissingFromTheFileEndsWithStatusOne) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--track",
                        "NOAA 19", "--step", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_TRUE(r.err.contains(QStringLiteral("Data pro druzici NOAA 19 v souboru nenalezena.")));
}

TEST_F(PassesTool, TrackOfAnUnreadableFileEndsWithStatusOne) {
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle",
                        dir.filePath("none.tle"), "--track", "ISS (ZARYA)", "--step", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nebylo mozno precist soubor s udaji o druzicich")));
}

struct BadChoice {
  const char* name;
  QStringList arguments;
  const char* message;
};

class PassesToolChoice : public testing::TestWithParam<BadChoice> {};

TEST_P(PassesToolChoice, IsRefusedWithStatusTwo) {
  QStringList arguments = GetParam().arguments;
  arguments.prepend(QStringLiteral("kolvex-passes"));
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int status = RunPassesCommand(arguments, out, err, false);
  const QString printed = ReadAll(out);
  const QString errors = ReadAll(err);
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().message))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Options, PassesToolChoice,
    testing::Values(
        BadChoice{
            "UnknownFormat", {"--format", "xml"}, "--format: čekáno text, csv, json nebo ics"},
        BadChoice{"TrackWithoutStep", {"--track", "ISS"}, "--track: chybí --step"},
        BadChoice{"StepWithoutTrack", {"--step", "10"}, "--step a --frequency patří k --track."},
        BadChoice{
            "ZeroStep", {"--track", "ISS", "--step", "0"}, "--step: čekáno číslo větší než 0"},
        BadChoice{"StepNotANumber", {"--track", "ISS", "--step", "ten"}, "--step: čekáno číslo"},
        BadChoice{"NegativeFrequency",
                  {"--track", "ISS", "--step", "10", "--frequency", "-1"},
                  "--frequency: čekáno číslo od 0"},
        BadChoice{"TrackAsJson",
                  {"--track", "ISS", "--step", "10", "--format", "json"},
                  "--track vypisuje vždy CSV"}),
    [](const testing::TestParamInfo<BadChoice>& info) { return info.param.name; });

// The formats the option names, over the same records.
TEST(PassFormats, EachNameGivesItsFormat) {
  EXPECT_EQ(PassFormatNamed(QStringLiteral("text")), TPassFormat::Text);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("csv")), TPassFormat::Csv);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("json")), TPassFormat::Json);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("ics")), TPassFormat::Ics);
  EXPECT_FALSE(PassFormatNamed(QStringLiteral("CSV")));
  TPassRecord pass;
  pass.name = QStringLiteral("NOAA 19");
  pass.catalogNumber = QStringLiteral("33591");
  pass.rise = 2461192.3;
  pass.set = 2461192.31;
  const QDateTime stamp(QDate(2026, 5, 30), QTime(10, 0), Qt::UTC);
  EXPECT_EQ(FormattedPasses(TPassFormat::Csv, {pass}, stamp), PassesCsv({pass}));
  EXPECT_EQ(FormattedPasses(TPassFormat::Json, {pass}, stamp), PassesJson({pass}));
  EXPECT_EQ(FormattedPasses(TPassFormat::Ics, {pass}, stamp), PassesICalendar({pass}, stamp));
}

}  // namespace

namespace {

// The same satellites published as OMM give the table of their two-line sets, line for line,
// and every worker count gives the table of one.
struct SameTableCase {
  const char* label;
  const char* file;
  const char* threads;
};

class SameTable : public PassesTool, public ::testing::WithParamInterface<SameTableCase> {
 protected:
  Result RunOn(const QString& file, const QString& threads) {
    return Run({"--settings", dir.filePath("missing.ini"), "--tle", file, "--all", "--start",
                "31.5.2026 12:00", "--days", "1", "--precision", "10", "--threads", threads});
  }
};

TEST_P(SameTable, AsTheTwoLineSetsOnOneThread) {
  const SameTableCase& c = GetParam();
  const QString base = QFileInfo(QString::fromLatin1(c.file)).completeBaseName();
  const Result reference =
      RunOn(QStringLiteral(KOLVEX_TEST_DATA "/") + base + QStringLiteral(".tle"), "1");
  const Result result = RunOn(QStringLiteral(KOLVEX_TEST_DATA "/") + c.file, c.threads);
  ASSERT_EQ(reference.status, kExitDone) << reference.err.toStdString();
  EXPECT_EQ(result.status, kExitDone) << result.err.toStdString();
  EXPECT_GT(reference.out.count(u'\n'), 100);
  EXPECT_EQ(result.out, reference.out);
  EXPECT_EQ(result.err, reference.err);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SameTable,
    ::testing::Values(SameTableCase{"stations_csv", "omm/stations.csv", "1"},
                      SameTableCase{"weather_json", "omm/weather.json", "1"},
                      SameTableCase{"geo_xml", "omm/geo.xml", "1"},
                      SameTableCase{"geo_two_threads", "geo.tle", "2"},
                      SameTableCase{"weather_three_threads", "weather.tle", "3"},
                      SameTableCase{"geo_json_two_threads", "omm/geo.json", "2"}),
    [](const ::testing::TestParamInfo<SameTableCase>& info) { return info.param.label; });

// The whole Starlink catalogue, a day at 10 s: thousands of satellites finish on the workers in
// an order of their own, and the table and messages must still be those of one thread.
TEST_F(SameTable, WholeStarlinkCatalogueOnTwoThreadsAsOnOne) {
#ifdef KOLVEX_SANITIZED
  GTEST_SKIP() << "a day of the whole catalogue takes minutes under the sanitizers; the "
                  "smaller files cover the workers there";
#endif
  const QString file = QStringLiteral(KOLVEX_TEST_DATA "/starlink.tle");
  const Result one = RunOn(file, "1");
  const Result two = RunOn(file, "2");
  ASSERT_EQ(one.status, kExitDone) << one.err.toStdString();
  EXPECT_GT(one.out.count(u'\n'), 10000);
  EXPECT_EQ(two.status, one.status);
  EXPECT_EQ(two.out, one.out);
  EXPECT_EQ(two.err, one.err);
}

}  // namespace
