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
// A line 1 followed by a line 2 of the same catalogue number, both with valid checksums.
bool IsElementPair(const QString& line1, const QString& line2);

TElementFile ReadOmmCsv(const QString& text);
TElementFile ReadOmmJson(const QByteArray& bytes);
TElementFile ReadOmmXml(const QByteArray& bytes);

// The first line names at least two OMM fields, separated by commas.
bool IsOmmCsvHeader(const QString& firstLine);

}  // namespace elements
