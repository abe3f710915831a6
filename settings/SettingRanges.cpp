#include "settings/SettingRanges.h"

#include <QCoreApplication>

QString SettingNumberText(double value) {
  return QString::number(value, 'g', 10);
}

QString OutOfRangeText(const QString& key, double value, const TSettingRange& range) {
  return QCoreApplication::translate("SettingRanges", "%1=%2 je mimo rozsah %3 až %4")
      .arg(key, SettingNumberText(value), SettingNumberText(range.low),
           SettingNumberText(range.high));
}

QString NotBelowText(const QString& lowKey, double low, const QString& highKey, double high) {
  return QCoreApplication::translate("SettingRanges", "%1=%2 musí být menší než %3=%4")
      .arg(lowKey, SettingNumberText(low), highKey, SettingNumberText(high));
}
