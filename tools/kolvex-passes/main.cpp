#include <unistd.h>

#include <QCoreApplication>
#include <cstdio>

#include "platform/QtTranslation.h"
#include "tools/kolvex-passes/PassesCommand.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("kolvex-passes"));
  const platform::Translations translations(PassesLanguage(QCoreApplication::arguments()));
  return RunPassesCommand(QCoreApplication::arguments(), stdout, stderr,
                          isatty(fileno(stderr)) != 0);
}
