/*
 * Runs the kolvex-passes command with many argument lists and checks its exit status, standard
 * output and standard error. Most cases go through RunPasses, using a fixture that supplies a
 * temporary directory, known element records and a fixed clock one hour ahead of UT; the texts
 * that depend on Qt's translation run the built program as a child process instead. A typical case
 * writes an element file and perhaps a Sat.ini into that directory, runs the command and reads the
 * table, CSV, calendar or message that comes back. Several cases run the command twice and compare
 * the outputs, so the fixed clock and explicit start times matter. The later fixtures derive from
 * the first one and add parameters or a changed current folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <random>
#include <tuple>

#include "mat/SatMat.h"
#include "platform/Platform.h"
#include "settings/SatSettings.h"
#include "tests/PassesCommandRun.h"
#include "tests/vypocet/PythonICalendar.h"
#include "tests/vypocet/SkyTruth.h"
#include "tools/kolvex-passes/PassFormats.h"
#include "tools/kolvex-passes/PassesCommand.h"
#include "vypocet/PassExport.h"

namespace {

// A clock one hour ahead of Greenwich in a zone of that offset, for settings that take the zone
// from the clocks.
class ZoneOneClock final : public platform::Clock {
 public:
  // The three answers have to describe one instant: 08:30 local is 07:30 UTC plus the zone's 3600
  // s. Changing one of them alone would make the clock contradict itself.
  QDateTime LocalNow() const override { return {QDate(2026, 5, 30), QTime(8, 30)}; }
  QDateTime UtcNow() const override { return {QDate(2026, 5, 30), QTime(7, 30), Qt::UTC}; }
  QTimeZone SystemZone() const override { return QTimeZone(3600); }
};

// GoogleTest constructs a new object for each test, so each one starts with an empty directory of
// its own, which QTemporaryDir removes together with its files when the object is destroyed.
class PassesTool : public ::testing::Test {
 protected:
  // A fatal assertion here keeps the test body from running, so no test works in a directory that
  // could not be created. The element file is only named at this point; tests that need it call
  // Write first, and some leave it missing on purpose.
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

  // Replaces the whole file, since WriteOnly truncates, and stores the text as UTF-8. The file is
  // closed on return, so the command can read it straight afterwards. A failed ASSERT leaves this
  // helper only; the calling test goes on.
  void Write(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }

  // Builds an element file of three CR LF lines per satellite. The name comes from the pair and
  // not from the record, so a test can repeat, shorten or damage a name while the two element
  // lines stay valid.
  static QString Records(const std::vector<std::pair<QString, TleRecord>>& records) {
    QString text;
    for (const auto& [name, r] : records)
      text += name + "\r\n" + r.line1 + "\r\n" + r.line2 + "\r\n";
    return text;
  }

  Result Run(const QStringList& arguments, bool progress = false) {
    return RunPasses(arguments, progress);
  }

  // One day from 12:00 local, 11:00 UT with the fixture's clock, at a precision of 10 s. The
  // settings file does not exist, so the defaults apply. Tests overwrite entry 1 (the settings
  // path) and entry 3 (the element file) by index, so new options belong at the end.
  QStringList SampleArguments() const {
    return {"--settings", dir.filePath("missing.ini"), "--tle",  elementFile, "--all",
            "--start",    "31.5.2026 12:00",           "--days", "1",         "--precision",
            "10"};
  }

  QTemporaryDir dir;
  TleRecord iss, css, geo;
  QString elementFile;
  ZoneOneClock clock;
  // Must stay declared after clock: members are initialised in this order and destroyed in
  // reverse, so the replacement ends before the clock it refers to is gone.
  platform::ScopedClock scopedClock{clock};
};

// Each argument list has one fault, so a status of 2 can be traced to it. Among them are a horizon
// that is not a whole number, a day 32, a start without its time and a stray positional word.
// Standard output must stay empty so that a script reading it gets no partial table.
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

// Looks for the option names alone, so the wording of the help can change freely; its language is
// checked separately on the started program.
TEST_F(PassesTool, HelpListsTheOptions) {
  const Result r = Run({"--help"});
  EXPECT_EQ(r.status, kExitDone);
  for (const char* option : {"--settings", "--tle", "--all", "--start", "--days", "--hours",
                             "--precision", "--horizon", "--output"}) {
    EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
  }
}

// Without a settings file the defaults hold, Cas among them: the zone is the clock's named
// zone, the start from --start. The file is the window's output file, sorted by name.
TEST_F(PassesTool, AllSatellitesOfTheFileGoToStandardOutput) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {geo.name, geo}, {"CSS (TIANHE)", css}}));
  const Result r = Run(SampleArguments());
  ASSERT_EQ(r.status, kExitDone) << r.err.toStdString();
  ASSERT_TRUE(r.out.endsWith(QStringLiteral("\r\n")));
  const QStringList lines = r.out.split(QStringLiteral("\r\n"));
  ASSERT_GT(lines.size(), 8);
  EXPECT_EQ(lines[1], QStringLiteral("time UTC+01, GMT+01:00 at start"));
  QStringList names;
  // The satellite rows begin at index 5. The text ends with CR LF, so split leaves an empty last
  // element, and k + 1 < size() stops before it.
  for (qsizetype k = 5; k + 1 < lines.size(); ++k) {
    EXPECT_LE(lines[k].size(), 76);
    // The name fills the first 20 columns. Consecutive rows of one satellite add its name once, so
    // a satellite whose rows were split up by another's would appear twice and fail the comparison
    // below.
    const QString name = lines[k].left(20).trimmed();
    if (names.isEmpty() || names.last() != name) names.append(name);
  }
  EXPECT_EQ(names, QStringList({"CSS (TIANHE)", "ISS (ZARYA)", geo.name}));
  // The last real row is at size() - 2, because of the empty element after the final CR LF. It
  // belongs to the geostationary satellite, which sorts last and is marked as not setting.
  EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral("Nezapadá")));

  // The same run into a file must give the same text and leave standard output empty. The file is
  // opened without QIODevice::Text, so its CR LF ends are compared as they were written.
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
  // The status alone would not show why a run failed; this fragment of the message for a satellite
  // absent from the file tells that the second ISS entry was not looked up on its own.
  EXPECT_FALSE(r.err.contains(QStringLiteral("nenalezena"))) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

// On a terminal one line shows the progress and is blanked out at the end.
TEST_F(PassesTool, ProgressLineIsDrawnAndErased) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {geo.name, geo}, {"CSS (TIANHE)", css}}));
  // The second argument turns the progress line on; the other tests leave it off, so their
  // standard error holds messages alone.
  const Result r = Run(SampleArguments(), true);
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_TRUE(r.err.contains(QStringLiteral("\rDružice 1 z 3    0 %  00:0")));
  // The text ends with a CR, so the search starts one character before it and finds the CR that
  // began the blanking. In "\rabc\r   \r", of 9 characters, it starts at 7 and finds the one at 4.
  const qsizetype erased = r.err.lastIndexOf(u'\r', r.err.size() - 2);
  ASSERT_GE(erased, 0);
  EXPECT_TRUE(r.err.endsWith(u'\r'));
  // What lies between the last two CRs must be blanks. With the CR at 4 in a text of 9 characters,
  // mid(5, 3) takes the three spaces and leaves out the final CR.
  EXPECT_EQ(r.err.mid(erased + 1, r.err.size() - erased - 2).trimmed(), QString());
}

TEST_F(PassesTool, SatelliteMissingFromTheFileEndsWithStatusOne) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath("Sat.ini");
  // The same day, hour, length and precision as SampleArguments, given through the settings
  // instead of options. Soubor names the element file and d1 and d2 the satellites; the second is
  // not in the file.
  Write(settings, QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=2\n"
                                 "d1=ISS (ZARYA)\nd2=NOSUCH\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Data pro družici NOSUCH v souboru nenalezena.")));
  // What was computed before the missing satellite is still written.
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

// Sat.ini's values outside their ranges: one message on standard error naming each, and the run
// goes on with the defaults instead (the latitude of the output file's header is the default's).
TEST_F(PassesTool, SettingsOutsideTheirRangesAreNamedOnceAndTheDefaultsComputed) {
  // The element file is valid and the start and length are in range, so the four bad values are
  // the one thing the command has to report.
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath("Sat.ini");
  Write(settings, QStringLiteral("[Pozorovatel]\nSirka=1e308\nNadmVyska=-2147483648\n"
                                 "[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\n"
                                 "PresnostCasu=86400\nObzor=2000000000\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=1\nd1=ISS (ZARYA)\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_EQ(r.status, kExitDone) << r.err.toStdString();
  // Counting the heading shows that the four values share one message and do not each produce
  // their own.
  EXPECT_EQ(r.err.count(QStringLiteral("mimo svůj rozsah")), 1) << r.err.toStdString();
  // Each line gives the key, the value as read, the accepted range and the default used in its
  // place. The number is printed anew, so 1e308 in the file appears as 1e+308.
  for (const char* line : {"Sirka=1e+308 je mimo rozsah -90 až 90, platí 49.661.",
                           "NadmVyska=-2147483648 je mimo rozsah -500 až 9000, platí 350.",
                           "PresnostCasu=86400 je mimo rozsah 1 až 300, platí 120.",
                           "Obzor=2000000000 je mimo rozsah -10 až 90, platí 5."}) {
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(line))) << line << "\n" << r.err.toStdString();
  }
  EXPECT_TRUE(r.out.contains(QStringLiteral("latitude  49.661 deg. N"))) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

// An interval of two billion hours in Sat.ini once computed without end; now the hours are the
// default's and the interval is empty, which the tool refuses at once.
TEST_F(PassesTool, IntervalOfTwoBillionHoursInTheSettingsEndsAtOnce) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath("Sat.ini");
  // 2147483647 is the largest 32-bit signed integer, far above the limit of 876000 hours, which is
  // 36500 days of 24 hours. With the default of 0 hours and DelkaDnu=0 nothing is left to compute,
  // so the run ends with the status for bad options.
  Write(settings, QStringLiteral("[Cas]\nDelkaDnu=0\nDelkaHodin=2147483647\n"
                                 "[Druzice]\nSoubor=%1\nPocet=1\nd1=ISS (ZARYA)\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_EQ(r.status, kExitBadOptions);
  EXPECT_TRUE(
      r.err.contains(QStringLiteral("DelkaHodin=2147483647 je mimo rozsah 0 až 876000, platí 0.")))
      << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QStringLiteral("Interval výpočtu je prázdný (0 dní a 0 hodin)")));
}

// The same satellite as d1 and d2 is one selection: computed once, and the run ends well.
TEST_F(PassesTool, SatelliteListedTwiceInTheSettingsIsComputedOnce) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath("Sat.ini");
  Write(settings, QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=2\n"
                                 "d1=ISS (ZARYA)\nd2=ISS (ZARYA)\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_EQ(r.status, kExitDone) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("nenalezena"))) << r.err.toStdString();
  QStringList lines = r.out.split(QStringLiteral("\r\n")).filter(QStringLiteral("ISS (ZARYA)"));
  EXPECT_FALSE(lines.isEmpty());
  // removeDuplicates returns how many entries it removed. A satellite computed twice would repeat
  // each of its rows, so 0 shows that every ISS row is there once.
  EXPECT_EQ(lines.removeDuplicates(), 0);
}

TEST_F(PassesTool, UnreadableElementFileEndsWithStatusOne) {
  QStringList arguments = SampleArguments();
  // Entry 3 is the value after --tle in SampleArguments.
  arguments[3] = dir.filePath("missing.tle");
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích")));
  EXPECT_TRUE(r.out.isEmpty());
}

// A first start's settings select nothing: the tool says where to choose, as the window
// does, and computes nothing.
TEST_F(PassesTool, NoSatelliteSelectedSaysWhereToChooseAndEndsWithStatusOne) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  QStringList arguments = SampleArguments();
  // --all takes no value, so dropping this one entry leaves the other options paired with their
  // values. With no --sat either, the selection falls to the default settings, which hold no
  // satellite.
  arguments.removeAll(QStringLiteral("--all"));
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.err.contains(
      QStringLiteral("Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice.")))
      << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
}

// CR LF pairs are removed first and then single LFs, so a CR that is not followed by LF stays and
// counts as a control character. That matters because a lone CR would move the cursor back over
// text already on the terminal.
bool HasControlCharacterBesidesLineEnds(const QString& text) {
  QString rest = text;
  rest.remove(QStringLiteral("\r\n")).remove(u'\n');
  for (const QChar c : rest) {
    // Covers the codes below 0x20, DEL at 0x7F and the range 0x80 to 0x9F, which some terminals
    // also take as commands. A tab counts too.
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
  // d1 and d2 carry the same damaged names as the element file, so both are found and reach the
  // table. d3 is not in the file, which brings its text into an error message, so both output
  // streams are exercised.
  Write(settings, QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                                 "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                                 "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=3\n"
                                 "d1=ISS\x1b[2J (ZARYA)\nd2=CSS\x07\nd3=\x1b]0;NO\rSUCH\x7f\n")
                      .arg(elementFile));
  const Result r = Run({"--settings", settings});
  EXPECT_FALSE(HasControlCharacterBesidesLineEnds(r.err)) << r.err.toStdString();
  EXPECT_FALSE(HasControlCharacterBesidesLineEnds(r.out)) << r.out.toStdString();
  // Traced through d3: ESC becomes "?", "]0;NO" stays, the CR inside the name becomes "?", "SUCH"
  // stays and DEL becomes "?". The printable rest of the sequence is kept, so the name can still
  // be recognised.
  EXPECT_TRUE(r.err.contains(QStringLiteral("?]0;NO?SUCH?"))) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS?[2J (ZARYA)"))) << r.out.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("\r\n"))) << "the output keeps its CR LF line ends";
}

// The folders no/such do not exist under the temporary directory, so the file cannot be created
// whatever rights the user running the tests has.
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

// Starts the built program and waits up to 60 s for it to end. The child is a process of its own,
// which a clock replaced in the test does not reach, so it is used for runs that end while the
// options are read.
ToolRun RunTool(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(KOLVEX_PASSES_TOOL), arguments);
  process.waitForFinished(60000);
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

// Qt's option parser takes its Czech texts from this file. Without it they stay English, so the
// tests that compare them skip on such a machine instead of failing.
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
  // The comparison is case-sensitive. "options]" catches the usage line's "[options]", "Displays"
  // the parser's own description of --help, and the capitals are English value names where Czech
  // ones such as SOUBOR belong.
  for (const char* english : {"Usage", "Options", "options]", "Displays", "FILE", "YYYY", "DEG"}) {
    EXPECT_FALSE(run.out.contains(QLatin1String(english))) << english;
  }
}

struct OptionError {
  // Also becomes the test's name, so it may hold ASCII letters and digits but no spaces.
  const char* name;
  QStringList arguments;
  QString message;  // the first line on standard error
};

// GoogleTest finds this by argument-dependent lookup. Without it a parameter of this type is
// printed as its raw bytes, which include the pointers inside the Qt strings and differ from run
// to run.
void PrintTo(const OptionError& error, std::ostream* os) {
  *os << error.name;
}

class PassesToolOptionErrors : public ::testing::TestWithParam<OptionError> {};

// Runs the program without any settings or element file, since each case must be refused by the
// parser itself.
TEST_P(PassesToolOptionErrors, AreCzechAndEndWithStatusTwo) {
  if (!CzechTranslationInstalled()) {
    GTEST_SKIP() << "Qt's Czech translation (qt6-translations-l10n) is not installed";
  }
  const ToolRun run = RunTool(GetParam().arguments);
  EXPECT_EQ(run.status, kExitBadOptions);
  EXPECT_TRUE(run.out.isEmpty());
  // The whole of standard error is compared, so an additional warning or a missing help hint fails
  // as well as a changed message.
  EXPECT_EQ(run.err, GetParam().message + QStringLiteral("\nNápověda: kolvex-passes --help\n"));
}

// --days stands last and so has no value, while --all=1 gives a value to an option that takes
// none. In the last case ESC is the one control character of the name, so "?[2J" is what may reach
// the terminal.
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

// --track --all-samples: every step of the interval, as the track sampler gives it for the
// settings' observer.
TEST_F(PassesTool, TrackPrintsEveryStepOfTheInterval) {
  // One hour in steps of 60 s from 23:00 local. The clock's zone is one hour ahead, so the first
  // sample is at 22:00 UT and the last at 23:00 UT.
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--start",
                        "1.6.2026 23:00", "--days", "0", "--hours", "1", "--track", "ISS (ZARYA)",
                        "--step", "60", "--frequency", "437.8", "--all-samples"});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  const QStringList rows = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 62);  // the header and 0, 60, ..., 3600 s
  // The default settings take the clock's zone, named: the local time follows the universal.
  EXPECT_EQ(rows[0], QStringLiteral("time,azimuth,elevation,range_km,range_rate_km_s,doppler_hz,"
                                    "sunlit,sun_elevation,time_local"));
  // The default settings' zone is one hour ahead of UT.
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("2026-06-01T22:00:00.000Z,")));
  // The local column repeats the instant with its offset: 22:00 UT and 23:00+01:00 are the same
  // moment.
  EXPECT_TRUE(rows[1].endsWith(QStringLiteral(",2026-06-01T23:00:00.000+01:00")));
  EXPECT_TRUE(rows[61].startsWith(QStringLiteral("2026-06-01T23:00:00.000Z,")));
  for (const QString& row : rows.mid(1)) {
    const QStringList cells = row.split(u',');
    ASSERT_EQ(cells.size(), 9);
    // Half a hertz of the shift's rounding, and what half of the range rate's last digit moves.
    const double tolerance = 0.5 + 437.8e6 * 0.5e-5 / 299792.458;
    // A satellite moving away has a positive range rate and lowers the frequency, hence the minus
    // sign. At 7 km/s the shift of 437.8 MHz is about 10222 Hz, while the tolerance comes to about
    // 0.507 Hz: 0.5 for the shift and 0.007 for the rate.
    EXPECT_NEAR(cells[5].toDouble(), -437.8e6 * cells[4].toDouble() / 299792.458, tolerance);
  }
}

TEST_F(PassesTool, TrackWritesTheOutputFile) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const QString output = dir.filePath(QStringLiteral("track.csv"));
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--days",
                        "0", "--hours", "1", "--track", "ISS (ZARYA)", "--step", "600",
                        "--all-samples", "--output", output});
  ASSERT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.isEmpty());
  QFile file(output);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The hour in steps of 600 s gives 7 samples, both ends included, and the header makes 8 lines,
  // each closed by a line feed.
  EXPECT_EQ(QString::fromUtf8(file.readAll()).count(u'\n'), 8);
}

// The file is readable but holds another satellite, so the failure is the missing name. Standard
// output stays empty: not even the CSV header is written.
TEST_F(PassesTool, TrackOfASatelliteMissingFromTheFileEndsWithStatusOne) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle", elementFile, "--track",
                        "NOAA 19", "--step", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_TRUE(r.err.contains(QStringLiteral("Data pro družici NOAA 19 v souboru nenalezena.")));
}

// The path is given but no file is written there, so the message must be the one about reading the
// file and not the one about a missing satellite.
TEST_F(PassesTool, TrackOfAnUnreadableFileEndsWithStatusOne) {
  const Result r = Run({"--settings", dir.filePath("missing.ini"), "--tle",
                        dir.filePath("none.tle"), "--track", "ISS (ZARYA)", "--step", "10"});
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích")));
}

struct BadChoice {
  const char* name;
  QStringList arguments;
  // A fragment that standard error must contain, so a case can leave out the rest of a longer
  // sentence.
  const char* message;
};

class PassesToolChoice : public testing::TestWithParam<BadChoice> {};

// Uses no fixture, so there is neither a temporary directory nor a replaced clock; each case has
// to be refused before an element file is needed. Where the outcome depends on the settings, the
// case names a Sat.ini that does not exist, which makes the defaults apply.
TEST_P(PassesToolChoice, IsRefusedWithStatusTwo) {
  const Result r = RunPasses(GetParam().arguments);
  const QString& printed = r.out;
  const QString& errors = r.err;
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_TRUE(errors.contains(QString::fromUtf8(GetParam().message))) << errors.toStdString();
}

// Many cases lie just past a limit, such as 101, 91 or 8001. The options can be stricter than the
// settings file: --precision ends at 100 and --alt spans 0 to 8000, where Sat.ini takes 300 and
// -500 to 9000. 36500 days and 1 hour are each within range, but together they pass 100 years. In
// EmptyIntervalOfATrack the hours come from the default of 0. JS99 fails because a locator's first
// pair of letters ends at R.
INSTANTIATE_TEST_SUITE_P(
    Options, PassesToolChoice,
    testing::Values(
        BadChoice{
            "UnknownFormat", {"--format", "xml"}, "--format: čekáno text, csv, json nebo ics"},
        BadChoice{"StepWithoutTrack", {"--step", "10"}, "--step a --frequency patří k --track."},
        BadChoice{
            "ZeroStep", {"--track", "ISS", "--step", "0"}, "--step: čekáno číslo větší než 0"},
        BadChoice{"StepNotANumber", {"--track", "ISS", "--step", "ten"}, "--step: čekáno číslo"},
        BadChoice{"NegativeFrequency",
                  {"--track", "ISS", "--step", "10", "--frequency", "-1"},
                  "--frequency: čekáno číslo od 0"},
        BadChoice{"TrackAsJson",
                  {"--track", "ISS", "--step", "10", "--format", "json"},
                  "--track vypisuje vždy CSV"},
        BadChoice{"AllSamplesWithoutTrack", {"--all-samples"}, "--all-samples patří k --track."},
        BadChoice{"PrecisionAboveTheDialogsLimit",
                  {"--precision", "101"},
                  "--precision: čekáno celé číslo od 1 do 100"},
        BadChoice{"HorizonBelowTheRange",
                  {"--horizon", "-11"},
                  "--horizon: čekáno celé číslo od -10 do 90, zadáno „-11“."},
        BadChoice{"HorizonAboveTheZenith",
                  {"--horizon", "91"},
                  "--horizon: čekáno celé číslo od -10 do 90, zadáno „91“."},
        BadChoice{"DaysOverAHundredYears",
                  {"--days", "36501"},
                  "--days: čekáno celé číslo od 0 do 36500, zadáno „36501“."},
        BadChoice{"HoursOverAHundredYears",
                  {"--hours", "876001"},
                  "--hours: čekáno celé číslo od 0 do 876000, zadáno „876001“."},
        BadChoice{"DaysAndHoursOverAHundredYears",
                  {"--settings", "/nonexistent/Sat.ini", "--days", "36500", "--hours", "1"},
                  "Interval výpočtu je delší než 100 let (36500 dní a 1 hodin)"},
        BadChoice{"LatitudeOf309Digits", {"--lat", "1e308"}, "--lat: čekána zeměpisná šířka"},
        BadChoice{"LongitudeOf309Digits", {"--lon", "1e308"}, "--lon: čekána zeměpisná délka"},
        BadChoice{"EmptyInterval",
                  {"--settings", "/nonexistent/Sat.ini", "--days", "0", "--hours", "0"},
                  "Interval výpočtu je prázdný (0 dní a 0 hodin)"},
        BadChoice{"EmptyIntervalOfATrack",
                  {"--settings", "/nonexistent/Sat.ini", "--days", "0", "--track", "ISS"},
                  "Interval výpočtu je prázdný (0 dní a 0 hodin)"},
        BadChoice{"LatitudeBeyondThePole", {"--lat", "90.5"}, "--lat: čekána zeměpisná šířka"},
        BadChoice{"LatitudeWithSignAndLetter", {"--lat", "-49N"}, "--lat: čekána"},
        BadChoice{"LatitudeWithALetterOfLongitude", {"--lat", "49E"}, "--lat: čekána"},
        BadChoice{"LatitudeNotANumber", {"--lat", "N"}, "--lat: čekána"},
        BadChoice{
            "LongitudeBeyondTheDateLine", {"--lon", "W180.5"}, "--lon: čekána zeměpisná délka"},
        BadChoice{"AltitudeAboveTheDialogsLimit",
                  {"--alt", "8001"},
                  "--alt: čekáno celé číslo od 0 do 8000"},
        BadChoice{"LocatorOfThreeCharacters", {"--locator", "JN9"}, "--locator: čekán lokátor"},
        BadChoice{"LocatorOutsideTheGrid", {"--locator", "JS99"}, "--locator: čekán lokátor"},
        BadChoice{"LocatorOfFiveCharacters", {"--locator", "JN99a"}, "--locator: čekán lokátor"},
        BadChoice{"LocatorWithLatitude",
                  {"--locator", "JN99", "--lat", "49"},
                  "--locator a --lat nebo --lon nelze zadat spolu."},
        BadChoice{"UnknownZone",
                  {"--zone", "Mars/Olympus_Mons"},
                  "Neznámé časové pásmo „Mars/Olympus_Mons“."},
        BadChoice{"PlaceNotSaved",
                  {"--settings", "/nonexistent/Sat.ini", "--place", "Nikde"},
                  "--place: místo „Nikde“ v nastavení není uloženo."},
        BadChoice{"AlarmWithoutCalendar", {"--alarm", "10"}, "--alarm patří k --format ics."},
        BadChoice{"NegativeAlarm",
                  {"--format", "ics", "--alarm", "-1"},
                  "--alarm: čekáno celé číslo od 0 do 1440"}),
    [](const testing::TestParamInfo<BadChoice>& info) { return info.param.name; });

// The formats the option names, over the same records.
TEST(PassFormats, EachNameGivesItsFormat) {
  // The names are matched exactly in lower case; "CSV" gives an empty result instead of a format.
  EXPECT_EQ(PassFormatNamed(QStringLiteral("text")), TPassFormat::Text);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("csv")), TPassFormat::Csv);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("json")), TPassFormat::Json);
  EXPECT_EQ(PassFormatNamed(QStringLiteral("ics")), TPassFormat::Ics);
  EXPECT_FALSE(PassFormatNamed(QStringLiteral("CSV")));
  TPassRecord pass;
  pass.name = QStringLiteral("NOAA 19");
  pass.catalogNumber = QStringLiteral("33591");
  // 0.01 day between rise and set makes a pass of 864 s. The unset fields keep their defaults,
  // which is enough because both sides of each comparison format the same record.
  pass.rise = 2461192.3;
  pass.set = 2461192.31;
  // The calendar carries this time, so it is fixed here and passed to both sides; a time taken
  // from the clock could differ between the two calls.
  const QDateTime stamp(QDate(2026, 5, 30), QTime(10, 0), Qt::UTC);
  // With a default TLocalZone the CSV and JSON equal those of the functions called without a zone.
  // The fourth argument is the alarm in minutes: 0 must give the calendar made without an alarm,
  // 15 the one made with it.
  EXPECT_EQ(FormattedPasses(TPassFormat::Csv, {pass}, stamp, 0, TLocalZone()), PassesCsv({pass}));
  EXPECT_EQ(FormattedPasses(TPassFormat::Json, {pass}, stamp, 0, TLocalZone()), PassesJson({pass}));
  EXPECT_EQ(FormattedPasses(TPassFormat::Ics, {pass}, stamp, 0, TLocalZone()),
            PassesICalendar({pass}, stamp));
  EXPECT_EQ(FormattedPasses(TPassFormat::Ics, {pass}, stamp, 15, TLocalZone()),
            PassesICalendar({pass}, stamp, 15));
}

}  // namespace

namespace {

// The same satellites published as OMM give the table of their two-line sets, line for line,
// and every worker count gives the table of one.
struct SameTableCase {
  const char* label;
  // Relative to the test data folder. Its base name must also exist there as a .tle file, which
  // serves as the reference.
  const char* file;
  const char* threads;
};

class SameTable : public PassesTool, public ::testing::WithParamInterface<SameTableCase> {
 protected:
  // Everything but the file and the worker count is fixed, so a difference between two results can
  // come from those two alone.
  Result RunOn(const QString& file, const QString& threads) {
    return Run({"--settings", dir.filePath("missing.ini"), "--tle", file, "--all", "--start",
                "31.5.2026 12:00", "--days", "1", "--precision", "10", "--threads", threads});
  }
};

TEST_P(SameTable, AsTheTwoLineSetsOnOneThread) {
  const SameTableCase& c = GetParam();
  // completeBaseName drops the folder and the last suffix: "omm/stations.csv" gives "stations", so
  // the reference is stations.tle on one thread. For "geo.tle" with two threads both runs read the
  // same file.
  const QString base = QFileInfo(QString::fromLatin1(c.file)).completeBaseName();
  const Result reference =
      RunOn(QStringLiteral(KOLVEX_TEST_DATA "/") + base + QStringLiteral(".tle"), "1");
  const Result result = RunOn(QStringLiteral(KOLVEX_TEST_DATA "/") + c.file, c.threads);
  ASSERT_EQ(reference.status, kExitDone) << reference.err.toStdString();
  EXPECT_EQ(result.status, kExitDone) << result.err.toStdString();
  // Guards against two tables that agree because both are nearly empty.
  EXPECT_GT(reference.out.count(u'\n'), 100);
  EXPECT_EQ(result.out, reference.out);
  // The messages are compared too, so workers that report in the order they finish would be caught
  // here even with a correct table.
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
  // GTEST_SKIP returns from the test, so under the sanitizers the rest of the body does not run.
  GTEST_SKIP() << "a day of the whole catalogue takes minutes under the sanitizers; the "
                  "smaller files cover the workers there";
#endif
  // This test shares the fixture for RunOn but is not parameterised, so it must not call GetParam,
  // which needs a parameter to be set.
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

namespace {

// Options that ask for nothing but an answer: the version, and nothing is read or computed.
TEST_F(PassesTool, VersionIsPrintedAndNothingRuns) {
  // The element file does not exist and would end the run with status 1 if it were opened, so
  // status 0 with empty standard error shows that the version is answered first.
  for (const char* option : {"--version", "-v"}) {
    const Result r = Run({option, "--tle", dir.filePath("missing.tle"), "--all"});
    EXPECT_EQ(r.status, kExitDone) << option;
    EXPECT_EQ(r.out, QStringLiteral("kolvex-passes " KOLVEX_VERSION "\n")) << option;
    EXPECT_TRUE(r.err.isEmpty()) << option;
  }
}

// A file that holds no element set is refused with one message that names it, whichever way
// the satellites are chosen, and nothing is printed.
struct JunkCase {
  const char* name;
  QByteArray bytes;
};

void PrintTo(const JunkCase& c, std::ostream* os) {
  *os << c.name;
}

// mt19937 with a fixed seed yields the same sequence on every platform, as the standard
// prescribes, and taking the low 8 bits avoids the distributions, whose results may differ between
// libraries. The junk is therefore the same in each run.
QByteArray RandomBytes(qsizetype size) {
  std::mt19937 generator(22);
  QByteArray bytes(size, '\0');
  for (char& byte : bytes) byte = char(generator() & 0xFF);
  return bytes;
}

// Three kinds of file without elements: one with no bytes, one that is not text, and readable text
// such as a server's error page saved under the element file's name.
const JunkCase kJunk[] = {
    {"Empty", {}},
    {"RandomBytes", RandomBytes(4096)},
    {"PageOfText", "404 Not Found\nThe requested URL was not found on this server.\n"},
};

struct ChoiceOfSatellites {
  const char* name;
  QStringList arguments;
};

void PrintTo(const ChoiceOfSatellites& c, std::ostream* os) {
  *os << c.name;
}

// The three ways to choose satellites. For the last two a name is looked up, which could hide the
// real trouble behind a message that the satellite is missing.
const ChoiceOfSatellites kChoices[] = {
    {"All", {"--all"}},
    {"Named", {"--sat", "ISS (ZARYA)"}},
    {"Track", {"--track", "ISS (ZARYA)"}},
};

class PassesToolJunk
    : public PassesTool,
      public ::testing::WithParamInterface<std::tuple<JunkCase, ChoiceOfSatellites>> {};

TEST_P(PassesToolJunk, ElementFileWithoutElementSetsIsRefusedNamingIt) {
  const auto& [junk, choice] = GetParam();
  // Written directly because Write takes a QString and encodes it as UTF-8, which would change the
  // random bytes.
  QFile file(elementFile);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(junk.bytes);
  // QFile buffers what is written, and this object lives until the test ends, so without the close
  // the command could find the file still empty.
  file.close();
  const Result r = Run(QStringList{"--settings", dir.filePath("missing.ini"), "--tle", elementFile,
                                   "--start", "31.5.2026 12:00"} +
                       choice.arguments);
  EXPECT_EQ(r.status, kExitRunFailed);
  EXPECT_TRUE(r.out.isEmpty());
  EXPECT_TRUE(r.err.endsWith(
      QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích\nSoubor „%1“ neobsahuje "
                     "žádnou sadu elementů.\n")
          .arg(elementFile)))
      << r.err.toStdString();
  // The reading error must be told once, even though the satellite choice and the computation both
  // depend on the file.
  EXPECT_EQ(r.err.count(QStringLiteral("Nebylo možno")), 1) << r.err.toStdString();
  // For the named and the tracked satellite the run must stop at the file and not go on to say
  // that the name was not found.
  EXPECT_FALSE(r.err.contains(QStringLiteral("nenalezena"))) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, PassesToolJunk,
    ::testing::Combine(::testing::ValuesIn(kJunk), ::testing::ValuesIn(kChoices)),
    [](const ::testing::TestParamInfo<std::tuple<JunkCase, ChoiceOfSatellites>>& info) {
      // The names of both parameters joined, such as "Empty_All". The 3 files and 3 choices give 9
      // tests, and GoogleTest requires each name to be different.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A satellite named twice on the command line is computed once, and nothing is said of it.
struct RepeatedSatCase {
  const char* name;
  QStringList repeated;  // --sat values, ISS twice in one form or another
};

void PrintTo(const RepeatedSatCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesToolRepeatedSat : public PassesTool,
                              public ::testing::WithParamInterface<RepeatedSatCase> {};

// Runs the command with each satellite named once and then with the repeated list, and requires
// the same table and the same messages. A second computation would add rows, and a notice of the
// repetition would change standard error.
TEST_P(PassesToolRepeatedSat, IsComputedOnceSilently) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {"CSS (TIANHE)", css}}));
  QStringList common = SampleArguments();
  // Without this --all would select both satellites and the --sat values would decide nothing.
  common.removeAll(QStringLiteral("--all"));
  QStringList once = common;
  for (const char* name : {"ISS (ZARYA)", "CSS (TIANHE)"}) once << "--sat" << name;
  QStringList twice = common;
  for (const QString& name : GetParam().repeated) twice << "--sat" << name;
  const Result expected = Run(once);
  ASSERT_EQ(expected.status, kExitDone) << expected.err.toStdString();
  const Result r = Run(twice);
  EXPECT_EQ(r.status, kExitDone);
  EXPECT_EQ(r.err, expected.err);
  EXPECT_EQ(r.out, expected.out);
}

// In the last case "ISS (ZARYA)" has 11 characters and 9 spaces follow, so MODULE starts at the
// 21st. The first 20 characters, trimmed, equal the plain name, and the value must count as the
// same satellite.
INSTANTIATE_TEST_SUITE_P(
    Names, PassesToolRepeatedSat,
    ::testing::Values(
        RepeatedSatCase{"SameNameTwice", {"ISS (ZARYA)", "ISS (ZARYA)", "CSS (TIANHE)"}},
        RepeatedSatCase{"AgainAfterAnother", {"ISS (ZARYA)", "CSS (TIANHE)", "ISS (ZARYA)"}},
        RepeatedSatCase{"SameFirstTwentyCharacters",
                        {"ISS (ZARYA)", "ISS (ZARYA)         MODULE", "CSS (TIANHE)"}}),
    [](const ::testing::TestParamInfo<RepeatedSatCase>& info) { return info.param.name; });

// The observer from the command line replaces the settings' place, as the output file's first
// line shows it.
struct ObserverCase {
  const char* name;
  QStringList arguments;
  // The whole first line of the output without its CR LF, with the padding of the numbers.
  const char* firstLine;
};

void PrintTo(const ObserverCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesToolObserver : public PassesTool, public ::testing::WithParamInterface<ObserverCase> {};

// An option that is not given must leave the settings' value in place, which the case without
// options and the one with the latitude alone both show.
TEST_P(PassesToolObserver, ReplacesTheSettingsPlace) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const Result r = Run(SampleArguments() + GetParam().arguments);
  ASSERT_EQ(r.status, kExitDone) << r.err.toStdString();
  EXPECT_EQ(r.out.section(QStringLiteral("\r\n"), 0, 0), QLatin1String(GetParam().firstLine));
}

// JN99 west to east: J is 9, so 9 x 20 - 180 = 0, plus 9 x 2 = 18, plus 1 to the centre gives 19.
// South to north: N is 13, so 13 x 10 - 90 = 40, plus 9, plus 0.5 gives 49.5. FF56 gives -69 and
// -33.5 the same way, printed as W and S. In jn99ax the last pair splits the square into 24 parts:
// 18 + 1/48 x 2 = 18.042 and 49 + 23/24 + 1/48 = 49.979.
INSTANTIATE_TEST_SUITE_P(
    Places, PassesToolObserver,
    ::testing::Values(
        ObserverCase{"SettingsWithoutOptions",
                     {},
                     "Keplers based on latitude  49.661 deg. N, longitude  18.678 deg. E"},
        ObserverCase{"SignedDegrees",
                     {"--lat", "-33.9", "--lon", "-74.25"},
                     "Keplers based on latitude  33.900 deg. S, longitude  74.250 deg. W"},
        ObserverCase{"LettersAfter",
                     {"--lat", "33.9S", "--lon", "151.2e"},
                     "Keplers based on latitude  33.900 deg. S, longitude 151.200 deg. E"},
        ObserverCase{"LettersBeforeWithDecimalComma",
                     {"--lat", "N 50,1", "--lon", "W0,5"},
                     "Keplers based on latitude  50.100 deg. N, longitude   0.500 deg. W"},
        ObserverCase{"LatitudeAlone",
                     {"--lat", "-10"},
                     "Keplers based on latitude  10.000 deg. S, longitude  18.678 deg. E"},
        ObserverCase{"SquareCentre",
                     {"--locator", "JN99"},
                     "Keplers based on latitude  49.500 deg. N, longitude  19.000 deg. E"},
        ObserverCase{"SquareCentreWestAndSouth",
                     {"--locator", "FF56"},
                     "Keplers based on latitude  33.500 deg. S, longitude  69.000 deg. W"},
        ObserverCase{"SubsquareCentreInLowerCase",
                     {"--locator", "jn99ax"},
                     "Keplers based on latitude  49.979 deg. N, longitude  18.042 deg. E"}),
    [](const ::testing::TestParamInfo<ObserverCase>& info) { return info.param.name; });

// A saved place brings its coordinates, horizon and zone; --zone and --lat still override it.
TEST_F(PassesTool, PlaceAndZoneOverrideTheSettings) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const QString settings = dir.filePath(QStringLiteral("Sat.ini"));
  Write(settings, QStringLiteral("[Ruzne]\nCas=0\n[Mista]\nPocet=1\n"
                                 "m1=Kalkata;22.5700;88.3600;10;Asia/Kolkata;10\n"));
  QStringList arguments = SampleArguments();
  // Entry 1 is the value after --settings, which SampleArguments points at a file that does not
  // exist.
  arguments[1] = settings;
  // Returns the two header lines, the place and the zone. It checks the status with EXPECT because
  // ASSERT does a bare return, which a lambda with a result cannot contain.
  const auto header = [this](const QStringList& arguments) {
    const Result r = Run(arguments);
    EXPECT_EQ(r.status, kExitDone) << r.err.toStdString();
    return r.out.split(QStringLiteral("\r\n")).mid(0, 2);
  };
  EXPECT_EQ(header(arguments + QStringList{"--place", "Kalkata"}),
            QStringList({"Keplers based on latitude  22.570 deg. N, longitude  88.360 deg. E",
                         "time Asia/Kolkata, GMT+05:30 at start"}));
  // --zone and --lat replace their own values only: the longitude of 88.360 still comes from the
  // saved place.
  EXPECT_EQ(header(arguments + QStringList{"--place", "Kalkata", "--zone", "UTC", "--lat", "-1"}),
            QStringList({"Keplers based on latitude   1.000 deg. S, longitude  88.360 deg. E",
                         "time UTC, GMT+00:00 at start"}));
  // Without --place the zone option works on its own. The start is on 31 May, when Prague keeps
  // summer time, hence +02:00.
  EXPECT_EQ(header(arguments + QStringList{"--zone", "Europe/Prague"}).at(1),
            "time Europe/Prague, GMT+02:00 at start");
}

// With a named zone the CSV's last columns are the local instants with their offset.
TEST_F(PassesTool, CsvWithAZoneAddsLocalInstants) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  const Result r =
      Run(SampleArguments() + QStringList{"--format", "csv", "--zone", "Asia/Kolkata"});
  ASSERT_EQ(r.status, kExitDone) << r.err.toStdString();
  const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GT(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("name,catalog,never_sets,rise,")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",visible_start_local,visible_end_local")));
  const QStringList cells = lines[1].split(u',');
  // Column 3 is the rise in universal time and column 18 the same rise in the chosen zone. Both
  // carry an offset, so they can be compared as instants.
  const QDateTime rise = QDateTime::fromString(cells[3], Qt::ISODateWithMs);
  const QDateTime riseLocal = QDateTime::fromString(cells[18], Qt::ISODateWithMs);
  EXPECT_TRUE(cells[18].endsWith(QStringLiteral("+05:30"))) << cells[18].toStdString();
  EXPECT_EQ(riseLocal.toUTC(), rise.toUTC());
  // The clock reading is checked as well as the instant: 5 h 30 min are 19800 s. QTime::addSecs
  // wraps at midnight, so the comparison also holds when the local date is already the next day.
  EXPECT_EQ(riseLocal.time(), rise.toUTC().time().addSecs(5 * 3600 + 30 * 60));
}

// Splits at every comma and knows no quoting, so it suits the track's rows of numbers and times,
// not names that may contain a comma. Row 0 is the header.
std::vector<QStringList> CsvRows(const QString& text) {
  std::vector<QStringList> rows;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
    rows.push_back(line.split(u','));
  return rows;
}

// An observer 8 km higher is nearer the satellite by 8 km times the sine of its elevation.
TEST_F(PassesTool, AltitudeRaisesTheObserver) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const QStringList track{"--settings",   dir.filePath("missing.ini"),
                          "--tle",        elementFile,
                          "--start",      "1.6.2026 23:00",
                          "--days",       "0",
                          "--hours",      "1",
                          "--track",      "ISS (ZARYA)",
                          "--step",       "600",
                          "--all-samples"};
  // 0 and 8000 m are the ends of the range that --alt accepts, which makes the difference as large
  // as the option allows.
  const Result low = Run(track + QStringList{"--alt", "0"});
  const Result high = Run(track + QStringList{"--alt", "8000"});
  ASSERT_EQ(low.status, kExitDone) << low.err.toStdString();
  ASSERT_EQ(high.status, kExitDone) << high.err.toStdString();
  const std::vector<QStringList> lows = CsvRows(low.out);
  const std::vector<QStringList> highs = CsvRows(high.out);
  // The header and the samples at 0, 600, ..., 3600 s.
  ASSERT_EQ(lows.size(), 8u);
  ASSERT_EQ(highs.size(), lows.size());
  for (std::size_t k = 1; k < lows.size(); ++k) {
    // Column 2 is the elevation in degrees and column 3 the range in km. At 30 degrees the higher
    // observer is 8 x 0.5 = 4 km nearer; below the horizon the sine is negative and he is farther
    // away, which --all-samples lets the test check too.
    const double elevation = DegToRad(lows[k][2].toDouble());
    // First order in the rise; the second-order term and the tilt of the local vertical from
    // the geocentric one stay under 0.1 km at the ranges of a satellite 400 km up.
    EXPECT_NEAR(lows[k][3].toDouble() - highs[k][3].toDouble(), 8 * std::sin(elevation), 0.1)
        << lows[k][0].toStdString();
  }
}

// --track alone takes 10-second steps and prints only the samples above the settings' horizon
// (5° by default); --all-samples prints the rest too.
TEST_F(PassesTool, TrackTakesTenSecondStepsAboveTheHorizon) {
  Write(elementFile, Records({{QStringLiteral("ISS (ZARYA)"), iss}}));
  const QStringList track{"--settings", dir.filePath("missing.ini"),
                          "--tle",      elementFile,
                          "--start",    "31.5.2026 12:00",
                          "--days",     "1",
                          "--track",    "ISS (ZARYA)"};
  const Result above = Run(track);
  const Result all = Run(track + QStringList{"--all-samples"});
  ASSERT_EQ(above.status, kExitDone) << above.err.toStdString();
  ASSERT_EQ(all.status, kExitDone) << all.err.toStdString();
  const std::vector<QStringList> allRows = CsvRows(all.out);
  ASSERT_EQ(allRows.size(), 1u + 86400 / 10 + 1);  // the header and 0, 10, ..., 86400 s
  // Row 0 is the header and row 1 the start, 12:00 local or 11:00 UT, so row 2 shows the default
  // step of 10 s.
  EXPECT_EQ(allRows[2][0], QStringLiteral("2026-05-31T11:00:10.000Z"));
  const std::vector<QStringList> aboveRows = CsvRows(above.out);
  ASSERT_GT(aboveRows.size(), 1u) << "the ISS passes over the default place in a day";
  EXPECT_EQ(aboveRows[0], allRows[0]);
  // The samples above are those of all samples whose elevation reaches the horizon, in order;
  // an elevation shown as 5 may lie just below it.
  std::size_t next = 1;
  // Walks both lists once. next is the first row of the shorter list not yet matched, and whole
  // rows are compared, time included, so no two samples can be confused. A row that is not among
  // the samples stops next for good, and the check after the loop reports it.
  for (std::size_t k = 1; k < allRows.size(); ++k) {
    const double elevation = allRows[k][2].toDouble();
    if (next < aboveRows.size() && aboveRows[next] == allRows[k]) {
      // Both branches accept exactly 5.0: the printed elevation is rounded, so a sample just above
      // the horizon and one just below it can show the same number.
      EXPECT_GE(elevation, 5.0) << allRows[k][0].toStdString();
      ++next;
    } else {
      EXPECT_LE(elevation, 5.0) << allRows[k][0].toStdString();
    }
  }
  EXPECT_EQ(next, aboveRows.size()) << "rows that are not samples of the track";
}

// The precision the dialog gives, 1 to 100 s, is taken on the command line too.
class PassesToolPrecision : public PassesTool, public ::testing::WithParamInterface<const char*> {};

// Takes the two ends of the range; 101 is refused in the table of bad choices. The value is found
// by its option's position, so the order in SampleArguments does not matter here.
TEST_P(PassesToolPrecision, WithinTheDialogsRangeIsTaken) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  QStringList arguments = SampleArguments();
  arguments[arguments.indexOf(QStringLiteral("--precision")) + 1] = QLatin1String(GetParam());
  const Result r = Run(arguments);
  EXPECT_EQ(r.status, kExitDone) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)")));
}

INSTANTIATE_TEST_SUITE_P(Limits, PassesToolPrecision, ::testing::Values("1", "100"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // The parameter is a bare number, so a word in front makes names such
                           // as Seconds100.
                           return std::string("Seconds") + info.param;
                         });

// Every event of the calendar reminds of its pass the minutes of --alarm before the rise, read
// back by Python's icalendar: the number of alarms of each event and their triggers in seconds.
constexpr char kAlarmCheck[] = R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(sys.stdin.buffer.read())
for component in cal.walk():
    assert not component.errors, component.errors
for event in cal.walk('VEVENT'):
    alarms = event.walk('VALARM')
    for alarm in alarms:
        assert str(alarm['ACTION']) == 'DISPLAY', alarm['ACTION']
        assert str(alarm['DESCRIPTION']).startswith(str(event['SUMMARY']).split(',')[0])
    print(len(alarms), *[int(a.decoded('TRIGGER').total_seconds()) for a in alarms], sep='|')
)";

struct CalendarAlarmCase {
  const char* name;
  QStringList arguments;
  // The number of alarms, then their triggers in seconds, joined by "|". An alarm 10 minutes
  // before the rise gives "1|-600"; an event without alarms gives "0" alone.
  const char* eachEvent;  // what the check prints for every event
};

void PrintTo(const CalendarAlarmCase& c, std::ostream* os) {
  *os << c.name;
}

class PassesToolCalendarAlarm : public PassesTool,
                                public ::testing::WithParamInterface<CalendarAlarmCase> {};

// Has the calendar read by an independent parser, which also reports malformed components. Where
// Python or the package is missing the test skips, since nothing could be said of the calendar.
TEST_P(PassesToolCalendarAlarm, RemindsOfEveryEvent) {
  const QString python = PythonWithICalendar();
  if (python.isEmpty()) {
    GTEST_SKIP() << "Python's icalendar package is missing (Debian package python3-icalendar)";
  }
  Write(elementFile, Records({{"ISS (ZARYA)", iss}, {"CSS (TIANHE)", css}}));
  const Result r = Run(SampleArguments() + QStringList{"--format", "ics"} + GetParam().arguments);
  ASSERT_EQ(r.status, kExitDone) << r.err.toStdString();
  QProcess process;
  process.start(python, {QStringLiteral("-c"), QString::fromLatin1(kAlarmCheck)});
  process.write(r.out.toUtf8());
  // The script reads its input to the end before it prints. Without closing the channel that end
  // would not come, and the wait below would run into its 60 s limit.
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished(60000));
  // An assertion that fails in the script ends Python with a nonzero status, and its text on
  // standard error then explains the failure here.
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QStringList events =
      QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_GT(events.size(), 2);
  // Compares the events the parser returned with those in the text, so the loop below cannot pass
  // because some were lost in reading.
  EXPECT_EQ(events.size(), r.out.count(QStringLiteral("BEGIN:VEVENT")));
  for (const QString& event : events) EXPECT_EQ(event, QLatin1String(GetParam().eachEvent));
}

// --alarm 0 and no --alarm must both give events without any alarm, not an alarm at the moment of
// the rise.
INSTANTIATE_TEST_SUITE_P(
    Alarms, PassesToolCalendarAlarm,
    ::testing::Values(CalendarAlarmCase{"TenMinutesBefore", {"--alarm", "10"}, "1|-600"},
                      CalendarAlarmCase{"ZeroIsNone", {"--alarm", "0"}, "0"},
                      CalendarAlarmCase{"NoneByDefault", {}, "0"}),
    [](const ::testing::TestParamInfo<CalendarAlarmCase>& info) { return info.param.name; });

// Started from another folder than the one Sat.ini is in, the tool reads the element file that
// Sat.ini names by a relative name beside Sat.ini, and a missing one is named by its full path.
class PassesToolElsewhere : public PassesTool {
 protected:
  // The override replaces the base version, so that one has to be called first for dir and the
  // records. The current folder belongs to the whole process, so the old one is saved before the
  // change.
  void SetUp() override {
    PassesTool::SetUp();
    ASSERT_TRUE(elsewhere_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere_.path()));
  }
  // Runs before the members are destroyed, so the temporary folder is no longer the current one
  // when it is removed, and the tests that follow start in the folder they expect.
  void TearDown() override { QDir::setCurrent(previous_); }

  // Writes Sat.ini into dir, which is not the current folder, with the element file's name exactly
  // as given, and returns the path of Sat.ini for --settings.
  QString SettingsNaming(const QString& elementFileName) {
    const QString settings = dir.filePath("Sat.ini");
    Write(settings,
          QStringLiteral("[Cas]\nPocDen_den=31\nPocDen_mesic=5\nPocDen_rok=2026\n"
                         "Pochod_hodina=12\nPochod_minuta=0\nDelkaDnu=1\nPresnostCasu=10\n"
                         "[Ruzne]\nCas=0\n[Druzice]\nSoubor=%1\nPocet=1\nd1=ISS (ZARYA)\n")
              .arg(elementFileName));
    return settings;
  }

  QTemporaryDir elsewhere_;
  QString previous_;
};

TEST_F(PassesToolElsewhere, RelativeElementFileIsTheOneBesideSatIni) {
  Write(elementFile, Records({{"ISS (ZARYA)", iss}}));
  // A file of the same name in the current folder must not be the one read.
  Write(QDir(elsewhere_.path()).filePath("sample.tle"), QString());
  // The decoy in the current folder is empty, and an empty element file ends a run with status 1,
  // so status 0 and a row for the ISS mean that the file beside Sat.ini was read.
  const Result r = Run({"--settings", SettingsNaming(QStringLiteral("sample.tle"))});
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_TRUE(r.out.contains(QStringLiteral("ISS (ZARYA)"))) << r.out.toStdString();
}

TEST_F(PassesToolElsewhere, MissingElementFileIsNamedByItsFullPath) {
  const Result r = Run({"--settings", SettingsNaming(QStringLiteral("chybi.tle"))});
  EXPECT_EQ(r.status, kExitRunFailed);
  // The settings hold the bare name chybi.tle, so a full path through dir in the message shows
  // where the name was resolved. toNativeSeparators gives the path the platform's own separators.
  EXPECT_TRUE(r.err.contains(QStringLiteral("Soubor „%1“ neexistuje.")
                                 .arg(QDir::toNativeSeparators(dir.filePath("chybi.tle")))))
      << r.err.toStdString();
}

}  // namespace
