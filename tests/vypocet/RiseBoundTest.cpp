// The bound the scan steps over by must never step over a satellite above the horizon: for
// near-Earth orbits of every kind, seen from observers far apart, no instant inside a bound
// worked out at a coarse sample is above the horizon angle on a fine grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "orbit/SatModel.h"
#include "vypocet/RiseBound.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kSecondDays = 1.0 / 86400;

struct Orbit {
  std::string name;
  double inclinationDeg;
  double eccentricity;
  double argPerigeeDeg;
  double revPerDay;
  double bstar;
};

std::ostream& operator<<(std::ostream& out, const Orbit& o) {
  return out << o.name;
}

TSatModel ModelOf(const Orbit& orbit) {
  TElementFields f;
  f.epoch = 26151.5;  // 31.5.2026
  f.inclinationDeg = orbit.inclinationDeg;
  f.ascNodeDeg = 120;
  f.eccentricity = orbit.eccentricity;
  f.argPerigeeDeg = orbit.argPerigeeDeg;
  f.meanAnomalyDeg = 60;
  f.meanMotionRevPerDay = orbit.revPerDay;
  f.bstar = orbit.bstar;
  TSatElements elements;
  MakeElements(elements, f);
  return TSatModel(elements);
}

struct Site {
  double latitudeDeg;
  double longitudeDeg;
  double heightKm;
};

TObserverSite SiteOf(const Site& s) {
  TObserverSite site;
  site.Latitude = s.latitudeDeg * kDegree;
  site.Longitude = s.longitudeDeg * kDegree;
  site.Height = s.heightKm;
  return site;
}

constexpr double kCoarse = 60 * kSecondDays;

// Samples a minute apart across a day from start, as a scan would take them; each sample below
// the horizon clears the span around it that its bound gives. A grid of two seconds then finds
// every cleared instant below the horizon angle; answers how many it found, and stops at the
// first above it.
long long ClearedInstantsBelowHorizon(const TSatModel& model, const Site& s, double horizonDeg,
                                      double start) {
  constexpr int kFineSteps = 86400 / 2;
  constexpr double kFine = 2 * kSecondDays;
  const TObserverSite site = SiteOf(s);
  const double horizon = horizonDeg * kDegree;
  const TRiseBounds bounds(site, horizon, kCoarse);
  // +1 where a cleared span starts on the fine grid, -1 after it ends.
  std::vector<int> opens(kFineSteps + 1, 0);
  for (double t = start; t < start + 1; t += kCoarse) {
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(t, position, velocity);
    const TObserverState observer = ObserverStateAt(site, t);
    if (!(ElevationAngle(position, observer) <= horizon)) continue;
    const TRiseBound bound = bounds.Of(position, velocity, observer);
    // Strictly inside the span, as the scan uses it.
    const double first = std::floor((t - bound.beforeDays - start) / kFine) + 1;
    const double last = std::ceil((t + bound.afterDays - start) / kFine) - 1;
    if (last < first) continue;
    opens[std::size_t(std::clamp(first, 0.0, double(kFineSteps)))] += 1;
    opens[std::size_t(std::clamp(last + 1, 0.0, double(kFineSteps)))] -= 1;
  }
  long long cleared = 0;
  int open = 0;
  for (int k = 0; k < kFineSteps; ++k) {
    open += opens[std::size_t(k)];
    if (open == 0) continue;
    ++cleared;
    const double t = start + k * kFine;
    const double elevation = ElevationAngle(model.PositionKm(t), ObserverStateAt(site, t));
    if (!(elevation <= horizon)) {
      ADD_FAILURE() << "cleared at " << (t - model.Elements().EpochJulian) * 1440
                    << " min from the epoch, seen from " << s.latitudeDeg
                    << "° with the horizon at " << horizonDeg << "°";
      break;
    }
  }
  return cleared;
}

class RiseBound : public ::testing::TestWithParam<Orbit> {};

// A day around the epoch and a day three days on, when drag has had its time, seen from the
// equator, mid-latitudes, the Arctic and near the pole, where the Earth's turn hardly moves the
// observer towards the orbit's plane.
TEST_P(RiseBound, ClearsNoInstantAboveTheHorizon) {
  const TSatModel model = ModelOf(GetParam());
  ASSERT_EQ(model.Elements().DeepSpace, 0);
  const double epoch = model.Elements().EpochJulian;
  const std::vector<Site> sites = {
      {0, 0, 0}, {49.7, 14.4, 3}, {78, 15, 0}, {-45, 170, 0.5}, {-89.5, 40, 2.8}};
  long long cleared = 0;
  for (const double start : {epoch - 0.5, epoch + 3}) {
    for (const Site& site : sites) {
      for (const double horizonDeg : {-5.0, 0.0, 10.0}) {
        cleared += ClearedInstantsBelowHorizon(model, site, horizonDeg, start);
        if (HasFailure()) return;
      }
    }
  }
  // The bound must also clear something, or the scan would save nothing.
  EXPECT_GT(cleared, 86400 / 2);
}

INSTANTIATE_TEST_SUITE_P(NearEarth, RiseBound,
                         ::testing::Values(Orbit{"Station", 51.6, 0.0005, 30, 15.5, 1e-4},
                                           Orbit{"SunSynchronous", 98.7, 0.001, 90, 14.2, 5e-5},
                                           Orbit{"Retrograde", 140, 0.002, 200, 14.8, 1e-4},
                                           Orbit{"Equatorial", 0.1, 0.001, 0, 15.2, 1e-4},
                                           Orbit{"Polar", 90, 0.0001, 0, 13.0, 0},
                                           Orbit{"Decaying", 51.6, 0.0003, 0, 16.3, 2e-3},
                                           Orbit{"HighDrag", 65, 0.001, 45, 15.6, 8e-3},
                                           Orbit{"Eccentric", 63.4, 0.3, 270, 9.4, 1e-4},
                                           Orbit{"VeryEccentric", 28.5, 0.45, 180, 6.5, 5e-5},
                                           Orbit{"HighCircular", 55, 0.002, 0, 7.0, 0},
                                           Orbit{"Starlink", 53, 0.0001, 90, 15.06, 3e-4}),
                         [](const ::testing::TestParamInfo<Orbit>& info) {
                           return info.param.name;
                         });

// An orbit whose plane stays far from the site, an equatorial one seen from the Arctic, is
// stepped over for hours at a time, both ways; its nearest approach alone would clear less than a
// revolution.
TEST(RiseBoundOfDistantPlane, ClearsHoursAtATime) {
  const TSatModel model = ModelOf(Orbit{"Equatorial", 0.1, 0.001, 0, 15.2, 1e-4});
  const TObserverSite site = SiteOf({78, 15, 0});
  const TRiseBounds bounds(site, 0, kCoarse);
  const double epoch = model.Elements().EpochJulian;
  for (double t = epoch; t < epoch + 1; t += 600 * kSecondDays) {
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(t, position, velocity);
    const TRiseBound bound = bounds.Of(position, velocity, ObserverStateAt(site, t));
    EXPECT_GT(bound.afterDays, 0.25) << (t - epoch) * 1440 << " min from the epoch";
    EXPECT_GT(bound.beforeDays, 0.25) << (t - epoch) * 1440 << " min from the epoch";
  }
}

// A satellite that has just set cannot be back before it has gone most of the way round its
// orbit: two minutes after each set of a station's day, the bound covers more than half a
// revolution, where the angle from the observer alone would clear a few minutes.
TEST(RiseBoundAfterSet, ClearsMoreThanHalfARevolution) {
  const Orbit station{"Station", 51.6, 0.0005, 30, 15.5, 1e-4};
  const TSatModel model = ModelOf(station);
  const TObserverSite site = SiteOf({49.7, 14.4, 0.3});
  const TRiseBounds bounds(site, 0, kCoarse);
  const double epoch = model.Elements().EpochJulian;
  constexpr double kStep = 10 * kSecondDays;
  bool wasUp = false;
  int sets = 0;
  for (double t = epoch; t < epoch + 1; t += kStep) {
    const bool up = ElevationAngle(model.PositionKm(t), ObserverStateAt(site, t)) > 0;
    if (wasUp && !up) {
      ++sets;
      const double later = t + 120 * kSecondDays;
      TSatVector position;
      TSatVector velocity;
      model.PropagateKm(later, position, velocity);
      const TRiseBound bound = bounds.Of(position, velocity, ObserverStateAt(site, later));
      EXPECT_GT(bound.afterDays, 0.5 / station.revPerDay)
          << "after the set " << (t - epoch) * 1440 << " min from the epoch";
    }
    wasUp = up;
  }
  EXPECT_GT(sets, 2);
}

// The geodetic vertical of a northern observer leans north of the direction from the Earth's
// centre. A satellite rising in the southern half of the sky, five seconds before it rises, has
// not been up within a step before: the lean, which would hide it, does not reach that side.
TEST(RiseBoundBeforeRise, ClearsTheStepBeforeOnTheSideTheVerticalLeansFrom) {
  const TSatModel model = ModelOf(Orbit{"Station", 51.6, 0.0005, 30, 15.5, 1e-4});
  const TObserverSite site = SiteOf({49.7, 14.4, 0.3});
  const TRiseBounds bounds(site, 0, kCoarse);
  const double epoch = model.Elements().EpochJulian;
  constexpr double kStep = 1 * kSecondDays;
  bool wasUp = true;
  int rises = 0;
  for (double t = epoch; t < epoch + 2; t += kStep) {
    TLookAngles look;
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(t, position, velocity);
    LookAngles(position, velocity, ObserverStateAt(site, t), look);
    const bool up = look.Elevation > 0;
    if (!wasUp && up && std::fabs(look.Azimuth - std::numbers::pi) < std::numbers::pi / 2) {
      ++rises;
      const double before = t - 5 * kSecondDays;
      model.PropagateKm(before, position, velocity);
      const TRiseBound bound = bounds.Of(position, velocity, ObserverStateAt(site, before));
      EXPECT_GE(bound.beforeDays, kCoarse)
          << "before the rise " << (t - epoch) * 1440 << " min from the epoch";
    }
    wasUp = up;
  }
  EXPECT_GT(rises, 2);
}

}  // namespace
