#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "tools/kolvex-passes/PassesCommand.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kolvex-passes"));
  return RunPassesCommand(QCoreApplication::arguments(), stdout, stderr,
                          isatty(fileno(stderr)) != 0);
}
