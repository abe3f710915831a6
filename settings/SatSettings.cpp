#include "settings/SatSettings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimeZone>

#include "platform/Platform.h"
#include "settings/ZoneNames.h"

LinkFrequencies LinkFrequenciesOf(const QMap<QString, LinkFrequencies>& own,
                                  double defaultDownlinkMHz, const QString& name) {
  return own.value(name, LinkFrequencies{defaultDownlinkMHz, 0});
}

QString AnnouncingText(bool ohlasovat) {
  return ohlasovat ? QCoreApplication::translate("SatSettings", "Ohlašování zapnuto") : QString();
}

void TakeStartFromClocks(TSatSettings& settings) {
  const platform::Clock& clock = platform::CurrentClock();
  const QDateTime utc = clock.UtcNow();
  const QDateTime local = clock.LocalNow();
  // Whole hours: the minutes of a zone such as +5:30 fall away with the hour fields,
  // and the day difference keeps a zone across midnight from wrapping to -23.
  const qint64 dayDifference = local.date().toJulianDay() - utc.date().toJulianDay();
  settings.CasPasmo =
      local.time().hour() - utc.time().hour() + 24 * static_cast<int>(dayDifference);

  if (settings.Pasmo.isEmpty()) {
    const QTimeZone system = clock.SystemZone();
    if (system.isValid()) settings.Pasmo = QString::fromUtf8(system.id());
  }
  // The start is now as the named zone's clock reads it, which may not be the computer's.
  const QString named = ZoneIdFor(settings.Pasmo);
  const QDateTime start =
      named.isEmpty() ? clock.LocalNow() : clock.UtcNow().toTimeZone(QTimeZone(named.toUtf8()));
  settings.Pochod_hodina = start.time().hour();
  settings.Pochod_minuta = start.time().minute();
  settings.PocDen_rok = start.date().year();
  settings.PocDen_mesic = start.date().month();
  settings.PocDen_den = start.date().day();
}

QString NoSatellitesSelected() {
  return QCoreApplication::translate(
      "SatSettings", "Nejsou vybrány žádné družice. Vyberte je v Nastavení → Družice.");
}
