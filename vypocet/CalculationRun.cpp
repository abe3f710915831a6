#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "mat/SatMat.h"
#include "settings/SettingRanges.h"
#include "vypocet/ParallelScan.h"
#include "vypocet/PropagationReason.h"
#include "vypocet/SatVypocet.h"

namespace {

constexpr int kNamesShown = 30;  // a message lists at most this many satellites

// DayFraction takes 16-bit fields; a hand-edited Sat.ini may hold more.
double HoursMinutesSeconds(long long hours, long long minutes, long long seconds) {
  if (hours >= 0 && hours <= 65535 && minutes >= 0 && minutes <= 65535 && seconds >= 0 &&
      seconds <= 65535) {
    return DayFraction(std::uint16_t(hours), std::uint16_t(minutes), std::uint16_t(seconds), 0);
  }
  return ((seconds / 60.0L + minutes) / 60.0L + hours) / 24.0L;
}

QString NameList(const QStringList& names) {
  QString text = names.mid(0, kNamesShown).join(QStringLiteral(", "));
  if (names.size() > kNamesShown) {
    text += QCoreApplication::translate("CalculationRun", " a dalších %1")
                .arg(names.size() - kNamesShown);
  }
  return text;
}

// One message for all the satellites whose orbits could not be computed, not one each:
// a catalogue can hold hundreds of decayed element sets. Each name carries its reason.
QString SkippedMessage(const std::vector<TSkippedSatellite>& skipped) {
  QStringList names;
  for (const TSkippedSatellite& satellite : skipped) {
    const QString reason = PropagationReason(satellite.error);
    names.append(reason.isEmpty() ? satellite.name
                                  : satellite.name + QStringLiteral(" (") + reason + u')');
  }
  return QCoreApplication::translate(
             "CalculationRun",
             "Dráhy těchto družic nebylo možné spočítat (neplatné nebo zastaralé elementy), "
             "jejich výpočet byl vynechán:\n") +
         NameList(names);
}

// Names vanish from element files as objects decay or are renamed; the run goes on without
// them and names them all at its end. One such satellite keeps the message it always had.
QString MissingMessage(const QStringList& entries) {
  if (entries.size() == 1) {
    return QCoreApplication::translate("CalculationRun",
                                       "Data pro družici %1 v souboru nenalezena.")
        .arg(WithoutTrailingBlanks(SatelliteKey(entries.front())));
  }
  QStringList names;
  for (const QString& entry : entries) names.append(WithoutTrailingBlanks(SatelliteKey(entry)));
  return QCoreApplication::translate(
             "CalculationRun",
             "Data těchto družic v souboru nenalezena, jejich výpočet byl vynechán:\n") +
         NameList(names);
}

// Adds one satellite's lines and messages to the table, letting messages through after every
// fifth line.
void AddScan(SatHost& host, TRunResult& result, const TSatelliteScan& scan) {
  for (const TScanItem& item : scan.items) {
    if (!item.message.isEmpty()) {
      result.messages.append(item.message);
      continue;
    }
    result.table.Append(item.line, item.pass);
    if (result.table.lines.size() % 5 == 0) host.ProcessMessages();
  }
}

void AddDataAges(TRunResult& result, const std::vector<TSatelliteJob>& jobs, std::size_t count) {
  double ageSum = 0;
  result.DataAgeMax = 0;
  result.DataAgeMin = 9999;
  for (std::size_t i = 0; i < count; ++i) {
    const double age = result.frame.start - jobs[i].elements.EpochJulian;
    if (age > result.DataAgeMax) result.DataAgeMax = age;
    if (age < result.DataAgeMin) result.DataAgeMin = age;
    ageSum += age;
  }
  result.DataAgeAverage = count > 0 ? ageSum / double(count) : 0;
}

}  // namespace

std::vector<TSatelliteJob> SelectedSatellites(const QList<TElementRecord>& records,
                                              const QStringList& druzice, QStringList& missing) {
  QHash<QString, qsizetype> firstEntryOfKey;
  // Names are read with their control characters shown as "?"; so are the entries.
  for (qsizetype k = druzice.size() - 1; k >= 0; --k) {
    firstEntryOfKey[SatelliteKey(VisibleText(druzice[k]))] = k;
  }

  std::vector<const TElementRecord*> found(std::size_t(druzice.size()), nullptr);
  for (const TElementRecord& record : records) {
    const auto entry = firstEntryOfKey.constFind(SatelliteKey(record.name));
    if (entry != firstEntryOfKey.constEnd()) found[std::size_t(*entry)] = &record;
  }

  std::vector<TSatelliteJob> jobs;
  for (qsizetype i = 0; i < druzice.size(); ++i) {
    // The satellite was selected by an earlier entry already: computed once, missing once.
    if (firstEntryOfKey.value(SatelliteKey(VisibleText(druzice[i]))) != i) continue;
    if (const TElementRecord* record = found[std::size_t(i)]) {
      jobs.push_back({SatelliteKey(druzice[i]), record->elements, record->name});
    } else {
      missing.append(druzice[i]);
    }
  }
  return jobs;
}

TRunFrame MakeRunFrame(const TSatSettings& s) {
  TRunFrame f;
  f.ObserverSite.Latitude = DegToRad(s.Sirka) * (1 - 2 * int(s.SirkaSJ));
  f.ObserverSite.Longitude = DegToRad(Modulo(s.Delka, 360)) * (1 - 2 * int(s.DelkaVZ));
  f.ObserverSite.Height = s.NadmVyska * 0.001;
  f.Zone = LocalZoneOf(s);
  f.HorizonAngle = DegToRad(s.Obzor);
  f.start = f.Zone.UtFromLocal(JulianDayZero(s.PocDen_rok) +
                               DayOfYear(std::uint16_t(s.PocDen_rok), std::uint16_t(s.PocDen_mesic),
                                         std::uint16_t(s.PocDen_den)) +
                               HoursMinutesSeconds(s.Pochod_hodina, s.Pochod_minuta, 0));
  f.end = f.start + s.DelkaDnu + HoursMinutesSeconds(s.DelkaHodin, 0, 0);
  f.step = HoursMinutesSeconds(0, 0, 4LL * s.PresnostCasu);
  f.earliest = f.start - MaxReal(f.end - f.start, 1);
  f.Exhaustive = s.KazdyKrok;
  return f;
}

std::optional<QString> SettingsRefusal(const TSatSettings& settings) {
  if (settings.PresnostCasu < 1) {
    return QCoreApplication::translate("CalculationRun",
                                       "Přesnost času musí být alespoň 1 s (v nastavení je %1 s). "
                                       "Výpočet nebyl proveden.")
        .arg(settings.PresnostCasu);
  }
  // A longer step could hold two passes between samples, and the search finds one.
  if (settings.PresnostCasu > kPresnostCasuLargest) {
    return QCoreApplication::translate("CalculationRun",
                                       "Přesnost času může být nejvýše %1 s (v nastavení je %2 s), "
                                       "jinak by se přelety mohly ztratit. Výpočet nebyl proveden.")
        .arg(QString::number(kPresnostCasuLargest), QString::number(settings.PresnostCasu));
  }
  if (settings.PocDen_mesic < 1 || settings.PocDen_mesic > 12) {
    return QCoreApplication::translate(
               "CalculationRun",
               "Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1). "
               "Výpočet nebyl proveden.")
        .arg(settings.PocDen_mesic);
  }
  return {};
}

QString ProgressText(int number, int count) {
  return QCoreApplication::translate("CalculationRun",
                                     " Probíhá výpočet satelitu %1 z %2, přerušení ESC")
      .arg(QString::number(number).rightJustified(4), QString::number(count).rightJustified(4));
}

QString FinalStatusText(const TRunResult& result, const QString& misto) {
  if (result.DataAgeAverage == 0) {
    return QString(22, u' ') + QCoreApplication::translate("CalculationRun", "Az/El/Time pro:") +
           misto;
  }
  return QCoreApplication::translate("CalculationRun", " Stáří dat ") +
         QString::number(result.DataAgeAverage, 'f', 1).rightJustified(5, u' ') +
         QCoreApplication::translate("CalculationRun", " dnů  Az/El/Time pro:") + misto;
}

QStringList EndMessages(const TRunResult& result) {
  QStringList messages;
  if (!result.missing.isEmpty()) messages.append(MissingMessage(result.missing));
  if (!result.skipped.empty()) messages.append(SkippedMessage(result.skipped));
  return messages;
}

TRunResult RunCalculation(SatHost& host, const TSatSettings& settings,
                          const QList<TElementRecord>& records, int threads, bool findVisibility) {
  TRunResult result;
  if (const std::optional<QString> refusal = SettingsRefusal(settings)) {
    result.outcome = TRunOutcome::SettingsRefused;
    result.messages.append(*refusal);
    return result;
  }
  const std::vector<TSatelliteJob> jobs =
      SelectedSatellites(records, settings.Druzice, result.missing);
  result.frame = MakeRunFrame(settings);
  result.frame.FindVisibility = findVisibility;
  for (const TSatelliteJob& job : jobs) {
    result.elements.insert(WithoutTrailingBlanks(job.entry), job.elements);
    result.names.insert(WithoutTrailingBlanks(job.entry), WithoutTrailingBlanks(job.name));
  }
  // Every satellite is sampled at the same instants: the observer's state there is computed once.
  // A long interval takes a while; an Escape pressed meanwhile is asked about once the scan starts.
  const TRunFrame& f = result.frame;
  result.frame.ObserverStates = std::make_shared<const TObserverStates>(
      f.ObserverSite, f.start, f.step, f.end, TObserverStates::kDefaultMaxInstants,
      [&host] { host.ProcessMessages(); });

  const int n = int(jobs.size());
  TScanReporter reporter = [&](std::size_t i, const TSatelliteScan& scan) {
    result.Samples += scan.samples;
    result.SamplesSkipped += scan.skipped;
    AddScan(host, result, scan);
    if (scan.outcome == TScanOutcome::NotPropagated) {
      result.skipped.push_back({WithoutTrailingBlanks(jobs[i].entry), scan.error});
    }
  };
  TScanStarter starter = [&](std::size_t i) { host.Progress(int(i) + 1, n, result.table); };
  const TParallelOutcome scanned =
      ScanSatellites(host, result.frame, jobs, threads, starter, reporter);
  AddDataAges(result, jobs, scanned.started);
  if (scanned.interrupted)
    result.outcome = TRunOutcome::Interrupted;
  else if (!result.missing.isEmpty())
    result.outcome = TRunOutcome::SatellitesMissing;
  return result;
}
