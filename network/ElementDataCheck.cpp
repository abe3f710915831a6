/*
 * Judges element data without keeping all of it: pieces gather until there is enough to tell the
 * form, then are cut into lines, lines into records, and records go to the element reader, in
 * batches or, for CSV, row by row. JSON and XML bodies skip the line path and are parsed once at
 * the end. The caller feeds the pieces in order and then asks for the verdict, since only the end
 * can handle a last line without a line break and a record left open. A broken record leaves a
 * reason in the shared verdict and does not stop the reading.
 */
#include "network/ElementDataCheck.h"

#include <QCoreApplication>
#include <utility>

#include "elements/ElementFile.h"
#include "elements/ElementReaders.h"
#include "platform/GuardedRead.h"
#include "platform/TextFile.h"

namespace {

// Enough of the first lines to tell the form, as the reader tells it from the whole text.
constexpr qsizetype kFormBytes = 64 * 1024;
// Whole records are read in batches of about this size.
constexpr qsizetype kBatchBytes = 256 * 1024;
// A line longer than this is no line of an element file; only its start is kept.
constexpr qsizetype kLongestLineBytes = 1024 * 1024;
// OMM JSON and XML are read whole; a longer answer is no element file the check accepts.
constexpr qsizetype kLongestWholeBytes = 32 * 1024 * 1024;

// Latin-1 gives one character per byte, so the fixed columns of a line stay in place whatever
// bytes it holds.
QString Latin1(const QByteArray& line) {
  return QString::fromLatin1(line);
}

QStringList LinesOf(const QByteArray& bytes) {
  return platform::SplitLines(platform::DecodeText(bytes));
}

}  // namespace

void ElementDataCheck::Add(const QByteArray& piece) {
  if (format_ == TElementFormat::Unknown) {
    start_ += piece;
    if (start_.size() >= kFormBytes) Decide();
    return;
  }
  if (format_ == TElementFormat::OmmJson || format_ == TElementFormat::OmmXml) {
    // Once set, the flag stays, so later pieces are dropped too. Exactly 32 MiB still passes; one
    // byte more frees the buffer, and Finish then leaves the verdict without element sets.
    tooLongToRead_ = tooLongToRead_ || whole_.size() + piece.size() > kLongestWholeBytes;
    if (tooLongToRead_) {
      whole_ = QByteArray();
      return;
    }
    whole_ += piece;
    return;
  }
  partial_ += piece;
  qsizetype from = 0;
  for (qsizetype end = partial_.indexOf('\n'); end >= 0; end = partial_.indexOf('\n', from)) {
    TakeLine(partial_.mid(from, end - from));
    from = end + 1;
  }
  // What follows the last line break waits for the next piece: "ab\ncd" and then "ef\n" give the
  // lines "ab" and "cdef".
  partial_.remove(0, from);
  if (partial_.size() > kLongestLineBytes) partial_.truncate(kLongestLineBytes);
}

void ElementDataCheck::Decide() {
  format_ = ElementDataFormat(start_);
  // The buffer is emptied before its bytes go in again, now through the branch of the form just
  // told, so line numbers still count from the start of the body.
  Add(std::exchange(start_, QByteArray()));
}

void ElementDataCheck::TakeLine(QByteArray line) {
  ++lineNumber_;
  // A carriage return left on would count towards the length that IsWholePair checks.
  if (line.endsWith('\r')) line.chop(1);
  switch (format_) {
    case TElementFormat::Tle:
      TakeThreeLineLine(line);
      break;
    case TElementFormat::TwoLine:
      TakeTwoLineLine(line);
      break;
    case TElementFormat::OmmCsv:
      TakeCsvLine(line);
      break;
    case TElementFormat::OmmJson:
    case TElementFormat::OmmXml:
    case TElementFormat::Unknown:
      break;
  }
}

void ElementDataCheck::TakeThreeLineLine(const QByteArray& line) {
  if (record_.isEmpty()) recordLine_ = lineNumber_;
  record_.append(line);
  if (record_.size() < 3) return;
  CheckThreeLineRecord();
  record_.clear();
}

// Three lines from the first on, as the reader takes them, also the last ones short of three.
void ElementDataCheck::CheckThreeLineRecord() {
  // The reader passes a record without a name over.
  if (WithoutTrailingBlanks(platform::DecodeText(record_.at(0))).isEmpty()) return;
  if (record_.size() < 2 || !record_.at(1).startsWith("1 ")) {
    NotWhole(
        QCoreApplication::translate("ElementDataCheck", "na řádku %1 chybí řádek 1 sady elementů")
            .arg(recordLine_ + 1));
    return;
  }
  if (!IsWholePair(record_.at(1), recordLine_ + 1, record_.value(2))) return;
  batch_ += record_.at(0) + '\n' + record_.at(1) + '\n' + record_.at(2) + '\n';
  if (batch_.size() >= kBatchBytes) ReadBatch();
}

// Bare two-line sets: each line 1 directly followed by its line 2; other lines are comments.
void ElementDataCheck::TakeTwoLineLine(const QByteArray& line) {
  if (!record_.isEmpty()) {
    const QByteArray line1 = record_.takeFirst();
    if (!IsWholePair(line1, recordLine_, line)) return;
    batch_ += line1 + '\n' + line + '\n';
    if (batch_.size() >= kBatchBytes) ReadBatch();
    return;
  }
  if (line.startsWith("1 ")) {
    record_ = {line};
    recordLine_ = lineNumber_;
  } else if (line.startsWith("2 ")) {
    NotWhole(
        QCoreApplication::translate("ElementDataCheck", "na řádku %1 chybí řádek 1 sady elementů")
            .arg(lineNumber_));
  }
}

bool ElementDataCheck::IsWholePair(const QByteArray& line1, qsizetype line1Number,
                                   const QByteArray& line2) {
  const auto shortLine = [this](qsizetype number) {
    NotWhole(QCoreApplication::translate("ElementDataCheck", "řádek %1 je kratší než %2 znaků")
                 .arg(number)
                 .arg(elements::kElementLineLength));
    return false;
  };
  if (line1.size() < elements::kElementLineLength) return shortLine(line1Number);
  if (!elements::SameCatalogue(Latin1(line1), Latin1(line2))) {
    NotWhole(
        QCoreApplication::translate("ElementDataCheck", "na řádku %1 chybí řádek 2 sady elementů")
            .arg(line1Number + 1));
    return false;
  }
  if (line2.size() < elements::kElementLineLength) return shortLine(line1Number + 1);
  for (const QByteArray& line : {line1, line2}) {
    // A wrong checksum is only counted, up to two for a pair; the pair still passes as whole.
    if (!elements::HasValidChecksum(Latin1(line))) ++verdict_.badChecksumLines;
  }
  return true;
}

// Rows of OMM CSV, each read with the header as the reader reads the file; a row goes on past
// a line end inside quotes.
void ElementDataCheck::TakeCsvLine(const QByteArray& line) {
  // An empty line leaves csvHeader_ empty, so blank lines before the header are passed over.
  if (csvHeader_.isEmpty()) {
    csvHeader_ = line;
    return;
  }
  if (record_.isEmpty()) {
    if (line.isEmpty()) return;
    recordLine_ = lineNumber_;
  }
  record_.append(line);
  // An odd number of quotes opens or closes a quoted field across the line end; a doubled quote
  // inside a field adds two and changes nothing.
  if (line.count('"') % 2 != 0) inQuotes_ = !inQuotes_;
  if (inQuotes_) return;
  CheckCsvRow();
  record_.clear();
}

void ElementDataCheck::CheckCsvRow() {
  QByteArray text = csvHeader_;
  // Reading one row at a time ties a reader error to the line where the row starts. The joining
  // line breaks restore those inside quotes.
  for (const QByteArray& line : std::as_const(record_)) text += '\n' + line;
  const TElementFile file = elements::ReadOmmCsv(platform::DecodeText(text));
  if (!file.error.isEmpty()) {
    NotWhole(QCoreApplication::translate("ElementDataCheck",
                                         "záznam OMM na řádku %1 není celý nebo jej nelze přečíst")
                 .arg(recordLine_));
    return;
  }
  verdict_.records += file.records.size();
  verdict_.holdsElementSets = verdict_.holdsElementSets || HoldsElementSet(file);
}

void ElementDataCheck::NotWhole(const QString& why) {
  // Only the first reason is kept: after a missing line the grouping by threes shifts, and later
  // complaints may merely follow from it.
  if (verdict_.notWhole.isEmpty()) verdict_.notWhole = why;
}

void ElementDataCheck::ReadBatch() {
  if (batch_.isEmpty()) return;
  const TElementFile file = format_ == TElementFormat::TwoLine
                                ? elements::ReadTwoLineSets(LinesOf(batch_))
                                : elements::ReadThreeLineSets(LinesOf(batch_));
  batch_.clear();
  verdict_.records += file.records.size();
  verdict_.holdsElementSets = verdict_.holdsElementSets || HoldsElementSet(file);
}

ElementDataVerdict ElementDataCheck::Finish() {
  if (format_ == TElementFormat::Unknown) {
    if (start_.isEmpty()) return verdict_;
    Decide();
  }
  if (!partial_.isEmpty()) TakeLine(std::exchange(partial_, QByteArray()));
  switch (format_) {
    case TElementFormat::Tle:
      if (!record_.isEmpty()) CheckThreeLineRecord();
      break;
    case TElementFormat::TwoLine:
      if (!record_.isEmpty()) IsWholePair(record_.at(0), recordLine_, QByteArray());
      break;
    case TElementFormat::OmmCsv:
      if (!record_.isEmpty()) CheckCsvRow();
      break;
    case TElementFormat::OmmJson:
    case TElementFormat::OmmXml:
      if (!tooLongToRead_) {
        const TElementFile file = ParseElementData(whole_);
        // A reader error rejects the body as a whole and leaves notWhole empty, so the caller sees
        // only that there are no element sets.
        verdict_.records = file.error.isEmpty() ? file.records.size() : 0;
        verdict_.holdsElementSets = file.error.isEmpty() && HoldsElementSet(file);
      }
      break;
    case TElementFormat::Unknown:
      break;
  }
  record_.clear();
  ReadBatch();
  return verdict_;
}

ElementDataVerdict CheckElementFile(const QString& path) {
  ElementDataCheck check;
  const platform::ReadRefusal refusal = platform::ReadGuardedPieces(
      path, kMaxElementFileBytes, [&check](const QByteArray& piece) { check.Add(piece); });
  if (refusal != platform::ReadRefusal::None) return {};
  return check.Finish();
}
