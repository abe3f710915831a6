#include "vypocet/PassTableCommand.h"

#include <QCoreApplication>
#include <tuple>

#include "elements/ElementFile.h"
#include "platform/Platform.h"
#include "vypocet/LocalZone.h"

namespace {

void ShowAll(const QStringList& messages) {
  for (const QString& message : messages) platform::CurrentDialogs().ShowMessage(message);
}

void SetStatus(const QString& text) {
  platform::CurrentStatusLine().SetPanelText(0, text);
}

// A named zone makes the whole hours of CasPasmo idle.
bool SameZone(const TSatSettings& a, const TSatSettings& b) {
  const TLocalZone first = LocalZoneOf(a);
  const TLocalZone second = LocalZoneOf(b);
  if (first.IsNamed() != second.IsNamed()) return false;
  return first.IsNamed() ? first.Name() == second.Name() : a.CasPasmo == b.CasPasmo;
}

constexpr int kNameLength = 20;  // characters of an entry that name its satellite

// The dialog hands back each selected entry as its name.
QStringList SelectedNames(const QStringList& druzice) {
  QStringList names;
  for (const QString& entry : druzice) names.append(entry.left(kNameLength));
  return names;
}

}  // namespace

TRunResult ComputePassTable(SatHost& host, const TSatSettings& settings, int threads,
                            bool findVisibility) {
  TRunResult result;
  if (const std::optional<QString> refusal = SettingsRefusal(settings)) {
    result.outcome = TRunOutcome::SettingsRefused;
    ShowAll({*refusal});
    return result;
  }
  // The file is read whole, whatever its format, before any of it is used.
  const TElementFile file = ReadElementSets(settings.Soubor);
  if (!file.error.isEmpty()) {
    result.outcome = TRunOutcome::ElementFileUnreadable;
    ShowAll({QCoreApplication::translate("PassTableCommand",
                                         "Nebylo možno přečíst soubor s údaji o družicích\n") +
             file.error});
    return result;
  }
  result = RunCalculation(host, settings, file.records, threads, findVisibility);
  ShowAll(result.messages);

  SetStatus(QCoreApplication::translate("PassTableCommand", "Probíhá třídění výsledné tabulky"));
  host.ProcessMessages();
  // A line whose elevation does not read leaves the table as it was.
  result.table.Sort(TSortMode::Display, settings.TrideniSat, settings.TrideniPol);
  SetStatus(FinalStatusText(result, settings.Misto));
  ShowAll(EndMessages(result));
  return result;
}

bool OffersOutputFile(const TRunResult& result, const TSatSettings& settings) {
  return settings.Tisk && !result.table.lines.isEmpty() &&
         result.outcome != TRunOutcome::Interrupted;
}

QString InterruptQuestion() {
  return QCoreApplication::translate("PassTableCommand", "Přerušit výpočet?");
}

bool SameTableSettings(const TSatSettings& before, const TSatSettings& after) {
  const auto place = [](const TSatSettings& s) {
    return std::tuple(s.Sirka, s.SirkaSJ, s.Delka, s.DelkaVZ, s.NadmVyska, s.Obzor);
  };
  const auto interval = [](const TSatSettings& s) {
    return std::tuple(s.PocDen_rok, s.PocDen_mesic, s.PocDen_den, s.Pochod_hodina, s.Pochod_minuta,
                      s.DelkaDnu, s.DelkaHodin, s.PresnostCasu, s.KazdyKrok);
  };
  return place(before) == place(after) && SameZone(before, after) &&
         interval(before) == interval(after) && before.Soubor == after.Soubor &&
         SelectedNames(before.Druzice) == SelectedNames(after.Druzice);
}
