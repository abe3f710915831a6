#include "tools/kolvex-passes/PassesCommand.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <optional>

#include "elements/ElementFile.h"
#include "platform/Platform.h"
#include "platform/TextFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tools/kolvex-passes/TerminalHost.h"
#include "ui/OutputText.h"
#include "vypocet/SatVypocet.h"

namespace {

// What the options ask for, checked before anything is loaded.
struct Options {
  QString settingsPath;
  std::optional<QString> tle;
  bool all = false;
  std::optional<QDate> startDate;
  int startHour = 0;
  int startMinute = 0;
  std::optional<int> days;
  std::optional<int> hours;
  std::optional<int> precision;
  std::optional<int> horizon;
  std::optional<QString> output;
};

void PrintLine(std::FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", text.toUtf8().constData());
}

// A whole number within [low, high], or an explanation of what is wrong.
std::optional<int> ReadWhole(const QString& text, int low, int high, const QString& option,
                             QString& error) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok || value < low || value > high) {
    error = QStringLiteral("--%1: čekáno celé číslo od %2 do %3, zadáno „%4“.")
                .arg(option)
                .arg(low)
                .arg(high)
                .arg(text);
    return std::nullopt;
  }
  return value;
}

// "D.M.YYYY H:MM", a real date and time of day.
bool ReadStart(const QString& text, Options& options, QString& error) {
  static const QRegularExpression form(
      QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*$"));
  const QRegularExpressionMatch m = form.match(text);
  const QDate date =
      m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt())
                   : QDate();
  const int hour = m.captured(4).toInt();
  const int minute = m.captured(5).toInt();
  if (!date.isValid() || hour > 23 || minute > 59) {
    error = QStringLiteral("--start: čekáno datum a čas „D.M.RRRR H:MM“, zadáno „%1“.").arg(text);
    return false;
  }
  options.startDate = date;
  options.startHour = hour;
  options.startMinute = minute;
  return true;
}

// Parses the arguments; answers the exit status when the command ends here.
std::optional<int> ParseOptions(const QStringList& arguments, std::FILE* out, std::FILE* err,
                                Options& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Vypočte přelety vybraných družic jako příkaz „Výpočet“ a vypíše tabulku\n"
      "s hlavičkou výstupního souboru. Nastavení se čte ze Sat.ini vedle programu."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Zobrazí tuto nápovědu."));
  const QCommandLineOption settings(
      QStringLiteral("settings"), QStringLiteral("Soubor nastavení místo Sat.ini vedle programu."),
      QStringLiteral("FILE"));
  const QCommandLineOption tle(QStringLiteral("tle"),
                               QStringLiteral("Soubor s elementy družic místo Soubor z nastavení."),
                               QStringLiteral("FILE"));
  const QCommandLineOption all(
      QStringLiteral("all"),
      QStringLiteral("Všechny družice souboru s elementy v jeho pořadí, každé jméno jednou."));
  const QCommandLineOption start(QStringLiteral("start"),
                                 QStringLiteral("Začátek v místním čase pásma, „D.M.RRRR H:MM“."),
                                 QStringLiteral("D.M.YYYY H:MM"));
  const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Délka intervalu ve dnech."),
                                QStringLiteral("N"));
  const QCommandLineOption hours(QStringLiteral("hours"),
                                 QStringLiteral("Další hodiny délky intervalu."),
                                 QStringLiteral("N"));
  const QCommandLineOption precision(QStringLiteral("precision"),
                                     QStringLiteral("Přesnost času v sekundách (alespoň 1)."),
                                     QStringLiteral("S"));
  const QCommandLineOption horizon(
      QStringLiteral("horizon"), QStringLiteral("Obzor: výška ve stupních, nad níž družice vyšla."),
      QStringLiteral("DEG"));
  const QCommandLineOption output(QStringLiteral("output"),
                                  QStringLiteral("Výstupní soubor místo standardního výstupu."),
                                  QStringLiteral("FILE"));
  parser.addOptions({help, settings, tle, all, start, days, hours, precision, horizon, output});

  if (!parser.parse(arguments)) {
    PrintLine(err, parser.errorText());
    PrintLine(err, QStringLiteral("Nápověda: kolvex-passes --help"));
    return kExitBadOptions;
  }
  if (parser.isSet(help)) {
    std::fputs(parser.helpText().toUtf8().constData(), out);
    return kExitDone;
  }
  QString error;
  if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Neočekávaný argument „%1“.").arg(parser.positionalArguments().first());
  }
  auto whole = [&](const QCommandLineOption& option, int low, int high) -> std::optional<int> {
    if (!error.isEmpty() || !parser.isSet(option)) return std::nullopt;
    return ReadWhole(parser.value(option), low, high, option.names().first(), error);
  };
  options.days = whole(days, 0, 36500);
  options.hours = whole(hours, 0, 876000);
  options.precision = whole(precision, 1, 16383);
  options.horizon = whole(horizon, -90, 90);
  if (error.isEmpty() && parser.isSet(start)) ReadStart(parser.value(start), options, error);
  if (!error.isEmpty()) {
    PrintLine(err, error);
    PrintLine(err, QStringLiteral("Nápověda: kolvex-passes --help"));
    return kExitBadOptions;
  }
  options.settingsPath = parser.isSet(settings) ? parser.value(settings) : SettingsFilePath();
  if (parser.isSet(settings) && !QFileInfo::exists(options.settingsPath)) {
    PrintLine(err, QStringLiteral("Soubor nastavení „%1“ neexistuje, platí výchozí hodnoty.")
                       .arg(options.settingsPath));
  }
  if (parser.isSet(tle)) options.tle = parser.value(tle);
  options.all = parser.isSet(all);
  if (parser.isSet(output)) options.output = parser.value(output);
  return std::nullopt;
}

// Every name of the element file in file order, each 20-character key once, so that a
// name repeated in the file does not stop the run at its second entry. An unreadable
// file selects nothing; the run then reports it.
QStringList AllNames(const QString& path) {
  QStringList names;
  QSet<QString> keys;
  for (const TElementRecord& record : ReadElementFile(path).records) {
    const QString key = SatelliteKey(record.name);
    if (keys.contains(key)) continue;
    keys.insert(key);
    names.append(record.name);
  }
  return names;
}

void ApplyOptions(const Options& options) {
  if (SatSettings.Cas) TakeStartFromClocks(SatSettings);
  if (options.tle) SatSettings.Soubor = *options.tle;
  if (options.startDate) {
    SatSettings.PocDen_den = options.startDate->day();
    SatSettings.PocDen_mesic = options.startDate->month();
    SatSettings.PocDen_rok = options.startDate->year();
    SatSettings.Pochod_hodina = options.startHour;
    SatSettings.Pochod_minuta = options.startMinute;
  }
  if (options.days) SatSettings.DelkaDnu = *options.days;
  if (options.hours) SatSettings.DelkaHodin = *options.hours;
  if (options.precision) SatSettings.PresnostCasu = *options.precision;
  if (options.horizon) SatSettings.Obzor = *options.horizon;
  if (options.all) SatSettings.Druzice = AllNames(SatSettings.Soubor);
}

bool WriteOutput(const Options& options, const QString& text, std::FILE* out) {
  if (options.output) return platform::WriteTextFile(*options.output, text);
  const QByteArray bytes = text.toUtf8();
  const bool written =
      std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
  return std::fflush(out) == 0 && written;
}

}  // namespace

int RunPassesCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, bool progress) {
  Options options;
  if (const std::optional<int> status = ParseOptions(arguments, out, err, options)) {
    return *status;
  }
  TerminalHost host(err, progress);
  TerminalDialogs dialogs(host);
  const platform::ScopedDialogs scopedDialogs(dialogs);

  SatSettings = TSatSettings{};
  LoadSettings(options.settingsPath);
  ApplyOptions(options);

  const TRunOutcome outcome = RunCalculation(host);
  host.FinishProgress();
  if (outcome == TRunOutcome::SettingsRefused || outcome == TRunOutcome::ElementFileUnreadable) {
    return kExitRunFailed;
  }
  const DataAges ages{SatVypocet.DataAgeMin, SatVypocet.DataAgeMax, SatVypocet.DataAgeAverage};
  if (!WriteOutput(options, OutputFileText(SatSettings, ages, host.Lines()), out)) {
    host.Print(QStringLiteral("Nepodařilo se vytvořit výstupní soubor"));
    return kExitRunFailed;
  }
  return outcome == TRunOutcome::Completed ? kExitDone : kExitRunFailed;
}
