#include "settings/SatSettings.h"

#include <QCoreApplication>
#include <QDateTime>

#include "platform/Platform.h"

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

  const QDateTime start = clock.LocalNow();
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
