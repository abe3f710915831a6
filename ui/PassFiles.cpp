#include "ui/PassFiles.h"

#include "platform/Choosers.h"
#include "platform/Platform.h"
#include "platform/WholeFileWriter.h"
#include "settings/SettingsFile.h"
#include "vypocet/PassExport.h"

void ExportPassesToCalendar(QWidget* parent, const QList<TPassRecord>& passes, bool selectedOnly) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (passes.isEmpty()) {
    dialogs.ShowMessage(selectedOnly ? QStringLiteral("Není vybrán žádný přelet.")
                                     : QStringLiteral("Tabulka neobsahuje žádné přelety."));
    return;
  }
  const std::optional<QString> path = platform::CurrentChoosers().ChooseSaveFile(
      parent, QStringLiteral("Export do kalendáře"), {QStringLiteral("iCalendar (*.ics)")},
      QStringLiteral("prelety.ics"));
  if (!path) return;
  const QByteArray text =
      PassesICalendar(passes, platform::CurrentClock().UtcNow().toUTC()).toUtf8();
  const platform::FileWriteResult written = platform::WriteWholeFile(*path, text);
  if (!written.Succeeded()) {
    dialogs.ShowMessage(
        QStringLiteral("Nepodařilo se zapsat soubor %1: %2").arg(*path, written.reason));
  }
}

void WriteOutputFile(const QStringList& lines, TSatSettings& settings, const DataAges& ages,
                     const QString& settingsPath) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (lines.isEmpty()) {
    dialogs.ShowMessage(QStringLiteral("Není co tisknout - tabulka neobsahuje žádné údaje."));
    return;
  }
  QString name = settings.ParTisk.Soubor;
  for (;;) {
    if (!dialogs.InputQuery(QStringLiteral("Výstupní soubor"), QStringLiteral("Název souboru"),
                            name)) {
      return;
    }
    if (!name.trimmed().isEmpty()) break;
    // A file needs a name; ask again with the last name given.
    dialogs.ShowMessage(QStringLiteral("Zadejte prosím název výstupního souboru."));
    name = settings.ParTisk.Soubor;
  }
  settings.ParTisk.Soubor = name;

  // Written whole or not at all: a failed write leaves an earlier file as it was.
  const QByteArray text = OutputFileText(settings, ages, lines).toUtf8();
  const QString path = FileBesideSettings(settingsPath, name);
  const platform::FileWriteResult written = platform::WriteWholeFile(path, text);
  if (written.failure == platform::FileWriteResult::Failure::Open) {
    dialogs.ShowMessage(QStringLiteral("Nepodařilo se vytvořit výstupní soubor"));
  } else if (written.failure == platform::FileWriteResult::Failure::Write) {
    dialogs.ShowMessage(
        QStringLiteral("Chyba zápisu do výstupního souboru %1: %2").arg(path, written.reason));
  }
}
