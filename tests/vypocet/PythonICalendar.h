// Python with the icalendar package, the independent reader of the calendars we write.
#pragma once

#include <QProcess>
#include <QString>

// Debian's Python first, then the one on PATH; empty when neither has icalendar.
inline QString PythonWithICalendar() {
  for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QStringLiteral("import icalendar")});
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0) {
      return python;
    }
  }
  return QString();
}
