// The table view: what the list draws, the clickable titles and the sort they choose,
// and how a wider font widens the window.
#include <QCollator>
#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "UiTestSupport.h"
#include "settings/SatSettings.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"
#include "ui/TitleLabel.h"
#include "vypocet/PassLines.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

const QString kTitles[] = {QStringLiteral("SatelitL"), QStringLiteral("VychodL"),
                           QStringLiteral("ZapadL"), QStringLiteral("MaxelevL")};

QColor TitleColour(const TSatMainf& window, const QString& name) {
  return window.Title(name)->palette().color(QPalette::WindowText);
}

// The names of the marked titles.
QStringList Marked(const TSatMainf& window) {
  QStringList marked;
  for (const QString& name : kTitles) {
    if (TitleColour(window, name) == kRed) marked.append(name);
  }
  return marked;
}

// Lines of three satellites whose orders by name, rise, set and elevation all differ.
QStringList MixedLines() {
  const double day = 2461191.0;
  return {TestLine(QStringLiteral("BRAVO"), day + 0.30, day + 0.31, 40),
          TestLine(QStringLiteral("ALFA"), day + 0.20, day + 0.35, 10),
          TestLine(QStringLiteral("CHARLIE"), day + 0.10, day + 0.40, 25),
          TestLine(QStringLiteral("ALFA"), day + 0.05, day + 0.06, 70)};
}

QStringList Names(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines) names.append(line.left(20).trimmed());
  return names;
}

// Counts pixels that are clearly darker than the background (text ink).
int InkPixels(const QImage& image, const QRect& area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) ++ink;
    }
  }
  return ink;
}

}  // namespace

class TableViewTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void TitleClicksChooseSortAndMarkRed();
  void ClickOnMarkedTitleDoesNotResort();
  void SatelitKeepsTheQuantity();
  void NoNameSortingMarksQuantityTitle();
  void TitlesStartOverTheirWordsWithDefaultFont();
  void WindowWidensForWideFonts_data();
  void WindowWidensForWideFonts();
  void ListDrawsOnlyTheVisibleColumns();
  void ListRowsAreSixteenPixelsWhateverTheFont();

 private:
  void Fill(const QStringList& lines);

  std::unique_ptr<WorkFolder> folder_;
  std::unique_ptr<RecordingDialogs> dialogs_;
  std::unique_ptr<platform::ScopedDialogs> dialogsInstalled_;
  std::unique_ptr<TSatMainf> window_;
};

void TableViewTest::init() {
  TSatSettings settings;
  settings.Cas = false;
  folder_ = std::make_unique<WorkFolder>();
  dialogs_ = std::make_unique<RecordingDialogs>();
  dialogsInstalled_ = std::make_unique<platform::ScopedDialogs>(*dialogs_);
  window_ = std::make_unique<TSatMainf>(folder_->SaveSettingsHere(settings));
}

void TableViewTest::cleanup() {
  window_.reset();
  dialogsInstalled_.reset();
  dialogs_.reset();
  folder_.reset();
}

void TableViewTest::Fill(const QStringList& lines) {
  window_->PassTable().Clear();
  for (const QString& line : lines) window_->PassTable().Append(line, TPassRecord{});
  // The table holds them at once; the list shows them a moment later.
  QCOMPARE(window_->PassTable().Table().Count(), lines.size());
  QTRY_COMPARE(window_->VystTabLB()->model()->rowCount(), lines.size());
}

void TableViewTest::TitleClicksChooseSortAndMarkRed() {
  struct Case {
    QString title;
    int trideniSat;
    int trideniPol;
    QStringList names;  // the order after the click
  };
  // Starting from names first by rise; each click goes on from the previous one.
  const Case cases[] = {
      {"ZapadL", 1, 1, {"ALFA", "BRAVO", "ALFA", "CHARLIE"}},
      {"MaxelevL", 1, 2, {"ALFA", "CHARLIE", "BRAVO", "ALFA"}},
      // The marked elevation again: highest first, and once more back to lowest first.
      {"MaxelevL", 1, kTrideniPolHighestFirst, {"ALFA", "BRAVO", "CHARLIE", "ALFA"}},
      {"MaxelevL", 1, 2, {"ALFA", "CHARLIE", "BRAVO", "ALFA"}},
      {"MaxelevL", 1, kTrideniPolHighestFirst, {"ALFA", "BRAVO", "CHARLIE", "ALFA"}},
      {"VychodL", 1, 0, {"ALFA", "CHARLIE", "ALFA", "BRAVO"}},
      {"SatelitL", 0, 0, {"ALFA", "ALFA", "BRAVO", "CHARLIE"}},
  };
  window_->show();
  Fill(MixedLines());
  QCOMPARE(Marked(*window_), QStringList{"SatelitL"});
  for (const Case& c : cases) {
    QTest::mouseClick(window_->Title(c.title), Qt::LeftButton);
    QVERIFY2(Marked(*window_) == QStringList{c.title}, qPrintable(c.title));
    QCOMPARE(window_->Settings().TrideniSat, c.trideniSat);
    QCOMPARE(window_->Settings().TrideniPol, c.trideniPol);
    QVERIFY2(Names(window_->PassTable().Table().Lines()) == c.names, qPrintable(c.title));
    for (const QString& name : kTitles) {
      if (name != c.title) QCOMPARE(TitleColour(*window_, name), kBlack);
    }
  }
  // Re-sorting empties the selection, as emptying and refilling the list does.
  QVERIFY(!window_->VystTabLB()->selectionModel()->hasSelection());
}

void TableViewTest::ClickOnMarkedTitleDoesNotResort() {
  window_->show();
  Fill(MixedLines());  // appended unsorted
  const QStringList before = window_->PassTable().Table().Lines();
  QTest::mouseClick(window_->Title("SatelitL"), Qt::LeftButton);
  QCOMPARE(window_->PassTable().Table().Lines(), before);
  QCOMPARE(Marked(*window_), QStringList{"SatelitL"});
}

void TableViewTest::SatelitKeepsTheQuantity() {
  window_->show();
  Fill(MixedLines());
  QTest::mouseClick(window_->Title("MaxelevL"), Qt::LeftButton);
  QTest::mouseClick(window_->Title("SatelitL"), Qt::LeftButton);
  QCOMPARE(window_->Settings().TrideniSat, 0);
  QCOMPARE(window_->Settings().TrideniPol, 2);
  // Names first, then the lowest culmination first: ALFA 10 before ALFA 70.
  const QStringList lines = window_->PassTable().Table().Lines();
  QCOMPARE(Names(lines), (QStringList{"ALFA", "ALFA", "BRAVO", "CHARLIE"}));
  QCOMPARE(lines[0].mid(62, 2), QStringLiteral("10"));
  QCOMPARE(lines[1].mid(62, 2), QStringLiteral("70"));
}

void TableViewTest::NoNameSortingMarksQuantityTitle() {
  ChangeSettings(*window_, [&](TSatSettings& s) {
    s.TrideniSat = 2;
    s.TrideniPol = 1;
  });
  window_->ApplyTableFont(window_->TableQFont());
  window_->show();
  QCOMPARE(Marked(*window_), QStringList{"ZapadL"});

  Fill(MixedLines());
  const QStringList before = window_->PassTable().Table().Lines();
  QTest::mouseClick(window_->Title("ZapadL"), Qt::LeftButton);
  QCOMPARE(window_->Settings().TrideniSat, 2);
  QCOMPARE(window_->PassTable().Table().Lines(), before);

  QTest::mouseClick(window_->Title("VychodL"), Qt::LeftButton);
  QCOMPARE(window_->Settings().TrideniSat, 1);
  QCOMPARE(window_->Settings().TrideniPol, 0);
  QCOMPARE(Marked(*window_), QStringList{"VychodL"});

  // A quantity the titles do not know marks none of them.
  ChangeSettings(*window_, [&](TSatSettings& s) {
    s.TrideniSat = 2;
    s.TrideniPol = 7;
  });
  window_->ApplyTableFont(window_->TableQFont());
  QCOMPARE(Marked(*window_), QStringList());
}

void TableViewTest::TitlesStartOverTheirWordsWithDefaultFont() {
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  const QLabel* header = window_->ZahlaviL();
  const QString text = header->text();
  const QFontMetrics metrics(header->font());
  struct Case {
    QString title;
    QString word;  // the header's word the title lies over
  };
  const Case cases[] = {{"SatelitL", "Satelit"},
                        {"VychodL", "vychod"},
                        {"ZapadL", "zapad"},
                        {"MaxelevL", "max.elev."}};
  for (const Case& c : cases) {
    const TitleLabel* title = window_->Title(c.title);
    const int column = static_cast<int>(text.indexOf(c.word));
    QVERIFY2(column >= 0, qPrintable(c.word));
    QVERIFY2(title->x() == header->x() + metrics.horizontalAdvance(text.left(column)),
             qPrintable(c.title));
    QCOMPARE(title->y(), header->y());
    QVERIFY2(title->isVisible(), qPrintable(c.title));
  }
  // Fixed pitch: the 30 characters before "vychod" are 30 character widths.
  QCOMPARE(window_->Title("VychodL")->x() - header->x(),
           metrics.horizontalAdvance(QString(30, u'x')));
}

void TableViewTest::WindowWidensForWideFonts_data() {
  QTest::addColumn<int>("points");
  QTest::addColumn<int>("startLeft");
  QTest::addColumn<int>("startWidth");
  QTest::newRow("default font keeps the window") << 10 << 3 << 630;
  QTest::newRow("wider than the window widens it") << 11 << 3 << 630;
  QTest::newRow("widening past the right edge moves it left") << 11 << 300 << 630;
  QTest::newRow("already wide enough stays") << 11 << 5 << 760;
  QTest::newRow("wider than the screen spans it") << 30 << 40 << 630;
}

void TableViewTest::WindowWidensForWideFonts() {
  QFETCH(int, points);
  QFETCH(int, startLeft);
  QFETCH(int, startWidth);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->move(startLeft, window_->y());
  window_->resize(startWidth - (window_->frameGeometry().width() - window_->width()),
                  window_->height());
  const QRect screen = window_->screen()->availableGeometry();
  const QRect before = window_->frameGeometry();
  QCOMPARE(before.width(), startWidth);

  FontRecord record = window_->Settings().TableFont;
  record.points = points;
  ChangeSettings(*window_, [&](TSatSettings& s) { s.TableFont = record; });
  const QFont font = window_->TableQFont();
  const int tableWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral(
      "Satelit               datum   vychod azimut   zapad  azimut max.elev azimut  "));
  window_->ApplyTableFont(font);
  const QRect after = window_->frameGeometry();

  if (tableWidth > screen.width()) {
    QCOMPARE(after.left(), screen.left());
    QCOMPARE(after.width(), screen.width());
    // The titles keep their computed places, even outside the window.
    QCOMPARE(window_->Title("MaxelevL")->x(),
             window_->ZahlaviL()->x() +
                 QFontMetrics(font).horizontalAdvance(QStringLiteral(
                     "Satelit               datum   vychod azimut   zapad  azimut ")));
  } else if (tableWidth > before.width()) {
    QCOMPARE(after.width(), tableWidth);
    const int expectedLeft = before.left() + tableWidth > screen.right() + 1
                                 ? screen.right() + 1 - tableWidth
                                 : before.left();
    QCOMPARE(after.left(), expectedLeft);
  } else {
    QCOMPARE(after, before);
  }
  QCOMPARE(window_->VystTabLB()->font().pointSize(), points);
  QCOMPARE(window_->ZahlaviL()->font().pointSize(), points);
}

void TableViewTest::ListDrawsOnlyTheVisibleColumns() {
  window_->resize(780, 300);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // Row 0: blanks where the table shows, marks where the hidden keys are.
  // Row 1: a real line; row 2: a short line drawn whole.
  const QString hiddenOnly = QString(kVisibleLength, u' ') + QString(40, u'#');
  const QString real = TestLine(QStringLiteral("ALFA"), 2461191.2, 2461191.21, 33);
  const QString shortLine = QStringLiteral("KRATKY");
  Fill({hiddenOnly, real, shortLine});
  window_->VystTabLB()->clearSelection();
  window_->VystTabLB()->setCurrentIndex(QModelIndex());
  QApplication::processEvents();

  QListView* list = window_->VystTabLB();
  const QImage image = list->viewport()->grab().toImage();
  const QFontMetrics metrics(list->font());
  const int visibleRight = 2 + metrics.horizontalAdvance(QString(kVisibleLength, u'M'));
  QVERIFY2(visibleRight + 40 < image.width(), "the view must be wider than the table");

  const QRect row0 = list->visualRect(list->model()->index(0, 0));
  const QRect row1 = list->visualRect(list->model()->index(1, 0));
  const QRect row2 = list->visualRect(list->model()->index(2, 0));
  QCOMPARE(row0.height(), 16);
  QCOMPARE(InkPixels(image, row0.intersected(image.rect())), 0);
  QVERIFY(InkPixels(image, row1.intersected(image.rect())) > 0);
  // Nothing right of column 76 in any row.
  for (const QRect& row : {row0, row1, row2}) {
    const QRect beyond(visibleRight, row.top(), image.width() - visibleRight, row.height());
    QCOMPARE(InkPixels(image, beyond), 0);
  }
  // The short line is there, in its first characters.
  const QRect shortArea(0, row2.top(), 2 + metrics.horizontalAdvance(shortLine) + 2, 16);
  QVERIFY(InkPixels(image, shortArea) > 0);
  // The line is the whole 116 characters in the table; only the view cuts it.
  QCOMPARE(window_->PassTable().Table().Line(1).size(), kLineLength);
}

void TableViewTest::ListRowsAreSixteenPixelsWhateverTheFont() {
  window_->show();
  Fill(MixedLines());
  FontRecord record = window_->Settings().TableFont;
  record.points = 18;
  ChangeSettings(*window_, [&](TSatSettings& s) { s.TableFont = record; });
  window_->ApplyTableFont(window_->TableQFont());
  QApplication::processEvents();
  QListView* list = window_->VystTabLB();
  QCOMPARE(list->visualRect(list->model()->index(0, 0)).height(), 16);
  QCOMPARE(list->visualRect(list->model()->index(3, 0)).top() -
               list->visualRect(list->model()->index(0, 0)).top(),
           48);
}

QTEST_MAIN(TableViewTest)
#include "TableViewTest.moc"
