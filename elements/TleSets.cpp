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

TElementFile ReadThreeLineSets(const QStringList& lines) {
  TElementFile file;
  file.format = TElementFormat::Tle;
  platform::TextLineReader reader(lines);
  while (!reader.AtEnd()) {
    const QString nameLine = reader.ReadLine();
    const QString line1 = reader.ReadLine();
    const QString line2 = reader.ReadLine();
    if (!nameLine.isEmpty()) file.listedNames.append(VisibleText(nameLine));
    const QString name = WithoutTrailingBlanks(nameLine);
    if (name.isEmpty()) continue;
    file.records.append(MakeRecord(name, line1, line2));
  }
  return file;
}

TElementFile ReadTwoLineSets(const QStringList& lines) {
  TElementFile file;
  file.format = TElementFormat::TwoLine;
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    const QString& line1 = lines.at(i);
    const QString& line2 = lines.at(i + 1);
    if (!SameCatalogue(line1, line2)) continue;
    ++i;
    const std::string digits = CatalogNumberOfField(CatalogueField(line1).toStdString());
    if (digits.empty()) continue;
    const QString name = QString::fromStdString(digits);
    file.listedNames.append(name);
    file.records.append(MakeRecord(name, line1, line2));
  }
  return file;
}

}  // namespace elements
