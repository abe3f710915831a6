#include "UiTestSupport.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <numbers>

#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "ui/SatMain.h"
#include "vypocet/PassLines.h"

WorkFolder::WorkFolder() : previous_(QDir::currentPath()) {
  QDir::setCurrent(dir_.path());
  QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"), dir_.filePath("Noaa.tle"));
}

WorkFolder::~WorkFolder() {
  QDir::setCurrent(previous_);
}

QString WorkFolder::SaveSettingsHere(const TSatSettings& settings) const {
  const QString path = dir_.filePath(QStringLiteral("Sat.ini"));
  SaveSettings(path, settings);
  return path;
}

void ChangeSettings(TSatMainf& window, const std::function<void(TSatSettings&)>& change) {
  TSatSettings settings = window.Settings();
  change(settings);
  window.UseSettings(settings);
}

QStringList SampleSatellites() {
  // Four low orbits and one geostationary satellite that never sets over Trinec.
  return {QStringLiteral("METEOR-M 2"), QStringLiteral("METOP-B"), QStringLiteral("SUOMI NPP"),
          QStringLiteral("NOAA 20 (JPSS-1)"), QStringLiteral("METEOSAT-11 (MSG-4)")};
}

void UseSampleRun(TSatSettings& settings) {
  settings.PocDen_rok = 2026;
  settings.PocDen_mesic = 5;
  settings.PocDen_den = 30;
  settings.Pochod_hodina = 12;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = 1;
  settings.Druzice = SampleSatellites();
}

QString TestLine(const QString& name, double rise, double set, int elevationDeg) {
  TPassRecord pass;
  pass.rise = rise;
  pass.set = set;
  pass.azimuthRise = 0.5;
  pass.azimuthSet = 2.5;
  pass.elevationCulmination = elevationDeg * std::numbers::pi / 180.0;
  pass.azimuthCulmination = 1.5;
  // The run hands over the entry padded to the 20 characters of the name field.
  return PassLine(name.leftJustified(20, u' ', true), TLocalZone::FixedHours(1), pass);
}
