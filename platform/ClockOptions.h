// --clock and --clock-rate of the windowed program and of kolvex-passes: the simulated clock they
// run on, so that a pass can be rehearsed in a minute.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <optional>

namespace platform {

struct ClockOptions {
  const QCommandLineOption clock{
      QStringLiteral("clock"),
      QCoreApplication::translate("ClockOptions",
                                  "Simulované hodiny: začnou v tomto světovém čase (ISO 8601, "
                                  "2026-05-31T12:00:00Z)."),
      QCoreApplication::translate("ClockOptions", "ČAS")};
  const QCommandLineOption clockRate{
      QStringLiteral("clock-rate"),
      QCoreApplication::translate("ClockOptions",
                                  "Simulované hodiny běží tolikrát rychleji (výchozí 1)."),
      QStringLiteral("R")};
};

// Where the simulated clock starts (universal time) and how many times as fast it runs.
struct ClockChoice {
  QDateTime start;
  double rate = 1;
};

// Nothing when neither option is given (the computer's clock), a rate alone starts at now.
// A wrong value leaves the refusal in error.
std::optional<ClockChoice> ReadClockChoice(const QCommandLineParser& parser,
                                           const ClockOptions& options, QString& error);

}  // namespace platform
