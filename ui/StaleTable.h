// Whether the pass table still belongs to the settings. The settings of the run that filled
// the table are kept; when "O. K." changes what the table depends on, the window computes
// again at once, or, where a run would ask about the output file first ("Tisk"), a bar under
// the table says that it was computed for the earlier settings and names their place, until
// the next run.
#pragma once

#include <QObject>
#include <optional>

#include "settings/SatSettings.h"

class QAction;
class QFrame;
class QLabel;
class QMainWindow;

class StaleTable final : public QObject {
  Q_OBJECT

 public:
  // The bar at the bottom of window's central widget; its button triggers compute, whose
  // being enabled it follows.
  StaleTable(QMainWindow& window, QAction& compute);

  // A run has ended with settings; tableReplaced when its table is the one shown (a refused
  // run leaves the earlier one).
  void RunEnded(const TSatSettings& settings, bool tableReplaced);
  // After "O. K." made settings the current ones: true when the window is to compute again
  // at once; otherwise the bar tells whether the table shown is still theirs.
  bool SettingsConfirmed(const TSatSettings& settings);
  // Whether the bar says the table is the earlier settings'.
  bool Marked() const;
  // The settings of the run whose table is shown; none before the first run.
  const std::optional<TSatSettings>& ComputedWith() const { return computedWith_; }

 private:
  void ShowMark(const TSatSettings& settings);

  std::optional<TSatSettings> computedWith_;  // of the table shown; none before the first run
  QFrame* bar_;
  QLabel* barText_;
};
