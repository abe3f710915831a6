// The command-line tool's command run in the test's own process, with what it printed on
// standard output and standard error.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

#include "tools/kolvex-passes/PassesCommand.h"

struct Result {
  int status = -1;
  QString out;
  QString err;
};

// What was written to f, which is closed.
inline QString ReadAll(std::FILE* f) {
  std::rewind(f);
  QByteArray bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, qsizetype(n));
  std::fclose(f);
  return QString::fromUtf8(bytes);
}

// The command with arguments, as `kolvex-passes arguments...` would run it.
inline Result RunPasses(QStringList arguments, bool progress = false) {
  arguments.prepend(QStringLiteral("kolvex-passes"));
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Result result;
  result.status = RunPassesCommand(arguments, out, err, progress);
  result.out = ReadAll(out);
  result.err = ReadAll(err);
  return result;
}
