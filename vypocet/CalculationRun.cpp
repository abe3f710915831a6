#include <QHash>
#include <QStringList>

#include "mat/SatMat.h"
#include "platform/TextFile.h"
#include "settings/SatSettings.h"
#include "vypocet/SatVypocet.h"

TVypocetState SatVypocet;

namespace {

constexpr int kKeyLength = 20;         // a satellite is known by its name's first 20 characters
constexpr int kLine1Length = 70;       // line 1 padded or cut to this in the combined text
constexpr int kShortestCombined = 70;  // shorter entries were not found in the element file
constexpr int kSkippedNamesShown = 30;

// The instants of one run, Julian dates in UT; the step in days.
struct TimeFrame {
  double start = 0;
  double end = 0;
  double earliest = 0;
  double step = 0;
};

QString KeyOf(const QString& text) {
  return text.leftJustified(kKeyLength, u' ', true);
}

QString WithoutTrailingBlanks(QString line) {
  qsizetype n = line.size();
  while (n > 0 && line.at(n - 1) == u' ') --n;
  line.truncate(n);
  return line;
}

// DayFraction takes 16-bit fields; a hand-edited Sat.ini may hold more.
double HoursMinutesSeconds(long long hours, long long minutes, long long seconds) {
  if (hours >= 0 && hours <= 65535 && minutes >= 0 && minutes <= 65535 && seconds >= 0 &&
      seconds <= 65535) {
    return DayFraction(std::uint16_t(hours), std::uint16_t(minutes), std::uint16_t(seconds), 0);
  }
  return ((seconds / 60.0L + minutes) / 60.0L + hours) / 24.0L;
}

// Replaces each selected entry whose name the file holds by the name's key, line 1 and
// line 2; the last record of a name wins, and a name line fills only the first entry
// with its key.
void FillSelectedEntries(const QStringList& fileLines, QStringList& druzice) {
  QHash<QString, qsizetype> firstEntryOfKey;
  for (qsizetype k = druzice.size() - 1; k >= 0; --k) firstEntryOfKey[KeyOf(druzice[k])] = k;

  platform::TextLineReader reader(fileLines);
  while (!reader.AtEnd()) {
    const QString name = WithoutTrailingBlanks(reader.ReadLine());
    const QString line1 = reader.ReadLine();
    const QString line2 = reader.ReadLine();
    if (name.isEmpty()) continue;
    const QString key = KeyOf(name);
    const auto found = firstEntryOfKey.constFind(key);
    if (found == firstEntryOfKey.constEnd()) continue;
    druzice[*found] = key + (line1 + QString(20, u' ')).left(kLine1Length) + line2;
  }
}

TimeFrame PrepareObserverAndTime(const TSatSettings& s) {
  TVypocetState& v = SatVypocet;
  v.ObserverSite.Latitude = DegToRad(s.Sirka) * (1 - 2 * int(s.SirkaSJ));
  v.ObserverSite.Longitude = DegToRad(Modulo(s.Delka, 360)) * (1 - 2 * int(s.DelkaVZ));
  v.ObserverSite.Height = s.NadmVyska * 0.001;
  v.ZoneOffset = s.CasPasmo / 24.0;
  v.HorizonAngle = DegToRad(s.Obzor);

  TimeFrame f;
  f.start = JulianDayZero(s.PocDen_rok) +
            DayOfYear(std::uint16_t(s.PocDen_rok), std::uint16_t(s.PocDen_mesic),
                      std::uint16_t(s.PocDen_den)) +
            HoursMinutesSeconds(s.Pochod_hodina, s.Pochod_minuta, 0) - v.ZoneOffset;
  f.end = f.start + s.DelkaDnu + HoursMinutesSeconds(s.DelkaHodin, 0, 0);
  f.step = HoursMinutesSeconds(0, 0, 4LL * s.PresnostCasu);
  f.earliest = f.start - MaxReal(f.end - f.start, 1);
  return f;
}

QString ProgressText(qsizetype i, qsizetype n) {
  return QStringLiteral(" Probiha vypocet satelitu") + QString::number(i + 1).rightJustified(4) +
         QStringLiteral(" z ") + QString::number(n).rightJustified(4) +
         QStringLiteral(" Preruseni ESC");
}

QString FinalStatusText(double averageAge, const QString& misto) {
  if (averageAge == 0) return QString(22, u' ') + QStringLiteral("Az/El/Time pro:") + misto;
  return QStringLiteral(" Stáří dat ") +
         QString::number(averageAge, 'f', 1).rightJustified(5, u' ') +
         QStringLiteral(" dnů  Az/El/Time pro:") + misto;
}

// One message for all the satellites whose orbits could not be computed, not one each:
// a catalogue can hold hundreds of decayed element sets.
QString SkippedMessage(const QStringList& names) {
  QString text = QStringLiteral(
      "Dráhy těchto družic nebylo možné spočítat (neplatné nebo zastaralé elementy), "
      "jejich výpočet byl vynechán:\n");
  text += names.mid(0, kSkippedNamesShown).join(QStringLiteral(", "));
  if (names.size() > kSkippedNamesShown) {
    text += QStringLiteral(" a dalších %1").arg(names.size() - kSkippedNamesShown);
  }
  return text;
}

}  // namespace

bool ConfirmInterrupt(SatHost& host) {
  if (!host.InterruptRequest()) return false;
  host.ClearInterruptRequest();
  return host.AskYesNo(QStringLiteral("Upozornění"), QStringLiteral("Přerušit výpočet?"));
}

TRunOutcome RunCalculation(SatHost& host) {
  TSatSettings& settings = SatSettings;
  // A step that does not advance would never end the scan.
  if (settings.PresnostCasu < 1) {
    host.ShowMessage(QStringLiteral("Přesnost času musí být alespoň 1 s (v nastavení je %1 s). "
                                    "Výpočet nebyl proveden.")
                         .arg(settings.PresnostCasu));
    return TRunOutcome::SettingsRefused;
  }
  // The day of the year adds up the lengths of the months before the start month.
  if (settings.PocDen_mesic < 1 || settings.PocDen_mesic > 12) {
    host.ShowMessage(QStringLiteral("Měsíc začátku výpočtu musí být 1 až 12 (v nastavení je %1). "
                                    "Výpočet nebyl proveden.")
                         .arg(settings.PocDen_mesic));
    return TRunOutcome::SettingsRefused;
  }

  bool interrupted = false;
  SatVypocet.Samples = 0;
  host.ClearTable();
  // An error while reading counts as a file that could not be read: the lines are read
  // whole before any of them is used.
  const std::optional<QStringList> fileLines = platform::ReadTextLines(settings.Soubor);
  if (!fileLines) {
    host.ShowMessage(QStringLiteral("Nebylo mozno precist soubor s udaji o druzicich"));
    return TRunOutcome::ElementFileUnreadable;
  }
  FillSelectedEntries(*fileLines, settings.Druzice);

  const TimeFrame frame = PrepareObserverAndTime(settings);
  TVypocetState& v = SatVypocet;
  double ageSum = 0;
  v.DataAgeMax = 0;
  v.DataAgeMin = 9999;
  int computed = 0;

  TRunOutcome outcome = TRunOutcome::Completed;
  QStringList skipped;
  TSatElements elements;
  const qsizetype n = settings.Druzice.size();
  for (qsizetype i = 0; i < n; ++i) {
    host.SetStatusText(ProgressText(i, n));
    host.SatelliteStarted(int(i + 1), int(n));
    const QString entry = settings.Druzice[i];
    if (entry.size() < kShortestCombined) {
      host.ShowMessage(QStringLiteral("Data pro druzici ") + entry +
                       QStringLiteral("v souboru nenalezena."));
      outcome = TRunOutcome::SatelliteNotFound;
      break;
    }
    ConvertElements(elements, entry.toLatin1().toStdString());

    const double age = frame.start - elements.EpochJulian;
    if (age > v.DataAgeMax) v.DataAgeMax = age;
    if (age < v.DataAgeMin) v.DataAgeMin = age;
    ageSum += age;
    ++computed;

    const TScanOutcome scan =
        ScanSatellite(host, elements, entry, frame.start, frame.end, frame.earliest, frame.step);
    if (scan == TScanOutcome::NotPropagated) skipped.append(KeyOf(entry).trimmed());
    if (scan == TScanOutcome::Interrupted) {
      interrupted = true;
      outcome = TRunOutcome::Interrupted;
      break;
    }
  }

  v.DataAgeAverage = computed > 0 ? ageSum / computed : 0;
  const QString finalStatus = FinalStatusText(v.DataAgeAverage, settings.Misto);
  host.SetStatusText(QStringLiteral("Probíhá třídění výsledné tabulky"));
  host.ProcessMessages();
  host.SortTable();
  host.SetStatusText(finalStatus);
  if (!skipped.isEmpty()) host.ShowMessage(SkippedMessage(skipped));
  if (host.TableLineCount() > 0 && !interrupted && settings.Tisk) host.WriteOutputFile();
  return outcome;
}
