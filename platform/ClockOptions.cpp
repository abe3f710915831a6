#include "platform/ClockOptions.h"

#include <QCoreApplication>
#include <cmath>

#include "platform/SimulatedClock.h"

namespace platform {
namespace {

constexpr double kHighestRate = 1e6;

}  // namespace

std::optional<ClockChoice> ReadClockChoice(const QCommandLineParser& parser,
                                           const ClockOptions& options, QString& error) {
  if (!parser.isSet(options.clock) && !parser.isSet(options.clockRate)) return std::nullopt;
  ClockChoice choice{QDateTime::currentDateTimeUtc(), 1};
  if (parser.isSet(options.clock)) {
    const std::optional<QDateTime> start = ReadClockTime(parser.value(options.clock));
    if (!start) {
      error =
          QCoreApplication::translate("ClockOptions",
                                      "--clock: čekán světový čas ISO 8601 (2026-05-31T12:00:00Z), "
                                      "zadáno „%1“.")
              .arg(parser.value(options.clock));
      return std::nullopt;
    }
    choice.start = *start;
  }
  if (parser.isSet(options.clockRate)) {
    const QString text = parser.value(options.clockRate);
    bool ok = false;
    choice.rate = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(choice.rate) || choice.rate <= 0 || choice.rate > kHighestRate) {
      error = QCoreApplication::translate(
                  "ClockOptions", "--clock-rate: čekáno číslo větší než 0 do %1, zadáno „%2“.")
                  .arg(QString::number(kHighestRate, 'f', 0), text);
      return std::nullopt;
    }
  }
  return choice;
}

}  // namespace platform
