#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <vector>

#include "RecordingDialogs.h"
#include "settings/SatSettings.h"
#include "vypocet/PassTable.h"
#include "vypocet/TableSort.h"

namespace {

QString Key(double jd) {
  return QString::number(jd, 'f', 7).rightJustified(20, u' ');
}

// A pass line laid out as the run writes it, with only the sorted fields filled in.
QString PassLine(const QString& name, double rise, double set, int elevation) {
  QString visible = name.leftJustified(20, u' ', true) + QStringLiteral(" 31.05.");
  visible = visible.leftJustified(62, u' ') + QString::number(elevation).rightJustified(2, u' ');
  return visible.leftJustified(76, u' ') + Key(rise) + Key(set);
}

// Columns 63..64 of a never-sets line hold "0 " (an azimuth digit and a blank), which is
// no integer: the sort must recognise the line by its mark and not read them.
QString NeverSetsLine(const QString& name, double key) {
  const QString visible =
      name.leftJustified(20, u' ', true) +
      QStringLiteral(" Nezapadá el.max. 45  min.   5  az.max. 200  min.  10   ");
  return visible + Key(key) + Key(key);
}

QStringList Names(const QStringList& lines) {
  QStringList names;
  for (const QString& line : lines) names.append(line.left(20).trimmed());
  return names;
}

QStringList Reordered(const QStringList& lines, const std::vector<int>& order) {
  QStringList result;
  for (int k : order) result.append(lines[k]);
  return result;
}

class TableSort : public ::testing::Test {
 protected:
  void SetUp() override { QLocale::setDefault(QLocale::c()); }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
  RecordingDialogs dialogs;
  platform::ScopedDialogs scoped{dialogs};
};

// Two passes each of two satellites and a geostationary one, with every key distinct
// except two culmination elevations of 40 degrees.
const QStringList kFixture = {
    PassLine("NOAA 19", 2461200.10, 2461200.20, 40), PassLine("METEOR", 2461200.05, 2461200.30, 10),
    PassLine("NOAA 19", 2461200.03, 2461200.25, 70), NeverSetsLine("GOES", 2461100.5),
    PassLine("METEOR", 2461200.12, 2461200.15, 40),
};

TEST_F(TableSort, EachDisplayOrderPutsTheFixtureInItsOrder) {
  struct Case {
    int trideniSat;
    int trideniPol;
    std::vector<int> order;
  };
  const Case cases[] = {
      {0, 0, {3, 1, 4, 2, 0}},  // names first, then rise
      {0, 1, {3, 4, 1, 0, 2}},  // names first, then set
      {0, 2, {3, 1, 4, 0, 2}},  // names first, then elevation; GOES has only its 91
      {1, 0, {3, 2, 1, 0, 4}},  // rise, names second; never-sets keys lie 100 days early
      {1, 1, {3, 4, 0, 2, 1}},
      {1, 2, {1, 4, 0, 2, 3}},  // equal elevations by name; never-sets last
      {2, 0, {3, 2, 1, 0, 4}},
      {2, 1, {3, 4, 0, 2, 1}},
      {2, 2, {1, 0, 4, 2, 3}},  // equal elevations in the order the exchanges leave
  };
  for (const Case& c : cases) {
    QStringList lines = kFixture;
    ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, c.trideniSat, c.trideniPol));
    EXPECT_EQ(lines, Reordered(kFixture, c.order))
        << "TrideniSat " << c.trideniSat << ", TrideniPol " << c.trideniPol << ": "
        << Names(lines).join(u',').toStdString();
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// The elevation highest first: equal elevations in time order whatever order they came in, the
// never-setting satellite (91) first, the name before all only as the first key.
TEST_F(TableSort, HighestFirstPutsEqualElevationsInTimeOrder) {
  struct Case {
    const char* name;
    int trideniSat;
    std::vector<int> input;  // the fixture's lines in this order
    std::vector<int> order;  // the fixture's lines as sorted
  };
  const Case cases[] = {
      {"name second", 1, {0, 1, 2, 3, 4}, {3, 2, 0, 4, 1}},
      {"name second, later tie first", 1, {4, 3, 2, 1, 0}, {3, 2, 0, 4, 1}},
      {"name no key", 2, {4, 1, 0, 3, 2}, {3, 2, 0, 4, 1}},
      {"name first", 0, {0, 1, 2, 3, 4}, {3, 4, 1, 2, 0}},
  };
  for (const Case& c : cases) {
    QStringList lines = Reordered(kFixture, c.input);
    ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, c.trideniSat, kTrideniPolHighestFirst))
        << c.name;
    EXPECT_EQ(lines, Reordered(kFixture, c.order)) << c.name;
  }
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TableSort, RiseOrderIgnoresNamesAndTheQuantity) {
  QStringList lines = kFixture;
  ASSERT_TRUE(SortTableLines(lines, TSortMode::Rise, 0, 2));
  EXPECT_EQ(lines, Reordered(kFixture, {3, 2, 1, 0, 4}));
}

// Gap 2 exchanges A with C, and B then never meets A again: a stable sort would give
// C, A, B, D, the procedure gives C, B, A, D.
TEST_F(TableSort, EqualKeysEndInTheOrderOfTheExchanges) {
  const QStringList lines = {
      PassLine("A", 2461200.2, 2461200.3, 10), PassLine("B", 2461200.2, 2461200.3, 10),
      PassLine("C", 2461200.1, 2461200.3, 10), PassLine("D", 2461200.2, 2461200.3, 10)};
  for (const TSortMode mode : {TSortMode::Display, TSortMode::Rise}) {
    QStringList sorted = lines;
    ASSERT_TRUE(SortTableLines(sorted, mode, 2, 0));
    EXPECT_EQ(Names(sorted), QStringList({"C", "B", "A", "D"}));
  }
}

TEST_F(TableSort, EmptyAndSingleLineListsStayAsTheyAre) {
  QStringList empty;
  EXPECT_TRUE(SortTableLines(empty, TSortMode::Display, 0, 0));
  EXPECT_TRUE(empty.isEmpty());
  QStringList one = {PassLine("ISS (ZARYA)", 2461200.1, 2461200.2, 50)};
  const QStringList before = one;
  EXPECT_TRUE(SortTableLines(one, TSortMode::Display, 1, 2));
  EXPECT_EQ(one, before);
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

// An unreadable time key is reported once for its line, however often the exchange
// passes compare it, and sorts as 0 (ahead of every instant).
TEST_F(TableSort, UnreadableTimeKeyIsReportedOncePerLine) {
  QString badRise = PassLine("Y", 2461200.3, 2461200.4, 10);
  badRise.replace(76, 20, QStringLiteral("2461200.3x").rightJustified(20, u' '));
  QString trailingBlank = PassLine("W", 2461200.0, 2461200.4, 10);
  trailingBlank.replace(76, 20, QStringLiteral("2461200.0 ").rightJustified(20, u' '));
  QStringList lines = {PassLine("X", 2461200.2, 2461200.4, 10), badRise,
                       PassLine("Z", 2461200.1, 2461200.4, 10),
                       PassLine("V", 2461200.5, 2461200.6, 10), trailingBlank};
  ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, 2, 0));
  EXPECT_EQ(dialogs.messages, QStringList({"Chyba tříděni", "Chyba tříděni"}));
  // Both unreadable lines count as 0; the exchanges bring W ahead of Y.
  EXPECT_EQ(Names(lines), QStringList({"W", "Y", "Z", "X", "V"}));

  // Sorting by set reads the set keys only, which are all sound.
  dialogs.messages.clear();
  ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, 2, 1));
  EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(TableSort, UnreadableElevationLeavesTheLinesAsTheyWere) {
  QString bad = PassLine("B", 2461200.1, 2461200.2, 10);
  bad.replace(62, 2, QStringLiteral("x5"));
  const QStringList before = {PassLine("C", 2461200.3, 2461200.4, 30), bad,
                              PassLine("A", 2461200.5, 2461200.6, 20)};
  QStringList lines = before;
  EXPECT_FALSE(SortTableLines(lines, TSortMode::Display, 0, 2));
  EXPECT_EQ(lines, before);
  ASSERT_EQ(dialogs.messages.size(), 1);
  EXPECT_TRUE(dialogs.messages[0].contains(QStringLiteral("x5")));
}

// Czech collation puts CH after H, and lower case ahead of upper case; names that
// differ in case alone are two names, each keeping its passes together.
TEST_F(TableSort, NamesFollowTheLocaleCollationWithCaseCounting) {
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  QStringList lines = {
      PassLine("NOAA 15", 2461200.1, 2461200.2, 10), PassLine("CHAMP", 2461200.2, 2461200.3, 10),
      PassLine("noaa 15", 2461200.3, 2461200.4, 10), PassLine("HST", 2461200.4, 2461200.5, 10),
      PassLine("NOAA 15", 2461200.5, 2461200.6, 10), PassLine("noaa 15", 2461200.0, 2461200.6, 10)};
  ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, 0, 0));
  EXPECT_EQ(Names(lines),
            QStringList({"HST", "CHAMP", "noaa 15", "noaa 15", "NOAA 15", "NOAA 15"}));
  EXPECT_EQ(lines[2].mid(76, 20).trimmed(), QStringLiteral("2461200.0000000"));
}

// A hand-edited TrideniSat outside 0..2 sorts like the default, names first.
TEST_F(TableSort, UnknownNameRoleSortsNamesFirst) {
  QStringList lines = kFixture;
  ASSERT_TRUE(SortTableLines(lines, TSortMode::Display, 7, 0));
  EXPECT_EQ(lines, Reordered(kFixture, {3, 1, 4, 2, 0}));
}

// The table's records follow their lines. Equal lines (one element set twice under two numbers)
// take their records in the order of their rows, whatever order the exchanges leave them in: the
// lines of A, B and D are one text, which the procedure leaves as C, B, A, D.
TEST_F(TableSort, RecordsFollowTheirLinesAndEqualLinesTakeThemInRowOrder) {
  const QString same = PassLine("A", 2461200.2, 2461200.3, 10);
  TPassTable table;
  const QStringList catalogNumbers = {"1", "2", "3", "4"};
  const QStringList lines = {same, same, PassLine("C", 2461200.1, 2461200.3, 10), same};
  for (qsizetype k = 0; k < lines.size(); ++k) {
    TPassRecord pass;
    pass.catalogNumber = catalogNumbers[k];
    table.Append(lines[k], pass);
  }
  ASSERT_TRUE(table.Sort(TSortMode::Display, 2, 0));
  EXPECT_EQ(table.lines, QStringList({lines[2], same, same, same}));
  QStringList sortedNumbers;
  for (const TPassRecord& pass : table.passes) sortedNumbers.append(pass.catalogNumber);
  EXPECT_EQ(sortedNumbers, QStringList({"3", "1", "2", "4"}));
}

}  // namespace
