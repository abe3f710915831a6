// The main window's side of keeping the element file current: the command "Aktualizovat
// data" that downloads the file from its source (Zdroj), the file's age in the status
// line, and a bar under the table, not a modal box, that offers the update when a run
// found element sets more than 7 days old.
#pragma once

#include <QDateTime>
#include <QObject>
#include <optional>

#include "settings/SatSettings.h"

class QAction;
class QFrame;
class QLabel;
class QMainWindow;

// "Nejstarší elementy v souboru: 3 h", "… 12 d": how old the oldest element set of the file is at
// nowJulian (UT), from its epoch, whenever the file itself was written. A missing file is named
// with the full path that was looked at; a file without element sets says so.
QString ElementAgeText(const QString& path, double nowJulian);

// ElementAgeText, reading the file again only when its name, size or times have changed (a
// file that could not be read is tried again each time): the window asks after every run, and
// a whole catalogue takes tens of milliseconds to parse.
class ElementAgeReader {
 public:
  QString Text(const QString& path, double nowJulian);

 private:
  QString path_;
  qint64 size_ = -1;
  QDateTime modified_;
  QDateTime changed_;  // of the file's metadata: a file moved over it, its rights
  double oldestEpoch_ = 0;
};

class ElementUpdate final : public QObject {
  Q_OBJECT

 public:
  // Element sets older than this at a run's start make the bar appear, days.
  static constexpr double kStaleDays = 7;

  // Puts the command into window's menu bar after enabledWith, which it follows in
  // being enabled (no update during a run), the age into the status bar and the bar
  // at the bottom of the central widget's layout. settings: the window's current ones.
  ElementUpdate(const TSatSettings& settings, QMainWindow& window, QAction& enabledWith);

  // The command: downloads the settings' Soubor from their Zdroj into the user's data folder
  // (DownloadedElementFile) with a progress dialog; a failure is shown in a message box,
  // success in the status line.
  void Update();
  // After a run: oldestAgeDays is the largest element-set age at the run's start.
  void RunEnded(double oldestAgeDays);
  // Writes the age of the element sets (from their epochs) and the time of the file's last
  // download into the status bar.
  void ShowFileAge();

 signals:
  // The download wrote the element file at path, other than the settings' Soubor: the window
  // takes it as its element file and keeps it in Sat.ini.
  void ElementFileMoved(const QString& path);

 private:
  const TSatSettings& settings_;
  QMainWindow& window_;
  QAction* command_;
  QFrame* bar_;
  QLabel* barText_;
  QLabel* fileAge_;
  QLabel* downloaded_;
  ElementAgeReader age_;
};

// "Staženo před 28 min": how long ago the file was last downloaded; "Nestaženo" when never.
QString LastDownloadText(const std::optional<QDateTime>& fetchedUtc, const QDateTime& nowUtc);
