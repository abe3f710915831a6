// A real pass to work: the ISS over Třinec after 31.5.2026 12:00 (zone 1), from the bundled
// element sets, found by the same run as the table's.
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>

#include "settings/SatSettings.h"
#include "tests/vypocet/RecordingHost.h"
#include "vypocet/SatVypocet.h"

struct FoundPass {
  TPassRecord pass;
  TSatElements elements;
  TObserverSite site;
};

inline TSatSettings StationSettings(const QString& elementFile) {
  TSatSettings s;
  s.PocDen_den = 31;
  s.PocDen_mesic = 5;
  s.PocDen_rok = 2026;
  s.Pochod_hodina = 12;
  s.Pochod_minuta = 0;
  s.DelkaDnu = 1;
  s.PresnostCasu = 10;
  s.Cas = false;
  s.Tisk = false;
  s.Soubor = elementFile;
  s.Druzice = {QStringLiteral("ISS (ZARYA)")};
  return s;
}

// The first pass of the run whose highest elevation is at least minElevation (degrees).
inline FoundPass FirstPass(const TSatSettings& settings, double minElevation = 0) {
  RecordingHost host;
  const TRunResult result = host.Compute(settings);
  for (const TPassRecord& pass : result.table.passes) {
    if (pass.neverSets || pass.elevationCulmination * 180 / M_PI < minElevation) continue;
    return {pass, result.elements.value(pass.name), result.frame.ObserverSite};
  }
  ADD_FAILURE() << "no pass found";
  return {};
}

// The pass kolvex-passes --follow works when its clock shows julian: the first to set after it,
// of a two-day run from the clock's minute, as the tool starts its run.
inline FoundPass NextPassAfter(const QString& elementFile, double julian) {
  const QDateTime utc = QDateTime::fromMSecsSinceEpoch(
      std::llround((julian - 2440587.5) * 86400000.0), QTimeZone::utc());
  TSatSettings settings = StationSettings(elementFile);
  settings.CasPasmo = 0;
  settings.PocDen_den = utc.date().day();
  settings.PocDen_mesic = utc.date().month();
  settings.PocDen_rok = utc.date().year();
  settings.Pochod_hodina = utc.time().hour();
  settings.Pochod_minuta = utc.time().minute();
  settings.DelkaDnu = 2;
  RecordingHost host;
  const TRunResult result = host.Compute(settings);
  std::optional<TPassRecord> next;
  for (const TPassRecord& pass : result.table.passes) {
    if (pass.neverSets || pass.set <= julian) continue;
    if (!next || pass.rise < next->rise) next = pass;
  }
  if (!next) {
    ADD_FAILURE() << "no pass found";
    return {};
  }
  return {*next, result.elements.value(next->name), result.frame.ObserverSite};
}
