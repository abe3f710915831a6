#include <cmath>

#include "vypocet/PassLines.h"
#include "vypocet/SatVypocet.h"

namespace {

bool Straddles(double fa, double fb) {
  return !((fa > 0 && fb > 0) || (fa < 0 && fb < 0));
}

bool SameSide(double fa, double fm) {
  return (fa > 0 && fm > 0) || (fa < 0 && fm < 0);
}

bool Finite(const TLookAngles& look) {
  return std::isfinite(look.Azimuth) && std::isfinite(look.Elevation);
}

}  // namespace

double ElevationAt(TSatElements& elements, TLookAngles& look, double t) {
  ++SatVypocet.Samples;
  TSatVector position;
  TSatVector velocity;
  PropagateSatellite(elements, t, position, velocity);
  ScaleToKm(position, velocity);
  LookAngles(position, velocity, SatVypocet.ObserverSite, t, look);
  return look.Elevation;
}

double BisectHorizon(SatHost& host, TSatElements& elements, TLookAngles& look, double a, double b,
                     double tol) {
  const double horizon = SatVypocet.HorizonAngle;
  double fa = ElevationAt(elements, look, a) - horizon;
  double fb = ElevationAt(elements, look, b) - horizon;
  if (!Straddles(fa, fb)) {
    host.ShowMessage(QStringLiteral("Chyba při řešení půlením intervalu"));
    return 0;
  }
  do {
    const double m = (a + b) * 0.5;
    // Far enough from the calendar's start, neighbouring instants lie further apart than
    // tol: no instant is left between the ends, and halving would go on for ever.
    if (m == a || m == b) break;
    const double fm = ElevationAt(elements, look, m) - horizon;
    if (SameSide(fa, fm)) {
      a = m;
      fa = fm;
    } else {
      b = m;
      fb = fm;
    }
  } while (std::fabs(b - a) >= tol);
  // Both ends exactly on the horizon leave no line to cut; either end is the crossing.
  if (fb == fa) return a;
  return a + (-fa) * (b - a) / (fb - fa);
}

double ParabolaVertex(double x1, double x2, double x3, double y1, double y2, double y3) {
  const double A = y1 / ((x1 - x2) * (x1 - x3));
  const double B = y2 / ((x2 - x1) * (x2 - x3));
  const double C = y3 / ((x3 - x1) * (x3 - x2));
  if (A + B + C == 0) return x2;
  return 0.5 * ((x2 + x3) * A + (x1 + x3) * B + (x1 + x2) * C) / (A + B + C);
}

bool SearchPass(SatHost& host, double& t, TSatElements& elements, const QString& entry, double step,
                double setLimit) {
  const double horizon = SatVypocet.HorizonAngle;
  const double tol = 0.2 * step;
  TLookAngles look;

  PassResult pass;
  pass.rise = BisectHorizon(host, elements, look, t - step, t, tol);

  double highest = ElevationAt(elements, look, t);
  double tMax = t;
  double e;
  do {
    t += step;
    e = ElevationAt(elements, look, t);
    if (e > highest) {
      highest = e;
      tMax = t;
    }
  } while (e >= horizon && t <= setLimit);
  if (!std::isfinite(e) || !std::isfinite(highest)) return false;
  // A satellite still up at the limit has no set to bisect; its line shows the last sample.
  pass.set = e >= horizon ? t : BisectHorizon(host, elements, look, t - step, t, tol);

  const double before = ElevationAt(elements, look, tMax - step);
  const double after = ElevationAt(elements, look, tMax + step);
  double culmination = ParabolaVertex(tMax - step, tMax, tMax + step, before, highest, after);
  // Rounding can leave three nearly level samples with a vertex far outside them; the
  // highest sample is then the better culmination.
  if (!(culmination >= tMax - step && culmination <= tMax + step)) culmination = tMax;

  TLookAngles atRise;
  TLookAngles atSet;
  TLookAngles atCulmination;
  ElevationAt(elements, atRise, pass.rise);
  ElevationAt(elements, atSet, pass.set);
  ElevationAt(elements, atCulmination, culmination);
  if (!std::isfinite(pass.rise) || !std::isfinite(pass.set) || !Finite(atRise) || !Finite(atSet) ||
      !Finite(atCulmination)) {
    return false;
  }
  pass.azimuthRise = atRise.Azimuth;
  pass.azimuthSet = atSet.Azimuth;
  pass.elevationCulmination = atCulmination.Elevation;
  pass.azimuthCulmination = atCulmination.Azimuth;
  host.AddTableLine(PassLine(entry, SatVypocet.ZoneOffset, pass));
  if (host.TableLineCount() % 5 == 0) host.ProcessMessages();
  return true;
}

namespace {

// The ranges of elevation and azimuth of a satellite that stays up, sampled from the
// start and then every 1/141 day from t to the end.
TScanOutcome SampleNeverSetting(SatHost& host, TSatElements& elements, const QString& entry,
                                const TLookAngles& atStart, double t, double start, double end) {
  NeverSetsRange range{atStart.Elevation, atStart.Elevation, atStart.Azimuth, atStart.Azimuth};
  TLookAngles look;
  t += kNeverSetsStepDays;
  do {
    const double e = ElevationAt(elements, look, t);
    if (!Finite(look)) return TScanOutcome::NotPropagated;
    if (e > range.elevationMax) range.elevationMax = e;
    if (e < range.elevationMin) range.elevationMin = e;
    if (look.Azimuth > range.azimuthMax) range.azimuthMax = look.Azimuth;
    if (look.Azimuth < range.azimuthMin) range.azimuthMin = look.Azimuth;
    t += kNeverSetsStepDays;
    if (ConfirmInterrupt(host)) return TScanOutcome::Interrupted;
  } while (!(t > end));
  host.AddTableLine(NeverSetsLine(entry, range, start));
  return TScanOutcome::Done;
}

}  // namespace

TScanOutcome ScanSatellite(SatHost& host, TSatElements& elements, const QString& entry,
                           double start, double end, double earliest, double step) {
  const double horizon = SatVypocet.HorizonAngle;
  // As far after the end as the search may look back before the start.
  const double setLimit = end + MaxReal(end - start, 1);
  double t = start;
  TLookAngles atStart;
  const double e0 = ElevationAt(elements, atStart, t);
  if (!Finite(atStart)) return TScanOutcome::NotPropagated;

  if (e0 > horizon) {
    TLookAngles look;
    double e;
    do {
      t -= step;
      e = ElevationAt(elements, look, t);
      if (!std::isfinite(e)) return TScanOutcome::NotPropagated;
    } while (!(e <= horizon || t <= earliest));
    if (!(t > earliest)) {
      return SampleNeverSetting(host, elements, entry, atStart, t, start, end);
    }
    t += step;
    if (!SearchPass(host, t, elements, entry, step, setLimit)) return TScanOutcome::NotPropagated;
  }

  TLookAngles look;
  do {
    const double e = ElevationAt(elements, look, t);
    if (!std::isfinite(e)) return TScanOutcome::NotPropagated;
    if (e > horizon && !SearchPass(host, t, elements, entry, step, setLimit)) {
      return TScanOutcome::NotPropagated;
    }
    t += step;
    if (ConfirmInterrupt(host)) return TScanOutcome::Interrupted;
  } while (!(t > end));
  return TScanOutcome::Done;
}
