// The passes of the alarm tests: one satellite's pass of twelve minutes, its rise, its highest
// elevation and its visibility as the test chooses, the rest the same in every test.
#pragma once

#include <QString>

#include "mat/SatMat.h"
#include "vypocet/PassRecord.h"

constexpr double kMinute = 1.0 / 1440;
constexpr double kSecond = 1.0 / 86400;
constexpr double kNoon = 2461192.0;  // 31.05.2026 12:00:00 UT

inline TPassRecord Pass(const QString& name, double rise, double elevationDeg, bool visible) {
  TPassRecord pass;
  pass.name = name;
  pass.catalogNumber = QStringLiteral("33591");
  pass.rise = rise;
  pass.culmination = rise + 6 * kMinute;
  pass.set = rise + 12 * kMinute;
  pass.azimuthRise = DegToRad(123.4);
  pass.azimuthCulmination = DegToRad(200);
  pass.elevationCulmination = DegToRad(elevationDeg);
  pass.azimuthSet = DegToRad(301.6);
  pass.visibility.visible = visible;
  return pass;
}
