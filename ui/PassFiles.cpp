#include "ui/PassFiles.h"

#include <QCoreApplication>

#include "platform/Choosers.h"
#include "platform/Platform.h"
#include "platform/WholeFileWriter.h"
#include "settings/SettingsFile.h"
#include "vypocet/PassExport.h"

void ExportPassesToCalendar(QWidget* parent, const QList<TPassRecord>& passes, bool selectedOnly) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (passes.isEmpty()) {
    dialogs.ShowMessage(
        selectedOnly
            ? QCoreApplication::translate("PassFiles", "Není vybrán žádný přelet.")
            : QCoreApplication::translate("PassFiles", "Tabulka neobsahuje žádné přelety."));
    return;
  }
  const std::optional<QString> path = platform::CurrentChoosers().ChooseSaveFile(
      parent, QCoreApplication::translate("PassFiles", "Export do kalendáře"),
      {QCoreApplication::translate("PassFiles", "iCalendar (*.ics)")},
      QCoreApplication::translate("PassFiles", "prelety.ics"));
  if (!path) return;
  const QByteArray text =
      PassesICalendar(passes, platform::CurrentClock().UtcNow().toUTC()).toUtf8();
  const platform::FileWriteResult written = platform::WriteWholeFile(*path, text);
  if (!written.Succeeded()) {
    dialogs.ShowMessage(
        QCoreApplication::translate("PassFiles", "Nepodařilo se zapsat soubor %1: %2")
            .arg(*path, written.reason));
  }
}

void WriteOutputFile(const QStringList& lines, TSatSettings& settings, const DataAges& ages,
                     const QString& settingsPath) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  if (lines.isEmpty()) {
    dialogs.ShowMessage(QCoreApplication::translate(
        "PassFiles", "Není co tisknout - tabulka neobsahuje žádné údaje."));
    return;
  }
  QString name = settings.ParTisk.Soubor;
  for (;;) {
    if (!dialogs.InputQuery(QCoreApplication::translate("PassFiles", "Výstupní soubor"),
                            QCoreApplication::translate("PassFiles", "Název souboru"), name)) {
      return;
    }
    if (!name.trimmed().isEmpty()) break;
    // A file needs a name; ask again with the last name given.
    dialogs.ShowMessage(
        QCoreApplication::translate("PassFiles", "Zadejte prosím název výstupního souboru."));
    name = settings.ParTisk.Soubor;
  }
  settings.ParTisk.Soubor = name;

  // Written whole or not at all: a failed write leaves an earlier file as it was.
  const QByteArray text = OutputFileText(settings, ages, lines).toUtf8();
  const QString path = FileBesideSettings(settingsPath, name);
  const platform::FileWriteResult written = platform::WriteWholeFile(path, text);
  if (written.failure == platform::FileWriteResult::Failure::Open) {
    dialogs.ShowMessage(
        QCoreApplication::translate("PassFiles", "Nepodařilo se vytvořit výstupní soubor"));
  } else if (written.failure == platform::FileWriteResult::Failure::Write) {
    dialogs.ShowMessage(
        QCoreApplication::translate("PassFiles", "Chyba zápisu do výstupního souboru %1: %2")
            .arg(path, written.reason));
  }
}
