// No run can hang: element sets that decay inside the interval or hold absurd values,
// and settings that a hand-edited Sat.ini can bring, all end the run, in its ordinary
// outcome, with lines of the table's layout. The watchdog of RunOn fails a run that
// does not end.
#include <gtest/gtest.h>

#include <QStringList>
#include <climits>
#include <functional>

#include "settings/SatSettings.h"
#include "tests/hostile/HostileFiles.h"
#include "vypocet/PassLines.h"

namespace {

const QByteArray kGeoName = "EUTELSAT 16A";
const QByteArray kGeoLine1 =
    "1 37836U 11057A   26150.50633144  .00000116  00000+0  00000+0 0  9997";
const QByteArray kGeoLine2 =
    "2 37836   0.0501  16.5540 0005913  58.3278  11.4181  1.00272769  7161";

// The line with text written over it from the 1-based column on.
QByteArray Columns(QByteArray line, int column, const QByteArray& text) {
  line.replace(column - 1, text.size(), text);
  return line;
}

QByteArray Record(const QByteArray& name, const QByteArray& line1, const QByteArray& line2) {
  return name + "\r\n" + line1 + "\r\n" + line2 + "\r\n";
}

class BoundedRun : public HostileFiles {
 protected:
  void ExpectTableLayout() {
    for (const QString& line : host_.lines) {
      EXPECT_EQ(line.size(), kLineLength) << line.toStdString();
    }
  }
};

TEST_F(BoundedRun, DecayingAndAbsurdElementSetsEndTheRun) {
  struct Set {
    QByteArray name;
    QByteArray line1;
    QByteArray line2;
  };
  const Set sets[] = {
      // B* of 0.5 per earth radius brings the station down within hours.
      {"ROZPAD", Columns(kIssLine1, 54, " 50000-0"), kIssLine2},
      {"BSTAR E9", Columns(kIssLine1, 54, " 99999+9"), kIssLine2},
      {"NULOVY POHYB", kIssLine1, Columns(kIssLine2, 53, " 0.00000000")},
      {"ZPETNY POHYB", kIssLine1, Columns(kIssLine2, 53, "-5.49496548")},
      {"POD ZEMI", kIssLine1, Columns(kIssLine2, 53, "99.99999999")},
      {"EXCENTRICITA", kIssLine1, Columns(kIssLine2, 27, "9999999")},
      {"SKLON", kIssLine1, Columns(kIssLine2, 9, "999.9999")},
      {"EPOCHA NULA", Columns(kIssLine1, 19, "00000.00000000"), kIssLine2},
      {"EPOCHA DEVITKY", Columns(kIssLine1, 19, "99999.99999999"), kIssLine2},
      {"BEZ RADKU 2", kIssLine1, ""},
      // Drifts slowly over the sky: it rises in the interval and stays up for days.
      {"GEO UNASENY", kGeoLine1, Columns(kGeoLine2, 53, " 1.09000000")},
      {"GEO NULOVY", kGeoLine1, Columns(kGeoLine2, 27, "0000000")},
  };
  QByteArray file;
  settings.Druzice.clear();
  for (const Set& set : sets) {
    file += Record(set.name, set.line1, set.line2);
    settings.Druzice.append(QString::fromLatin1(set.name));
  }
  file += Record(kIssName, kIssLine1, kIssLine2);
  settings.Druzice.append(QStringLiteral("ISS (ZARYA)"));
  settings.DelkaDnu = 3;
  settings.PresnostCasu = 20;

  EXPECT_EQ(RunOn(WriteFile(QStringLiteral("absurd.tle"), file)), TRunOutcome::Completed);
  ExpectTableLayout();
  EXPECT_LE(host_.messages.size(), 1) << "the sets that cannot be computed are named once";
  ExpectProgramGoesOn();
}

// An epoch and a start some 190 million years on, at a precision of 1 second: there
// the instants a double can hold are 1.3 s apart, more than the bisection's tolerance.
TEST_F(BoundedRun, PassesWhereInstantsAreCoarserThanTheToleranceEndTheRun) {
  settings = TestSettings();
  settings.PocDen_rok = 190001900;
  settings.PocDen_mesic = 1;
  settings.PocDen_den = 1;
  settings.CasPasmo = 0;
  settings.PresnostCasu = 1;
  const QByteArray line1 = Columns(kIssLine1, 19, "190000000001.5");
  EXPECT_EQ(RunOn(WriteFile(QStringLiteral("far.tle"), Record(kIssName, line1, kIssLine2))),
            TRunOutcome::Completed);
  EXPECT_FALSE(host_.lines.isEmpty()) << "the passes of that day are still found";
  ExpectTableLayout();
  ExpectProgramGoesOn();
}

TEST_F(BoundedRun, AbsurdSettingsEndTheRun) {
  struct Case {
    const char* what;
    std::function<void(TSatSettings&)> set;
    TRunOutcome outcome;
  };
  const Case cases[] = {
      {"precision 0", [](TSatSettings& s) { s.PresnostCasu = 0; }, TRunOutcome::SettingsRefused},
      {"negative precision", [](TSatSettings& s) { s.PresnostCasu = -7; },
       TRunOutcome::SettingsRefused},
      // A step longer than the search can find every pass in is refused, not an empty table.
      {"precision whose step fills 16 bits", [](TSatSettings& s) { s.PresnostCasu = 16384; },
       TRunOutcome::SettingsRefused},
      {"largest precision", [](TSatSettings& s) { s.PresnostCasu = INT_MAX; },
       TRunOutcome::SettingsRefused},
      {"horizon at the nadir", [](TSatSettings& s) { s.Obzor = -90; }, TRunOutcome::Completed},
      {"horizon beyond the zenith", [](TSatSettings& s) { s.Obzor = 1000; },
       TRunOutcome::Completed},
      {"year two billion", [](TSatSettings& s) { s.PocDen_rok = 2000000000; },
       TRunOutcome::Completed},
      {"year 0 and day 0",
       [](TSatSettings& s) {
         s.PocDen_rok = 0;
         s.PocDen_den = 0;
       },
       TRunOutcome::Completed},
      {"month 40", [](TSatSettings& s) { s.PocDen_mesic = 40; }, TRunOutcome::SettingsRefused},
      {"hour a million and minute -1",
       [](TSatSettings& s) {
         s.Pochod_hodina = 1000000;
         s.Pochod_minuta = -1;
       },
       TRunOutcome::Completed},
      {"largest time zone", [](TSatSettings& s) { s.CasPasmo = INT_MAX; }, TRunOutcome::Completed},
      {"negative interval", [](TSatSettings& s) { s.DelkaDnu = -5; }, TRunOutcome::Completed},
      {"observer at 1e300 degrees",
       [](TSatSettings& s) {
         s.Sirka = 1e300;
         s.Delka = -1e300;
         s.NadmVyska = INT_MIN;
       },
       TRunOutcome::Completed},
  };
  const QString file =
      WriteFile(QStringLiteral("two.tle"),
                Record(kIssName, kIssLine1, kIssLine2) + Record(kGeoName, kGeoLine1, kGeoLine2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings = TestSettings();
    settings.Druzice = {QStringLiteral("ISS (ZARYA)"), QString::fromLatin1(kGeoName)};
    c.set(settings);
    EXPECT_EQ(RunOn(file), c.outcome);
    ExpectTableLayout();
    if (c.outcome == TRunOutcome::SettingsRefused) {
      EXPECT_EQ(host_.messages.size(), 1) << "refused settings are said";
      EXPECT_TRUE(host_.lines.isEmpty());
    }
    ExpectProgramGoesOn();
  }
}

}  // namespace
