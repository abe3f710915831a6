// Element files: one reader for every form in which element sets are published, yielding named
// element records whatever the file's form.
//
// Forms, told apart by the content, never by the file's name:
// - three-line TLE files: a name line, line 1 and line 2, read three lines at a time from the
//   first line on, as the calculation run has always read them;
// - bare two-line sets (no name lines; also with comment lines beginning with "#"): each set is
//   named by its catalogue number;
// - OMM (CCSDS Orbit Mean-Elements Message) as CSV with a header row, as JSON (an array of
//   records or one record; numbers as numbers or as numeric strings) and as NDM/XML (one or
//   more <omm> elements).
// An OMM record gives the same TSatElements as the two-line set it was made from; its
// OBJECT_NAME is taken as a TLE name line.
#pragma once

#include <QByteArray>
#include <QString>

#include "elements/ElementRecords.h"

// Files larger than this are refused unread.
inline constexpr qint64 kMaxElementFileBytes = 256LL * 1024 * 1024;

// A regular file's element sets. A folder, a FIFO, a device or a socket is refused without
// waiting on it, and so is a file over kMaxElementFileBytes; each error names the file.
TElementFile ReadElementFile(const QString& path);

// Whether a record holds an orbit a model could propagate: an empty file, random bytes or a
// page of text read three lines at a time give records, but none such.
bool HoldsElementSet(const TElementFile& file);

// A file to compute from: as ReadElementFile, and refused, naming the file, when it holds no
// element set: no record a model could propagate (HoldsElementSet) and no line that begins as
// line 1 of a two-line set.
TElementFile ReadElementSets(const QString& path);

// Every name of the element file in file order, each satellite once (OncePerSatellite), so that
// a name repeated in the file does not stop the run at its second entry. A file without
// element sets gives no name; the run then reports it.
QStringList EverySatelliteOf(const QString& path);

// Element sets of bytes (a file's content, a download); the error names no file.
TElementFile ParseElementData(const QByteArray& bytes);

// The form in which ParseElementData reads bytes (never Unknown); the first lines of a long
// text tell it as the whole text would, but for bare two-line sets whose first checksummed
// pair comes later.
TElementFormat ElementDataFormat(const QByteArray& bytes);
