// The readers of each form of element data, behind ParseElementData; the fuzz targets drive
// them one by one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "elements/ElementRecords.h"

namespace elements {

// Three lines a record from the first line on; empty name lines are passed over.
TElementFile ReadThreeLineSets(const QStringList& lines);
// Every line 1 directly followed by its line 2 (same catalogue number); other lines are passed
// over.
TElementFile ReadTwoLineSets(const QStringList& lines);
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
