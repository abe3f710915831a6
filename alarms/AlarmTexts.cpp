/*
 * Builds the alarm and AOS texts from a pass, translated and with times in the observer's zone.
 * Times pass through AlarmInstant, which rounds to the second, and AlarmClockTime then shifts them
 * to local time.
 */
#include "alarms/AlarmTexts.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "mat/SatMat.h"
#include "vypocet/PassExport.h"

QDateTime AlarmInstant(double julian) {
  const qint64 ms = JulianToDateTime(julian).toMSecsSinceEpoch();
  // Half a second added before the whole division rounds instead of cutting: 55.600 s becomes 56,
  // 55.499 s stays 55.
  return QDateTime::fromSecsSinceEpoch((ms + 500) / 1000, Qt::UTC);
}

QString AlarmClockTime(double julian, const TLocalZone& zone) {
  // The shifted value still counts as UTC; only its digits are local, so the format must not show
  // a zone.
  return AlarmInstant(julian)
      .addSecs(zone.OffsetSeconds(julian))
      .toString(QStringLiteral("H:mm:ss"));
}

QString AlarmSummary(const TPassRecord& pass, double now) {
  // 4.6 minutes give 5; 20 seconds round to 0 and are raised to 1.
  const long minutes = std::max(1L, std::lround((pass.rise - now) * kMinutesPerDay));
  return QCoreApplication::translate("AlarmTexts", "%1 za %2 min")
      .arg(pass.name, QString::number(minutes));
}

QString AlarmBody(const TPassRecord& pass, const TLocalZone& zone) {
  return QCoreApplication::translate("AlarmTexts", "Východ v %1, azimut %2, kulminace %3. %4")
      .arg(AlarmClockTime(pass.rise, zone), WholeDegrees(pass.azimuthRise),
           WholeDegrees(pass.elevationCulmination),
           pass.visibility.visible
               ? QCoreApplication::translate("AlarmTexts", "Přelet je viditelný.")
               : QCoreApplication::translate("AlarmTexts", "Přelet není viditelný."));
}

QString AosSummary(const TPassRecord& pass) {
  return QCoreApplication::translate("AlarmTexts", "%1 vychází").arg(pass.name);
}

QString AosBody(const TPassRecord& pass, const TLocalZone& zone) {
  return QCoreApplication::translate("AlarmTexts", "Západ v %1, azimut %2, kulminace %3.")
      .arg(AlarmClockTime(pass.set, zone), WholeDegrees(pass.azimuthSet),
           WholeDegrees(pass.elevationCulmination));
}
