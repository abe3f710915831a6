// The settings dialog "Nastavení parametrů": created once, filled from the settings it is
// given on every opening, and, when confirmed with "O. K." and its values pass the close
// check, it answers the edited copy. Choosing an element file or a table font takes effect
// at once through its host, even if the dialog is then cancelled. The dialog can be resized
// (its lists grow with it) and the host keeps the size the user left it at.
#pragma once

#include <QDialog>
#include <QFont>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "nastaveni/NameFilter.h"
#include "settings/SatSettings.h"

namespace Ui {
class TSatNastaveniF;
}
class QButtonGroup;

// What the dialog changes in the main window at once, whether it is then confirmed or not.
class SettingsDialogHost {
 public:
  virtual ~SettingsDialogHost() = default;
  // The settings' table font as the table shows it.
  virtual QFont TableFont() const = 0;
  // Lays the main window out with the font and keeps it; answers it as the settings hold it.
  virtual FontRecord TakeTableFont(const QFont& font) = 0;
  // The element file chosen with the file chooser.
  virtual void TakeElementFile(const QString& path) = 0;
  // The size the dialog closed at: 0 x 0 for its designed size.
  virtual void TakeDialogSize(QSize size) = 0;
};

class AlarmPage;
class StationPage;
class PlacesPage;

class TSatNastaveniF final : public QDialog {
  Q_OBJECT

 public:
  explicit TSatNastaveniF(SettingsDialogHost& host, QWidget* parent = nullptr);
  ~TSatNastaveniF() override;

  // The "Nastavení" command: fills the dialog from current, shows it modally and answers
  // the edited copy when it was confirmed.
  std::optional<TSatSettings> Execute(const TSatSettings& current);
  // Copies the settings into the controls and reads the element file into the lists.
  void TransferIn(const TSatSettings& current);
  // The settings last transferred in, with what the controls and the host changed.
  TSatSettings TransferOut() const;
  // The place as the tab "Místo" (and the horizon on "Čas") shows it, and a place shown there.
  // The observer as the fields hold it; a field that is no number is said and gives nothing.
  std::optional<TMisto> ObserverFields() const;
  void ShowObserverFields(const TMisto& place);
  PlacesPage& Places() { return *placesPage_; }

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
  // why the file cannot be read (empty when it can), and the left list is then empty.
  QString ReadElementNames(const QString& path);
  void ShowFilteredNames();
  // The source as the combo box holds it: a listed group's URL or the text typed.
  QString SourceUrl() const;
  void ShowSource(const QString& url);
  // The designed size, or more where the pages' texts or the tabs' titles need it.
  QSize LeastSize();
  void RestoreSize();
  void RememberSize();
  // Beside the start: the zone whose local time it is, as the dialog's fields choose it now.
  void ShowStartZone();

  std::unique_ptr<Ui::TSatNastaveniF> ui_;
  StationPage* stationPage_ = nullptr;  // the tab "Stanice"
  AlarmPage* alarmPage_ = nullptr;      // the tab "Upozornění"
  PlacesPage* placesPage_ = nullptr;    // the tab "Místa"
  SettingsDialogHost& host_;
  TSatSettings edited_;  // what TransferIn was given, with what took effect at once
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
