#include "ui/PassWindow.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

#include "mat/SatMat.h"
#include "platform/JulianClock.h"
#include "platform/Platform.h"
#include "settings/SatSettings.h"
#include "ui/FollowPanel.h"
#include "ui/SkyPlot.h"
#include "ui/TrackTable.h"
#include "ui/WindowFit.h"
#include "vypocet/PassTrack.h"

namespace {

constexpr double kSecondsPerDay = 86400;

QString LocalTime(double julian, const TLocalZone& zone) {
  return QString::fromLatin1(JulianToTimeText(zone.Local(julian))).trimmed();
}

QString Degrees(double radians) {
  return QStringLiteral("%1°").arg(std::lround(RadToDeg(radians)));
}

// Where to point at the satellite at the sample's instant.
QString PointingText(const TTrackSample& sample) {
  return QCoreApplication::translate("PassWindow", "Nyní: azimut %1, elevace %2, vzdálenost %3 km")
      .arg(Degrees(sample.azimuth), Degrees(sample.elevation))
      .arg(std::lround(sample.rangeKm));
}

}  // namespace

PassWindow::PassWindow(const TPassRecord& record, TSatModel model, const PassSite& site,
                       const LinkFrequencies& links, const TStanice& station, QWidget* parent)
    : QWidget(parent, Qt::Window),
      record_(record),
      model_(std::move(model)),
      site_(site),
      plot_(new SkyPlot(this)),
      track_(new TrackTable(this)),
      trackView_(new QTableView(this)),
      stepEdit_(new QSpinBox(this)),
      downlinkEdit_(new QDoubleSpinBox(this)),
      nowLabel_(new QLabel(this)),
      follow_(new FollowPanel(
          record_, model_, site_.observer, site_.horizonAngle, station,
          [this] { return FrequencyHz(); }, this)) {
  setObjectName(QStringLiteral("PassWindow"));
  setWindowTitle(QCoreApplication::translate("PassWindow", "Přelet %1").arg(record_.name));
  setAttribute(Qt::WA_DeleteOnClose);

  stepEdit_->setObjectName(QStringLiteral("KrokSE"));
  stepEdit_->setRange(1, 600);
  stepEdit_->setSuffix(QStringLiteral(" s"));
  stepEdit_->setValue(kDefaultStepSeconds);
  downlinkEdit_->setObjectName(QStringLiteral("DownlinkSE"));
  downlinkEdit_->setRange(0, 300000);
  downlinkEdit_->setDecimals(6);
  downlinkEdit_->setSuffix(QStringLiteral(" MHz"));
  downlinkEdit_->setSpecialValueText(QCoreApplication::translate("PassWindow", "nezadána"));
  downlinkEdit_->setValue(std::isfinite(links.DownlinkMHz) ? links.DownlinkMHz : 0);
  follow_->UplinkEdit()->setValue(std::isfinite(links.UplinkMHz) ? links.UplinkMHz : 0);
  // Typing a frequency digit by digit would refill the table at every key.
  downlinkEdit_->setKeyboardTracking(false);

  trackView_->setObjectName(QStringLiteral("PrubehTV"));
  trackView_->setModel(track_);
  trackView_->verticalHeader()->hide();
  trackView_->verticalHeader()->setDefaultSectionSize(trackView_->fontMetrics().height() + 4);
  trackView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  trackView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* summary = new QLabel(Summary(), this);
  summary->setObjectName(QStringLiteral("SouhrnL"));
  summary->setTextFormat(Qt::PlainText);
  nowLabel_->setObjectName(QStringLiteral("NyniL"));
  nowLabel_->setTextFormat(Qt::PlainText);

  auto* form = new QFormLayout;
  form->addRow(QCoreApplication::translate("PassWindow", "Krok tabulky"), stepEdit_);
  form->addRow(QCoreApplication::translate("PassWindow", "Downlink"), downlinkEdit_);
  auto* side = new QVBoxLayout;
  side->addWidget(summary);
  side->addLayout(form);
  side->addWidget(follow_);
  side->addWidget(trackView_, 1);
  auto* left = new QVBoxLayout;
  left->addWidget(plot_, 1);
  left->addWidget(nowLabel_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 4);
  layout->addLayout(side, 5);
  resize(1150, 560);

  connect(stepEdit_, &QSpinBox::valueChanged, this, &PassWindow::FillTrack);
  connect(downlinkEdit_, &QDoubleSpinBox::valueChanged, this, [this](double megahertz) {
    FillTrack();
    emit DownlinkChanged(megahertz);
    emit LinksChanged();
  });
  connect(follow_->UplinkEdit(), &QDoubleSpinBox::valueChanged, this, &PassWindow::LinksChanged);
  nowTimer_.setInterval(kNowTickMs);
  connect(&nowTimer_, &QTimer::timeout, this, &PassWindow::ShowNow);

  FillPlot();
  FillTrack();
  ShowNow();
  nowTimer_.start();
}

void PassWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window, as it closes a dialog; the fields and the table leave it to us.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

LinkFrequencies PassWindow::Links() const {
  return {downlinkEdit_->value(), follow_->UplinkEdit()->value()};
}

double PassWindow::FrequencyHz() const {
  return downlinkEdit_->value() * 1e6;
}

void PassWindow::FillPlot() {
  std::vector<TTrackSample> track =
      SampleTrack(model_, site_.observer, record_.rise, record_.set, kPlotStepSeconds, 0);
  // The line ends where the search found the set, between two samples.
  if (track.empty() || track.back().julian < record_.set) {
    track.push_back(TrackSampleAt(model_, site_.observer, record_.set, 0));
  }
  const double firstMinute = std::ceil(record_.rise * kMinutesPerDay) / kMinutesPerDay;
  std::vector<TTrackSample> minutes =
      SampleTrack(model_, site_.observer, firstMinute, record_.set, 60, 0);
  plot_->SetPass(record_, site_.horizonAngle, site_.zone, std::move(track), std::move(minutes));
}

void PassWindow::FillTrack() {
  // Rows fall on whole seconds, as their times are shown, not on the rise's fraction of one.
  const double firstSecond = std::ceil(record_.rise * kSecondsPerDay) / kSecondsPerDay;
  track_->SetSamples(SampleTrack(model_, site_.observer, firstSecond, record_.set,
                                 stepEdit_->value(), FrequencyHz()),
                     site_.zone, FrequencyHz() > 0);
}

void PassWindow::ShowOnScreen() {
  show();
  KeepOnScreen(*this);
}

void PassWindow::ShowNow() {
  const double now = platform::UtcJulianNow();
  if (now < record_.rise || now > record_.set) {
    plot_->SetNow(std::nullopt);
    nowLabel_->setText(now < record_.rise
                           ? QCoreApplication::translate("PassWindow", "Přelet ještě nezačal.")
                           : QCoreApplication::translate("PassWindow", "Přelet skončil."));
    return;
  }
  const TTrackSample sample = TrackSampleAt(model_, site_.observer, now, FrequencyHz());
  plot_->SetNow(sample);
  nowLabel_->setText(PointingText(sample));
}

QString PassWindow::Summary() const {
  const TLocalZone& zone = site_.zone;
  QString text =
      QCoreApplication::translate(
          "PassWindow",
          "%1  %2\nVýchod %3  azimut %4\nKulminace %5  elevace %6  azimut %7\n"
          "Západ %8  azimut %9")
          .arg(record_.name, QString::fromLatin1(JulianToDateText(zone.Local(record_.rise))),
               LocalTime(record_.rise, zone), Degrees(record_.azimuthRise),
               LocalTime(record_.culmination, zone), Degrees(record_.elevationCulmination),
               Degrees(record_.azimuthCulmination), LocalTime(record_.set, zone),
               Degrees(record_.azimuthSet));
  const TPassVisibility& visibility = record_.visibility;
  if (visibility.visible) {
    text += QCoreApplication::translate("PassWindow", "\nViditelný %1 až %2, nejvýše %3")
                .arg(LocalTime(visibility.start, zone), LocalTime(visibility.end, zone),
                     Degrees(visibility.maxElevation));
  } else {
    text += QCoreApplication::translate("PassWindow", "\nPouhým okem neviditelný");
  }
  return text;
}

PassWindow* OpenRunPassWindow(const TPassRecord& record, const TRunResult& run,
                              const LinkFrequencies& links, const TStanice& station,
                              QWidget* parent) {
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  const QString neverSets =
      QCoreApplication::translate("PassWindow", "Družice nezapadá, přelet nemá východ ani západ.");
  const auto elements = run.elements.constFind(record.name);
  if (elements == run.elements.cend()) {
    dialogs.ShowMessage(record.neverSets
                            ? neverSets
                            : QCoreApplication::translate(
                                  "PassWindow", "Dráhové elementy družice %1 nejsou k dispozici.")
                                  .arg(record.name));
    return nullptr;
  }
  const TRunFrame& frame = run.frame;
  // A satellite that never sets has no pass to show, but a place to point at.
  if (record.neverSets) {
    dialogs.ShowMessage(neverSets + u'\n' +
                        PointingText(TrackSampleAt(TSatModel(*elements), frame.ObserverSite,
                                                   platform::UtcJulianNow(), 0)));
    return nullptr;
  }
  auto* window =
      new PassWindow(record, TSatModel(*elements),
                     {frame.ObserverSite, frame.HorizonAngle, frame.Zone}, links, station, parent);
  window->ShowOnScreen();
  return window;
}
