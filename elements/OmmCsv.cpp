// OMM as CSV (RFC 4180): a header row naming the columns, in any order; fields in double quotes
// may hold commas, quotes (doubled) and line ends; rows end at LF or CR LF.
#include <QCoreApplication>
#include <QHash>

#include "elements/ElementReaders.h"
#include "elements/OmmRecord.h"

namespace elements {
namespace {

struct Row {
  QStringList fields;
  int line = 0;  // 1-based line of the file on which the row begins
};

class CsvRows {
 public:
  explicit CsvRows(const QString& text) : text_(text) {}

  // The next row; false at the end of the text or on an error (then error() says what).
  bool Next(Row& row) {
    while (at_ < text_.size()) {
      row = Row{{}, line_};
      if (AtLineEnd()) {  // an empty line holds no row
        SkipLineEnd();
        continue;
      }
      return ReadRow(row);
    }
    return false;
  }

  const QString& error() const { return error_; }

 private:
  bool AtLineEnd() const {
    const QChar c = text_.at(at_);
    return c == u'\n' || (c == u'\r' && at_ + 1 < text_.size() && text_.at(at_ + 1) == u'\n');
  }

  void SkipLineEnd() {
    if (text_.at(at_) == u'\r') ++at_;
    ++at_;
    ++line_;
  }

  bool ReadRow(Row& row) {
    for (;;) {
      QString field;
      if (at_ < text_.size() && text_.at(at_) == u'"') {
        if (!ReadQuoted(field, row.line)) return false;
      } else {
        while (at_ < text_.size() && text_.at(at_) != u',' && !AtLineEnd())
          field += text_.at(at_++);
      }
      row.fields.append(field);
      if (at_ >= text_.size()) return true;
      if (text_.at(at_) == u',') {
        ++at_;
        continue;
      }
      SkipLineEnd();
      return true;
    }
  }

  bool ReadQuoted(QString& field, int rowLine) {
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) {
        error_ = QCoreApplication::translate("OmmCsv", "v řádku %1 nejsou uzavřeny uvozovky")
                     .arg(rowLine);
        return false;
      }
      const QChar c = text_.at(at_++);
      if (c == u'\n') ++line_;
      if (c != u'"') {
        field += c;
        continue;
      }
      if (at_ < text_.size() && text_.at(at_) == u'"') {
        field += u'"';
        ++at_;
        continue;
      }
      if (at_ < text_.size() && text_.at(at_) != u',' && !AtLineEnd()) {
        error_ = QCoreApplication::translate(
                     "OmmCsv", "v řádku %1 následuje za uzavíracími uvozovkami další text")
                     .arg(line_);
        return false;
      }
      return true;
    }
  }

  const QString& text_;
  qsizetype at_ = 0;
  int line_ = 1;
  QString error_;
};

// Column of each OMM field the header names; the first column of a name counts.
QHash<QString, qsizetype> ColumnsOf(const QStringList& header) {
  QHash<QString, qsizetype> columns;
  for (qsizetype i = 0; i < header.size(); ++i) {
    const QString name = header.at(i).trimmed();
    if (IsOmmFieldName(name) && !columns.contains(name)) columns.insert(name, i);
  }
  return columns;
}

QString MissingColumnsMessage(const QHash<QString, qsizetype>& columns) {
  QStringList missing;
  for (const QString& name : RequiredOmmFields()) {
    if (!columns.contains(name)) missing.append(name);
  }
  if (missing.isEmpty()) return {};
  return (missing.size() == 1
              ? QCoreApplication::translate("OmmCsv", "v záhlaví CSV chybí sloupec %1")
              : QCoreApplication::translate("OmmCsv", "v záhlaví CSV chybí sloupce %1"))
      .arg(missing.join(QStringLiteral(", ")));
}

TElementFile Failed(const QString& error) {
  return UnreadFile(TElementFormat::OmmCsv, error);
}

}  // namespace

bool IsOmmCsvHeader(const QString& firstLine) {
  if (!firstLine.contains(u',')) return false;
  int known = 0;
  for (const QString& field : firstLine.split(u',')) {
    QString name = field.trimmed();
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
      name = name.mid(1, name.size() - 2);
    if (IsOmmFieldName(name)) ++known;
  }
  return known >= 2;
}

TElementFile ReadOmmCsv(const QString& text) {
  CsvRows rows(text);
  Row header;
  if (!rows.Next(header))
    return Failed(rows.error().isEmpty()
                      ? QCoreApplication::translate("OmmCsv", "data CSV nemají záhlaví")
                      : rows.error());
  const QHash<QString, qsizetype> columns = ColumnsOf(header.fields);
  if (const QString missing = MissingColumnsMessage(columns); !missing.isEmpty()) {
    return Failed(missing);
  }

  TElementFile file;
  file.format = TElementFormat::OmmCsv;
  Row row;
  while (rows.Next(row)) {
    const QString where = QCoreApplication::translate("OmmCsv", "řádku %1").arg(row.line);
    if (row.fields.size() != header.fields.size()) {
      return Failed(QCoreApplication::translate("OmmCsv", "řádek %1 má %2 polí, záhlaví %3")
                        .arg(row.line)
                        .arg(row.fields.size())
                        .arg(header.fields.size()));
    }
    OmmValues values;
    for (auto c = columns.constBegin(); c != columns.constEnd(); ++c) {
      values.insert(c.key(), row.fields.at(c.value()));
    }
    if (!AppendOmmRecord(values, where, file)) return Failed(file.error);
  }
  if (!rows.error().isEmpty()) return Failed(rows.error());
  return file;
}

}  // namespace elements
