#include "tools/kolvex-passes/PassesCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>
#include <memory>
#include <optional>

#include "elements/ElementFile.h"
#include "network/ElementDownload.h"
#include "platform/ClockOptions.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "platform/PrintableText.h"
#include "platform/QtTranslation.h"
#include "platform/SimulatedClock.h"
#include "platform/TextFile.h"
#include "platform/WholeFileWriter.h"
#include "settings/ObserverPlace.h"
#include "settings/Places.h"
#include "settings/ProgramPaths.h"
#include "settings/SatSettings.h"
#include "settings/SettingRanges.h"
#include "settings/SettingsFile.h"
#include "settings/ZoneNames.h"
#include "tools/kolvex-passes/FollowCommand.h"
#include "tools/kolvex-passes/PassFormats.h"
#include "tools/kolvex-passes/TerminalHost.h"
#include "vypocet/LocalZone.h"
#include "vypocet/OutputText.h"
#include "vypocet/PassRecord.h"
#include "vypocet/PassTableCommand.h"

namespace {

constexpr double kDefaultTrackStepSeconds = 10;
constexpr int kMaxAlarmMinutes = 1440;  // a day ahead
constexpr double kSecondsPerDay = 86400;

// What the options ask for, checked before anything is loaded.
struct Options {
  QString settingsPath;
  std::optional<QString> tle;
  bool all = false;
  QStringList satellites;  // --sat in the order given, each satellite once
  int threads = 1;
  // --start: a local time of the observer's zone, or an instant (ISO 8601 with an offset).
  std::optional<platform::IsoDateTime> start;
  std::optional<int> days;
  std::optional<int> hours;
  std::optional<int> precision;
  std::optional<int> horizon;
  std::optional<double> latitude;   // degrees, north positive
  std::optional<double> longitude;  // degrees, east positive
  std::optional<int> altitude;      // metres
  std::optional<QString> zone;      // the IANA name --zone names (ZoneIdFor)
  std::optional<QString> place;     // a saved place's name, looked up once the settings are read
  std::optional<QString> output;
  TPassFormat format = TPassFormat::Text;
  int alarmMinutes = 0;               // the calendar's reminder before each pass; 0: none
  std::optional<TrackRequest> track;  // printed instead of the passes
  bool update = false;
  std::optional<QString> source;  // instead of Zdroj
  std::optional<int> minShare;    // percent, instead of MinPodil
  bool exhaustive = false;
  std::optional<FollowRequest> follow;         // a pass worked instead of the passes printed
  std::optional<platform::ClockChoice> clock;  // a simulated clock
};

// Every option of the command, declared once for the parser and for reading the values.
struct OptionSet {
  const QCommandLineOption help{
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("PassesCommand", "Zobrazí tuto nápovědu.")};
  const QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("PassesCommand", "Vypíše verzi programu.")};
  const QCommandLineOption paths{
      QStringLiteral("paths"),
      QCoreApplication::translate("PassesCommand",
                                  "Vypíše, kde program hledá své soubory, i Sat.ini, "
                                  "který čte spolu s oknem programu.")};
  const QCommandLineOption settings{
      QStringLiteral("settings"),
      QCoreApplication::translate("PassesCommand",
                                  "Soubor nastavení místo Sat.ini, který čte i okno programu."),
      QCoreApplication::translate("PassesCommand", "SOUBOR")};
  const QCommandLineOption tle{
      QStringLiteral("tle"),
      QCoreApplication::translate("PassesCommand",
                                  "Soubor s elementy družic místo Soubor z nastavení."),
      QCoreApplication::translate("PassesCommand", "SOUBOR")};
  const QCommandLineOption all{
      QStringLiteral("all"),
      QCoreApplication::translate(
          "PassesCommand",
          "Všechny družice souboru s elementy v jeho pořadí, každé jméno jednou.")};
  const QCommandLineOption start{
      QStringLiteral("start"),
      QCoreApplication::translate(
          "PassesCommand",
          "Začátek v místním čase pásma, „D.M.RRRR H:MM“, nebo ISO 8601 na celou minutu: "
          "2026-05-31T19:00:00Z světového času, bez Z (nebo posunu) v místním čase pásma."),
      QCoreApplication::translate("PassesCommand", "D.M.RRRR H:MM")};
  const QCommandLineOption days{
      QStringLiteral("days"),
      QCoreApplication::translate("PassesCommand", "Délka intervalu ve dnech."),
      QStringLiteral("N")};
  const QCommandLineOption hours{
      QStringLiteral("hours"),
      QCoreApplication::translate("PassesCommand",
                                  "Délka intervalu v hodinách; s --days se k nim přičte."),
      QStringLiteral("N")};
  const QCommandLineOption precision{
      QStringLiteral("precision"),
      QCoreApplication::translate(
          "PassesCommand",
          "Přesnost časů v sekundách (%1 až %2, jako v nastavení); přelety se najdou "
          "při každé.")
          .arg(kPresnostCasuMin)
          .arg(kPresnostCasuMax),
      QStringLiteral("S")};
  const QCommandLineOption exhaustive{
      QStringLiteral("exhaustive"),
      QCoreApplication::translate(
          "PassesCommand",
          "Spočte polohu v každém kroku, i kde družice vyjít nemůže (pomalejší, "
          "pro kontrolu; tabulka je stejná).")};
  const QCommandLineOption horizon{
      QStringLiteral("horizon"),
      QCoreApplication::translate("PassesCommand",
                                  "Obzor: výška ve stupních, nad níž družice vyšla."),
      QCoreApplication::translate("PassesCommand", "STUPNĚ")};
  const QCommandLineOption latitude{
      QStringLiteral("lat"),
      QCoreApplication::translate("PassesCommand",
                                  "Zeměpisná šířka pozorovatele ve stupních místo té z nastavení: "
                                  "se znaménkem (-33.9) nebo s N či S (33.9S)."),
      QCoreApplication::translate("PassesCommand", "STUPNĚ")};
  const QCommandLineOption longitude{
      QStringLiteral("lon"),
      QCoreApplication::translate("PassesCommand",
                                  "Zeměpisná délka pozorovatele ve stupních místo té z nastavení: "
                                  "se znaménkem (-74) nebo s E či W (74W)."),
      QCoreApplication::translate("PassesCommand", "STUPNĚ")};
  const QCommandLineOption altitude{
      QStringLiteral("alt"),
      QCoreApplication::translate(
          "PassesCommand",
          "Nadmořská výška pozorovatele v metrech (0 až 8000) místo té z nastavení."),
      QCoreApplication::translate("PassesCommand", "METRY")};
  const QCommandLineOption locator{
      QStringLiteral("locator"),
      QCoreApplication::translate("PassesCommand",
                                  "Místo pozorovatele jako střed čtverce lokátoru (4 nebo 6 znaků, "
                                  "JN99 nebo JN99ax) místo --lat a --lon."),
      QCoreApplication::translate("PassesCommand", "LOKÁTOR")};
  const QCommandLineOption zone{
      QStringLiteral("zone"),
      QCoreApplication::translate("PassesCommand",
                                  "Časové pásmo místních časů místo toho z nastavení: název IANA "
                                  "(Europe/Prague, Asia/Kolkata) nebo UTC."),
      QCoreApplication::translate("PassesCommand", "PÁSMO")};
  const QCommandLineOption place{
      QStringLiteral("place"),
      QCoreApplication::translate("PassesCommand",
                                  "Uložené místo z nastavení (souřadnice, výška, pásmo a obzor) "
                                  "místo aktuálního; --lat, --lon, --alt, --zone a --horizon "
                                  "platí i s ním."),
      QCoreApplication::translate("PassesCommand", "JMÉNO")};
  const QCommandLineOption output{
      QStringLiteral("output"),
      QCoreApplication::translate("PassesCommand", "Výstupní soubor místo standardního výstupu."),
      QCoreApplication::translate("PassesCommand", "SOUBOR")};
  const QCommandLineOption sat{
      QStringLiteral("sat"),
      QCoreApplication::translate(
          "PassesCommand",
          "Družice tohoto jména (prvních 20 znaků) místo seznamu z nastavení; "
          "lze zadat vícekrát."),
      QCoreApplication::translate("PassesCommand", "JMÉNO")};
  const QCommandLineOption threads{
      QStringLiteral("threads"),
      QCoreApplication::translate("PassesCommand",
                                  "Počet vláken výpočtu (výchozí: počet jader, %1).")
          .arg(DefaultRunThreads()),
      QStringLiteral("N")};
  const QCommandLineOption format{
      QStringLiteral("format"),
      QCoreApplication::translate(
          "PassesCommand", "Co vypsat: text (výstupní soubor), csv, json nebo ics (kalendář)."),
      QCoreApplication::translate("PassesCommand", "FORMÁT"), QStringLiteral("text")};
  const QCommandLineOption alarm{
      QStringLiteral("alarm"),
      QCoreApplication::translate(
          "PassesCommand",
          "Připomenutí každého přeletu v kalendáři (--format ics) tolik minut před "
          "východem; 0 žádné (výchozí)."),
      QCoreApplication::translate("PassesCommand", "MINUTY")};
  const QCommandLineOption track{
      QStringLiteral("track"),
      QCoreApplication::translate(
          "PassesCommand",
          "Místo přeletů vypíše dráhu této družice na obloze jako CSV, jen nad "
          "obzorem."),
      QCoreApplication::translate("PassesCommand", "JMÉNO")};
  const QCommandLineOption step{
      QStringLiteral("step"),
      QCoreApplication::translate("PassesCommand", "Krok dráhy (--track) v sekundách (výchozí %1).")
          .arg(kDefaultTrackStepSeconds),
      QCoreApplication::translate("PassesCommand", "SEKUNDY")};
  const QCommandLineOption allSamples{
      QStringLiteral("all-samples"),
      QCoreApplication::translate("PassesCommand",
                                  "Dráha (--track) v každém kroku, i pod obzorem.")};
  const QCommandLineOption frequency{
      QStringLiteral("frequency"),
      QCoreApplication::translate("PassesCommand",
                                  "Kmitočet sestupného spoje v MHz pro Dopplerův posuv (--track)."),
      QStringLiteral("MHZ")};
  const QCommandLineOption update{
      QStringLiteral("update"),
      QCoreApplication::translate(
          "PassesCommand",
          "Před výpočtem stáhne soubor s elementy z jeho zdroje (Zdroj v nastavení);\n"
          "když se to nepodaří, počítá se starým souborem a skončí se stavem 1.")};
  const QCommandLineOption source{
      QStringLiteral("source"),
      QCoreApplication::translate("PassesCommand",
                                  "Zdroj pro --update místo Zdroj z nastavení "
                                  "(adresa http:// nebo https://)."),
      QStringLiteral("URL")};
  const QCommandLineOption minShare{
      QStringLiteral("min-share"),
      QCoreApplication::translate("PassesCommand",
                                  "--update nahradí soubor jen daty s aspoň tolika procenty jeho "
                                  "sad elementů (0 až 100) místo MinPodil z nastavení (výchozí "
                                  "%1).")
          .arg(kMinPodilDefault),
      QStringLiteral("PROCENTA")};

  const QCommandLineOption follow{
      QStringLiteral("follow"),
      QCoreApplication::translate(
          "PassesCommand",
          "Počká na další přelet této družice, sleduje ho rotátorem a rádiem, "
          "zaparkuje a skončí; vypisuje CSV, řádek za sekundu."),
      QCoreApplication::translate("PassesCommand", "JMÉNO")};
  const QCommandLineOption rotctld{
      QStringLiteral("rotctld"),
      QCoreApplication::translate(
          "PassesCommand", "Rotátor (--follow): adresa démona rotctld, například 127.0.0.1:4533."),
      QStringLiteral("HOST:PORT")};
  const QCommandLineOption rigctld{
      QStringLiteral("rigctld"),
      QCoreApplication::translate(
          "PassesCommand", "Rádio (--follow): adresa démona rigctld, například 127.0.0.1:4532."),
      QStringLiteral("HOST:PORT")};
  const QCommandLineOption downlink{
      QStringLiteral("downlink"),
      QCoreApplication::translate("PassesCommand",
                                  "Kmitočet sestupného spoje v MHz, ladí se na VFO A (--follow)."),
      QStringLiteral("MHZ")};
  const QCommandLineOption uplink{
      QStringLiteral("uplink"),
      QCoreApplication::translate(
          "PassesCommand", "Kmitočet vzestupného spoje v MHz, vysílá se na VFO B (--follow)."),
      QStringLiteral("MHZ")};
  const platform::ClockOptions clock;

  QList<QCommandLineOption> InHelpOrder() const {
    return {help,        version,        paths,  settings,   tle,       all,      sat,
            start,       days,           hours,  precision,  horizon,   latitude, longitude,
            altitude,    locator,        zone,   place,      output,    threads,  format,
            alarm,       track,          step,   allSamples, frequency, update,   source,
            minShare,    exhaustive,     follow, rotctld,    rigctld,   downlink, uplink,
            clock.clock, clock.clockRate};
  }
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
    error = QCoreApplication::translate("PassesCommand",
                                        "--%1: čekáno celé číslo od %2 do %3, zadáno „%4“.")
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
    error =
        QCoreApplication::translate("PassesCommand", "--%1: čekáno číslo %2 %3 do %4, zadáno „%5“.")
            .arg(option, lowIncluded ? QCoreApplication::translate("PassesCommand", "od")
                                     : QCoreApplication::translate("PassesCommand", "větší než"))
            .arg(low)
            .arg(high)
            .arg(text);
    return std::nullopt;
  }
  return value;
}

// --format and --alarm: the passes in another form than the output file.
void ReadFormat(const QCommandLineParser& parser, const OptionSet& o, Options& options,
                QString& error) {
  if (!error.isEmpty()) return;
  if (parser.isSet(o.format)) {
    const std::optional<TPassFormat> named = PassFormatNamed(parser.value(o.format));
    if (!named) {
      error = QCoreApplication::translate("PassesCommand",
                                          "--format: čekáno text, csv, json nebo ics, zadáno „%1“.")
                  .arg(parser.value(o.format));
      return;
    }
    options.format = *named;
  }
  if (!parser.isSet(o.alarm)) return;
  if (options.format != TPassFormat::Ics) {
    error = QCoreApplication::translate("PassesCommand", "--alarm patří k --format ics.");
    return;
  }
  options.alarmMinutes =
      ReadWhole(parser.value(o.alarm), 0, kMaxAlarmMinutes, QStringLiteral("alarm"), error)
          .value_or(0);
}

// --track, --step, --all-samples and --frequency: the track printed instead of the passes.
void ReadTrack(const QCommandLineParser& parser, const OptionSet& o, Options& options,
               QString& error) {
  if (!error.isEmpty()) return;
  if (!parser.isSet(o.track)) {
    if (parser.isSet(o.step) || parser.isSet(o.frequency)) {
      error = QCoreApplication::translate("PassesCommand", "--step a --frequency patří k --track.");
    } else if (parser.isSet(o.allSamples)) {
      error = QCoreApplication::translate("PassesCommand", "--all-samples patří k --track.");
    }
    return;
  }
  if (parser.isSet(o.format) && options.format != TPassFormat::Csv) {
    error = QCoreApplication::translate("PassesCommand",
                                        "--track vypisuje vždy CSV, --format %1 k němu nelze.")
                .arg(parser.value(o.format));
    return;
  }
  TrackRequest request{parser.value(o.track), kDefaultTrackStepSeconds, 0,
                       parser.isSet(o.allSamples)};
  if (parser.isSet(o.step)) {
    request.stepSeconds =
        ReadReal(parser.value(o.step), 0, 86400, false, QStringLiteral("step"), error).value_or(0);
  }
  if (error.isEmpty() && parser.isSet(o.frequency)) {
    request.frequencyHz =
        ReadReal(parser.value(o.frequency), 0, 1e6, true, QStringLiteral("frequency"), error)
            .value_or(0) *
        1e6;
  }
  if (error.isEmpty()) options.track = request;
}

// --lat, --lon, --alt and --locator: the observer instead of the settings' place.
void ReadObserver(const QCommandLineParser& parser, const OptionSet& o, Options& options,
                  QString& error) {
  if (!error.isEmpty()) return;
  if (parser.isSet(o.latitude)) {
    options.latitude = ReadCoordinate(parser.value(o.latitude), 'N', 'S', 90);
    if (!options.latitude) {
      error = QCoreApplication::translate(
                  "PassesCommand",
                  "--lat: čekána zeměpisná šířka od -90 do 90 stupňů, se znaménkem "
                  "nebo s N či S (49.5, -33.9, 33.9S), zadáno „%1“.")
                  .arg(parser.value(o.latitude));
      return;
    }
  }
  if (parser.isSet(o.longitude)) {
    options.longitude = ReadCoordinate(parser.value(o.longitude), 'E', 'W', 180);
    if (!options.longitude) {
      error = QCoreApplication::translate(
                  "PassesCommand",
                  "--lon: čekána zeměpisná délka od -180 do 180 stupňů, se znaménkem "
                  "nebo s E či W (18.7, -74, 74W), zadáno „%1“.")
                  .arg(parser.value(o.longitude));
      return;
    }
  }
  if (parser.isSet(o.altitude)) {
    options.altitude = ReadWhole(parser.value(o.altitude), 0, 8000, QStringLiteral("alt"), error);
  }
  if (!error.isEmpty() || !parser.isSet(o.locator)) return;
  if (parser.isSet(o.latitude) || parser.isSet(o.longitude)) {
    error = QCoreApplication::translate("PassesCommand",
                                        "--locator a --lat nebo --lon nelze zadat spolu.");
    return;
  }
  const std::optional<GeoPosition> centre = LocatorCentre(parser.value(o.locator));
  if (!centre) {
    error =
        QCoreApplication::translate("PassesCommand",
                                    "--locator: čekán lokátor ze 4 nebo 6 znaků (JN99, JN99ax), "
                                    "zadáno „%1“.")
            .arg(parser.value(o.locator));
    return;
  }
  options.latitude = centre->latitude;
  options.longitude = centre->longitude;
}

// --zone and --place: the local times' zone and the saved place instead of the settings'.
void ReadZoneAndPlace(const QCommandLineParser& parser, const OptionSet& o, Options& options,
                      QString& error) {
  if (!error.isEmpty()) return;
  if (parser.isSet(o.place)) options.place = parser.value(o.place).trimmed();
  if (!parser.isSet(o.zone)) return;
  const QString id = ZoneIdFor(parser.value(o.zone));
  if (id.isEmpty()) {
    error = UnknownZoneText(parser.value(o.zone));
    return;
  }
  options.zone = id;
}

// --follow and what belongs to it: the station's daemons and the radio's frequencies.
void ReadFollow(const QCommandLineParser& parser, const OptionSet& o, Options& options,
                QString& error) {
  if (!error.isEmpty()) return;
  if (!parser.isSet(o.follow)) {
    for (const QCommandLineOption* option : {&o.rotctld, &o.rigctld, &o.downlink, &o.uplink}) {
      if (parser.isSet(*option)) {
        error = QCoreApplication::translate("PassesCommand", "--%1 patří k --follow.")
                    .arg(option->names().first());
        return;
      }
    }
    return;
  }
  if (parser.isSet(o.track)) {
    error = QCoreApplication::translate("PassesCommand", "--follow a --track nelze zadat spolu.");
    return;
  }
  FollowRequest request{parser.value(o.follow), {}, {}, 0, 0};
  for (const auto& [option, address] :
       {std::pair{&o.rotctld, &request.rotctld}, std::pair{&o.rigctld, &request.rigctld}}) {
    if (!parser.isSet(*option)) continue;
    *address = ReadDaemonAddress(parser.value(*option));
    if (!*address) {
      error = QCoreApplication::translate("PassesCommand",
                                          "--%1: čekána adresa HOST:PORT, zadáno „%2“.")
                  .arg(option->names().first(), parser.value(*option));
      return;
    }
  }
  for (const auto& [option, hz] :
       {std::pair{&o.downlink, &request.downlinkHz}, std::pair{&o.uplink, &request.uplinkHz}}) {
    if (!parser.isSet(*option)) continue;
    *hz =
        ReadReal(parser.value(*option), 0, 1e6, false, option->names().first(), error).value_or(0) *
        1e6;
    if (!error.isEmpty()) return;
  }
  options.follow = request;
}

// --clock and --clock-rate: the simulated clock.
void ReadClock(const QCommandLineParser& parser, const OptionSet& o, Options& options,
               QString& error) {
  if (!error.isEmpty()) return;
  options.clock = platform::ReadClockChoice(parser, o.clock, error);
}

// "D.M.YYYY H:MM", a real date and time of day, as a local time.
std::optional<platform::IsoDateTime> ReadCzechStart(const QString& text) {
  static const QRegularExpression form(
      QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*$"));
  const QRegularExpressionMatch m = form.match(text);
  if (!m.hasMatch()) return std::nullopt;
  const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
  const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return platform::IsoDateTime{QDateTime(date, time, QTimeZone::utc()), false};
}

// The Czech form, else ISO 8601. The settings hold the start to the minute: seconds would be
// dropped without a word, so a time with them is refused.
void ReadStart(const QString& text, Options& options, QString& error) {
  std::optional<platform::IsoDateTime> start = ReadCzechStart(text);
  if (!start) start = platform::ReadIsoDateTime(text);
  if (!start || start->fields.time().second() != 0 || start->fields.time().msec() != 0) {
    error = QCoreApplication::translate(
                "PassesCommand",
                "--start: čekáno datum a čas „D.M.RRRR H:MM“ nebo ISO 8601 na celou minutu "
                "(2026-05-31T19:00:00Z), zadáno „%1“.")
                .arg(text);
    return;
  }
  options.start = start;
}

// The options' values and how they fit together; the message of the first that does not.
QString ReadValues(const QCommandLineParser& parser, const OptionSet& o, Options& options) {
  QString error;
  if (!parser.positionalArguments().isEmpty()) {
    error = QCoreApplication::translate("PassesCommand", "Neočekávaný argument „%1“.")
                .arg(parser.positionalArguments().first());
  }
  auto whole = [&](const QCommandLineOption& option, int low, int high) -> std::optional<int> {
    if (!error.isEmpty() || !parser.isSet(option)) return std::nullopt;
    return ReadWhole(parser.value(option), low, high, option.names().first(), error);
  };
  options.exhaustive = parser.isSet(o.exhaustive);
  const auto within = [&](const QCommandLineOption& option, const TSettingRange& range) {
    return whole(option, int(range.low), int(range.high));
  };
  options.days = within(o.days, kDelkaDnuRange);
  options.hours = within(o.hours, kDelkaHodinRange);
  options.precision = whole(o.precision, kPresnostCasuMin, kPresnostCasuMax);
  options.horizon = within(o.horizon, kObzorRange);
  options.threads = whole(o.threads, 1, 1024).value_or(DefaultRunThreads());
  if (error.isEmpty() && parser.isSet(o.sat) && parser.isSet(o.all)) {
    error = QCoreApplication::translate("PassesCommand", "--sat a --all nelze zadat spolu.");
  }
  if (error.isEmpty() && parser.isSet(o.start)) ReadStart(parser.value(o.start), options, error);
  ReadObserver(parser, o, options, error);
  ReadZoneAndPlace(parser, o, options, error);
  ReadFormat(parser, o, options, error);
  ReadTrack(parser, o, options, error);
  ReadFollow(parser, o, options, error);
  ReadClock(parser, o, options, error);
  if (error.isEmpty() && parser.isSet(o.source) && !parser.isSet(o.update)) {
    error = QCoreApplication::translate("PassesCommand", "--source platí jen s --update.");
  }
  if (error.isEmpty() && parser.isSet(o.minShare) && !parser.isSet(o.update)) {
    error = QCoreApplication::translate("PassesCommand", "--min-share platí jen s --update.");
  }
  options.minShare = whole(o.minShare, 0, 100);
  if (!error.isEmpty()) return error;
  options.settingsPath = parser.isSet(o.settings) ? parser.value(o.settings) : SettingsFilePath();
  if (parser.isSet(o.tle)) options.tle = parser.value(o.tle);
  options.all = parser.isSet(o.all);
  options.satellites = OncePerSatellite(parser.values(o.sat));
  if (parser.isSet(o.output)) options.output = parser.value(o.output);
  options.update = parser.isSet(o.update);
  if (parser.isSet(o.source)) options.source = parser.value(o.source);
  return QString();
}

int RefuseOptions(std::FILE* err, const QString& message) {
  PrintLine(err, message);
  PrintLine(err, QCoreApplication::translate("PassesCommand", "Nápověda: kolvex-passes --help"));
  return kExitBadOptions;
}

// Parses the arguments; answers the exit status when the command ends here.
std::optional<int> ParseOptions(const QStringList& arguments, std::FILE* out, std::FILE* err,
                                Options& options) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "PassesCommand",
      "Vypočte přelety vybraných družic jako příkaz „Výpočet“ a vypíše tabulku\n"
      "s hlavičkou výstupního souboru. Nastavení se čte ze Sat.ini, který čte i okno\n"
      "programu: vedle programu v jeho přenosné kopii, jinak ~/.config/kolvex/Sat.ini;\n"
      "kde přesně, vypíše --paths."));
  const OptionSet o;
  parser.addOptions(o.InHelpOrder());
  if (!parser.parse(arguments)) return RefuseOptions(err, parser.errorText());
  if (parser.isSet(o.help)) {
    std::fputs(parser.helpText().toUtf8().constData(), out);
    return kExitDone;
  }
  if (parser.isSet(o.version)) {
    std::fprintf(out, "kolvex-passes %s\n", KOLVEX_VERSION);
    return kExitDone;
  }
  if (parser.isSet(o.paths)) {
    std::fputs(ProgramPathsText().toUtf8().constData(), out);
    return kExitDone;
  }
  if (const QString error = ReadValues(parser, o, options); !error.isEmpty()) {
    return RefuseOptions(err, error);
  }
  if (parser.isSet(o.settings) && !QFileInfo::exists(options.settingsPath)) {
    PrintLine(err, QCoreApplication::translate(
                       "PassesCommand", "Soubor nastavení „%1“ neexistuje, platí výchozí hodnoty.")
                       .arg(options.settingsPath));
  }
  return std::nullopt;
}

// The start fields of the settings, a local time of their zone: an instant is read on that
// zone's clocks.
void SetStart(const platform::IsoDateTime& start, TSatSettings& settings) {
  QDateTime local = start.fields;
  if (start.instant) {
    const double julian =
        platform::kUnixEpochJulian + double(local.toSecsSinceEpoch()) / kSecondsPerDay;
    local = local.addSecs(LocalZoneOf(settings).OffsetSeconds(julian));
  }
  settings.PocDen_den = local.date().day();
  settings.PocDen_mesic = local.date().month();
  settings.PocDen_rok = local.date().year();
  settings.Pochod_hodina = local.time().hour();
  settings.Pochod_minuta = local.time().minute();
}

void ApplyOptions(const Options& options, TSatSettings& settings) {
  // The zone comes first: the clock's start is now as that zone reads it.
  if (options.zone) settings.Pasmo = *options.zone;
  if (settings.Cas) TakeStartFromClocks(settings);
  if (options.tle) settings.Soubor = *options.tle;
  if (options.start) SetStart(*options.start, settings);
  // --hours alone is the whole interval; with --days they add up.
  if (options.days) settings.DelkaDnu = *options.days;
  if (options.hours) {
    settings.DelkaHodin = *options.hours;
    if (!options.days) settings.DelkaDnu = 0;
  }
  if (options.precision) settings.PresnostCasu = *options.precision;
  if (options.horizon) settings.Obzor = *options.horizon;
  if (options.latitude) {
    settings.Sirka = std::abs(*options.latitude);
    settings.SirkaSJ = *options.latitude < 0 ? 1 : 0;
  }
  if (options.longitude) {
    settings.Delka = std::abs(*options.longitude);
    settings.DelkaVZ = *options.longitude < 0 ? 1 : 0;
  }
  if (options.altitude) settings.NadmVyska = *options.altitude;
  if (options.exhaustive) settings.KazdyKrok = true;
  if (!options.satellites.isEmpty()) settings.Druzice = options.satellites;
}

// The search for the pass to follow: the one satellite, from the clock's now unless --start
// says otherwise, over two days unless --days or --hours say otherwise.
TSatSettings FollowSettings(const Options& options, TSatSettings settings) {
  settings.Druzice = {options.follow->name};
  if (!options.start) TakeStartFromClocks(settings);
  if (!options.days && !options.hours) {
    settings.DelkaDnu = 2;
    settings.DelkaHodin = 0;
  }
  return settings;
}

// Digits as written, never an exponent: 1000000, 0.25.
QString PlainNumber(double value) {
  return QString::number(value, 'g', 12);
}

// The simulated clock's start and rate, said as a user would say them.
QString SimulatedClockText(const QDateTime& start, double rate) {
  const QString when = start.toString(Qt::ISODate);
  if (rate == 1) {
    return QCoreApplication::translate("PassesCommand",
                                       "Hodiny jsou simulované: %1, jdou jako skutečné.")
        .arg(when);
  }
  if (rate < 1) {
    return QCoreApplication::translate("PassesCommand", "Hodiny jsou simulované: %1, %2× pomaleji.")
        .arg(when, PlainNumber(1 / rate));
  }
  return QCoreApplication::translate("PassesCommand", "Hodiny jsou simulované: %1, %2× rychleji.")
      .arg(when, PlainNumber(rate));
}

// Downloads the element file from its source; false, said why, when it stays as it was.
bool UpdateElementFile(const Options& options, const TSatSettings& settings, TerminalHost& host) {
  const QString source = options.source.value_or(settings.Zdroj);
  if (source.trimmed().isEmpty()) {
    host.Print(QCoreApplication::translate(
                   "PassesCommand",
                   "Soubor %1 nelze aktualizovat: není zadán zdroj (--source URL nebo "
                   "Zdroj v nastavení).")
                   .arg(settings.Soubor));
    return false;
  }
  const DownloadResult result = DownloadElementFile(
      ElementFileRequest(source, settings.Soubor, options.minShare.value_or(settings.MinPodil)),
      [&host](qint64 received, qint64 total) { host.DownloadProgress(received, total); });
  host.Print(result.message);
  return result.Succeeded();
}

// Why the output file could not be written, naming it and its folder as given. Only a file that
// could not be made asks about its folder: a full disk keeps the system's words.
QString OutputFileFailure(const QString& path, const platform::FileWriteResult& written) {
  const QFileInfo folder(QFileInfo(path).path());
  const QString shownFolder = QDir::toNativeSeparators(folder.filePath());
  QString reason = written.reason;
  if (written.failure == platform::FileWriteResult::Failure::Open) {
    if (!folder.isDir()) {
      reason =
          QCoreApplication::translate("PassesCommand", "složka „%1“ neexistuje").arg(shownFolder);
    } else if (!folder.isWritable()) {
      reason = QCoreApplication::translate("PassesCommand", "do složky „%1“ nelze zapisovat")
                   .arg(shownFolder);
    }
  }
  return QCoreApplication::translate("PassesCommand", "Soubor „%1“ nelze zapsat: %2.")
      .arg(QDir::toNativeSeparators(path), reason);
}

// Writes the text to --output or standard output; false, said why, when it could not be.
bool WriteOutput(const Options& options, const QString& text, std::FILE* out, TerminalHost& host) {
  const QString failed =
      QCoreApplication::translate("PassesCommand", "Nepodařilo se vytvořit výstupní soubor");
  if (options.output) {
    const platform::FileWriteResult written =
        platform::WriteWholeFile(*options.output, text.toUtf8());
    if (written.Succeeded()) return true;
    host.Print(failed);
    host.Print(OutputFileFailure(*options.output, written));
    return false;
  }
  const QByteArray bytes = platform::PrintableLines(text).toUtf8();
  const bool written =
      std::fwrite(bytes.constData(), 1, size_t(bytes.size()), out) == size_t(bytes.size());
  if (std::fflush(out) == 0 && written) return true;
  host.Print(failed);
  return false;
}

// The track of --track over the run's interval, instead of the passes.
int RunTrack(const Options& options, const TSatSettings& settings, TerminalHost& host,
             std::FILE* out) {
  QString error;
  const std::optional<QString> text = TrackText(settings, *options.track, error);
  if (!text) {
    host.Print(error);
    return kExitRunFailed;
  }
  if (!WriteOutput(options, *text, out, host)) return kExitRunFailed;
  return kExitDone;
}

}  // namespace

platform::Language PassesLanguage(const QStringList& arguments) {
  // Read before any text is made, as the options' descriptions are made in the language.
  const QCommandLineOption settings{QStringLiteral("settings"), QString(), QStringLiteral("x")};
  QCommandLineParser parser;
  parser.addOption(settings);
  parser.parse(arguments);
  const QString path = parser.isSet(settings) ? parser.value(settings) : SettingsFileLocation();
  return platform::ChooseLanguage(ReadLanguageSetting(path));
}

int RunPassesCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, bool progress) {
  Options options;
  if (const std::optional<int> status = ParseOptions(arguments, out, err, options)) {
    return *status;
  }
  TerminalHost host(err, progress);
  TerminalDialogs dialogs(host);
  const platform::ScopedDialogs scopedDialogs(dialogs);
  std::unique_ptr<platform::SimulatedClock> simulatedClock;
  std::unique_ptr<platform::ScopedClock> scopedClock;
  if (options.clock) {
    simulatedClock =
        std::make_unique<platform::SimulatedClock>(options.clock->start, options.clock->rate);
    scopedClock = std::make_unique<platform::ScopedClock>(*simulatedClock);
    host.Print(SimulatedClockText(simulatedClock->UtcNow(), options.clock->rate));
  }

  TSatSettings settings = LoadSettings(options.settingsPath).settings;
  if (options.place && !UsePlace(settings, *options.place)) {
    return RefuseOptions(err, QCoreApplication::translate(
                                  "PassesCommand", "--place: místo „%1“ v nastavení není uloženo.")
                                  .arg(*options.place));
  }
  // The element file of the settings lies beside them; one given with --tle is the user's own.
  settings.Soubor = FileBesideSettings(options.settingsPath, settings.Soubor);
  ApplyOptions(options, settings);
  // Nothing can pass in no time; the settings or the options must give the interval a length.
  if (settings.DelkaDnu * 24 + settings.DelkaHodin <= 0) {
    return RefuseOptions(
        err, QCoreApplication::translate("PassesCommand",
                                         "Interval výpočtu je prázdný (%1 dní a %2 hodin): "
                                         "zadejte --days nebo --hours větší než 0.")
                 .arg(settings.DelkaDnu)
                 .arg(settings.DelkaHodin));
  }
  if (settings.DelkaDnu * 24 + settings.DelkaHodin > kMaxIntervalHours) {
    return RefuseOptions(
        err, QCoreApplication::translate("PassesCommand",
                                         "Interval výpočtu je delší než 100 let (%1 dní a %2 "
                                         "hodin): zadejte kratší --days nebo --hours.")
                 .arg(QString::number(settings.DelkaDnu), QString::number(settings.DelkaHodin)));
  }
  // The file is fetched before anything reads it; a failed fetch leaves the old file to run on.
  const bool updated = !options.update || UpdateElementFile(options, settings, host);
  if (options.all) settings.Druzice = EverySatelliteOf(settings.Soubor);
  if (options.track) return RunTrack(options, settings, host, out);
  if (options.follow)
    return RunFollow(*options.follow, FollowSettings(options, settings), host, out);
  // Refused as the window refuses it; the exit status is that of a run the settings stop.
  if (settings.Druzice.isEmpty() && !options.all) {
    host.Print(NoSatellitesSelected());
    host.Print(QCoreApplication::translate("PassesCommand", "Nápověda: kolvex-passes --help"));
    return kExitRunFailed;
  }

  const TRunResult result =
      ComputePassTable(host, settings, options.threads, options.format != TPassFormat::Text);
  host.FinishProgress();
  const TRunOutcome outcome = result.outcome;
  if (outcome == TRunOutcome::SettingsRefused || outcome == TRunOutcome::ElementFileUnreadable) {
    return kExitRunFailed;
  }
  const DataAges ages{result.DataAgeMin, result.DataAgeMax, result.DataAgeAverage};
  const QString text =
      options.format == TPassFormat::Text
          ? OutputFileText(settings, ages, result.table.lines)
          : FormattedPasses(options.format, result.table.passes, platform::CurrentClock().UtcNow(),
                            options.alarmMinutes, result.frame.Zone);
  if (!WriteOutput(options, text, out, host)) return kExitRunFailed;
  return outcome == TRunOutcome::Completed && updated ? kExitDone : kExitRunFailed;
}
