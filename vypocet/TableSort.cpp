#include "vypocet/TableSort.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/Platform.h"
#include "settings/DecimalText.h"
#include "settings/SatSettings.h"
#include "vypocet/PassLines.h"

namespace {

// What one line contributes to every comparison; read once per sort.
struct LineKeys {
  int nameRank = 0;  // position of the name among the names in collation order
  double q = 0;      // rise, set or culmination elevation, as the sort asks
  double rise = 0;   // only for the highest-first order, where equal elevations go by time
};

constexpr const char* kSortError = QT_TRANSLATE_NOOP("TableSort", "Chyba tříděni");
constexpr double kNeverSetsElevation = 91;  // one above any real elevation
constexpr int kNameLength = 20;
constexpr int kMarkIndex = 21;       // columns 22..24
constexpr int kElevationIndex = 62;  // columns 63..64

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The whole field must be a number: blanks in front, then a number as DecimalAscii reads it
// with "." as the decimal point.
bool ReadReal(QStringView field, double& value) {
  qsizetype k = 0;
  while (k < field.size() && field[k] == u' ') ++k;
  const std::optional<std::string> number = DecimalAscii(field.sliced(k));
  if (!number) return false;
  bool ok = false;
  value = QByteArray::fromStdString(*number).toDouble(&ok);
  return ok;
}

bool ReadInteger(QStringView field, int& value) {
  qsizetype k = 0;
  const qsizetype n = field.size();
  while (k < n && field[k] == u' ') ++k;
  const qsizetype begin = k;
  if (k < n && (field[k] == u'+' || field[k] == u'-')) ++k;
  if (k == n) return false;
  while (k < n && IsDigit(field[k])) ++k;
  if (k != n) return false;
  bool ok = false;
  value = field.mid(begin).toInt(&ok);
  return ok;
}

double ReadTimeKey(const QString& line, int index) {
  double value = 0;
  if (!ReadReal(QStringView(line).mid(index, kKeyLength), value)) {
    platform::CurrentDialogs().ShowMessage(QCoreApplication::translate("TableSort", kSortError));
    return 0;
  }
  return value;
}

// Ranks the names so that comparing two ranks answers as the locale's case-sensitive
// collation of the names would; names the collation holds equal share a rank.
std::vector<int> NameRanks(const QStringList& lines) {
  QHash<QString, int> distinct;
  QStringList names;
  std::vector<int> nameOfLine(lines.size());
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QString name = lines[k].left(kNameLength);
    auto it = distinct.find(name);
    if (it == distinct.end()) {
      it = distinct.insert(name, int(names.size()));
      names.append(name);
    }
    nameOfLine[k] = *it;
  }

  QCollator collator{QLocale()};
  collator.setCaseSensitivity(Qt::CaseSensitive);
  std::vector<QCollatorSortKey> sortKeys;
  sortKeys.reserve(names.size());
  for (const QString& name : names) sortKeys.push_back(collator.sortKey(name));
  std::vector<int> order(names.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(),
            [&](int a, int b) { return sortKeys[a].compare(sortKeys[b]) < 0; });
  std::vector<int> rankOfName(names.size());
  int rank = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    if (k > 0 && sortKeys[order[k - 1]].compare(sortKeys[order[k]]) != 0) ++rank;
    rankOfName[order[k]] = rank;
  }

  std::vector<int> ranks(lines.size());
  for (size_t k = 0; k < ranks.size(); ++k) ranks[k] = rankOfName[nameOfLine[k]];
  return ranks;
}

// The culmination elevation of a line, 91 for one that never sets; false, said why, when the
// field is not an integer.
bool ReadElevationKey(const QString& line, double& elevation) {
  if (QStringView(line).mid(kMarkIndex, 3) == u"Nez") {
    elevation = kNeverSetsElevation;
    return true;
  }
  const QStringView field = QStringView(line).mid(kElevationIndex, 2);
  int value = 0;
  if (!ReadInteger(field, value)) {
    platform::CurrentDialogs().ShowMessage(
        QCoreApplication::translate("TableSort", "'%1' není platná celočíselná hodnota")
            .arg(field.toString()));
    return false;
  }
  elevation = value;
  return true;
}

// Reads every line's keys; false when an elevation does not read.
bool ReadKeys(const QStringList& lines, TSortMode mode, int trideniPol,
              std::vector<LineKeys>& keys) {
  keys.assign(lines.size(), {});
  if (mode == TSortMode::Rise) {
    for (qsizetype k = 0; k < lines.size(); ++k) keys[k].q = ReadTimeKey(lines[k], kRiseKeyIndex);
    return true;
  }
  const std::vector<int> ranks = NameRanks(lines);
  for (qsizetype k = 0; k < lines.size(); ++k) {
    const QString& line = lines[k];
    keys[k].nameRank = ranks[k];
    switch (trideniPol) {
      case 0:
        keys[k].q = ReadTimeKey(line, kRiseKeyIndex);
        break;
      case 1:
        keys[k].q = ReadTimeKey(line, kSetKeyIndex);
        break;
      case 2:
        if (!ReadElevationKey(line, keys[k].q)) return false;
        break;
      case kTrideniPolHighestFirst:
        if (!ReadElevationKey(line, keys[k].q)) return false;
        keys[k].q = -keys[k].q;
        keys[k].rise = ReadTimeKey(line, kRiseKeyIndex);
        break;
      default:
        break;
    }
  }
  return true;
}

// Highest first, equal elevations in time order, the name before both when it is the first key.
bool OutOfHighestFirstOrder(const LineKeys& a, const LineKeys& b, int trideniSat) {
  const bool nameFirst = trideniSat != 1 && trideniSat != 2;
  if (nameFirst && a.nameRank != b.nameRank) return a.nameRank > b.nameRank;
  if (a.q != b.q) return a.q > b.q;
  return a.rise > b.rise;
}

bool OutOfOrder(const LineKeys& a, const LineKeys& b, TSortMode mode, int trideniSat,
                int trideniPol) {
  if (mode == TSortMode::Rise) return a.q > b.q;
  if (trideniPol == kTrideniPolHighestFirst) return OutOfHighestFirstOrder(a, b, trideniSat);
  switch (trideniSat) {
    case 1:
      if (a.q != b.q) return a.q > b.q;
      return a.nameRank > b.nameRank;
    case 2:
      return a.q > b.q;
    default:
      if (a.nameRank != b.nameRank) return a.nameRank > b.nameRank;
      return a.q > b.q;
  }
}

}  // namespace

bool SortTableLines(QStringList& lines, TSortMode mode, int trideniSat, int trideniPol) {
  const qsizetype n = lines.size();
  if (n == 0) return true;
  std::vector<LineKeys> keys;
  if (!ReadKeys(lines, mode, trideniPol, keys)) return false;

  // The lines themselves move only once, at the end, in the order the exchanges left.
  std::vector<qsizetype> origin(n);
  std::iota(origin.begin(), origin.end(), 0);
  qsizetype gap = n;
  do {
    gap /= 2;
    bool exchanged;
    do {
      exchanged = false;
      for (qsizetype i = 0; i < n - gap; ++i) {
        const qsizetype j = i + gap;
        if (OutOfOrder(keys[i], keys[j], mode, trideniSat, trideniPol)) {
          std::swap(keys[i], keys[j]);
          std::swap(origin[i], origin[j]);
          exchanged = true;
        }
      }
    } while (exchanged);
  } while (gap > 1);

  QStringList sorted;
  sorted.reserve(n);
  for (const qsizetype k : origin) sorted.append(lines[k]);
  lines = std::move(sorted);
  return true;
}
