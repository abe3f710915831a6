#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/AppFolders.h"

namespace {

// A shipped file found in a tree laid out as a portable copy or as an installation.
struct Case {
  const char* name;
  bool besideExecutable;
  bool inInstalledData;
  const char* expected;  // "beside" or "installed"
};

class FindDataFile : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir().mkpath(BinFolder()));
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
  }

  QString BinFolder() const { return root_.filePath(QStringLiteral(KOLVEX_INSTALL_BINDIR)); }
  QString DataFolder() const {
    return root_.filePath(QStringLiteral(KOLVEX_INSTALL_DATADIR "/kolvex"));
  }

  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }

  QTemporaryDir root_;
};

TEST_P(FindDataFile, PrefersTheCopyBesideTheExecutable) {
  const Case& c = GetParam();
  const QString name = QStringLiteral("Napoveda.htm");
  const QString beside = QDir(BinFolder()).filePath(name);
  const QString installed = QDir(DataFolder()).filePath(name);
  if (c.besideExecutable) Touch(beside);
  if (c.inInstalledData) Touch(installed);
  const QString expected = QString::fromLatin1(c.expected) == "beside" ? beside : installed;
  EXPECT_EQ(platform::FindDataFile(name, BinFolder()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, FindDataFile,
    ::testing::Values(Case{"PortableCopy", true, false, "beside"},
                      Case{"PortableCopyOverAnInstallation", true, true, "beside"},
                      Case{"Installed", false, true, "installed"},
                      Case{"MissingEverywhereNamesTheExecutablesFolder", false, false, "beside"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DownloadedElementsFolder, IsCreatedInTheUsersDataFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
  const QString folder = platform::DownloadedElementsFolder();
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(folder, home.filePath(QStringLiteral("data/kolvex")));
  EXPECT_TRUE(QDir(folder).exists());
}

TEST(UserConfigFolder, IsKolvexInTheUsersConfigurationFolder) {
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
  const QString folder = platform::UserConfigFolder();
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(folder, home.filePath(QStringLiteral("config/kolvex")));
}

}  // namespace
