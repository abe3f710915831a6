// The pass views of the main window: the pass window opened from the list, its sky plot
// against the satellite's look angles, the countdown to the next rise, the calendar
// export and the filter of visible passes. The run computes ISS (ZARYA) over Trinec
// from 30.05.2026 12:00 (zone +2) for a day; the test finds the passes' records itself,
// from the same satellite model, as the run will hand them over beside its lines.
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "UiTestSupport.h"
#include "elements/ElementFile.h"
#include "mat/SatMat.h"
#include "orbit/SatModel.h"
#include "platform/TextFile.h"
#include "settings/IniFile.h"
#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"
#include "tests/nastaveni/FakeChoosers.h"
#include "ui/FollowPanel.h"
#include "ui/PassWindow.h"
#include "ui/SatMain.h"
#include "ui/SkyPlot.h"
#include "ui/TableModel.h"
#include "ui/TrackTable.h"
#include "vypocet/PassExport.h"
#include "vypocet/PassLines.h"
#include "vypocet/PassTrack.h"
#include "vypocet/SatVypocet.h"

namespace {

constexpr double kSecond = 1.0 / 86400;
constexpr double kDegree = std::numbers::pi / 180;

// Instants where the elevation crosses horizon between a and b (one above, one below),
// halved to a millisecond.
double Crossing(const TSatModel& model, const TObserverSite& site, double horizon, double a,
                double b) {
  const bool aboveAtA = TrackSampleAt(model, site, a, 0).elevation > horizon;
  while (b - a > kSecond / 1000) {
    const double middle = (a + b) / 2;
    const bool above = TrackSampleAt(model, site, middle, 0).elevation > horizon;
    (above == aboveAtA ? a : b) = middle;
  }
  return (a + b) / 2;
}

// The passes of [start, end] found by sampling every 20 s, their instants to a millisecond
// and the culmination to a second; each with its visible part.
QList<TPassRecord> FindPasses(const QString& name, const TSatModel& model,
                              const TObserverSite& site, double horizon, double start, double end) {
  QList<TPassRecord> passes;
  const double step = 20 * kSecond;
  bool wasAbove = TrackSampleAt(model, site, start, 0).elevation > horizon;
  TPassRecord pass;
  for (double t = start + step; t <= end; t += step) {
    const bool above = TrackSampleAt(model, site, t, 0).elevation > horizon;
    if (above && !wasAbove) {
      pass = TPassRecord();
      pass.name = name;
      pass.catalogNumber = QString::fromStdString(model.Elements().CatalogNumber).trimmed();
      pass.rise = Crossing(model, site, horizon, t - step, t);
    }
    if (!above && wasAbove && pass.rise > 0) {
      pass.set = Crossing(model, site, horizon, t - step, t);
      for (double u = pass.rise; u <= pass.set; u += kSecond) {
        const TTrackSample sample = TrackSampleAt(model, site, u, 0);
        if (sample.elevation > pass.elevationCulmination) {
          pass.culmination = u;
          pass.elevationCulmination = sample.elevation;
          pass.azimuthCulmination = sample.azimuth;
        }
      }
      pass.azimuthRise = TrackSampleAt(model, site, pass.rise, 0).azimuth;
      pass.azimuthSet = TrackSampleAt(model, site, pass.set, 0).azimuth;
      FillVisibility(model, site, horizon, end, pass);
      passes.append(pass);
    }
    wasAbove = above;
  }
  return passes;
}

// The look angles at an instant as the orbit model and the observer geometry give them.
TLookAngles LookAt(const TSatModel& model, TObserverSite site, double julian) {
  TSatVector position, velocity, observer, observerVelocity;
  model.PropagateKm(julian, position, velocity);
  ObserverPosition(site, julian, observer, observerVelocity);
  TLookAngles angles;
  LookAngles(position, velocity, site, julian, angles);
  return angles;
}

QString LineOf(const TPassRecord& record, const TLocalZone& zone) {
  return PassLine(record.name, zone, record);
}

// The sample's satellites over a day from 30.5.2026 20:00 in zone 2, sorted by rise.
TSatSettings PassSettings() {
  TSatSettings settings;
  settings.Cas = false;
  settings.Tisk = false;
  settings.CasPasmo = 2;
  settings.PocDen_den = 30;
  settings.PocDen_mesic = 5;
  settings.PocDen_rok = 2026;
  settings.Pochod_hodina = 20;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = 1;
  settings.PresnostCasu = 10;
  settings.Obzor = 5;
  settings.TrideniSat = 1;
  settings.TrideniPol = 0;
  settings.Druzice = SampleSatellites();
  return settings;
}

// The element set of a satellite of the element file, as the run finds it.
TSatElements ElementsOf(const QString& name) {
  const TElementFile file = ReadElementFile(PassSettings().Soubor);
  TSatElements found;
  bool any = false;
  for (const TElementRecord& record : file.records) {
    if (SatelliteKey(record.name) != SatelliteKey(name)) continue;
    found = record.elements;
    any = true;
  }
  if (!any) qFatal("no elements of %s", qPrintable(name));
  return found;
}

// The observer and zone of a run with the settings as they stand.
TRunFrame Frame() {
  return MakeRunFrame(PassSettings());
}

QDateTime Utc(double julian) {
  return JulianToDateTime(julian).toUTC();
}

// Whether a pixel of colour lies within radius pixels of at.
bool ColourNear(const QImage& image, const QPointF& at, const QColor& colour, int radius) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
      if (image.rect().contains(p) && QColor(image.pixel(p)) == colour) return true;
    }
  }
  return false;
}

}  // namespace

class PassWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void DoubleClickOpensThePassWindow();
  void EnterOpensThePassWindow();
  void PlotMarksRiseCulminationAndSetWhereTheSatelliteIs_data();
  void PlotMarksRiseCulminationAndSetWhereTheSatelliteIs();
  void ProjectionPutsTheCardinalPointsOnTheCircle();
  void TrackTableFollowsTheStepAndTheDownlink();
  void DownlinkIsRememberedInSatIni();
  void EachSatelliteKeepsItsOwnFrequencies();
  void SatelliteNowMovesWithTheClockDuringThePass();
  void CountdownTicksWithTheClock();
  void CalendarExportWritesTheShownPasses();
  void CalendarExportOfTheSelectedPass();
  void CalendarExportThatCannotWriteSaysSo();
  void VisibleOnlyHidesPassesNoOneCanSee();
  void VisiblePassesHaveTheirNameColoured();
  void LineWithoutItsSatellitesElementsOpensNothing();
  void FirstPassWindowSkipsTheSatelliteThatNeverSets();
  void SatelliteThatNeverSetsIsGivenItsPointing();
  void PassWindowStaysOnTheScreenAndEscapeClosesIt();

 private:
  // Runs the calculation, then puts the found passes with their records in the table.
  void RunAndFill();
  QListView* List() const { return window_->VystTabLB(); }
  QModelIndex RowOf(int passIndex) const;
  TSatModel ModelOf(const TPassRecord& pass) const;
  // The first pass higher than 40 degrees that is visible or not.
  int FirstPass(bool visible) const;
  // The instants of the DTSTART lines of an iCalendar file (Julian dates, UT).
  QList<double> EventStarts(const QString& path) const;
  PassWindow* OpenByDoubleClick(int passIndex);

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  FixedClock clock_;
  std::unique_ptr<platform::ScopedClock> clockInstalled_;
  FakeChoosers choosers_;
  std::unique_ptr<platform::ScopedChoosers> choosersInstalled_;
  std::unique_ptr<TSatMainf> window_;
  QList<TPassRecord> passes_;
};

void PassWindowTest::init() {
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  choosers_ = FakeChoosers();
  choosersInstalled_ = std::make_unique<platform::ScopedChoosers>(choosers_);
  clockInstalled_ = std::make_unique<platform::ScopedClock>(clock_);
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(PassSettings()));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  RunAndFill();
}

void PassWindowTest::cleanup() {
  window_.reset();
  passes_.clear();
  choosersInstalled_.reset();
  clockInstalled_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void PassWindowTest::RunAndFill() {
  // An hour before the run's start: no pass has risen yet.
  const double start = 2461191.0 - 0.5 + 18.0 / 24;  // 30.05.2026 18:00 UT
  clock_.utc = Utc(start - 1.0 / 24);
  clock_.local = clock_.utc.addSecs(2 * 3600);
  window_->VypocetMIClick();
  QVERIFY(dialogs_->messages.isEmpty());
  QVERIFY(window_->PassTable().Table().Count() > 0);
  window_->PassTable().Clear();
  for (const QString& entry : window_->Settings().Druzice) {
    const TSatElements elements = ElementsOf(entry.left(20).trimmed());
    const TSatModel model(elements);
    const QString name = entry.left(20).trimmed();
    if (elements.DeepSpace) {
      TPassRecord never;
      never.name = name;
      never.neverSets = true;
      never.rangeStart = start;
      window_->PassTable().Append(NeverSetsLine(name, never.range, start), never);
      continue;
    }
    for (const TPassRecord& pass :
         FindPasses(name, model, Frame().ObserverSite, Frame().HorizonAngle, start, start + 1)) {
      passes_.append(pass);
      window_->PassTable().Append(LineOf(pass, Frame().Zone), pass);
    }
  }
  // As the run ends: sorted, here by rise; each record follows its line.
  window_->SortTable();
  QTRY_COMPARE(List()->model()->rowCount(), window_->PassTable().Table().Count());
}

TSatModel PassWindowTest::ModelOf(const TPassRecord& pass) const {
  return TSatModel(ElementsOf(pass.name));
}

QModelIndex PassWindowTest::RowOf(int passIndex) const {
  const QString line = LineOf(passes_[passIndex], Frame().Zone);
  for (int row = 0; row < List()->model()->rowCount(); ++row) {
    const QModelIndex index = List()->model()->index(row, 0);
    if (index.data().toString() == line) return index;
  }
  return {};
}

PassWindow* PassWindowTest::OpenByDoubleClick(int passIndex) {
  const QModelIndex index = RowOf(passIndex);
  const QPoint at = List()->visualRect(index).center();
  // A double-click is a click and then the second press.
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, at);
  PassWindow* pass = window_->findChild<PassWindow*>();
  return pass;
}

int PassWindowTest::FirstPass(bool visible) const {
  for (int i = 0; i < passes_.size(); ++i) {
    if (passes_[i].visibility.visible == visible &&
        passes_[i].elevationCulmination > 40 * kDegree) {
      return i;
    }
  }
  qFatal("no such pass");
}

void PassWindowTest::DoubleClickOpensThePassWindow() {
  const int chosen = FirstPass(true);
  PassWindow* pass = OpenByDoubleClick(chosen);
  QVERIFY(pass);
  QVERIFY(QTest::qWaitForWindowExposed(pass));
  QVERIFY(!pass->isModal());
  QCOMPARE(pass->Record().rise, passes_[chosen].rise);
  QCOMPARE(pass->windowTitle(), QStringLiteral("Přelet ") + passes_[chosen].name);
  // The table starts at the rise, in local time as the pass table shows it.
  const QAbstractItemModel* table = pass->TrackView()->model();
  QVERIFY(table->rowCount() > 10);
  QCOMPARE(table->index(0, TrackTable::Time).data().toString(),
           QString::fromLatin1(JulianToTimeText(passes_[chosen].rise + 2 / 24.0)).trimmed());
  // The main window stays usable beside it.
  QVERIFY(window_->MenuItem(QStringLiteral("VypocetMI"))->isEnabled());
}

void PassWindowTest::EnterOpensThePassWindow() {
  const int chosen = FirstPass(false);
  List()->setFocus();
  List()->setCurrentIndex(RowOf(chosen));
  QTest::keyClick(List(), Qt::Key_Return);
  PassWindow* pass = window_->findChild<PassWindow*>();
  QVERIFY(pass);
  QCOMPARE(pass->Record().rise, passes_[chosen].rise);
}

void PassWindowTest::PlotMarksRiseCulminationAndSetWhereTheSatelliteIs_data() {
  QTest::addColumn<QString>("instant");
  QTest::addColumn<QColor>("colour");
  QTest::newRow("rise") << "rise" << SkyPlot::kRiseColour;
  QTest::newRow("culmination") << "culmination" << SkyPlot::kCulminationColour;
  QTest::newRow("set") << "set" << SkyPlot::kSetColour;
  // The middle of the visible part is sunlit by definition.
  QTest::newRow("sunlit track") << "visible" << SkyPlot::kSunlitColour;
}

void PassWindowTest::PlotMarksRiseCulminationAndSetWhereTheSatelliteIs() {
  QFETCH(QString, instant);
  QFETCH(QColor, colour);
  const TPassRecord& record = passes_[FirstPass(true)];
  const double julian = instant == "rise"          ? record.rise
                        : instant == "culmination" ? record.culmination
                        : instant == "set"         ? record.set
                                           : (record.visibility.start + record.visibility.end) / 2;
  PassWindow* pass = OpenByDoubleClick(FirstPass(true));
  QVERIFY(pass);
  pass->resize(900, 500);
  QVERIFY(QTest::qWaitForWindowExposed(pass));
  SkyPlot* plot = pass->Plot();
  const QImage image = plot->grab().toImage();
  const TLookAngles look = LookAt(ModelOf(record), Frame().ObserverSite, julian);
  const QPointF at = SkyPlot::Project(look.Azimuth, look.Elevation, plot->SkyRect());
  // A pixel of the mark or the line within two pixels of where the satellite is; the
  // angles differ from the plotted ones by far less than a pixel's 0.5 degree.
  QVERIFY2(ColourNear(image, at, colour, 2),
           qPrintable(QStringLiteral("%1 at %2,%3").arg(instant).arg(at.x()).arg(at.y())));
  // Seen mirrored east to west the same place holds sky, not the track.
  const QPointF mirrored =
      SkyPlot::Project(2 * std::numbers::pi - look.Azimuth, look.Elevation, plot->SkyRect());
  if (std::abs(mirrored.x() - at.x()) > 20) QVERIFY(!ColourNear(image, mirrored, colour, 2));
}

void PassWindowTest::ProjectionPutsTheCardinalPointsOnTheCircle() {
  const QRectF rect(10, 20, 200, 100);  // the circle fits the height: radius 50, centre 110,70
  const double quarter = std::numbers::pi / 2;
  QCOMPARE(SkyPlot::Project(0, quarter, rect), QPointF(110, 70));
  QCOMPARE(SkyPlot::Project(0, 0, rect), QPointF(110, 20));                 // north up
  QCOMPARE(SkyPlot::Project(quarter, 0, rect).toPoint(), QPoint(160, 70));  // east right
  QCOMPARE(SkyPlot::Project(2 * quarter, 0, rect).toPoint(), QPoint(110, 120));
  QCOMPARE(SkyPlot::Project(3 * quarter, 0, rect).toPoint(), QPoint(60, 70));
  // 30 degrees up lies two thirds of the way out.
  QCOMPARE(SkyPlot::Project(quarter, 30 * kDegree, rect).toPoint(), QPoint(143, 70));
}

void PassWindowTest::TrackTableFollowsTheStepAndTheDownlink() {
  const int chosen = FirstPass(true);
  const TPassRecord& record = passes_[chosen];
  PassWindow* pass = OpenByDoubleClick(chosen);
  QVERIFY(pass);
  const QAbstractItemModel* table = pass->TrackView()->model();
  // The rows fall on whole seconds from the first one after the rise.
  const double first = std::ceil(record.rise * 86400) / 86400;
  const int seconds = static_cast<int>((record.set - first) * 86400);
  QCOMPARE(pass->StepEdit()->value(), 10);
  QCOMPARE(table->rowCount(), seconds / 10 + 1);
  QVERIFY(table->index(0, TrackTable::Doppler).data().toString().isEmpty());

  pass->StepEdit()->setValue(30);
  QCOMPARE(table->rowCount(), seconds / 30 + 1);
  QCOMPARE(table->index(1, TrackTable::Time).data().toString(),
           QString::fromLatin1(JulianToTimeText(first + 30 * kSecond + 2 / 24.0)).trimmed());

  QDoubleSpinBox* downlink = pass->DownlinkEdit();
  downlink->setFocus();
  downlink->selectAll();
  QTest::keyClicks(downlink, QStringLiteral("137") + QLocale().decimalPoint() + "1");
  QTest::keyClick(downlink, Qt::Key_Return);
  QCOMPARE(downlink->value(), 137.1);

  const TSatModel model = ModelOf(record);
  for (const int row : {0, table->rowCount() / 2, table->rowCount() - 1}) {
    const double julian = first + row * 30 * kSecond;
    // Each row's instant is the whole second it is labelled with.
    const double second = pass->Track().Samples()[std::size_t(row)].julian * 86400;
    QVERIFY2(std::abs(second - std::round(second)) < 1e-3,
             qPrintable(QString::number(second, 'f', 4)));
    const TLookAngles look = LookAt(model, Frame().ObserverSite, julian);
    const auto cell = [&](int column) { return table->index(row, column).data().toString(); };
    QCOMPARE(cell(TrackTable::Azimuth), QString::number(RadToDeg(look.Azimuth), 'f', 1));
    QCOMPARE(cell(TrackTable::Elevation), QString::number(RadToDeg(look.Elevation), 'f', 1));
    QCOMPARE(cell(TrackTable::Range), QString::number(look.Range, 'f', 1));
    QCOMPARE(cell(TrackTable::RangeRate), QString::number(look.RangeRate, 'f', 3));
    // Approaching raises the frequency: -f * range rate / c, shown to the hertz.
    const double doppler = -137.1e6 * look.RangeRate / 299792.458;
    QVERIFY2(std::abs(cell(TrackTable::Doppler).toDouble() - doppler) <= 0.5,
             qPrintable(cell(TrackTable::Doppler) + " " + QString::number(doppler)));
    QCOMPARE(cell(TrackTable::Sunlit), TrackSampleAt(model, Frame().ObserverSite, julian, 0).sunlit
                                           ? QStringLiteral("ano")
                                           : QStringLiteral("ne"));
  }
}

void PassWindowTest::DownlinkIsRememberedInSatIni() {
  PassWindow* pass = OpenByDoubleClick(0);
  QVERIFY(pass);
  QCOMPARE(pass->DownlinkEdit()->value(), 0.0);
  pass->DownlinkEdit()->setValue(145.8);
  QCOMPARE(window_->Settings().DownlinkMHz, 145.8);
  const IniFile saved(platform::ReadTextLines(folder_->Path(QStringLiteral("Sat.ini"))).value());
  QCOMPARE(saved.ReadString("Prelet", "Downlink", ""), QStringLiteral("145.800000"));
  // The frequency is written alone: the rest of Sat.ini, the selection too, stays.
  QCOMPARE(saved.ReadString("Druzice", "d1", ""), SampleSatellites().first());
  pass->close();
  QTRY_VERIFY(!window_->findChild<PassWindow*>());
  PassWindow* next = OpenByDoubleClick(1);
  QVERIFY(next);
  QCOMPARE(next->DownlinkEdit()->value(), 145.8);
}

void PassWindowTest::EachSatelliteKeepsItsOwnFrequencies() {
  const QString first = passes_[0].name;
  const auto other = std::find_if(passes_.cbegin(), passes_.cend(),
                                  [&](const TPassRecord& p) { return p.name != first; });
  const auto again = std::find_if(passes_.cbegin() + 1, passes_.cend(),
                                  [&](const TPassRecord& p) { return p.name == first; });
  QVERIFY(other != passes_.cend() && again != passes_.cend());
  const auto openAt = [&](QList<TPassRecord>::const_iterator pass) {
    return OpenByDoubleClick(int(pass - passes_.cbegin()));
  };
  const auto closeIt = [&](PassWindow* window) {
    window->close();
    QTRY_VERIFY(!window_->findChild<PassWindow*>());
  };

  PassWindow* pass = OpenByDoubleClick(0);
  QVERIFY(pass);
  pass->DownlinkEdit()->setValue(145.8);
  pass->Follow()->UplinkEdit()->setValue(435.1);
  closeIt(pass);
  // Another satellite has none of its own yet: the last downlink, no uplink.
  pass = openAt(other);
  QVERIFY(pass);
  QCOMPARE(pass->DownlinkEdit()->value(), 145.8);
  QCOMPARE(pass->Follow()->UplinkEdit()->value(), 0.0);
  pass->Follow()->UplinkEdit()->setValue(2401.5);
  closeIt(pass);
  // Another pass of the first satellite starts from its own.
  pass = openAt(again);
  QVERIFY(pass);
  QCOMPARE(pass->DownlinkEdit()->value(), 145.8);
  QCOMPARE(pass->Follow()->UplinkEdit()->value(), 435.1);
  closeIt(pass);

  const IniFile saved(platform::ReadTextLines(folder_->Path(QStringLiteral("Sat.ini"))).value());
  QCOMPARE(saved.ReadString("Kmitocty", first, ""), QStringLiteral("145.800000 435.100000"));
  QCOMPARE(saved.ReadString("Kmitocty", other->name, ""), QStringLiteral("145.800000 2401.500000"));
  // What a later start reads back.
  const TSatSettings loaded = LoadSettings(folder_->Path(QStringLiteral("Sat.ini"))).settings;
  QCOMPARE(loaded.Kmitocty, window_->Settings().Kmitocty);
  QCOMPARE(loaded.Kmitocty.value(other->name), (LinkFrequencies{145.8, 2401.5}));
}

void PassWindowTest::SatelliteNowMovesWithTheClockDuringThePass() {
  const int chosen = FirstPass(true);
  const TPassRecord& record = passes_[chosen];
  PassWindow* pass = OpenByDoubleClick(chosen);
  QVERIFY(pass);
  QVERIFY(QTest::qWaitForWindowExposed(pass));
  QVERIFY(!pass->Plot()->Now());
  QCOMPARE(pass->NowLabel()->text(), QStringLiteral("Přelet ještě nezačal."));

  const TSatModel model = ModelOf(record);
  for (const double julian : {record.culmination, record.culmination + 60 * kSecond}) {
    clock_.utc = Utc(julian);
    QTRY_VERIFY(pass->Plot()->Now() &&
                std::abs(pass->Plot()->Now()->julian - julian) < 0.01 * kSecond);
    // The clock counts milliseconds: the angles are those of the instant it gave.
    const TLookAngles look = LookAt(model, Frame().ObserverSite, pass->Plot()->Now()->julian);
    QVERIFY(std::abs(pass->Plot()->Now()->azimuth - look.Azimuth) < 1e-6);
    QVERIFY(std::abs(pass->Plot()->Now()->elevation - look.Elevation) < 1e-6);
    QVERIFY(pass->NowLabel()->text().startsWith(QStringLiteral("Nyní: azimut ")));
    const QImage image = pass->Plot()->grab().toImage();
    QVERIFY(ColourNear(image,
                       SkyPlot::Project(look.Azimuth, look.Elevation, pass->Plot()->SkyRect()),
                       SkyPlot::kNowColour, 1));
  }

  clock_.utc = Utc(record.set + kSecond);
  QTRY_VERIFY(!pass->Plot()->Now());
  QCOMPARE(pass->NowLabel()->text(), QStringLiteral("Přelet skončil."));
}

void PassWindowTest::CountdownTicksWithTheClock() {
  const TPassRecord* first = &passes_[0];
  const TPassRecord* second = nullptr;
  for (const TPassRecord& pass : passes_) {
    if (pass.rise < first->rise) first = &pass;
  }
  for (const TPassRecord& pass : passes_) {
    if (pass.rise > first->rise && (!second || pass.rise < second->rise)) second = &pass;
  }
  QLabel* label = window_->NextPassLabel();
  const QString prefix = QStringLiteral("Další: ") + first->name + QStringLiteral(" za ");

  clock_.utc = Utc(first->rise - (12 * 60 + 34) * kSecond);
  QTRY_COMPARE(label->text(), prefix + "12:34");
  clock_.utc = clock_.utc.addSecs(1);
  QTRY_COMPARE(label->text(), prefix + "12:33");
  clock_.utc = clock_.utc.addSecs(12 * 60 + 30);
  QTRY_COMPARE(label->text(), prefix + "0:03");
  clock_.utc = Utc(first->rise - (3600 + 2 * 60 + 3) * kSecond);
  QTRY_COMPARE(label->text(), prefix + "1:02:03");

  // Once it has risen the next one counts.
  clock_.utc = Utc(first->rise + kSecond);
  QTRY_VERIFY(label->text().startsWith(QStringLiteral("Další: ") + second->name + " za "));
  clock_.utc = Utc(passes_.last().set + 1);
  QTRY_COMPARE(label->text(), QString());
}

QList<double> PassWindowTest::EventStarts(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  QList<double> starts;
  static const QRegularExpression start(QStringLiteral("^DTSTART:(\\d{8}T\\d{6})Z\\r$"),
                                        QRegularExpression::MultilineOption);
  for (const QRegularExpressionMatch& match : start.globalMatch(text)) {
    QDateTime utc = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd'T'HHmmss"));
    utc.setTimeSpec(Qt::UTC);
    starts.append(2440587.5 + utc.toMSecsSinceEpoch() / 86400000.0);
  }
  return starts;
}

void PassWindowTest::CalendarExportWritesTheShownPasses() {
  const QString path = folder_->Path(QStringLiteral("prelety.ics"));
  choosers_.saveAnswer = path;
  window_->MenuItem(QStringLiteral("KalendarMI"))->trigger();
  QCOMPARE(choosers_.saveFilters, QStringList(QStringLiteral("iCalendar (*.ics)")));
  QVERIFY(dialogs_->messages.isEmpty());
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  QVERIFY(text.startsWith("BEGIN:VCALENDAR\r\n"));
  QVERIFY(text.endsWith("END:VCALENDAR\r\n"));
  // Every pass of the table once, the satellite that never sets not at all, in the
  // table's order (by rise here), each starting at its rise to the second.
  const QList<double> starts = EventStarts(path);
  QCOMPARE(starts.size(), passes_.size());
  QList<double> rises;
  for (const TPassRecord& pass : passes_) rises.append(pass.rise);
  std::sort(rises.begin(), rises.end());
  for (int i = 0; i < rises.size(); ++i) {
    QVERIFY2(std::abs(starts[i] - rises[i]) <= kSecond, qPrintable(QString::number(i)));
  }
  QVERIFY(!text.contains("METEOSAT"));

  // Only the visible ones while only they are shown.
  window_->MenuItem(QStringLiteral("ViditelneMI"))->trigger();
  window_->MenuItem(QStringLiteral("KalendarMI"))->trigger();
  const auto visible = std::count_if(passes_.cbegin(), passes_.cend(),
                                     [](const TPassRecord& p) { return p.visibility.visible; });
  QCOMPARE(EventStarts(path).size(), visible);
}

void PassWindowTest::CalendarExportOfTheSelectedPass() {
  const QString path = folder_->Path(QStringLiteral("jeden.ics"));
  choosers_.saveAnswer = path;
  List()->clearSelection();
  window_->MenuItem(QStringLiteral("KalendarVybranyMI"))->trigger();
  QCOMPARE(dialogs_->messages, QStringList(QStringLiteral("Není vybrán žádný přelet.")));
  QVERIFY(!QFile::exists(path));

  const int chosen = FirstPass(false);
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                    List()->visualRect(RowOf(chosen)).center());
  window_->MenuItem(QStringLiteral("KalendarVybranyMI"))->trigger();
  const QList<double> starts = EventStarts(path);
  QCOMPARE(starts.size(), 1);
  QVERIFY(std::abs(starts[0] - passes_[chosen].rise) <= kSecond);
}

void PassWindowTest::CalendarExportThatCannotWriteSaysSo() {
  // Cancelled: nothing written, nothing said.
  choosers_.saveAnswer.reset();
  window_->MenuItem(QStringLiteral("KalendarMI"))->trigger();
  QVERIFY(dialogs_->messages.isEmpty());
  QCOMPARE(choosers_.saveTitle, QStringLiteral("Export do kalendáře"));

  const QString path = folder_->Path(QStringLiteral("chybi/prelety.ics"));
  choosers_.saveAnswer = path;
  window_->MenuItem(QStringLiteral("KalendarMI"))->trigger();
  QCOMPARE(dialogs_->messages.size(), 1);
  QVERIFY(dialogs_->messages[0].startsWith(QStringLiteral("Nepodařilo se zapsat soubor ") + path));

  // An empty table has no passes to write.
  window_->PassTable().Clear();
  window_->MenuItem(QStringLiteral("KalendarMI"))->trigger();
  QCOMPARE(dialogs_->messages.last(), QStringLiteral("Tabulka neobsahuje žádné přelety."));
}

void PassWindowTest::VisibleOnlyHidesPassesNoOneCanSee() {
  QAction* visibleOnly = window_->MenuItem(QStringLiteral("ViditelneMI"));
  const int all = window_->PassTable().Table().Count();
  QCOMPARE(List()->model()->rowCount(), all);
  visibleOnly->trigger();
  QVERIFY(visibleOnly->isChecked());
  QStringList shown;
  for (int row = 0; row < List()->model()->rowCount(); ++row) {
    shown.append(List()->model()->index(row, 0).data().toString());
  }
  QStringList expected;
  for (const QString& line : window_->PassTable().Table().Lines()) {
    for (const TPassRecord& pass : passes_) {
      if (pass.visibility.visible && line == LineOf(pass, Frame().Zone)) expected.append(line);
    }
  }
  QVERIFY(!expected.isEmpty() && expected.size() < all);
  QCOMPARE(shown, expected);
  // The table itself keeps every line; showing all brings them back in their order.
  QCOMPARE(window_->PassTable().Table().Count(), all);
  visibleOnly->trigger();
  QCOMPARE(List()->model()->rowCount(), all);
}

void PassWindowTest::VisiblePassesHaveTheirNameColoured() {
  List()->clearSelection();
  List()->setCurrentIndex(QModelIndex());
  const auto greenInk = [&](const QModelIndex& index) {
    List()->scrollTo(index);
    const QImage image = List()->viewport()->grab().toImage();
    const QRect row = List()->visualRect(index);
    int count = 0;
    for (int y = row.top(); y <= row.bottom(); ++y) {
      for (int x = row.left(); x < row.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.green() > c.red() + 60 && c.green() > c.blue() + 60) ++count;
      }
    }
    return count;
  };
  QVERIFY(greenInk(RowOf(FirstPass(true))) > 10);
  QCOMPARE(greenInk(RowOf(FirstPass(false))), 0);
  // The text is the line's own, whatever its colour.
  QCOMPARE(RowOf(FirstPass(true)).data().toString(),
           LineOf(passes_[FirstPass(true)], Frame().Zone));
}

void PassWindowTest::LineWithoutItsSatellitesElementsOpensNothing() {
  const QModelIndex neverSets = List()->model()->index(0, 0);
  QVERIFY(neverSets.data().toString().contains(QStringLiteral("Nezapadá")));
  List()->activated(neverSets);
  QCOMPARE(dialogs_->messages.size(), 1);
  QVERIFY2(dialogs_->messages[0].startsWith(
               QStringLiteral("Družice nezapadá, přelet nemá východ ani západ.\n")),
           qPrintable(dialogs_->messages[0]));

  // A line of a satellite that the last run did not compute.
  TPassRecord stranger = passes_[0];
  stranger.name = QStringLiteral("NEZNAMA");
  passes_.append(stranger);
  window_->PassTable().Append(LineOf(stranger, Frame().Zone), stranger);
  window_->PassTable().ShowNewLines();
  dialogs_->messages.clear();
  QVERIFY(!OpenByDoubleClick(int(passes_.size()) - 1));
  QCOMPARE(dialogs_->messages,
           QStringList(QStringLiteral("Dráhové elementy družice NEZNAMA nejsou k dispozici.")));
}

void PassWindowTest::FirstPassWindowSkipsTheSatelliteThatNeverSets() {
  window_->OpenFirstPassWindow();
  PassWindow* pass = window_->findChild<PassWindow*>();
  QVERIFY(pass);
  QCOMPARE(window_->PassTable().Table().Record(1)->rise, pass->Record().rise);
  QVERIFY(dialogs_->messages.isEmpty());
}

// A geostationary satellite seen from Třinec: where to point at it. From 49.7° N the
// geostationary ring is in the southern sky, below 34° of elevation (a little more for a slightly
// inclined orbit), between 35,786 km (its height) and 41,700 km (at the horizon) away.
void PassWindowTest::SatelliteThatNeverSetsIsGivenItsPointing() {
  const QModelIndex neverSets = List()->model()->index(0, 0);
  QVERIFY(neverSets.data().toString().contains(QStringLiteral("Nezapadá")));
  List()->activated(neverSets);
  QCOMPARE(dialogs_->messages.size(), 1);
  const QRegularExpression pointing(
      QStringLiteral("\\nNyní: azimut (\\d+)°, elevace (\\d+)°, vzdálenost (\\d+) km$"));
  const QRegularExpressionMatch shown = pointing.match(dialogs_->messages[0]);
  QVERIFY2(shown.hasMatch(), qPrintable(dialogs_->messages[0]));
  const int azimuth = shown.captured(1).toInt();
  const int elevation = shown.captured(2).toInt();
  const int rangeKm = shown.captured(3).toInt();
  QVERIFY2(azimuth > 90 && azimuth < 270, qPrintable(dialogs_->messages[0]));
  QVERIFY2(elevation > 5 && elevation < 37, qPrintable(dialogs_->messages[0]));
  QVERIFY2(rangeKm > 35786 && rangeKm < 41700, qPrintable(dialogs_->messages[0]));
  QVERIFY(!window_->findChild<PassWindow*>());
}

void PassWindowTest::PassWindowStaysOnTheScreenAndEscapeClosesIt() {
  window_->move(0, 0);
  QPointer<PassWindow> pass = OpenByDoubleClick(FirstPass(true));
  QVERIFY(pass);
  const QRect available = pass->screen()->availableGeometry();
  QVERIFY2(available.contains(pass->frameGeometry()),
           qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6")
                          .arg(pass->frameGeometry().x())
                          .arg(pass->frameGeometry().y())
                          .arg(pass->frameGeometry().width())
                          .arg(pass->frameGeometry().height())
                          .arg(available.width())
                          .arg(available.height())));
  pass->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(pass));
  QTest::keyClick(pass->TrackView(), Qt::Key_Escape);
  QTRY_VERIFY(pass.isNull());
}

QTEST_MAIN(PassWindowTest)
#include "PassWindowTest.moc"
