// Two-line element sets in text: three-line files (name, line 1, line 2) and bare two-line sets.
#include <string_view>

#include "elements/ElementReaders.h"
#include "platform/TextFile.h"

namespace elements {
namespace {

constexpr int kLine1Length = 70;  // line 1 padded or cut to this in the combined text
constexpr qsizetype kChecksumColumn = kElementLineLength;

// The combined element text the conversion reads: key, line 1 in 70 characters, line 2.
TElementRecord MakeRecord(const QString& name, const QString& line1, const QString& line2) {
  const QByteArray text =
      (SatelliteKey(name) + (line1 + QString(20, u' ')).left(kLine1Length) + line2).toLatin1();
  TElementRecord record{VisibleText(name), {}};
  ConvertElements(record.elements, std::string_view(text.constData(), std::size_t(text.size())));
  return record;
}

bool BeginsWith(const QString& line, QChar number) {
  return line.size() >= 2 && line.at(0) == number && line.at(1) == u' ';
}

QString CatalogueField(const QString& line) {
  return line.mid(2, 5);
}

}  // namespace

bool SameCatalogue(const QString& line1, const QString& line2) {
  return BeginsWith(line1, u'1') && BeginsWith(line2, u'2') &&
         CatalogueField(line1) == CatalogueField(line2);
}

bool HasValidChecksum(const QString& line) {
  if (line.size() < kChecksumColumn) return false;
  const QChar check = line.at(kChecksumColumn - 1);
  if (check < u'0' || check > u'9') return false;
  int sum = 0;
  for (qsizetype i = 0; i < kChecksumColumn - 1; ++i) {
    const QChar c = line.at(i);
    if (c >= u'0' && c <= u'9') sum += c.unicode() - u'0';
    if (c == u'-') ++sum;
  }
  return sum % 10 == check.unicode() - u'0';
}

bool IsElementPair(const QString& line1, const QString& line2) {
  return SameCatalogue(line1, line2) && HasValidChecksum(line1) && HasValidChecksum(line2);
}

ThreeLineSets::ThreeLineSets(qsizetype lines) {
  file_.records.reserve((lines + 2) / 3);
  file_.listedNames.reserve((lines + 2) / 3);
}

void ThreeLineSets::Add(const QString& line) {
  group_.append(line);
  if (group_.size() == 3) AddRecord();
}

void ThreeLineSets::AddRecord() {
  // Past the end of the data a group is completed with empty lines, as a file read on would be.
  while (group_.size() < 3) group_.append(QString());
  const QString& nameLine = group_.at(0);
  if (!nameLine.isEmpty()) file_.listedNames.append(VisibleText(nameLine));
  const QString name = WithoutTrailingBlanks(nameLine);
  if (!name.isEmpty()) file_.records.append(MakeRecord(name, group_.at(1), group_.at(2)));
  group_.clear();
}

TElementFile ThreeLineSets::Finish() {
  if (!group_.isEmpty()) AddRecord();
  return std::move(file_);
}

TwoLineSets::TwoLineSets(qsizetype lines) {
  file_.records.reserve(lines / 2);
  file_.listedNames.reserve(lines / 2);
}

void TwoLineSets::Add(const QString& line) {
  if (!pending_ || !SameCatalogue(*pending_, line)) {
    pending_ = line;
    return;
  }
  const QString line1 = *std::exchange(pending_, std::nullopt);
  const std::string digits = CatalogNumberOfField(CatalogueField(line1).toStdString());
  if (digits.empty()) return;
  const QString name = QString::fromStdString(digits);
  file_.listedNames.append(name);
  file_.records.append(MakeRecord(name, line1, line));
}

TElementFile ReadThreeLineSets(const QStringList& lines) {
  ThreeLineSets sets;
  for (const QString& line : lines) sets.Add(line);
  return sets.Finish();
}

TElementFile ReadTwoLineSets(const QStringList& lines) {
  TwoLineSets sets;
  for (const QString& line : lines) sets.Add(line);
  return sets.Finish();
}

}  // namespace elements
