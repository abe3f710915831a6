// What the sky shows, found without the pass search under test: the orbit model is
// sampled densely and every horizon crossing is bisected to a millisecond. The tests
// compare the run's lines with this.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <vector>

#include "mat/SatMat.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"

struct TleRecord {
  QString name;  // the name line without its trailing blanks
  QString line1;
  QString line2;

  // The text the run hands to ConvertElements.
  QString Combined() const {
    return name.leftJustified(20, u' ', true) + (line1 + QString(20, u' ')).left(70) + line2;
  }
};

inline std::vector<TleRecord> ReadTle(const QString& path) {
  QFile file(path);
  std::vector<TleRecord> records;
  if (!file.open(QIODevice::ReadOnly)) return records;
  QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  for (QString& line : lines) {
    if (line.endsWith(u'\r')) line.chop(1);
  }
  for (qsizetype k = 0; k + 2 < lines.size(); k += 3) {
    QString name = lines[k];
    while (name.endsWith(u' ')) name.chop(1);
    records.push_back({name, lines[k + 1], lines[k + 2]});
  }
  return records;
}

inline TleRecord FindRecord(const std::vector<TleRecord>& records, const QString& name) {
  for (const TleRecord& r : records) {
    if (r.name == name) return r;
  }
  return {};
}

inline TSatElements Convert(const TleRecord& record) {
  TSatElements elements;
  ConvertElements(elements, record.Combined().toLatin1().toStdString());
  return elements;
}

constexpr double kMillisecondDays = 0.001 / 86400;
constexpr double kSecondDays = 1.0 / 86400;

struct TruePass {
  double rise = NAN;  // NaN: already up where the scan began
  double set = NAN;   // NaN: still up where the scan ended
};

class SkyTruth {
 public:
  SkyTruth(double latitudeDeg, double longitudeDeg, double heightM, double horizonDeg) {
    constexpr double kRad = 3.14159265358979323846 / 180;
    site_.Latitude = latitudeDeg * kRad;
    site_.Longitude = longitudeDeg * kRad;
    site_.Height = heightM / 1000;
    horizon_ = horizonDeg * kRad;
  }

  double horizon() const { return horizon_; }
  const TObserverSite& site() const { return site_; }

  TLookAngles Look(const TSatModel& elements, double t) const {
    TSatVector position;
    TSatVector velocity;
    elements.PropagateKm(t, position, velocity);
    TLookAngles look;
    LookAngles(position, velocity, site_, t, look);
    return look;
  }
  double Above(const TSatModel& elements, double t) const {
    return Look(elements, t).Elevation - horizon_;
  }

  // The crossing between a and b, whose elevations lie on either side of the horizon.
  double Crossing(const TSatModel& elements, double a, double b) const {
    const bool upAtA = Above(elements, a) > 0;
    while (std::fabs(b - a) > kMillisecondDays) {
      const double m = 0.5 * (a + b);
      if ((Above(elements, m) > 0) == upAtA) {
        a = m;
      } else {
        b = m;
      }
    }
    return 0.5 * (a + b);
  }

  // Every pass that touches [from, to], sampled every scanStep days.
  std::vector<TruePass> Passes(const TSatModel& elements, double from, double to,
                               double scanStep) const {
    std::vector<TruePass> passes;
    double previous = from;
    bool up = Above(elements, from) > 0;
    if (up) passes.push_back({});
    for (int k = 1;; ++k) {
      const double t = std::min(from + k * scanStep, to);
      const bool nowUp = Above(elements, t) > 0;
      if (nowUp && !up) passes.push_back({Crossing(elements, previous, t), NAN});
      if (!nowUp && up) passes.back().set = Crossing(elements, previous, t);
      up = nowUp;
      previous = t;
      if (t >= to) break;
    }
    return passes;
  }

  // The instant of the highest elevation between a and b: the best of a fine scan,
  // then a golden-section search around it to a millisecond.
  double Culmination(const TSatModel& elements, double a, double b) const {
    constexpr int kSamples = 200;
    const double h = (b - a) / kSamples;
    double best = a;
    double bestElevation = -10;
    for (int k = 0; k <= kSamples; ++k) {
      const double t = a + k * h;
      const double e = Look(elements, t).Elevation;
      if (e > bestElevation) {
        bestElevation = e;
        best = t;
      }
    }
    double lo = std::max(a, best - h);
    double hi = std::min(b, best + h);
    const double g = (std::sqrt(5.0) - 1) / 2;
    while (hi - lo > kMillisecondDays) {
      const double m1 = hi - g * (hi - lo);
      const double m2 = lo + g * (hi - lo);
      if (Look(elements, m1).Elevation < Look(elements, m2).Elevation) {
        lo = m1;
      } else {
        hi = m2;
      }
    }
    return 0.5 * (lo + hi);
  }

 private:
  TObserverSite site_;
  double horizon_ = 0;
};

// Difference of two azimuths in degrees, across north where that is shorter.
inline double AzimuthDifference(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

inline double Degrees(double radians) {
  return radians * 180 / 3.14159265358979323846;
}

// The fields of a pass line that the tests read.
struct ParsedLine {
  QString name;
  bool neverSets = false;
  double rise = 0;  // hidden keys, Julian dates UT
  double set = 0;
  int azimuthRise = 0;  // degrees as written
  int azimuthSet = 0;
  int elevation = 0;
  int azimuthCulmination = 0;
  // never-sets line
  int elevationMax = 0;
  int elevationMin = 0;
  int azimuthMax = 0;
  int azimuthMin = 0;
};

inline ParsedLine ParseLine(const QString& line) {
  ParsedLine p;
  p.name = line.left(20).trimmed();
  p.rise = line.mid(76, 20).trimmed().toDouble();
  p.set = line.mid(96, 20).trimmed().toDouble();
  p.neverSets = line.mid(21, 3) == QStringLiteral("Nez");
  if (p.neverSets) {
    p.elevationMax = line.mid(38, 2).trimmed().toInt();
    p.elevationMin = line.mid(47, 3).trimmed().toInt();
    p.azimuthMax = line.mid(60, 3).trimmed().toInt();
    p.azimuthMin = line.mid(70, 3).trimmed().toInt();
  } else {
    p.azimuthRise = line.mid(39, 3).trimmed().toInt();
    p.azimuthSet = line.mid(55, 3).trimmed().toInt();
    p.elevation = line.mid(62, 2).trimmed().toInt();
    p.azimuthCulmination = line.mid(69, 3).trimmed().toInt();
  }
  return p;
}
