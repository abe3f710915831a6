#include "vypocet/PassTable.h"

#include <QHash>

bool TPassTable::Sort(TSortMode mode, int trideniSat, int trideniPol) {
  QStringList sorted = lines;
  if (!SortTableLines(sorted, mode, trideniSat, trideniPol)) return false;
  // Equal lines describe the same pass; any of their records will do, each taken once.
  QHash<QString, QList<qsizetype>> rowsOfLine;
  for (qsizetype i = lines.size() - 1; i >= 0; --i) rowsOfLine[lines[i]].append(i);
  QList<TPassRecord> reordered;
  reordered.reserve(passes.size());
  for (const QString& line : sorted) {
    QList<qsizetype>& rows = rowsOfLine[line];
    reordered.append(passes.at(rows.takeLast()));
  }
  lines = std::move(sorted);
  passes = std::move(reordered);
  return true;
}
