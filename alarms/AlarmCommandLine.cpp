/*
 * Formats a pass as text and puts that text into the user's command and its environment.
 * AlarmValuesOf makes the strings from the pass and the downlink. ExpandAlarmCommand and
 * AlarmEnvironment both read them through Named, so a placeholder and its variable come from the
 * same pair. No state is kept between calls.
 */
#include "alarms/AlarmCommandLine.h"

#include <algorithm>

#include "alarms/AlarmTexts.h"
#include "mat/SatMat.h"

namespace {

QString IsoTime(double julian) {
  return AlarmInstant(julian).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

QString Degrees(double radians) {
  return QString::number(RadToDeg(radians), 'f', 1);
}

// Placeholder names with their values, in the order of AlarmValues.
QList<std::pair<QString, QString>> Named(const AlarmValues& v) {
  // A pair added here becomes both a placeholder and a KOLVEX_ variable. Placeholders match
  // case-sensitively, so {Name} is left as written.
  return {{QStringLiteral("name"), v.name},        {QStringLiteral("catalog"), v.catalog},
          {QStringLiteral("aos"), v.aos},          {QStringLiteral("los"), v.los},
          {QStringLiteral("azimuth"), v.azimuth},  {QStringLiteral("elevation"), v.elevation},
          {QStringLiteral("downlink"), v.downlink}};
}

QString ExpandArgument(const QString& argument, const QList<std::pair<QString, QString>>& named) {
  QString out;
  qsizetype at = 0;
  while (at < argument.size()) {
    const qsizetype open = argument.indexOf(QLatin1Char('{'), at);
    if (open < 0) break;
    const qsizetype close = argument.indexOf(QLatin1Char('}'), open);
    if (close < 0) break;
    const QStringView key = QStringView(argument).mid(open + 1, close - open - 1);
    const auto found = std::find_if(named.cbegin(), named.cend(),
                                    [key](const auto& pair) { return pair.first == key; });
    out += QStringView(argument).mid(at, open - at);
    // Only the brace is copied and the scan resumes right after it, since a known placeholder may
    // start inside the unknown text: "{x{name}" gives "{x" and then the name.
    if (found == named.cend()) {
      out += QLatin1Char('{');
      at = open + 1;
    } else {
      // The value goes straight to the output and the scan moves on behind the closing brace, so
      // inserted text is never searched.
      out += found->second;
      at = close + 1;
    }
  }
  out += QStringView(argument).mid(at);
  return out;
}

}  // namespace

AlarmValues AlarmValuesOf(const TPassRecord& pass, double downlinkMHz) {
  return {pass.name,
          pass.catalogNumber,
          IsoTime(pass.rise),
          IsoTime(pass.set),
          Degrees(pass.azimuthRise),
          Degrees(pass.elevationCulmination),
          downlinkMHz > 0 ? QString::number(downlinkMHz, 'f', 6) : QString()};
}

QString AlarmEventName(AlarmEvent event) {
  switch (event) {
    case AlarmEvent::Alarm:
      return QStringLiteral("alarm");
    case AlarmEvent::Aos:
      return QStringLiteral("AOS");
    case AlarmEvent::Los:
      return QStringLiteral("LOS");
  }
  return {};
}

QStringList ExpandAlarmCommand(const QStringList& command, const AlarmValues& values) {
  const QList<std::pair<QString, QString>> named = Named(values);
  // mid() yields an empty list for an empty command, where first() would need an element.
  QStringList expanded = command.mid(0, 1);
  for (const QString& argument : command.mid(1)) expanded.append(ExpandArgument(argument, named));
  return expanded;
}

QList<std::pair<QString, QString>> AlarmEnvironment(const AlarmValues& values, AlarmEvent event) {
  QList<std::pair<QString, QString>> environment;
  for (const auto& [name, value] : Named(values)) {
    environment.append({QStringLiteral("KOLVEX_") + name.toUpper(), value});
  }
  // The event is no pair of Named, so {event} in an argument stays unexpanded.
  environment.append({QStringLiteral("KOLVEX_EVENT"), AlarmEventName(event)});
  return environment;
}
