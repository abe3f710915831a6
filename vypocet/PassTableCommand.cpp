#include "vypocet/PassTableCommand.h"

#include <QCoreApplication>

#include "elements/ElementFile.h"
#include "platform/Platform.h"

namespace {

void ShowAll(const QStringList& messages) {
  for (const QString& message : messages) platform::CurrentDialogs().ShowMessage(message);
}

void SetStatus(const QString& text) {
  platform::CurrentStatusLine().SetPanelText(0, text);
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
