#include "vypocet/PassTable.h"

#include <QHash>
#include <vector>

bool TPassTable::Sort(TSortMode mode, int trideniSat, int trideniPol) {
  QStringList sorted = lines;
  if (!SortTableLines(sorted, mode, trideniSat, trideniPol)) return false;
  // Equal lines describe the same pass; their records are taken in the order of their rows, each
  // once. For each text, its first row not yet taken, and for each row the next of the same text,
  // rows counted from 1 and 0 for none.
  QHash<QString, qsizetype> untaken;
  untaken.reserve(lines.size());
  std::vector<qsizetype> nextOfText(std::size_t(lines.size()));
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    qsizetype& first = untaken[lines[i]];
    nextOfText[std::size_t(i)] = first;
    first = i + 1;
  }
  QList<TPassRecord> reordered;
  reordered.reserve(passes.size());
  for (const QString& line : sorted) {
    qsizetype& row = untaken[line];
    reordered.append(passes.at(row - 1));
    row = nextOfText[std::size_t(row - 1)];
  }
  lines = std::move(sorted);
  passes = std::move(reordered);
  return true;
}
