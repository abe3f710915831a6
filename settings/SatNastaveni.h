// The settings dialog "Nastavení parametrů", the editor of SatSettings: created once,
// filled from the settings on every opening, and, when confirmed with "O. K." and its
// values pass the close check, the values go back into the settings and Sat.ini.
// Choosing an element file or a table font takes effect at once, even if the dialog is
// then cancelled. The dialog can be resized (its lists grow with it) and keeps the size
// the user left it at in SatSettings, and so in Sat.ini.
#pragma once

#include <QDialog>
#include <QFont>
#include <QString>
#include <memory>

#include "settings/NameFilter.h"

namespace Ui {
class TSatNastaveniF;
}
class QButtonGroup;

// What the dialog changes in the main window.
class SettingsDialogHost {
 public:
  virtual ~SettingsDialogHost() = default;
  // SatSettings.TableFont as the table shows it.
  virtual QFont TableFont() const = 0;
  // Puts the font into SatSettings.TableFont and lays the main window out with it.
  virtual void TakeTableFont(const QFont& font) = 0;
  // The announcement timer runs exactly when on.
  virtual void SetAnnouncing(bool on) = 0;
};

class StationPage;

class TSatNastaveniF final : public QDialog {
  Q_OBJECT

 public:
  // settingsPath: the Sat.ini that confirming writes.
  TSatNastaveniF(SettingsDialogHost& host, const QString& settingsPath, QWidget* parent = nullptr);
  ~TSatNastaveniF() override;

  // The "Nastavení" command: fills the dialog, shows it modally and, when it returns
  // confirmed, takes its values back. Answers whether it was confirmed.
  bool Execute();
  // Copies SatSettings into the controls and reads the element file into the lists.
  void TransferIn();
  // Copies the controls into SatSettings, applies announcements and saves Sat.ini.
  void TransferOut();

  // The close check of "O. K.": shows every message its values call for and answers
  // whether the dialog may close.
  bool FormCloseQuery();

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void NactiBTClick();
  void PridejBTClick();
  void VsechnyBTClick();
  // Adds the name at the end of the selection unless it is there already.
  void AddToSelection(const QString& name);
  void OdeberBTClick();
  void VyberSBtClick();
  void Button3Click();
  void StahniBTClick();
  void FiltrEChange();
  bool PocVypDenEKeyPress(QChar typed) const;
  bool PocVypHodEKeyPress(QChar typed) const;

  // Lists the name lines of the element file on the left, narrowed by the filter field;
  // false when the file cannot be opened, and the left list is then empty.
  bool ReadElementNames(const QString& path);
  void ShowFilteredNames();
  // The source as the combo box holds it: a listed group's URL or the text typed.
  QString SourceUrl() const;
  void ShowSource(const QString& url);
  void RestoreSize();
  void RememberSize() const;

  std::unique_ptr<Ui::TSatNastaveniF> ui_;
  StationPage* stationPage_ = nullptr;  // the tab "Stanice"
  SettingsDialogHost& host_;
  QString settingsPath_;
  QButtonGroup* sjGroup_;
  QButtonGroup* vzGroup_;
  QButtonGroup* trideniSatGroup_;
  QButtonGroup* trideniPolGroup_;
  NameFilter fileNames_;      // every name of the element file, listed or not
  int widestNamePixels_ = 0;  // the widest of them in the lists' font
};

// The start date and time as the dialog shows them: "12.10.99", "5.6.2050", " 8:05".
QString StartDateText(int day, int month, int year);
QString StartTimeText(int hour, int minute);
