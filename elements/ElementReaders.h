// The readers of each form of element data, behind ParseElementData; the fuzz targets drive
// them one by one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "elements/ElementRecords.h"

namespace elements {

// Three lines a record from the first line on; empty name lines are passed over.
TElementFile ReadThreeLineSets(const QStringList& lines);
// Every line 1 directly followed by its line 2 (same catalogue number); other lines are passed
// over.
TElementFile ReadTwoLineSets(const QStringList& lines);

// The readers above handed the lines one at a time, so that a file need not be held whole.
class ThreeLineSets {
 public:
  // Room for the records of so many lines, so that a large file's are not moved as they grow.
  explicit ThreeLineSets(qsizetype lines = 0);
  void Add(const QString& line);
  TElementFile Finish();

 private:
  void AddRecord();

  TElementFile file_{{}, {}, TElementFormat::Tle, {}};
  QStringList group_;
};

class TwoLineSets {
 public:
  explicit TwoLineSets(qsizetype lines = 0);
  void Add(const QString& line);
  TElementFile Finish() { return std::move(file_); }

 private:
  TElementFile file_{{}, {}, TElementFormat::TwoLine, {}};
  std::optional<QString> pending_;  // a line not yet followed by its line 2
};
// The length of a whole line 1 or line 2, its checksum last.
inline constexpr qsizetype kElementLineLength = 69;
// Line 1 and line 2 of one satellite: "1 " and "2 " and the same catalogue number.
bool SameCatalogue(const QString& line1, const QString& line2);
// Column 69 holds the last digit of the sum of the digits of columns 1-68, a minus counting 1.
bool HasValidChecksum(const QString& line);
// A line 1 followed by a line 2 of the same catalogue number, both with valid checksums.
bool IsElementPair(const QString& line1, const QString& line2);

TElementFile ReadOmmCsv(const QString& text);
TElementFile ReadOmmJson(const QByteArray& bytes);
TElementFile ReadOmmXml(const QByteArray& bytes);

// The first line names at least two OMM fields, separated by commas.
bool IsOmmCsvHeader(const QString& firstLine);

}  // namespace elements
