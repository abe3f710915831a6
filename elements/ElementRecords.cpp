#include "elements/ElementRecords.h"

#include <QSet>

namespace {

constexpr int kKeyLength = 20;

}  // namespace

QString SatelliteKey(const QString& name) {
  return name.leftJustified(kKeyLength, u' ', true);
}

QStringList OncePerSatellite(const QStringList& names) {
  QStringList once;
  QSet<QString> keys;
  for (const QString& name : names) {
    const QString key = SatelliteKey(VisibleText(name));
    if (keys.contains(key)) continue;
    keys.insert(key);
    once.append(name);
  }
  return once;
}

QString WithoutTrailingBlanks(QString text) {
  qsizetype n = text.size();
  while (n > 0 && text.at(n - 1) == u' ') --n;
  text.truncate(n);
  return text;
}

TElementFile UnreadFile(TElementFormat format, const QString& error) {
  TElementFile file;
  file.format = format;
  file.error = error;
  return file;
}

QString VisibleText(QString text) {
  for (QChar& c : text) {
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph) {
      c = u'?';
    }
  }
  return text;
}
