// What the widget tests share: the recording dialogs (tests/platform), a clock that
// stands still, and a working folder with a Sat.ini and the bundled element file.
#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimeZone>
#include <functional>

#include "RecordingDialogs.h"
#include "platform/Platform.h"
#include "settings/SatSettings.h"

class FixedClock final : public platform::Clock {
 public:
  QDateTime LocalNow() const override { return local; }
  QDateTime UtcNow() const override { return utc; }
  // zone when it is set; else the zone of the offset the two readings differ by.
  QTimeZone SystemZone() const override {
    if (zone.isValid()) return zone;
    return QTimeZone(int(utc.secsTo(QDateTime(local.date(), local.time(), QTimeZone::utc()))));
  }
  QDateTime local;
  QDateTime utc;
  QTimeZone zone;  // the computer's named zone
};

// A temporary working folder made current for the test's life: Sat.ini written from the
// test's settings, and Noaa.tle copied from the bundled sample.
class WorkFolder {
 public:
  WorkFolder();
  ~WorkFolder();
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Saves the settings as Sat.ini here and answers its path.
  QString SaveSettingsHere(const TSatSettings& settings) const;

 private:
  QTemporaryDir dir_;
  QString previous_;
};

class TSatMainf;

// Gives the window its current settings changed as change says, as a confirmed settings dialog
// would, but leaves Sat.ini as it is.
void ChangeSettings(TSatMainf& window, const std::function<void(TSatSettings&)>& change);

// The satellites of the bundled sample that the run tests compute.
QStringList SampleSatellites();

// Sets the settings to compute those satellites for a day from 30.5.2026 12:00.
void UseSampleRun(TSatSettings& settings);

// A pass-table line as the run writes it, from its name and instants (UT Julian dates),
// with the culmination elevation in degrees.
QString TestLine(const QString& name, double rise, double set, int elevationDeg);
