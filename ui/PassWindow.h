// The window of one pass: the sky plot of its track, a table of the track every few
// seconds with range, range rate and the Doppler shift of a downlink, and while the
// pass is on, the satellite's place now, moved every second by the platform clock.
// The window reads the pass record and the satellite's model, never the table's line.
#pragma once

#include <QTimer>
#include <QWidget>

#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "settings/SatSettings.h"
#include "vypocet/PassRecord.h"
#include "vypocet/SatVypocet.h"

class FollowPanel;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTableView;
class SkyPlot;
class TrackTable;

// What a pass is seen from: the run's observer, horizon and time zone.
struct PassSite {
  TObserverSite observer;   // radians, km
  double horizonAngle = 0;  // radians: Obzor
  TLocalZone zone;          // the local times' offset at each instant
};

class PassWindow final : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kDefaultStepSeconds = 10;
  static constexpr double kPlotStepSeconds = 5;  // track samples of the plot
  static constexpr int kNowTickMs = 1000;

  // links: what the downlink (whose Doppler shift the table shows) and the uplink start from.
  PassWindow(const TPassRecord& record, TSatModel model, const PassSite& site,
             const LinkFrequencies& links, const TStanice& station, QWidget* parent = nullptr);

  const TPassRecord& Record() const { return record_; }
  SkyPlot* Plot() const { return plot_; }
  QTableView* TrackView() const { return trackView_; }
  const TrackTable& Track() const { return *track_; }
  QSpinBox* StepEdit() const { return stepEdit_; }
  QDoubleSpinBox* DownlinkEdit() const { return downlinkEdit_; }
  QLabel* NowLabel() const { return nowLabel_; }
  FollowPanel* Follow() const { return follow_; }
  // The downlink and uplink as the fields hold them now.
  LinkFrequencies Links() const;

  // Reads the clock and moves the satellite's place now; the timer calls it every second.
  void ShowNow();
  // Shows the window, moved and shrunk where needed to lie wholly on its screen.
  void ShowOnScreen();

 signals:
  // The user gave another downlink frequency, MHz.
  void DownlinkChanged(double megahertz);
  // The user gave another downlink or uplink frequency.
  void LinksChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillTrack();
  void FillPlot();
  QString Summary() const;
  double FrequencyHz() const;

  TPassRecord record_;
  TSatModel model_;
  PassSite site_;
  SkyPlot* plot_;
  TrackTable* track_;
  QTableView* trackView_;
  QSpinBox* stepEdit_;
  QDoubleSpinBox* downlinkEdit_;
  QLabel* nowLabel_;
  FollowPanel* follow_;
  QTimer nowTimer_;
};

// Opens the window of a table line's pass with the run's site and the satellite's element set;
// null, after a message that says why, for a satellite that never sets or one the run has no
// element set of.
PassWindow* OpenRunPassWindow(const TPassRecord& record, const TRunResult& run,
                              const LinkFrequencies& links, const TStanice& station,
                              QWidget* parent);
