#include <gtest/gtest.h>

#include <algorithm>

#include "mat/SatMat.h"
#include "tests/vypocet/RunFixture.h"

namespace {

class CalculationRun : public RunFixture {
 protected:
  QStringList WriteWeatherFile();
};

TEST_F(CalculationRun, NameLinesMatchEntriesByTheirFirstTwentyCharacters) {
  struct Case {
    const char* label;
    QString nameLine;
    QString entry;
    bool found;
  };
  const Case cases[] = {
      {"blanks after the name", "ISS (ZARYA)      ", "ISS (ZARYA)", true},
      {"blanks after the entry", "ISS (ZARYA)", "ISS (ZARYA)   ", true},
      {"blank in front", " ISS (ZARYA)", "ISS (ZARYA)", false},
      {"other letter case", "Iss (Zarya)", "ISS (ZARYA)", false},
      {"tab after the name", "ISS (ZARYA)\t", "ISS (ZARYA)", false},
      {"agree in 20, differ after", "ABCDEFGHIJKLMNOPQRSTUVW", "ABCDEFGHIJKLMNOPQRSTxyz", true},
      {"differ in the 20th", "ABCDEFGHIJKLMNOPQRSX", "ABCDEFGHIJKLMNOPQRST", false},
      {"empty name line, empty entry", "", "", false},
      {"blank name line, empty entry", "    ", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteElementFile(Record(c.nameLine, Iss()));
    settings.Druzice = {c.entry};
    host = RecordingHost{};
    Run();
    EXPECT_EQ(settings.Druzice[0], c.entry) << "the run leaves the settings alone";
    if (c.found) {
      EXPECT_FALSE(host.lines.isEmpty());
      EXPECT_TRUE(host.messages.isEmpty());
    } else {
      EXPECT_EQ(host.messages, QStringList{NotFound(c.entry)});
      EXPECT_TRUE(host.lines.isEmpty());
    }
  }
}

TEST_F(CalculationRun, LaterRecordOfTheSameNameWins) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("ISS (ZARYA)", Css()));
  settings.Druzice = {"ISS (ZARYA)"};
  Run();
  ASSERT_FALSE(host.passes.isEmpty());
  EXPECT_EQ(host.passes[0].catalogNumber, Css().line1.mid(2, 5).trimmed());
}

// Two entries naming one satellite (the same name, or one that differs only past the key's 20
// characters) are one selection: computed once, nothing reported.
TEST_F(CalculationRun, SameNameTwiceSelectedComputesItOnce) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  for (const QStringList& druzice :
       {QStringList{"ISS (ZARYA)", "ISS (ZARYA)"},
        QStringList{"ISS (ZARYA)", "CSS (TIANHE)", "ISS (ZARYA)         and more"}}) {
    settings.Druzice = druzice;
    host = RecordingHost{};
    EXPECT_EQ(Run().outcome, TRunOutcome::Completed) << druzice.join('|').toStdString();
    EXPECT_TRUE(host.messages.isEmpty()) << host.messages.join('\n').toStdString();
    EXPECT_FALSE(host.LinesOf("ISS (ZARYA)").isEmpty());
    EXPECT_EQ(host.lines.removeDuplicates(), 0);
  }
}

// A satellite the file lacks, listed twice, is named once.
TEST_F(CalculationRun, MissingSatelliteListedTwiceIsNamedOnce) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  settings.Druzice = {"NOSUCH", "ISS (ZARYA)", "NOSUCH"};
  const TRunResult result = Run();
  EXPECT_EQ(result.outcome, TRunOutcome::SatellitesMissing);
  EXPECT_EQ(result.missing, QStringList{"NOSUCH"});
  EXPECT_EQ(host.messages, QStringList{NotFound("NOSUCH")});
}

// Line 2 is empty: its mean motion reads as 0, so the set cannot be propagated and is
// named at the end.
TEST_F(CalculationRun, FileEndingAfterLineOneIsFoundThenSkipped) {
  WriteElementFile({"ISS (ZARYA)", Iss().line1});
  settings.Druzice = {"ISS (ZARYA)"};
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages[0].contains(QStringLiteral("ISS (ZARYA)")));
  EXPECT_TRUE(host.lines.isEmpty());
}

TEST_F(CalculationRun, SatellitesThatCannotBePropagatedAreNamedInOneMessage) {
  TleRecord noMotion = Iss();
  noMotion.line2.replace(52, 11, QString(11, u' '));
  TleRecord backwards = Css();
  backwards.line2.replace(52, 11, QStringLiteral("-1.00000000"));
  WriteElementFile(Record("DEAD 1", noMotion) + Record("ISS (ZARYA)", Iss()) +
                   Record("DEAD 2", backwards));
  settings.Druzice = {"DEAD 1", "ISS (ZARYA)", "DEAD 2"};
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages[0].endsWith(
      QStringLiteral(":\nDEAD 1 (střední pohyb není kladný), DEAD 2 (střední pohyb není kladný)")));
  EXPECT_FALSE(host.lines.isEmpty());
  EXPECT_EQ(host.LinesOf("ISS (ZARYA)").size(), host.lines.size());
}

// The start instant is observable as the age of an element set plus its epoch.
TEST_F(CalculationRun, StartInstantIsLocalStartMinusTheZone) {
  struct Case {
    int day, month, year, hour, minute, zone;
    double start;
  };
  const Case cases[] = {
      {12, 10, 1999, 18, 55, 1, 2451464.246527778},  // 17:55 UT
      {12, 10, 1999, 20, 0, -5, 2451464.541666667},  // 01:00 UT of the next day
      {31, 5, 2026, 12, 0, 1, kStart},
  };
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  const double epoch = Convert(Iss()).EpochJulian;
  for (const Case& c : cases) {
    settings.PocDen_den = c.day;
    settings.PocDen_mesic = c.month;
    settings.PocDen_rok = c.year;
    settings.Pochod_hodina = c.hour;
    settings.Pochod_minuta = c.minute;
    settings.CasPasmo = c.zone;
    settings.DelkaDnu = 0;
    settings.Druzice = {"ISS (ZARYA)"};
    const TRunResult result = Run();
    // Four units in the last place of a Julian date of this era.
    EXPECT_NEAR(result.DataAgeMin + epoch, c.start, 2e-9) << c.day << "." << c.month;
    EXPECT_DOUBLE_EQ(result.frame.Zone.OffsetDays(result.frame.start), c.zone / 24.0);
  }
}

// The hidden keys are universal time; the shown date and times are those of the zone.
TEST_F(CalculationRun, LinesShowTheTimesOfTheZone) {
  // A key holds 7 decimals of a day; the instant lies within half of the last of them.
  constexpr double kKeyRounding = 0.6e-7;
  auto shows = [](const QString& text, double jd) {
    return text == QString::fromLatin1(JulianToTimeText(jd - kKeyRounding)) ||
           text == QString::fromLatin1(JulianToTimeText(jd + kKeyRounding));
  };
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  for (const int zone : {1, -5}) {
    settings.CasPasmo = zone;
    settings.Druzice = {"ISS (ZARYA)"};
    host = RecordingHost{};
    Run();
    ASSERT_FALSE(host.lines.isEmpty());
    for (const QString& line : host.lines) {
      const ParsedLine p = ParseLine(line);
      const double offset = zone / 24.0;
      EXPECT_EQ(line.mid(21, 6), QString::fromLatin1(JulianToDateText(p.rise + offset)).left(6));
      EXPECT_TRUE(shows(line.mid(29, 8), p.rise + offset)) << line.toStdString();
      EXPECT_TRUE(shows(line.mid(45, 8), p.set + offset)) << line.toStdString();
    }
  }
}

TEST_F(CalculationRun, StatusTextsShowProgressAndTheAverageAge) {
  // Epoch 148.05833333 of 2026 lies 3.4 days before the start (11:00 UT on day 151).
  TleRecord iss = Iss();
  iss.line1.replace(18, 14, QStringLiteral("26148.05833333"));
  TleRecord css = Css();
  css.line1.replace(18, 14, QStringLiteral("26148.05833333"));
  WriteElementFile(Record("ISS (ZARYA)", iss) + Record("CSS (TIANHE)", css));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  const TRunResult result = Run();
  EXPECT_EQ(host.statusTexts, QStringList({" Probíhá výpočet satelitu    1 z    2, přerušení ESC",
                                           " Probíhá výpočet satelitu    2 z    2, přerušení ESC",
                                           "Probíhá třídění výsledné tabulky",
                                           " Stáří dat   3.4 dnů  Az/El/Time pro:Trinec"}));
  EXPECT_NEAR(result.DataAgeAverage, 3.4, 1e-6);
}

TEST_F(CalculationRun, NoSatelliteSelectedShowsThePlaceAlone) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  settings.Tisk = true;
  const TRunResult result = Run();
  EXPECT_EQ(result.outcome, TRunOutcome::Completed);
  EXPECT_EQ(host.statusTexts, QStringList({"Probíhá třídění výsledné tabulky",
                                           QString(22, u' ') + "Az/El/Time pro:Trinec"}));
  EXPECT_EQ(result.DataAgeAverage, 0);
  EXPECT_EQ(host.writes, 0);
}

TEST_F(CalculationRun, MissingSatelliteIsSkippedAndTheOthersAreComputed) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"CSS (TIANHE)", "NOSUCH", "ISS (ZARYA)"};
  settings.Tisk = true;
  const TRunResult result = Run();
  EXPECT_EQ(result.outcome, TRunOutcome::SatellitesMissing);
  EXPECT_EQ(result.missing, QStringList{"NOSUCH"});
  EXPECT_EQ(host.messages, QStringList{"Data pro družici NOSUCH v souboru nenalezena."});
  EXPECT_FALSE(host.LinesOf("CSS (TIANHE)").isEmpty());
  EXPECT_FALSE(host.LinesOf("ISS (ZARYA)").isEmpty());
  EXPECT_EQ(host.LinesOf("CSS (TIANHE)").size() + host.LinesOf("ISS (ZARYA)").size(),
            host.lines.size());
  EXPECT_EQ(host.statusTexts.size(), 4);  // satellites 1 and 2, sorting, final
  EXPECT_EQ(host.writes, 1);
}

// Five selected, two of them gone from the file: three computed, the two named in one
// message at the end, after the table is sorted.
TEST_F(CalculationRun, SeveralMissingSatellitesAreNamedInOneMessage) {
  const TleRecord metop = FindRecord(weather, QStringLiteral("METOP-B"));
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()) +
                   Record(metop.name, metop));
  settings.Druzice = {"ISS (ZARYA)", "GONE ONE", "CSS (TIANHE)", "GONE TWO", metop.name};
  const TRunResult result = Run();
  EXPECT_EQ(result.outcome, TRunOutcome::SatellitesMissing);
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_EQ(host.messages[0],
            QStringLiteral("Data těchto družic v souboru nenalezena, jejich výpočet byl "
                           "vynechán:\nGONE ONE, GONE TWO"));
  for (const QString& name :
       {QStringLiteral("ISS (ZARYA)"), QStringLiteral("CSS (TIANHE)"), metop.name}) {
    EXPECT_FALSE(host.LinesOf(name).isEmpty()) << name.toStdString();
  }
}

TEST_F(CalculationRun, MoreThanThirtyMissingAreCountedAfterTheThirtieth) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  QStringList selection;
  for (int k = 1; k <= 33; ++k) selection.append(QStringLiteral("GONE %1").arg(k));
  settings.Druzice = selection;
  Run();
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages[0].endsWith(QStringLiteral("GONE 29, GONE 30 a dalších 3")))
      << host.messages[0].toStdString();
}

// A satellite removed from the file is not computed again from the elements it had.
TEST_F(CalculationRun, EachRunTakesTheElementsFromTheFileAsItIsNow) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  Run();
  ASSERT_FALSE(host.LinesOf("CSS (TIANHE)").isEmpty());
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  host = RecordingHost{};
  EXPECT_EQ(Run().outcome, TRunOutcome::SatellitesMissing);
  EXPECT_TRUE(host.LinesOf("CSS (TIANHE)").isEmpty());
  EXPECT_FALSE(host.LinesOf("ISS (ZARYA)").isEmpty());
}

// Every weather satellite in the element file; answers their names.
QStringList CalculationRun::WriteWeatherFile() {
  QStringList lines;
  QStringList names;
  for (const TleRecord& r : weather) {
    lines += Record(r.name, r);
    names.append(r.name);
  }
  WriteElementFile(lines);
  return names;
}

// The workers change nothing a user sees: the same lines, records and messages in the same
// order as on one thread.
TEST_F(CalculationRun, SeveralThreadsGiveTheTableOfOne) {
  settings.Druzice = WriteWeatherFile() + QStringList{"NOSUCH"};
  settings.DelkaDnu = 2;
  const TRunResult one = Run(1);
  const RecordingHost single = host;
  host = RecordingHost{};
  const TRunResult three = Run(3);
  ASSERT_GT(single.lines.size(), 100);
  EXPECT_EQ(host.lines, single.lines);
  EXPECT_EQ(host.messages, single.messages);
  // Waiting for a worker lets messages through at times of the clock's choosing; the passes
  // after every fifth line and before sorting come on top of those.
  EXPECT_GE(host.messagePasses, single.messagePasses);
  ASSERT_EQ(host.passes.size(), single.passes.size());
  for (qsizetype i = 0; i < host.passes.size(); ++i) {
    EXPECT_EQ(host.passes[i].rise, single.passes[i].rise);
    EXPECT_EQ(host.passes[i].name, single.passes[i].name);
  }
  EXPECT_EQ(three.Samples, one.Samples);
  EXPECT_EQ(three.DataAgeAverage, one.DataAgeAverage);
}

// Escape during a run on workers asks the question and stops the run.
TEST_F(CalculationRun, EscapeStopsARunOnSeveralThreads) {
  const QStringList names = WriteWeatherFile();
  settings.Druzice = names;
  settings.DelkaDnu = 30;
  settings.Tisk = true;
  host.interruptAtSatellite = 2;
  host.answerYes = true;
  EXPECT_EQ(Run(2).outcome, TRunOutcome::Interrupted);
  EXPECT_EQ(host.questions, QStringList{"Přerušit výpočet?"});
  EXPECT_EQ(host.writes, 0);
  EXPECT_TRUE(host.LinesOf(names.last()).isEmpty());
}

TEST_F(CalculationRun, EscapeAnsweredYesStopsAndWritesNothing) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  settings.Tisk = true;
  host.interruptAtSatellite = 2;
  host.answerYes = true;
  EXPECT_EQ(Run().outcome, TRunOutcome::Interrupted);
  EXPECT_EQ(host.questions, QStringList{"Přerušit výpočet?"});
  EXPECT_FALSE(host.lines.isEmpty());
  EXPECT_EQ(host.LinesOf("ISS (ZARYA)").size(), host.lines.size());
  EXPECT_EQ(host.writes, 0);
  EXPECT_TRUE(host.statusTexts.last().endsWith(QStringLiteral("Az/El/Time pro:Trinec")));
}

TEST_F(CalculationRun, EscapeAnsweredNoGoesOn) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  settings.Tisk = true;
  host.interruptAtSatellite = 2;
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  EXPECT_EQ(host.questions.size(), 1);
  EXPECT_FALSE(host.LinesOf("CSS (TIANHE)").isEmpty());
  EXPECT_EQ(host.writes, 1);
}

// Pending messages go through after every fifth line and once before sorting, and while the run
// prepares a long interval.
TEST_F(CalculationRun, WindowMessagesGoThroughEveryFifthLine) {
  WriteElementFile(Record("ISS (ZARYA)", Iss()) + Record("CSS (TIANHE)", Css()));
  settings.Druzice = {"ISS (ZARYA)", "CSS (TIANHE)"};
  settings.DelkaDnu = 2;
  Run();
  const int n = int(host.lines.size());
  ASSERT_GE(n, 10);
  EXPECT_EQ(host.messagePasses - host.messagePassesBeforeScan, n / 5 + 1);
}

// A step that does not advance, or a month that the calendar does not have, is refused
// before anything changes.
TEST_F(CalculationRun, UnusableSettingsAreRefusedBeforeTheRun) {
  struct Case {
    int precision;
    int month;
    const char* message;
  };
  const Case cases[] = {
      {0, 5, "Přesnost času musí být alespoň 1 s"},
      {-5, 5, "Přesnost času musí být alespoň 1 s"},
      {10, 13, "Měsíc začátku výpočtu musí být 1 až 12"},
      {10, 0, "Měsíc začátku výpočtu musí být 1 až 12"},
  };
  WriteElementFile(Record("ISS (ZARYA)", Iss()));
  for (const Case& c : cases) {
    settings.PresnostCasu = c.precision;
    settings.PocDen_mesic = c.month;
    settings.Druzice = {"ISS (ZARYA)"};
    host = RecordingHost{};
    host.lines = {"an earlier table"};
    EXPECT_EQ(Run().outcome, TRunOutcome::SettingsRefused) << c.message;
    ASSERT_EQ(host.messages.size(), 1);
    EXPECT_TRUE(host.messages[0].startsWith(QString::fromUtf8(c.message))) << c.message;
    EXPECT_EQ(host.lines, QStringList{"an earlier table"});
    EXPECT_TRUE(host.statusTexts.isEmpty());
    EXPECT_EQ(settings.Druzice[0], QStringLiteral("ISS (ZARYA)"));
  }
}

TEST_F(CalculationRun, UnreadableElementFileEndsTheRunWithAnEmptyTable) {
  settings.Soubor = dir.filePath(QStringLiteral("missing.tle"));
  settings.Druzice = {"ISS (ZARYA)"};
  settings.Tisk = true;
  host.lines = {"an earlier table"};
  EXPECT_EQ(Run().outcome, TRunOutcome::ElementFileUnreadable);
  ASSERT_EQ(host.messages.size(), 1);
  EXPECT_TRUE(host.messages[0].startsWith("Nebylo možno přečíst soubor s údaji o družicích\n"));
  EXPECT_TRUE(host.messages[0].contains(settings.Soubor));
  EXPECT_TRUE(host.lines.isEmpty());
  EXPECT_TRUE(host.statusTexts.isEmpty());
  EXPECT_EQ(host.writes, 0);
}

// Geostationary satellites: one seen from Třinec, one beyond its horizon.
TEST_F(CalculationRun, GeostationarySatelliteGetsOneNeverSetsLineOrNone) {
  const TleRecord up = FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"));
  const TleRecord down = FindRecord(weather, QStringLiteral("GOES 16"));
  WriteElementFile(Record(up.name, up) + Record(down.name, down));
  settings.Druzice = {up.name, down.name};
  settings.PresnostCasu = 30;
  EXPECT_EQ(Run().outcome, TRunOutcome::Completed);
  ASSERT_EQ(host.lines.size(), 1);
  const ParsedLine line = ParseLine(host.lines[0]);
  EXPECT_TRUE(line.neverSets);
  EXPECT_EQ(line.name, up.name);
  EXPECT_EQ(host.lines[0].mid(76, 20), QString::number(kStart - 100, 'f', 7).rightJustified(20));
}

}  // namespace

namespace {

// The visible parts are worked out only when asked for; the lines do not depend on them.
TEST_F(CalculationRun, VisibilityIsFoundOnlyWhenAskedForAndLeavesTheLinesAlone) {
  settings.Druzice = WriteWeatherFile();
  host.Compute(settings, 1, true);
  const RecordingHost withVisibility = host;
  host = RecordingHost{};
  host.Compute(settings, 1, false);
  EXPECT_EQ(host.lines, withVisibility.lines);
  const auto visible = [](const RecordingHost& h) {
    return std::count_if(h.passes.cbegin(), h.passes.cend(),
                         [](const TPassRecord& p) { return p.visibility.visible; });
  };
  EXPECT_GT(visible(withVisibility), 0) << "sunlit weather satellites cross the dawn and dusk";
  EXPECT_EQ(visible(host), 0);
}

}  // namespace
