#include "network/ElementDataCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QXmlStreamReader>

namespace {

QList<QByteArray> Lines(const QByteArray& body) {
  QList<QByteArray> lines = body.split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  return lines;
}

// Line 1 and line 2 of a two-line set, one after the other.
bool HoldsTwoLineSet(const QList<QByteArray>& lines) {
  constexpr qsizetype kElementLineLength = 69;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].startsWith("1 ") && lines[i + 1].startsWith("2 ") &&
        lines[i].size() >= kElementLineLength && lines[i + 1].size() >= kElementLineLength) {
      return true;
    }
  }
  return false;
}

// A header that names the columns of the mean elements, and one row under it.
bool HoldsOmmCsv(const QList<QByteArray>& lines) {
  if (lines.size() < 2) return false;
  const QByteArray& header = lines[0];
  return header.contains("MEAN_MOTION") && header.contains("EPOCH") &&
         header.contains("NORAD_CAT_ID") && !lines[1].trimmed().isEmpty();
}

bool HoldsOmmJson(const QByteArray& body) {
  const QJsonDocument document = QJsonDocument::fromJson(body);
  if (document.isObject()) return document.object().contains(QStringLiteral("MEAN_MOTION"));
  for (const QJsonValue& record : document.array()) {
    if (record.toObject().contains(QStringLiteral("MEAN_MOTION"))) return true;
  }
  return false;
}

bool HoldsOmmXml(const QByteArray& body) {
  QXmlStreamReader xml(body);
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"MEAN_MOTION") {
      return true;
    }
  }
  return false;
}

}  // namespace

bool HoldsElementSets(const QByteArray& body) {
  const QList<QByteArray> lines = Lines(body);
  return HoldsTwoLineSet(lines) || HoldsOmmCsv(lines) || HoldsOmmJson(body) || HoldsOmmXml(body);
}
