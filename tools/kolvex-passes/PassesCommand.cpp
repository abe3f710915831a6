#include "tools/kolvex-passes/PassesCommand.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>

#include "elements/ElementFile.h"
#include "network/ElementDownload.h"
#include "platform/Platform.h"
#include "platform/PrintableText.h"
#include "platform/TextFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tools/kolvex-passes/PassFormats.h"
#include "tools/kolvex-passes/TerminalHost.h"
#include "vypocet/OutputText.h"
#include "vypocet/PassRecord.h"
#include "vypocet/SatVypocet.h"

namespace {

int DefaultThreads() {
  return int(std::max(1u, std::thread::hardware_concurrency()));
}

// What the options ask for, checked before anything is loaded.
struct Options {
  QString settingsPath;
  std::optional<QString> tle;
  bool all = false;
  QStringList satellites;  // --sat, in the order given
  int threads = 1;
  std::optional<QDate> startDate;
  int startHour = 0;
  int startMinute = 0;
  std::optional<int> days;
  std::optional<int> hours;
  std::optional<int> precision;
  std::optional<int> horizon;
  std::optional<QString> output;
  TPassFormat format = TPassFormat::Text;
  std::optional<QString> track;  // the satellite whose track is printed instead of passes
  double stepSeconds = 0;
  double frequencyHz = 0;
  bool update = false;
  std::optional<QString> source;  // instead of Zdroj
  bool exhaustive = false;
};

void PrintLine(std::FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", platform::PrintableLines(text).toUtf8().constData());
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

// A finite real within (low, high], or an explanation of what is wrong.
std::optional<double> ReadReal(const QString& text, double low, double high, bool lowIncluded,
                               const QString& option, QString& error) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value) || value > high || value < low ||
      (!lowIncluded && value == low)) {
    error = QStringLiteral("--%1: čekáno číslo %2 %3 do %4, zadáno „%5“.")
                .arg(option, lowIncluded ? QStringLiteral("od") : QStringLiteral("větší než"))
                .arg(low)
                .arg(high)
                .arg(text);
    return std::nullopt;
  }
  return value;
}

// --format, --track, --step and --frequency: what is printed instead of the output file.
void ReadOutputChoice(const QCommandLineParser& parser, const QCommandLineOption& format,
                      const QCommandLineOption& track, const QCommandLineOption& step,
                      const QCommandLineOption& frequency, Options& options, QString& error) {
  if (!error.isEmpty()) return;
  if (parser.isSet(format)) {
    const std::optional<TPassFormat> named = PassFormatNamed(parser.value(format));
    if (!named) {
      error = QStringLiteral("--format: čekáno text, csv, json nebo ics, zadáno „%1“.")
                  .arg(parser.value(format));
      return;
    }
    options.format = *named;
  }
  if (!parser.isSet(track)) {
    if (parser.isSet(step) || parser.isSet(frequency)) {
      error = QStringLiteral("--step a --frequency patří k --track.");
    }
    return;
  }
  if (parser.isSet(format) && options.format != TPassFormat::Csv) {
    error = QStringLiteral("--track vypisuje vždy CSV, --format %1 k němu nelze.")
                .arg(parser.value(format));
    return;
  }
  if (!parser.isSet(step)) {
    error = QStringLiteral("--track: chybí --step, krok v sekundách.");
    return;
  }
  options.track = parser.value(track);
  const std::optional<double> seconds =
      ReadReal(parser.value(step), 0, 86400, false, QStringLiteral("step"), error);
  if (seconds) options.stepSeconds = *seconds;
  if (error.isEmpty() && parser.isSet(frequency)) {
    const std::optional<double> megahertz =
        ReadReal(parser.value(frequency), 0, 1e6, true, QStringLiteral("frequency"), error);
    if (megahertz) options.frequencyHz = *megahertz * 1e6;
  }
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
      QStringLiteral("SOUBOR"));
  const QCommandLineOption tle(QStringLiteral("tle"),
                               QStringLiteral("Soubor s elementy družic místo Soubor z nastavení."),
                               QStringLiteral("SOUBOR"));
  const QCommandLineOption all(
      QStringLiteral("all"),
      QStringLiteral("Všechny družice souboru s elementy v jeho pořadí, každé jméno jednou."));
  const QCommandLineOption start(QStringLiteral("start"),
                                 QStringLiteral("Začátek v místním čase pásma, „D.M.RRRR H:MM“."),
                                 QStringLiteral("D.M.RRRR H:MM"));
  const QCommandLineOption days(QStringLiteral("days"), QStringLiteral("Délka intervalu ve dnech."),
                                QStringLiteral("N"));
  const QCommandLineOption hours(QStringLiteral("hours"),
                                 QStringLiteral("Další hodiny délky intervalu."),
                                 QStringLiteral("N"));
  const QCommandLineOption precision(
      QStringLiteral("precision"),
      QStringLiteral("Přesnost časů v sekundách (alespoň 1); přelety se najdou při každé."),
      QStringLiteral("S"));
  const QCommandLineOption exhaustive(
      QStringLiteral("exhaustive"),
      QStringLiteral("Spočte polohu v každém kroku, i kde družice vyjít nemůže (pomalejší, "
                     "pro kontrolu; tabulka je stejná)."));
  const QCommandLineOption horizon(
      QStringLiteral("horizon"), QStringLiteral("Obzor: výška ve stupních, nad níž družice vyšla."),
      QStringLiteral("STUPNĚ"));
  const QCommandLineOption output(QStringLiteral("output"),
                                  QStringLiteral("Výstupní soubor místo standardního výstupu."),
                                  QStringLiteral("SOUBOR"));
  const QCommandLineOption sat(
      QStringLiteral("sat"),
      QStringLiteral("Družice tohoto jména (prvních 20 znaků) místo seznamu z nastavení; "
                     "lze zadat vícekrát."),
      QStringLiteral("JMÉNO"));
  const QCommandLineOption threads(
      QStringLiteral("threads"),
      QStringLiteral("Počet vláken výpočtu (výchozí: počet jader, %1).").arg(DefaultThreads()),
      QStringLiteral("N"));
  const QCommandLineOption format(
      QStringLiteral("format"),
      QStringLiteral("Co vypsat: text (výstupní soubor), csv, json nebo ics (kalendář)."),
      QStringLiteral("FORMÁT"), QStringLiteral("text"));
  const QCommandLineOption track(
      QStringLiteral("track"),
      QStringLiteral("Místo přeletů vypíše dráhu této družice na obloze jako CSV."),
      QStringLiteral("JMÉNO"));
  const QCommandLineOption step(QStringLiteral("step"),
                                QStringLiteral("Krok dráhy (--track) v sekundách."),
                                QStringLiteral("SEKUNDY"));
  const QCommandLineOption frequency(
      QStringLiteral("frequency"),
      QStringLiteral("Kmitočet sestupného spoje v MHz pro Dopplerův posuv (--track)."),
      QStringLiteral("MHZ"));
  const QCommandLineOption update(
      QStringLiteral("update"),
      QStringLiteral("Před výpočtem stáhne soubor s elementy z jeho zdroje (Zdroj v nastavení);\n"
                     "když se to nepodaří, počítá se starým souborem a skončí se stavem 1."));
  const QCommandLineOption source(QStringLiteral("source"),
                                  QStringLiteral("Zdroj pro --update místo Zdroj z nastavení "
                                                 "(adresa http:// nebo https://)."),
                                  QStringLiteral("URL"));
  parser.addOptions({help, settings, tle, all, sat, start, days, hours, precision, horizon, output,
                     threads, format, track, step, frequency, update, source, exhaustive});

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
  options.exhaustive = parser.isSet(exhaustive);
  options.days = whole(days, 0, 36500);
  options.hours = whole(hours, 0, 876000);
  options.precision = whole(precision, 1, 16383);
  options.horizon = whole(horizon, -90, 90);
  options.threads = whole(threads, 1, 1024).value_or(DefaultThreads());
  if (error.isEmpty() && parser.isSet(sat) && parser.isSet(all)) {
    error = QStringLiteral("--sat a --all nelze zadat spolu.");
  }
  if (error.isEmpty() && parser.isSet(start)) ReadStart(parser.value(start), options, error);
  ReadOutputChoice(parser, format, track, step, frequency, options, error);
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
  options.satellites = parser.values(sat);
  if (parser.isSet(output)) options.output = parser.value(output);
  options.update = parser.isSet(update);
  if (parser.isSet(source)) {
    if (!options.update) {
      PrintLine(err, QStringLiteral("--source platí jen s --update."));
      PrintLine(err, QStringLiteral("Nápověda: kolvex-passes --help"));
      return kExitBadOptions;
    }
    options.source = parser.value(source);
  }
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
  if (options.exhaustive) SatSettings.KazdyKrok = true;
  if (!options.satellites.isEmpty()) SatSettings.Druzice = options.satellites;
}

// Downloads the element file from its source; false, said why, when it stays as it was.
bool UpdateElementFile(const Options& options, TerminalHost& host) {
  const QString source = options.source.value_or(SatSettings.Zdroj);
  if (source.trimmed().isEmpty()) {
    host.Print(QStringLiteral("Soubor %1 nelze aktualizovat: není zadán zdroj (--source URL nebo "
                              "Zdroj v nastavení).")
                   .arg(SatSettings.Soubor));
    return false;
  }
  const DownloadResult result = DownloadElementFile(
      ElementFileRequest(source, SatSettings.Soubor),
      [&host](qint64 received, qint64 total) { host.DownloadProgress(received, total); });
  host.Print(result.message);
  return result.Succeeded();
}

bool WriteOutput(const Options& options, const QString& text, std::FILE* out) {
  if (options.output) return platform::WriteTextFile(*options.output, text);
  const QByteArray bytes = platform::PrintableLines(text).toUtf8();
  const bool written =
      std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
  return std::fflush(out) == 0 && written;
}

// The track of --track over the run's interval, instead of the passes.
int RunTrack(const Options& options, TerminalHost& host, std::FILE* out) {
  QString error;
  const std::optional<QString> text =
      TrackText(SatSettings, *options.track, options.stepSeconds, options.frequencyHz, error);
  if (!text) {
    host.Print(error);
    return kExitRunFailed;
  }
  if (!WriteOutput(options, *text, out)) {
    host.Print(QStringLiteral("Nepodařilo se vytvořit výstupní soubor"));
    return kExitRunFailed;
  }
  return kExitDone;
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
  // The file is fetched before anything reads it; a failed fetch leaves the old file to run on.
  const bool updated = !options.update || UpdateElementFile(options, host);
  if (options.all) SatSettings.Druzice = AllNames(SatSettings.Soubor);
  if (options.track) return RunTrack(options, host, out);
  // Refused as the window refuses it; the exit status is that of a run the settings stop.
  if (SatSettings.Druzice.isEmpty() && !options.all) {
    host.Print(kNoSatellitesSelected);
    host.Print(QStringLiteral("Nápověda: kolvex-passes --help"));
    return kExitRunFailed;
  }

  const TRunResult result =
      RunCalculation(host, SatSettings, options.threads, options.format != TPassFormat::Text);
  host.FinishProgress();
  const TRunOutcome outcome = result.outcome;
  if (outcome == TRunOutcome::SettingsRefused || outcome == TRunOutcome::ElementFileUnreadable) {
    return kExitRunFailed;
  }
  const DataAges ages{result.DataAgeMin, result.DataAgeMax, result.DataAgeAverage};
  const QString text =
      options.format == TPassFormat::Text
          ? OutputFileText(SatSettings, ages, host.Lines())
          : FormattedPasses(options.format, host.Passes(), platform::CurrentClock().UtcNow());
  if (!WriteOutput(options, text, out)) {
    host.Print(QStringLiteral("Nepodařilo se vytvořit výstupní soubor"));
    return kExitRunFailed;
  }
  return outcome == TRunOutcome::Completed && updated ? kExitDone : kExitRunFailed;
}
