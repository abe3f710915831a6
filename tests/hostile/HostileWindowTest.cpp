// The program's main window through a session of hostile files: started on a binary
// Sat.ini, computing over element files that are binary or a folder, writing its output
// into a folder that does not exist. Each time the window shows the message for it and
// takes the next command as ever, and Sat.ini on disk stays as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "settings/SatSettings.h"
#include "tests/hostile/HostileFiles.h"
#include "ui/SatMain.h"
#include "ui/TableModel.h"

namespace {

class HostileWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    satIni_ = dir_.filePath(QStringLiteral("Sat.ini"));
    satIniBytes_ = BinaryBytes(1 << 14);
    WriteFile(satIni_, satIniBytes_);
    good_ = dir_.filePath(QStringLiteral("stations.tle"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"), good_));
    window_ = std::make_unique<TSatMainf>(satIni_);
  }

  void TearDown() override {
    window_.reset();
    EXPECT_EQ(fuzz::ReadWholeFile(satIni_), satIniBytes_) << "Sat.ini is as it was";
  }

  static void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // "Výpočet" over the element file; answers the messages it showed.
  QStringList Compute(const QString& elementFile) {
    TSatSettings settings = TestSettings();
    settings.Soubor = elementFile;
    window_->UseSettings(settings);
    return Trigger("VypocetMI");
  }

  QStringList Trigger(const char* menuItem, const QStringList& inputAnswers = {}) {
    fuzz::CountingDialogs dialogs;
    dialogs.inputAnswers = inputAnswers;
    {
      const platform::ScopedDialogs use(dialogs);
      const Watchdog watchdog(std::chrono::seconds(120), menuItem);
      window_->MenuItem(QString::fromLatin1(menuItem))->trigger();
    }
    EXPECT_LE(dialogs.messages, 1);
    return dialogs.messages > 0 ? QStringList{dialogs.lastMessage} : QStringList{};
  }

  // The commands a run disables are back.
  void ExpectCommandsEnabled() {
    for (const char* item : {"VypocetMI", "TiskMI", "NastaveniMI"}) {
      EXPECT_TRUE(window_->MenuItem(QString::fromLatin1(item))->isEnabled()) << item;
    }
  }

  QTemporaryDir dir_;
  QString satIni_;
  QByteArray satIniBytes_;
  QString good_;
  std::unique_ptr<TSatMainf> window_;
};

TEST_F(HostileWindow, BinarySatIniStartsTheWindowOnTheDefaults) {
  EXPECT_EQ(window_->Settings().Misto, QStringLiteral("Trinec"));
  EXPECT_EQ(window_->Settings().PresnostCasu, 120);
  EXPECT_TRUE(window_->Settings().Druzice.isEmpty());
  ExpectCommandsEnabled();
}

TEST_F(HostileWindow, HostileElementFilesAreReportedAndTheNextRunComputes) {
  const QString binary = dir_.filePath(QStringLiteral("binary.tle"));
  WriteFile(binary, BinaryBytes(1 << 16));
  // Random bytes hold no element set: one message, naming the file, instead of one per name.
  const QStringList binaryMessages = Compute(binary);
  ASSERT_EQ(binaryMessages.size(), 1);
  EXPECT_EQ(binaryMessages[0],
            QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích\nSoubor „%1“ "
                           "neobsahuje žádnou sadu elementů.")
                .arg(binary));
  EXPECT_EQ(window_->PassTable().Table().rowCount(), 0);
  ExpectCommandsEnabled();

  const QString folder = dir_.filePath(QStringLiteral("folder.tle"));
  ASSERT_TRUE(QDir().mkpath(folder));
  const QStringList folderMessages = Compute(folder);
  ASSERT_EQ(folderMessages.size(), 1);
  EXPECT_TRUE(folderMessages[0].startsWith(
      QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích\n")));
  EXPECT_TRUE(folderMessages[0].contains(folder));
  EXPECT_EQ(window_->PassTable().Table().rowCount(), 0);
  ExpectCommandsEnabled();

  EXPECT_TRUE(Compute(good_).isEmpty());
  EXPECT_GT(window_->PassTable().Table().rowCount(), 0);
  ExpectCommandsEnabled();
}

TEST_F(HostileWindow, OutputFileInAMissingFolderIsReportedAndTheNextOneIsWritten) {
  ASSERT_TRUE(Compute(good_).isEmpty());
  const QString missing = dir_.filePath(QStringLiteral("chybi/vystup.txt"));
  EXPECT_EQ(Trigger("TiskMI", {missing}),
            QStringList{QStringLiteral("Nepodařilo se vytvořit výstupní soubor")});
  EXPECT_FALSE(QFile::exists(missing));
  EXPECT_FALSE(QFileInfo::exists(dir_.filePath(QStringLiteral("chybi"))));
  EXPECT_EQ(window_->Settings().ParTisk.Soubor, missing)
      << "the name entered is kept for next time";

  const QString written = dir_.filePath(QStringLiteral("vystup.txt"));
  EXPECT_TRUE(Trigger("TiskMI", {written}).isEmpty());
  EXPECT_TRUE(QFile::exists(written));
  ExpectCommandsEnabled();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
