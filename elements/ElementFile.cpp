#include "elements/ElementFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "elements/ElementReaders.h"
#include "platform/GuardedRead.h"
#include "platform/TextFile.h"

namespace {

// The first character that is not white space, past a UTF-8 byte-order mark.
char FirstSignificantByte(const QByteArray& bytes) {
  qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (i < bytes.size() && QByteArrayView(" \t\r\n").contains(bytes.at(i))) ++i;
  return i < bytes.size() ? bytes.at(i) : '\0';
}

bool BeginsLine1(const QString& line) {
  return line.startsWith(QLatin1String("1 "));
}

// Element lines not where a three-line file has them: a comment line first, or no line 1 in
// the second line while the file holds a checksummed element pair.
bool HoldsBareTwoLineSets(const QStringList& lines) {
  if (lines.size() < 2 || BeginsLine1(lines.at(1))) return false;
  const bool comment = lines.at(0).startsWith(u'#');
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    if (comment && BeginsLine1(lines.at(i)) && lines.at(i + 1).startsWith(QLatin1String("2 "))) {
      return true;
    }
    if (elements::IsElementPair(lines.at(i), lines.at(i + 1))) return true;
  }
  return false;
}

TElementFile Refused(const QString& error) {
  return UnreadFile(TElementFormat::Unknown, error);
}

QString Shown(const QString& path) {
  return u'„' + VisibleText(path) + u'“';
}

// The file's bytes, or why they cannot be element data, naming the file.
TElementFile ReadRegularFile(const QString& path, QByteArray& bytes) {
  platform::GuardedRead read = platform::ReadGuardedFile(path, kMaxElementFileBytes);
  switch (read.refusal) {
    case platform::ReadRefusal::None:
      bytes = std::move(read.bytes);
      return {};
    case platform::ReadRefusal::Folder:
      return Refused(
          QCoreApplication::translate("ElementFile", "%1 je složka, ne soubor s údaji o družicích.")
              .arg(Shown(path)));
    case platform::ReadRefusal::NotRegularFile:
      return Refused(
          QCoreApplication::translate("ElementFile",
                                      "%1 není obyčejný soubor (je to roura, soket nebo zařízení), "
                                      "údaje o družicích z něj číst nelze.")
              .arg(Shown(path)));
    case platform::ReadRefusal::TooBig:
      return Refused(
          QCoreApplication::translate(
              "ElementFile", "Soubor %1 je větší než 256 MB, údaje o družicích z něj nelze načíst.")
              .arg(Shown(path)));
    case platform::ReadRefusal::Missing:
    case platform::ReadRefusal::NoPermission:
    case platform::ReadRefusal::CannotOpen:
    case platform::ReadRefusal::ReadFailed:
      break;
  }
  return Refused(platform::RefusalText(read.refusal, Shown(path), kMaxElementFileBytes));
}

}  // namespace

namespace {

// The form of the bytes, told from their lines as ParseElementData reads them.
TElementFormat FormatOf(const QByteArray& bytes, const QStringList& lines) {
  // A three-line file is read as one whatever its first name looks like.
  if (lines.size() > 1 && BeginsLine1(lines.at(1))) return TElementFormat::Tle;
  const char first = FirstSignificantByte(bytes);
  if (first == '[' || first == '{') return TElementFormat::OmmJson;
  if (first == '<') return TElementFormat::OmmXml;
  if (!lines.isEmpty() && elements::IsOmmCsvHeader(lines.at(0))) return TElementFormat::OmmCsv;
  if (HoldsBareTwoLineSets(lines)) return TElementFormat::TwoLine;
  return TElementFormat::Tle;
}

}  // namespace

TElementFormat ElementDataFormat(const QByteArray& bytes) {
  return FormatOf(bytes, platform::SplitLines(platform::DecodeText(bytes)));
}

TElementFile ParseElementData(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  const QString text = platform::DecodeText(bytes);
  const QStringList lines = platform::SplitLines(text);
  switch (FormatOf(bytes, lines)) {
    case TElementFormat::OmmJson:
      return elements::ReadOmmJson(bytes);
    case TElementFormat::OmmXml:
      return elements::ReadOmmXml(bytes);
    case TElementFormat::OmmCsv:
      return elements::ReadOmmCsv(text);
    case TElementFormat::TwoLine:
      return elements::ReadTwoLineSets(lines);
    case TElementFormat::Tle:
    case TElementFormat::Unknown:
      break;
  }
  return elements::ReadThreeLineSets(lines);
}

namespace {

struct ReadFile {
  TElementFile file;
  bool lineOne = false;  // a line begins as line 1 of a two-line set, complete or not
};

ReadFile ReadAndParse(const QString& path) {
  QByteArray bytes;
  TElementFile refused = ReadRegularFile(path, bytes);
  if (!refused.error.isEmpty()) return {refused};
  TElementFile file = ParseElementData(bytes);
  if (!file.error.isEmpty()) {
    file.error = QCoreApplication::translate("ElementFile", "Soubor %1 nelze načíst: %2.")
                     .arg(Shown(path), file.error);
  }
  return {file, bytes.startsWith("1 ") || bytes.contains("\n1 ")};
}

}  // namespace

TElementFile ReadElementFile(const QString& path) {
  return ReadAndParse(path).file;
}

bool HoldsElementSet(const TElementFile& file) {
  return std::any_of(file.records.begin(), file.records.end(), [](const TElementRecord& record) {
    const TSatElements& e = record.elements;
    return e.MeanMotion > 0 && e.Eccentricity >= 0 && e.Eccentricity < 1;
  });
}

TElementFile ReadElementSets(const QString& path) {
  const ReadFile read = ReadAndParse(path);
  const TElementFile& file = read.file;
  // A set cut short or without a name is still there, for the run to name what is wrong with it.
  if (!file.error.isEmpty() || read.lineOne || HoldsElementSet(file)) return file;
  return UnreadFile(file.format, QCoreApplication::translate(
                                     "ElementFile", "Soubor %1 neobsahuje žádnou sadu elementů.")
                                     .arg(Shown(path)));
}

QStringList EverySatelliteOf(const QString& path) {
  QStringList names;
  for (const TElementRecord& record : ReadElementSets(path).records) names.append(record.name);
  return OncePerSatellite(names);
}
