#include "ui/LinksPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include "platform/AppFolders.h"
#include "platform/Platform.h"
#include "platform/WholeFileWriter.h"
#include "settings/ProgramPaths.h"
#include "settings/SatSettings.h"

namespace {

double Signed(double magnitude, bool negative) {
  return negative ? -magnitude : magnitude;
}

// Up to the digits a settings field holds; no zeros after them.
QString AddressDegrees(double degrees) {
  return QString::number(degrees, 'g', 9);
}

QString ReaderDegrees(double magnitude, const QString& hemisphere) {
  return QLocale().toString(magnitude, 'g', 9) + QStringLiteral("° ") + hemisphere;
}

QString Place(const TSatSettings& s) {
  return ReaderDegrees(s.Sirka, s.SirkaSJ == 1
                                    ? QCoreApplication::translate("LinksPage", "j. š.")
                                    : QCoreApplication::translate("LinksPage", "s. š.")) +
         QStringLiteral(", ") +
         ReaderDegrees(s.Delka, s.DelkaVZ == 1 ? QCoreApplication::translate("LinksPage", "z. d.")
                                               : QCoreApplication::translate("LinksPage", "v. d."));
}

}  // namespace

QString LinksTemplateName() {
  return LinksPageName();
}

QString LinksPagePath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(QStringLiteral("kolvex/Kolvex.htm"));
}

QString FillLinksPage(const QString& page, const TSatSettings& settings) {
  return QString(page)
      .replace(QStringLiteral("{{sirka}}"),
               AddressDegrees(Signed(settings.Sirka, settings.SirkaSJ == 1)))
      .replace(QStringLiteral("{{delka}}"),
               AddressDegrees(Signed(settings.Delka, settings.DelkaVZ == 1)))
      .replace(QStringLiteral("{{misto}}"), settings.Misto.toHtmlEscaped())
      .replace(QStringLiteral("{{poloha}}"), Place(settings));
}

QString WriteLinksPage(const QString& templatePath, const TSatSettings& settings,
                       const QString& target) {
  QFile shipped(templatePath);
  if (!shipped.open(QIODevice::ReadOnly)) {
    return QCoreApplication::translate("LinksPage", "Stránku s odkazy %1 nelze přečíst (%2).")
        .arg(QDir::toNativeSeparators(templatePath), shipped.errorString());
  }
  const QByteArray filled = FillLinksPage(QString::fromUtf8(shipped.readAll()), settings).toUtf8();
  QDir().mkpath(QFileInfo(target).absolutePath());
  const platform::FileWriteResult written = platform::WriteWholeFile(target, filled);
  if (!written.Succeeded()) {
    return QCoreApplication::translate("LinksPage",
                                       "Stránku s odkazy nelze zapsat do souboru %1 (%2).")
        .arg(QDir::toNativeSeparators(target), written.reason);
  }
  return {};
}

void OpenLinksPage(const TSatSettings& settings) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const QString page = LinksPagePath();
  const QString notWritten =
      WriteLinksPage(platform::FindDataFile(LinksTemplateName()), settings, page);
  if (!notWritten.isEmpty()) {
    dialogs.ShowMessage(notWritten);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
    dialogs.ShowMessage(QCoreApplication::translate(
                            "LinksPage",
                            "Stránku s odkazy %1 se nepodařilo otevřít: nelze spustit webový "
                            "prohlížeč.")
                            .arg(QDir::toNativeSeparators(page)));
  }
}
