// Whether downloaded bytes are element data whole enough to replace an element file. The check
// reads the body a piece at a time as it arrives, as the element reader would read the file, and
// holds only the record it is reading and a small batch of whole records: a body of any length
// is checked whole in little memory.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "elements/ElementRecords.h"

struct ElementDataVerdict {
  qsizetype records = 0;          // element sets in the whole records
  bool holdsElementSets = false;  // one of them holds an orbit a model could propagate
  // Why a record is not whole, in Czech (a cut line, a set without its line 2, an OMM record
  // without a required field); empty when every record is whole.
  QString notWhole;
  qsizetype badChecksumLines = 0;  // lines of whole two-line sets whose checksum is wrong
};

class ElementDataCheck {
 public:
  // The next bytes of the body.
  void Add(const QByteArray& piece);
  // The verdict on the body added so far, read to its end.
  ElementDataVerdict Finish();

 private:
  void TakeLine(QByteArray line);
  void Decide();
  void TakeThreeLineLine(const QByteArray& line);
  void CheckThreeLineRecord();
  void TakeTwoLineLine(const QByteArray& line);
  void TakeCsvLine(const QByteArray& line);
  void CheckCsvRow();
  bool IsWholePair(const QByteArray& line1, qsizetype line1Number, const QByteArray& line2);
  void NotWhole(const QString& why);
  void ReadBatch();

  TElementFormat format_ = TElementFormat::Unknown;  // Unknown until the first lines tell it
  QByteArray start_;                                 // the bytes before the form is told
  QByteArray partial_;                               // a line not yet ended
  qsizetype lineNumber_ = 0;                         // of the last line taken, from 1
  QList<QByteArray> record_;                         // lines of the record being read
  qsizetype recordLine_ = 0;                         // its first line's number
  QByteArray csvHeader_;
  bool inQuotes_ = false;  // the CSV row goes on past a line end inside quotes
  QByteArray batch_;       // whole records not yet read
  QByteArray whole_;       // OMM JSON or XML, read whole at the end
  bool tooLongToRead_ = false;
  ElementDataVerdict verdict_;
};

// The element file at path checked as a download is, for the number of its sets; a file that
// cannot be read holds none.
ElementDataVerdict CheckElementFile(const QString& path);
