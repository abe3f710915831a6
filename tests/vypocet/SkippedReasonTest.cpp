// Why a satellite was left out: the run's message names each one with the reason its orbit could
// not be propagated, and the scan carries the model's reason out.
#include <gtest/gtest.h>

#include <QSet>
#include <limits>
#include <string>

#include "tests/vypocet/RunFixture.h"
#include "vypocet/PropagationReason.h"

namespace {

const QString kSkippedHeader = QStringLiteral(
    "Dráhy těchto družic nebylo možné spočítat (neplatné nebo zastaralé elementy), jejich výpočet "
    "byl vynechán:\n");

// One OMM record, in the columns of the published CSV files.
struct OmmRow {
  QString epoch = QStringLiteral("2026-05-31T11:00:00");  // the run's start
  QString meanMotion = QStringLiteral("15.5");            // revolutions per day
  QString eccentricity = QStringLiteral("0.0012");
  QString inclination = QStringLiteral("51.6");  // degrees
  QString argPerigee = QStringLiteral("30");     // degrees
  QString bstar = QStringLiteral("0.0001");      // per earth radius

  QString Line(const QString& name) const {
    return QStringLiteral("%1,2026-999A,%2,%3,%4,%5,120,%6,60,0,U,99001,999,1,%7,0,0")
        .arg(name, epoch, meanMotion, eccentricity, inclination, argPerigee, bstar);
  }
};

const QString kOmmHeader = QStringLiteral(
    "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
    "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,ELEMENT_SET_NO,"
    "REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT");

template <typename Change>
OmmRow With(Change change) {
  OmmRow row;
  change(row);
  return row;
}

struct RunCase {
  std::string name;
  OmmRow row;
  TPropagationError expected;
  QString reason;  // as the message shows it
};

std::ostream& operator<<(std::ostream& out, const RunCase& c) {
  return out << c.name;
}

// Every reason an element set can bring about within a run's dates. B* far beyond any real
// set's makes the drag run out within months of the epoch.
const RunCase kRunCases[] = {
    {"MeanMotionZero", With([](OmmRow& r) { r.meanMotion = QStringLiteral("0"); }),
     TPropagationError::MeanMotionNotPositive, QStringLiteral("střední pohyb není kladný")},
    {"EccentricityAboveOne", With([](OmmRow& r) { r.eccentricity = QStringLiteral("1.2"); }),
     TPropagationError::EccentricityOutOfRange, QStringLiteral("excentricita mimo rozsah 0 až 1")},
    // So small an eccentricity leaves the drag of the mean anomaly without a finite value.
    {"EccentricityTooSmallForTheSetUp",
     With([](OmmRow& r) { r.eccentricity = QStringLiteral("1e-160"); }),
     TPropagationError::SetUpNotFinite, QStringLiteral("z elementů nelze sestavit model dráhy")},
    {"PerigeeInsideTheEarth", With([](OmmRow& r) {
       r.meanMotion = QStringLiteral("1.00272");
       r.eccentricity = QStringLiteral("0.9");
     }),
     TPropagationError::PerigeeInsideEarth, QStringLiteral("perigeum leží pod povrchem Země")},
    {"DecayedAYearAfterTheEpoch", With([](OmmRow& r) {
       r.epoch = QStringLiteral("2025-05-01T00:00:00");
       r.meanMotion = QStringLiteral("16.2");
       r.bstar = QStringLiteral("0.01");
     }),
     TPropagationError::Decayed, QStringLiteral("družice zanikla")},
    {"EccentricityDrivenToOne", With([](OmmRow& r) {
       r.epoch = QStringLiteral("2026-03-23T00:00:00");
       r.eccentricity = QStringLiteral("0.1");
       r.bstar = QStringLiteral("-0.1");
     }),
     TPropagationError::EccentricityReachedOne, QStringLiteral("excentricita dosáhla 1")},
    {"SemiLatusRectumNegative", With([](OmmRow& r) {
       r.meanMotion = QStringLiteral("12");
       r.eccentricity = QStringLiteral("0.99");
       r.inclination = QStringLiteral("90");
       r.argPerigee = QStringLiteral("90");
       r.bstar = QStringLiteral("0");
     }),
     TPropagationError::SemiLatusRectumNotPositive, QStringLiteral("parametr dráhy není kladný")},
};

class SkippedReason : public RunFixture, public ::testing::WithParamInterface<RunCase> {};

// The satellite is named once, with its reason, and the ISS beside it is computed as ever.
TEST_P(SkippedReason, RunNamesTheSatelliteWithItsReason) {
  const RunCase& c = GetParam();
  WriteElementFile({kOmmHeader, c.row.Line(QStringLiteral("DEAD")), OmmRow().Line("ALIVE")});
  settings.Druzice = {"DEAD", "ALIVE"};
  const TRunResult result = Run();
  EXPECT_EQ(result.outcome, TRunOutcome::Completed);
  ASSERT_EQ(result.skipped.size(), 1u);
  EXPECT_EQ(result.skipped[0].name, QStringLiteral("DEAD"));
  EXPECT_EQ(static_cast<int>(result.skipped[0].error), static_cast<int>(c.expected));
  EXPECT_EQ(host.messages,
            QStringList{kSkippedHeader + QStringLiteral("DEAD (") + c.reason + u')'});
  EXPECT_TRUE(host.LinesOf("DEAD").isEmpty());
  EXPECT_FALSE(host.LinesOf("ALIVE").isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Conditions, SkippedReason, ::testing::ValuesIn(kRunCases),
                         [](const ::testing::TestParamInfo<RunCase>& info) {
                           return info.param.name;
                         });

class ScanReason : public RunFixture {
 protected:
  // A day's scan from start, as the run's settings frame it.
  TSatelliteScan ScanFrom(const TSatModel& model, double start) const {
    TRunFrame frame = MakeRunFrame(settings);
    frame.start = start;
    frame.end = start + 1;
    frame.earliest = start - 1;
    return ScanSatellite(frame, model, QStringLiteral("FAR"), [] { return false; });
  }
};

// Reasons no run's dates reach, as the scan hands them to the run: times far from any epoch.
TEST_F(ScanReason, ScanEndsWithTheReasonOfTheSampleThatFailed) {
  const TSatModel geo(Convert(FindRecord(weather, QStringLiteral("METEOSAT-11 (MSG-4)"))));
  TSatElements noDrag = Convert(Iss());
  noDrag.BStar = 0;
  const TSatModel iss(noDrag);
  struct Case {
    const char* name;
    const TSatModel& model;
    double minutes;  // from the epoch to the scan's start
    TPropagationError expected;
  } const cases[] = {
      {"time not a number", iss, std::numeric_limits<double>::quiet_NaN(),
       TPropagationError::TimeNotFinite},
      {"beyond the resonance integration", geo, 2e8, TPropagationError::BeyondResonanceReach},
      {"mean longitude past reduction", iss, 1e12, TPropagationError::TooFarFromEpoch},
      {"time whose powers overflow", iss, 1e200, TPropagationError::StateNotFinite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TSatelliteScan scan =
        ScanFrom(c.model, c.model.Elements().EpochJulian + c.minutes / 1440);
    EXPECT_EQ(scan.outcome, TScanOutcome::NotPropagated);
    EXPECT_EQ(static_cast<int>(scan.error), static_cast<int>(c.expected));
    EXPECT_TRUE(scan.items.empty());
  }
}

// A satellite that propagates throughout leaves no reason behind.
TEST_F(ScanReason, CompletedScanCarriesNoReason) {
  const TSatelliteScan scan = ScanFrom(TSatModel(Convert(Iss())), kStart);
  EXPECT_EQ(scan.outcome, TScanOutcome::Done);
  EXPECT_FALSE(scan.items.empty());
  EXPECT_EQ(static_cast<int>(scan.error), static_cast<int>(TPropagationError::None));
}

// Every reason has words of its own: two reasons never read alike in a message.
TEST(PropagationReason, EveryReasonHasItsOwnWords) {
  const TPropagationError reasons[] = {
      TPropagationError::MeanMotionNotPositive,
      TPropagationError::EccentricityOutOfRange,
      TPropagationError::SetUpNotFinite,
      TPropagationError::PerigeeInsideEarth,
      TPropagationError::TimeNotFinite,
      TPropagationError::BeyondResonanceReach,
      TPropagationError::Decayed,
      TPropagationError::EccentricityReachedOne,
      TPropagationError::SemiLatusRectumNotPositive,
      TPropagationError::TooFarFromEpoch,
      TPropagationError::StateNotFinite,
  };
  QSet<QString> seen;
  for (const TPropagationError reason : reasons) {
    const QString text = PropagationReason(reason);
    EXPECT_FALSE(text.isEmpty()) << static_cast<int>(reason);
    EXPECT_FALSE(seen.contains(text)) << text.toStdString();
    seen.insert(text);
  }
  EXPECT_TRUE(PropagationReason(TPropagationError::None).isEmpty());
}

}  // namespace
