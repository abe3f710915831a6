// The pass table's rows: each line with the pass it was formatted from, kept together
// through sorting, which orders the lines by their own text.
#pragma once

#include <QList>
#include <QStringList>

#include "vypocet/PassRecord.h"
#include "vypocet/TableSort.h"

struct TPassTable {
  QStringList lines;
  QList<TPassRecord> passes;  // passes[i] is the pass of lines[i]

  void Clear() {
    lines.clear();
    passes.clear();
  }
  void Append(const QString& line, const TPassRecord& pass) {
    lines.append(line);
    passes.append(pass);
  }
  // SortTableLines on the lines, the passes following their lines; false as there.
  bool Sort(TSortMode mode, int trideniSat, int trideniPol);
};
