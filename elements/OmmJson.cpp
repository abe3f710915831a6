// OMM as JSON: an array of records or a single record. The public services differ in giving
// numbers as JSON numbers or as numeric strings; both read.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "elements/ElementReaders.h"
#include "elements/OmmRecord.h"

namespace elements {
namespace {

TElementFile Failed(const QString& error) {
  return UnreadFile(TElementFormat::OmmJson, error);
}

// The record's OMM fields as texts; a null counts as absent. Answers the field whose value is
// neither text nor number, or nothing.
std::optional<QString> ValuesOf(const QJsonObject& object, OmmValues& values) {
  for (const QString& name : OmmFieldNames()) {
    const QJsonValue value = object.value(name);
    if (value.isString()) {
      values.insert(name, value.toString());
    } else if (value.isDouble()) {
      // 17 significant digits give back the very double the number was read as.
      values.insert(name, QString::number(value.toDouble(), 'g', 17));
    } else if (!value.isNull() && !value.isUndefined()) {
      return name;
    }
  }
  return std::nullopt;
}

}  // namespace

TElementFile ReadOmmJson(const QByteArray& bytes) {
  QJsonParseError parseError;
  QByteArray json = bytes;
  if (json.startsWith("\xEF\xBB\xBF")) json.remove(0, 3);
  const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
  if (parseError.error != QJsonParseError::NoError) {
    return Failed(QCoreApplication::translate("OmmJson", "data JSON nelze přečíst (znak %1): %2")
                      .arg(parseError.offset + 1)
                      .arg(parseError.errorString()));
  }
  QJsonArray records;
  if (document.isArray()) {
    records = document.array();
  } else {
    records.append(document.object());
  }

  TElementFile file;
  file.format = TElementFormat::OmmJson;
  for (qsizetype i = 0; i < records.size(); ++i) {
    const QString where = QCoreApplication::translate("OmmJson", "záznamu %1").arg(i + 1);
    if (!records.at(i).isObject()) {
      return Failed(
          QCoreApplication::translate("OmmJson", "záznam %1 není objekt JSON").arg(i + 1));
    }
    OmmValues values;
    if (const std::optional<QString> bad = ValuesOf(records.at(i).toObject(), values)) {
      return Failed(
          QCoreApplication::translate("OmmJson", "v %1 má %2 hodnotu, která není číslo ani text")
              .arg(where, *bad));
    }
    if (!AppendOmmRecord(values, where, file)) return Failed(file.error);
  }
  return file;
}

}  // namespace elements
