// The fuzz targets over every input kept for them: the seeds in fuzz/seeds and the
// inputs that once broke a property, kept in tests/data/fuzz-regressions. A broken
// property aborts the test (fuzz::Check), as it stopped the fuzzer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/TextFile.h"

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

const QString kSeeds = QStringLiteral(KOLVEX_FUZZ_SEEDS);
const QString kRegressions = QStringLiteral(KOLVEX_TEST_DATA "/fuzz-regressions");

// Runs the target over every file of the folders; answers how many there were.
int ReplayFolders(Target target, const QString& name) {
  int replayed = 0;
  for (const QString& root : {kSeeds, kRegressions}) {
    const QDir folder(root + QLatin1Char('/') + name);
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
      const QByteArray bytes = fuzz::ReadWholeFile(folder.filePath(file));
      SCOPED_TRACE(folder.filePath(file).toStdString());
      target(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
      ++replayed;
    }
  }
  return replayed;
}

TEST(FuzzReplay, KeptElementTextsConvertAndPropagate) {
  EXPECT_GT(ReplayFolders(fuzz::ElementsInput, QStringLiteral("elements")), 0);
}

// Every record of the real element files, as the run hands it to the conversion.
TEST(FuzzReplay, RealElementSetsConvertAndPropagate) {
  int records = 0;
  const QDir data(QStringLiteral(KOLVEX_TEST_DATA));
  for (const QString& file : data.entryList({QStringLiteral("*.tle")}, QDir::Files)) {
    const auto lines = platform::ReadTextLines(data.filePath(file));
    ASSERT_TRUE(lines.has_value()) << file.toStdString();
    QString name;
    for (qsizetype k = 0; k + 1 < lines->size(); ++k) {
      const QString& line = lines->at(k);
      if (!line.startsWith(QLatin1String("1 "))) {
        if (!line.startsWith(u'#')) name = line;
        continue;
      }
      const QByteArray text = (name.leftJustified(20, u' ', true) +
                               line.leftJustified(70, u' ', true) + lines->at(k + 1))
                                  .toLatin1();
      fuzz::ElementsInput(reinterpret_cast<const std::uint8_t*>(text.constData()),
                          std::size_t(text.size()));
      ++records;
      ++k;
    }
  }
  EXPECT_GT(records, 1000);
}

TEST(FuzzReplay, KeptElementFilesRunToTheEnd) {
  EXPECT_GT(ReplayFolders(fuzz::ElementFileInput, QStringLiteral("element_file")), 0);
}

TEST(FuzzReplay, KeptSettingsFilesLoadSaveAndRun) {
  EXPECT_GT(ReplayFolders(fuzz::SettingsInput, QStringLiteral("settings")), 0);
}

TEST(FuzzReplay, KeptDialogNumbersReadBack) {
  EXPECT_GT(ReplayFolders(fuzz::DialogNumbersInput, QStringLiteral("dialog_numbers")), 0);
}

TEST(FuzzReplay, KeptTableLinesSortWithoutLoss) {
  EXPECT_GT(ReplayFolders(fuzz::TableSortInput, QStringLiteral("table_sort")), 0);
}

TEST(FuzzReplay, KeptOmmDataReadOrAreRefused) {
  EXPECT_GT(ReplayFolders(fuzz::OmmCsvInput, QStringLiteral("omm_csv")), 0);
  EXPECT_GT(ReplayFolders(fuzz::OmmJsonInput, QStringLiteral("omm_json")), 0);
  EXPECT_GT(ReplayFolders(fuzz::OmmXmlInput, QStringLiteral("omm_xml")), 0);
}

TEST(FuzzReplay, KeptCatalogueFieldsReadWhole) {
  EXPECT_GT(ReplayFolders(fuzz::Alpha5Input, QStringLiteral("alpha5")), 0);
}

}  // namespace
