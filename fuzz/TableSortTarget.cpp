// SortTableLines on arbitrary lines. The first byte chooses the sort: bit 0 rise order,
// bits 1-2 TrideniSat (3 stands for a value a hand-edited Sat.ini may bring), bits 3-4
// TrideniPol, bit 5 reads the rest as UTF-8 instead of one character per byte. The rest
// are the lines, one per LF.
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "vypocet/TableSort.h"
#include "vypocet/PassLines.h"

namespace {

// The shell sort is quadratic in the worst case; more lines find nothing new.
constexpr qsizetype kMaxLines = 256;

// Reads a key the way a line the run wrote holds it; false for anything else.
bool ReadKey(const QString& line, int index, double& value) {
  bool ok = false;
  value = line.mid(index, kKeyLength).trimmed().toDouble(&ok);
  return ok;
}

QStringList Sorted(QStringList lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

int fuzz::TableSortInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  const TSortMode mode = (choice & 1) ? TSortMode::Rise : TSortMode::Display;
  const int trideniSatChoices[] = {0, 1, 2, 7};
  const int trideniPolChoices[] = {0, 1, 2, -1};
  const int trideniSat = trideniSatChoices[(choice >> 1) & 3];
  const int trideniPol = trideniPolChoices[(choice >> 3) & 3];
  const QString text = (choice & 0x20) ? QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                                           qsizetype(size - 1))
                                       : fuzz::BytesToText(data + 1, size - 1);
  QStringList lines = text.split(u'\n');
  if (lines.size() > kMaxLines) lines.resize(kMaxLines);
  const QStringList before = lines;

  fuzz::CountingDialogs dialogs;
  const platform::ScopedDialogs useDialogs(dialogs);
  const bool sorted = SortTableLines(lines, mode, trideniSat, trideniPol);

  fuzz::Check(Sorted(lines) == Sorted(before), "sorting keeps every line, once");
  if (!sorted) {
    fuzz::Check(lines == before, "a sort stopped by an unreadable elevation leaves the lines");
    fuzz::Check(dialogs.messages >= 1, "a stopped sort says why");
    return 0;
  }
  fuzz::Check(dialogs.messages <= lines.size(), "an unreadable key is reported once per line");

  // Rise order, and a display order by time alone, are plain ascending orders of a key
  // that every line here holds readably.
  const bool byTimeOnly =
      mode == TSortMode::Rise || (trideniSat == 2 && (trideniPol == 0 || trideniPol == 1));
  if (byTimeOnly && dialogs.messages == 0) {
    const int index = (mode == TSortMode::Rise || trideniPol == 0) ? kRiseKeyIndex : kSetKeyIndex;
    for (qsizetype k = 1; k < lines.size(); ++k) {
      double earlier = 0;
      double later = 0;
      fuzz::Check(ReadKey(lines[k - 1], index, earlier) && ReadKey(lines[k], index, later),
                  "a key the sort read without a message reads as a number");
      fuzz::Check(earlier <= later, "times come out in ascending order");
    }
  }
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::TableSortInput)
