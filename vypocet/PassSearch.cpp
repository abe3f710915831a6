#include "vypocet/PassSearch.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>
#include <utility>

#include "elements/ElementFile.h"
#include "mat/Sections.h"
#include "vypocet/PassLines.h"
#include "vypocet/PassTrack.h"
#include "vypocet/RiseBound.h"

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

// The golden-section search stops once its bracket is narrower than this, days.
constexpr double kCulminationTolerance = 1e-6;

QString NameOf(const QString& entry) {
  return WithoutTrailingBlanks(entry.left(kKeyLength));
}

}  // namespace

TPassSearch::TPassSearch(const TRunFrame& frame, const TSatModel& model, const QString& entry,
                         TInterruptPoll interrupted)
    : frame_(frame),
      model_(&model),
      visibilityModel_(model.Elements()),
      entry_(entry),
      interrupted_(std::move(interrupted)),
      stepOver_(!frame.Exhaustive && model.Elements().DeepSpace == 0),
      riseBounds_(frame.ObserverSite, frame.HorizonAngle, frame.step) {}

double TPassSearch::BisectTolerance() const {
  return 0.2 * frame_.step;
}

double TPassSearch::SetLimit() const {
  // As far after the end as the search may look back before the start.
  return frame_.end + MaxReal(frame_.end - frame_.start, 1);
}

TObserverState TPassSearch::ObserverAt(double t) const {
  return frame_.ObserverStates ? frame_.ObserverStates->At(t)
                               : ObserverStateAt(frame_.ObserverSite, t);
}

double TPassSearch::ElevationAt(TLookAngles& look, double t) {
  ++result_.samples;
  TSatVector position;
  TSatVector velocity;
  model_->PropagateKm(t, position, velocity);
  LookAngles(position, velocity, ObserverAt(t), look);
  if (!Finite(look)) NoteNotPropagated(t);
  return look.Elevation;
}

double TPassSearch::ElevationAt(double t) {
  if (const std::optional<double> sampled = SampledElevation(t)) return *sampled;
  ++result_.samples;
  const double elevation = ElevationAngle(model_->PositionKm(t), ObserverAt(t));
  if (!std::isfinite(elevation)) NoteNotPropagated(t);
  return elevation;
}

// The samples go without the reason; asked again at the same instant, the model gives the same
// state and says why.
void TPassSearch::NoteNotPropagated(double t) {
  result_.error = model_->Propagate(model_->MinutesSinceEpoch(t)).error;
}

TPassSearch::TScanSample TPassSearch::SampleAt(double t) {
  ++result_.samples;
  TSatVector position;
  TSatVector velocity;
  model_->PropagateKm(t, position, velocity);
  const TObserverState observer = ObserverAt(t);
  TScanSample sample;
  sample.t = t;
  sample.elevation = ElevationAngle(position, observer);
  if (!std::isfinite(sample.elevation)) NoteNotPropagated(t);
  if (sample.elevation <= frame_.HorizonAngle) {
    sample.clear = riseBounds_.Of(position, velocity, observer);
  }
  if (stepOver_ && std::isfinite(sample.elevation)) {
    sampled_[0] = sampled_[1];
    sampled_[1] = {t, sample.elevation};
  }
  return sample;
}

std::optional<double> TPassSearch::SampledElevation(double t) const {
  for (const TSampledElevation& sampled : sampled_) {
    if (sampled.t == t) return sampled.elevation;
  }
  return std::nullopt;
}

double TPassSearch::BisectHorizon(double a, double b, double tol) {
  const double horizon = frame_.HorizonAngle;
  double fa = ElevationAt(a) - horizon;
  double fb = ElevationAt(b) - horizon;
  if (!Straddles(fa, fb)) {
    AddMessage(QCoreApplication::translate("PassSearch", "Chyba při řešení půlením intervalu"));
    return 0;
  }
  const TBracket last = Halve(a, b, tol, [&](double m) {
    const double fm = ElevationAt(m) - horizon;
    const bool movesA = SameSide(fa, fm);
    (movesA ? fa : fb) = fm;
    return movesA;
  });
  // Both ends exactly on the horizon leave no line to cut; either end is the crossing.
  if (fb == fa) return last.a;
  return last.a + (-fa) * (last.b - last.a) / (fb - fa);
}

double TPassSearch::HighestBetween(double a, double b) {
  // Three samples a scan step apart put a parabola's vertex far from the true culmination
  // of a high pass; the section search does not depend on the step.
  const TBracket last = GoldenSections(a, b, kCulminationTolerance, [this](double t) {
                          return ElevationAt(t);
                        }).bracket;
  return (last.a + last.b) / 2;
}

TPassRecord TPassSearch::NewRecord() const {
  TPassRecord record;
  record.name = NameOf(entry_);
  const TDigitText& number = model_->Elements().CatalogNumber;
  record.catalogNumber = QString::fromLatin1(number.data(), qsizetype(number.size())).trimmed();
  return record;
}

void TPassSearch::AddPass(TPassRecord pass) {
  if (frame_.FindVisibility) {
    FillVisibility(visibilityModel_, frame_.ObserverSite, frame_.HorizonAngle, frame_.end, pass);
  }
  TScanItem item;
  item.line = pass.neverSets ? NeverSetsLine(entry_, pass.range, pass.rangeStart)
                             : PassLine(entry_, frame_.Zone, pass);
  item.pass = std::move(pass);
  result_.items.push_back(std::move(item));
}

void TPassSearch::AddMessage(const QString& text) {
  TScanItem item;
  item.message = text;
  result_.items.push_back(std::move(item));
}

TPassSearch::TPassEnd TPassSearch::SearchPass(double& t, double setLimit) {
  const double horizon = frame_.HorizonAngle;
  const double step = frame_.step;
  const double tol = BisectTolerance();

  TPassRecord pass = NewRecord();
  pass.rise = BisectHorizon(t - step, t, tol);

  double highest = ElevationAt(t);
  double tMax = t;
  double e;
  do {
    t += step;
    lastSample_ = SampleAt(t);
    e = lastSample_.elevation;
    if (e > highest) {
      highest = e;
      tMax = t;
    }
  } while (e >= horizon && t <= setLimit);
  if (!std::isfinite(e) || !std::isfinite(highest)) return TPassEnd::NotPropagated;
  // A satellite still up at the limit has no set to bisect; its line shows the last sample.
  const bool cut = e >= horizon;
  pass.set = cut ? t : BisectHorizon(t - step, t, tol);
  pass.culmination = HighestBetween(tMax - step, tMax + step);

  TLookAngles atRise;
  TLookAngles atSet;
  TLookAngles atCulmination;
  ElevationAt(atRise, pass.rise);
  ElevationAt(atSet, pass.set);
  ElevationAt(atCulmination, pass.culmination);
  if (!std::isfinite(pass.rise) || !std::isfinite(pass.set) || !Finite(atRise) || !Finite(atSet) ||
      !Finite(atCulmination)) {
    return TPassEnd::NotPropagated;
  }
  pass.azimuthRise = atRise.Azimuth;
  pass.azimuthSet = atSet.Azimuth;
  pass.elevationCulmination = atCulmination.Elevation;
  pass.azimuthCulmination = atCulmination.Azimuth;
  AddPass(std::move(pass));
  return cut ? TPassEnd::CutAtLimit : TPassEnd::Set;
}

// The ranges of elevation and azimuth of a satellite that stays up, sampled from the
// start and then every 1/141 day from t to the end.
TScanOutcome TPassSearch::SampleNeverSetting(const TLookAngles& atStart, double t) {
  TPassRecord record = NewRecord();
  record.neverSets = true;
  record.rangeStart = frame_.start;
  NeverSetsRange& range = record.range;
  range = {atStart.Elevation, atStart.Elevation, atStart.Azimuth, atStart.Azimuth};
  TLookAngles look;
  t += kNeverSetsStepDays;
  do {
    const double e = ElevationAt(look, t);
    if (!Finite(look)) return TScanOutcome::NotPropagated;
    if (e > range.elevationMax) range.elevationMax = e;
    if (e < range.elevationMin) range.elevationMin = e;
    if (look.Azimuth > range.azimuthMax) range.azimuthMax = look.Azimuth;
    if (look.Azimuth < range.azimuthMin) range.azimuthMin = look.Azimuth;
    t += kNeverSetsStepDays;
    if (interrupted_()) return TScanOutcome::Interrupted;
  } while (!(t > frame_.end));
  AddPass(std::move(record));
  return TScanOutcome::Done;
}

template <typename Search>
void TPassSearch::OnFreshModel(Search search) {
  // Near Earth the scan's model holds nothing that a propagation moves: it is as good as new.
  if (model_->Elements().DeepSpace == 0) {
    search();
    return;
  }
  const TSatModel fresh(model_->Elements());
  const TSatModel* const scanModel = std::exchange(model_, &fresh);
  search();
  model_ = scanModel;
}

bool TPassSearch::CannotRiseBetween(const TScanSample& a, const TScanSample& b) {
  return a.t + a.clear.afterDays > b.t - b.clear.beforeDays;
}

std::optional<TPassRecord> TPassSearch::PassBetween(const TScanSample& a, const TScanSample& b) {
  const double top = HighestBetween(a.t, b.t);
  TLookAngles atTop;
  if (!(ElevationAt(atTop, top) > frame_.HorizonAngle)) return std::nullopt;
  // A deep-space model propagated afresh lands a few metres from the scan's: at a sample the
  // scan saw just below the horizon at a set, it may be just above it. That is the set the
  // scan found, not a pass rising between the samples.
  if (model_->Elements().DeepSpace != 0 &&
      !(ElevationAt(a.t) <= frame_.HorizonAngle && ElevationAt(b.t) <= frame_.HorizonAngle)) {
    return std::nullopt;
  }
  const double tol = BisectTolerance();
  TPassRecord pass = NewRecord();
  pass.rise = BisectHorizon(a.t, top, tol);
  pass.set = BisectHorizon(top, b.t, tol);
  pass.culmination = top;
  TLookAngles atRise;
  TLookAngles atSet;
  ElevationAt(atRise, pass.rise);
  ElevationAt(atSet, pass.set);
  if (!Finite(atRise) || !Finite(atSet) || !Finite(atTop)) return std::nullopt;
  pass.azimuthRise = atRise.Azimuth;
  pass.azimuthSet = atSet.Azimuth;
  pass.elevationCulmination = atTop.Elevation;
  pass.azimuthCulmination = atTop.Azimuth;
  return pass;
}

void TPassSearch::LookBetween(const TScanSample& a, const TScanSample& b) {
  if (CannotRiseBetween(a, b)) return;
  OnFreshModel([&] {
    if (std::optional<TPassRecord> pass = PassBetween(a, b)) AddPass(std::move(*pass));
  });
}

void TPassSearch::LookPastEnd(const TScanSample& a, double next) {
  if (a.t + a.clear.afterDays > next) return;
  OnFreshModel([&] {
    const TScanSample b = SampleAt(next);
    if (b.elevation > frame_.HorizonAngle) {
      if (!(BisectHorizon(a.t, next, BisectTolerance()) <= frame_.end)) return;
      double t = next;
      SearchPass(t, SetLimit());
      return;
    }
    if (!std::isfinite(b.elevation) || CannotRiseBetween(a, b)) return;
    std::optional<TPassRecord> pass = PassBetween(a, b);
    // Only a pass that rose by the end belongs to the interval.
    if (pass && pass->rise <= frame_.end) AddPass(std::move(*pass));
  });
}

double TPassSearch::StepOver(const TScanSample& below, double t) {
  if (!stepOver_) return t;
  // The instants stay those of the plain scan, each the one before plus a step; the last one
  // the bound covers is sampled, for the bound on from there.
  const double clearUntil = below.t + below.clear.afterDays;
  while (t + frame_.step < clearUntil && t + frame_.step <= frame_.end) {
    t += frame_.step;
    ++result_.skipped;
  }
  return t;
}

TScanOutcome TPassSearch::Scan() {
  const double horizon = frame_.HorizonAngle;
  const double step = frame_.step;
  const double setLimit = SetLimit();
  double t = frame_.start;
  TLookAngles atStart;
  const double e0 = ElevationAt(atStart, t);
  if (!Finite(atStart)) return TScanOutcome::NotPropagated;

  if (e0 > horizon) {
    double e;
    do {
      t -= step;
      e = ElevationAt(t);
      if (!std::isfinite(e)) return TScanOutcome::NotPropagated;
      // A never-setting satellite is walked back as far as the interval is long.
      if (interrupted_()) return TScanOutcome::Interrupted;
    } while (!(e <= horizon || t <= frame_.earliest));
    if (!(t > frame_.earliest)) return SampleNeverSetting(atStart, t);
    t += step;
    const TPassEnd end = SearchPass(t, setLimit);
    if (end == TPassEnd::NotPropagated) return TScanOutcome::NotPropagated;
    if (end == TPassEnd::CutAtLimit) return TScanOutcome::Done;
  }

  // The last sample, when it was at or below the horizon.
  std::optional<TScanSample> below;
  do {
    const TScanSample sample = SampleAt(t);
    if (!std::isfinite(sample.elevation)) return TScanOutcome::NotPropagated;
    if (sample.elevation > horizon) {
      const TPassEnd end = SearchPass(t, setLimit);
      if (end == TPassEnd::NotPropagated) return TScanOutcome::NotPropagated;
      if (end == TPassEnd::CutAtLimit) return TScanOutcome::Done;
      below = lastSample_;
    } else {
      if (below) LookBetween(*below, sample);
      below = sample;
    }
    t = StepOver(*below, t + step);
    if (interrupted_()) return TScanOutcome::Interrupted;
  } while (!(t > frame_.end));
  if (below && below->t <= frame_.end) LookPastEnd(*below, below->t + step);
  return TScanOutcome::Done;
}

TSatelliteScan ScanSatellite(const TRunFrame& frame, const TSatModel& model, const QString& entry,
                             const TInterruptPoll& interrupted) {
  TPassSearch search(frame, model, entry, interrupted);
  search.Result().outcome = search.Scan();
  return std::move(search.Result());
}
