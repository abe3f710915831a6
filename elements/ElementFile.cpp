#include "elements/ElementFile.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "elements/ElementReaders.h"
#include "platform/GuardedRead.h"
#include "platform/TextFile.h"

namespace {

// The first character of a line that is not white space.
std::optional<char> FirstSignificantByte(QByteArrayView line) {
  for (const char c : line) {
    if (!QByteArrayView(" \t\r").contains(c)) return c;
  }
  return std::nullopt;
}

bool BeginsLine1(const QString& line) {
  return line.startsWith(QLatin1String("1 "));
}

TElementFile Refused(const QString& error) {
  return UnreadFile(TElementFormat::Unknown, error);
}

QString Shown(const QString& path) {
  return u'„' + VisibleText(path) + u'“';
}

// Why a file cannot be element data, naming it.
TElementFile RefusedFile(const QString& path, platform::ReadRefusal refusal) {
  switch (refusal) {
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
    case platform::ReadRefusal::None:
    case platform::ReadRefusal::Missing:
    case platform::ReadRefusal::NoPermission:
    case platform::ReadRefusal::CannotOpen:
    case platform::ReadRefusal::ReadFailed:
      break;
  }
  return Refused(platform::RefusalText(refusal, Shown(path), kMaxElementFileBytes));
}

// Hands the data's bytes to take a piece at a time, from their start, as often as it is called:
// a file is read in passes instead of being held whole.
using Pieces =
    std::function<platform::ReadRefusal(const std::function<void(const QByteArray& piece)>& take)>;

platform::ReadRefusal ForEachLine(const Pieces& pieces,
                                  const std::function<void(QByteArrayView line)>& take) {
  platform::LineSplitter splitter(take);
  const platform::ReadRefusal refusal =
      pieces([&splitter](const QByteArray& piece) { splitter.Add(piece); });
  if (refusal == platform::ReadRefusal::None) splitter.Finish();
  return refusal;
}

platform::ReadRefusal ForEachDecodedLine(const Pieces& pieces, bool utf8,
                                         const std::function<void(const QString& line)>& take) {
  bool first = true;
  return ForEachLine(pieces, [&](QByteArrayView line) {
    take(platform::DecodeLine(line, utf8, std::exchange(first, false)));
  });
}

// What a pass over the undecoded lines tells of the data's form.
struct Survey {
  platform::ReadRefusal refusal = platform::ReadRefusal::None;
  bool utf8 = true;  // every line valid UTF-8, so the whole text is
  qsizetype lineCount = 0;
  QByteArray firstLine;
  QByteArray secondLine;
  std::optional<char> firstSignificant;  // past a byte-order mark and white space
  bool lineOne = false;  // a line begins as line 1 of a two-line set, complete or not
};

void SurveyLine(Survey& survey, QByteArrayView line) {
  if (survey.lineCount == 0) survey.firstLine = line.toByteArray();
  if (survey.lineCount == 1) survey.secondLine = line.toByteArray();
  if (line.startsWith("1 ")) survey.lineOne = true;
  if (survey.utf8 && !platform::IsUtf8Line(line)) survey.utf8 = false;
  if (!survey.firstSignificant) {
    if (survey.lineCount == 0 && line.startsWith("\xEF\xBB\xBF")) line = line.sliced(3);
    survey.firstSignificant = FirstSignificantByte(line);
  }
  ++survey.lineCount;
}

Survey SurveyOf(const Pieces& pieces) {
  Survey survey;
  survey.refusal =
      ForEachLine(pieces, [&survey](QByteArrayView line) { SurveyLine(survey, line); });
  return survey;
}

// Element lines not where a three-line file has them: a comment line first, or no line 1 in
// the second line while the data hold a checksummed element pair.
bool HoldsBareTwoLineSets(const Pieces& pieces, const Survey& survey) {
  if (survey.lineCount < 2 || survey.secondLine.startsWith("1 ")) return false;
  bool comment = false;
  bool found = false;
  QString previous;
  qsizetype index = 0;
  ForEachDecodedLine(pieces, survey.utf8, [&](const QString& line) {
    if (found) return;
    if (index++ == 0) {
      comment = line.startsWith(u'#');
    } else if ((comment && BeginsLine1(previous) && line.startsWith(QLatin1String("2 "))) ||
               elements::IsElementPair(previous, line)) {
      found = true;
    }
    previous = line;
  });
  return found;
}

TElementFormat FormOf(const Pieces& pieces, const Survey& survey) {
  // A three-line file is read as one whatever its first name looks like.
  if (survey.lineCount > 1 && survey.secondLine.startsWith("1 ")) return TElementFormat::Tle;
  if (survey.firstSignificant == '[' || survey.firstSignificant == '{') {
    return TElementFormat::OmmJson;
  }
  if (survey.firstSignificant == '<') return TElementFormat::OmmXml;
  if (survey.lineCount > 0 &&
      elements::IsOmmCsvHeader(platform::DecodeLine(survey.firstLine, survey.utf8, true))) {
    return TElementFormat::OmmCsv;
  }
  if (HoldsBareTwoLineSets(pieces, survey)) return TElementFormat::TwoLine;
  return TElementFormat::Tle;
}

struct Parsed {
  TElementFile file;
  platform::ReadRefusal refusal = platform::ReadRefusal::None;
  bool lineOne = false;
};

template <typename Sets>
Parsed ParseLines(const Pieces& pieces, const Survey& survey) {
  Sets sets(survey.lineCount);
  const platform::ReadRefusal refusal =
      ForEachDecodedLine(pieces, survey.utf8, [&sets](const QString& line) { sets.Add(line); });
  return {sets.Finish(), refusal, survey.lineOne};
}

// The element sets of the data; whole gives them in one piece, for the forms read whole.
Parsed Parse(const Pieces& pieces, const std::function<QByteArray()>& whole) {
  const Survey survey = SurveyOf(pieces);
  if (survey.refusal != platform::ReadRefusal::None) return {{}, survey.refusal};
  // Any byte makes a line, the last one needing no line end.
  if (survey.lineCount == 0) return {};
  switch (FormOf(pieces, survey)) {
    case TElementFormat::OmmJson:
      return {elements::ReadOmmJson(whole()), {}, survey.lineOne};
    case TElementFormat::OmmXml:
      return {elements::ReadOmmXml(whole()), {}, survey.lineOne};
    case TElementFormat::OmmCsv:
      return {elements::ReadOmmCsv(platform::DecodeText(whole())), {}, survey.lineOne};
    case TElementFormat::TwoLine:
      return ParseLines<elements::TwoLineSets>(pieces, survey);
    case TElementFormat::Tle:
    case TElementFormat::Unknown:
      break;
  }
  return ParseLines<elements::ThreeLineSets>(pieces, survey);
}

Pieces PiecesOf(const QByteArray& bytes) {
  return [&bytes](const std::function<void(const QByteArray& piece)>& take) {
    take(bytes);
    return platform::ReadRefusal::None;
  };
}

}  // namespace

TElementFormat ElementDataFormat(const QByteArray& bytes) {
  const Pieces pieces = PiecesOf(bytes);
  return FormOf(pieces, SurveyOf(pieces));
}

TElementFile ParseElementData(const QByteArray& bytes) {
  return Parse(PiecesOf(bytes), [&bytes] { return bytes; }).file;
}

namespace {

Parsed ReadAndParse(const QString& path) {
  const platform::GuardedPieces opened(path, kMaxElementFileBytes);
  if (opened.Refusal() != platform::ReadRefusal::None) {
    return {RefusedFile(path, opened.Refusal())};
  }
  const Pieces pieces = [&opened](const std::function<void(const QByteArray& piece)>& take) {
    return opened.ReadPass(take);
  };
  Parsed parsed = Parse(pieces, [&pieces] {
    QByteArray bytes;
    pieces([&bytes](const QByteArray& piece) { bytes += piece; });
    return bytes;
  });
  if (parsed.refusal != platform::ReadRefusal::None) return {RefusedFile(path, parsed.refusal)};
  if (!parsed.file.error.isEmpty()) {
    parsed.file.error = QCoreApplication::translate("ElementFile", "Soubor %1 nelze načíst: %2.")
                            .arg(Shown(path), parsed.file.error);
  }
  return parsed;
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
  const Parsed read = ReadAndParse(path);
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
