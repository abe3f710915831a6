/*
 * Checks how the program picks its folders: where a shipped data file is looked for, where
 * downloaded elements and settings go, and which folders count as the system's. Most tests build a
 * small tree in a temporary folder, put empty files in it and compare the path that comes back
 * with the expected one. The user's data and configuration folders are steered through the XDG
 * environment variables, which belong to the whole process, so they have to be set before the call
 * under test and are unset after it. Table-driven cases cover the data file lookup and the system
 * folder rule, while one fixture lays out a build tree for the tool and the program together.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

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
  // Both folders exist in every case, so the cases differ only in which of them holds the file. A
  // failed assertion here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    ASSERT_TRUE(QDir().mkpath(BinFolder()));
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
  }

  QString BinFolder() const { return root_.filePath(QStringLiteral(KOLVEX_INSTALL_BINDIR)); }
  QString DataFolder() const {
    return root_.filePath(QStringLiteral(KOLVEX_INSTALL_DATADIR "/kolvex"));
  }

  // Opening for writing is enough to create an empty file, and the destructor closes it. A failed
  // assertion returns from this helper only, not from the test that called it.
  static void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  }

  // A new folder for each test, deleted with its contents when the fixture is destroyed.
  QTemporaryDir root_;
};

TEST_P(FindDataFile, PrefersTheCopyBesideTheExecutable) {
  const Case& c = GetParam();
  const QString name = QStringLiteral("Napoveda.htm");
  const QString beside = QDir(BinFolder()).filePath(name);
  const QString installed = QDir(DataFolder()).filePath(name);
  if (c.besideExecutable) Touch(beside);
  if (c.inInstalledData) Touch(installed);
  // When the file is in neither folder the table still says "beside", so a path to a file that
  // does not exist is the expected answer, not an empty string.
  const QString expected = QString::fromLatin1(c.expected) == "beside" ? beside : installed;
  EXPECT_EQ(platform::FindDataFile(name, BinFolder()), expected);
}

// The lambda turns the case name into part of the test name, so names must be unique and made of
// letters and digits only.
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
  // Set before the call, so that the folder is created inside the temporary home and not in the
  // real data folder of whoever runs the test.
  qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
  const QString folder = platform::DownloadedElementsFolder();
  qunsetenv("XDG_DATA_HOME");
  EXPECT_EQ(folder, home.filePath(QStringLiteral("data/kolvex")));
  // The home was empty, so neither data nor data/kolvex existed before the call; finding the
  // folder now shows that the call made both levels.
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

struct FolderCase {
  const char* name;
  const char* folder;
  bool system;
};

// GoogleTest finds this by its name and argument type, and shows the folder in a failure message
// instead of the bytes of the struct.
void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.folder;
}

class IsSystemFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(IsSystemFolder, IsUsrOrOptOrBelow) {
  EXPECT_EQ(platform::IsSystemFolder(QString::fromUtf8(GetParam().folder)), GetParam().system);
}

// The rule works on whole path components: /usr itself counts, /usrx/bin does not, although it
// begins with the same letters. Dots are resolved first, so /usr/share/../bin/ is judged as
// /usr/bin.
INSTANTIATE_TEST_SUITE_P(
    Folders, IsSystemFolder,
    ::testing::Values(FolderCase{"UsrBin", "/usr/bin", true},
                      FolderCase{"UsrLocalBin", "/usr/local/bin", true},
                      FolderCase{"Usr", "/usr", true},
                      FolderCase{"OptBelow", "/opt/kolvex/bin", true},
                      FolderCase{"UsrBinWithDots", "/usr/share/../bin/", true},
                      FolderCase{"NameStartingLikeUsr", "/usrx/bin", false},
                      FolderCase{"NameStartingLikeOpt", "/optional/bin", false},
                      FolderCase{"Home", "/home/pozorovatel/kolvex", false},
                      FolderCase{"Temporary", "/tmp/kolvex/bin", false}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

// A portable copy keeps Sat.ini beside itself; an installed program does not, even where it could
// write (root in /usr/bin), unless a Sat.ini was put there on purpose.
TEST(SettingsBesideExecutable, InAWritableFolderOfTheUser) {
  // The folder is new and has no Sat.ini, so the answer rests on its being writable, not on a file
  // found there.
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  EXPECT_TRUE(platform::SettingsBesideExecutable(bin.path()));
}

TEST(SettingsBesideExecutable, NeverInASystemFolderWithoutOne) {
  for (const char* folder : {"/usr/bin", "/usr/local/bin"}) {
    if (QFile::exists(QDir(QString::fromUtf8(folder)).filePath(QStringLiteral("Sat.ini")))) {
      continue;  // one put there on purpose is used
    }
    EXPECT_FALSE(platform::SettingsBesideExecutable(QString::fromUtf8(folder))) << folder;
  }
}

TEST(SettingsBesideExecutable, NotInAFolderThatCannotBeWritten) {
  // A missing folder is used because permission bits would not stop root, if root runs the test.
  EXPECT_FALSE(platform::SettingsBesideExecutable(QStringLiteral("/nonexistent/kolvex/bin")));
}

// The tool and the program read one Sat.ini and find one set of pages, wherever the tool sits.
class ToolAndProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    for (const QString& folder : {Tool(), Program(), Config()}) ASSERT_TRUE(QDir().mkpath(folder));
    // Points the user's configuration folder into the tree, so the paths compared below do not
    // depend on the account running the test.
    qputenv("XDG_CONFIG_HOME", Config().toUtf8());
  }
  // Runs even when the test body fails, so the variable does not leak into later tests.
  void TearDown() override { qunsetenv("XDG_CONFIG_HOME"); }

  QString Tool() const { return root_.filePath(QStringLiteral("build/tools/kolvex-passes")); }
  QString Program() const { return root_.filePath(QStringLiteral("build/app")); }
  QString Config() const { return root_.filePath(QStringLiteral("config")); }
  static void Touch(const QString& path) { ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly)); }

  QTemporaryDir root_;
};

TEST_F(ToolAndProgram, TheBuildTreesToolFindsTheProgramsFolder) {
  // The arguments are the folder of the running executable, the build tree's tool folder and the
  // program's folder. When the first two are the same folder the third is returned.
  EXPECT_EQ(platform::ProgramFolder(Tool(), Tool(), Program()), Program());
  // Through another spelling of the same folder too.
  EXPECT_EQ(
      platform::ProgramFolder(Tool() + QStringLiteral("/../kolvex-passes"), Tool(), Program()),
      Program());
  // A folder other than the tool's comes back unchanged.
  EXPECT_EQ(platform::ProgramFolder(Program(), Tool(), Program()), Program());
}

TEST_F(ToolAndProgram, ACopyElsewhereIsBesideItsProgram) {
  const QString bin = root_.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  EXPECT_EQ(platform::ProgramFolder(bin, Tool(), Program()), bin);
  // A build tree that is gone maps nothing.
  EXPECT_EQ(platform::ProgramFolder(bin, root_.filePath(QStringLiteral("gone")), Program()), bin);
}

TEST_F(ToolAndProgram, BothReadTheSatIniBesideTheProgram) {
  // No Sat.ini exists yet, and the program's folder is chosen already. Creating the file there
  // below must not change the answer, or settings saved by a first run would not be found by the
  // next.
  EXPECT_EQ(platform::SettingsFolder(Tool(), Program()), Program());
  EXPECT_EQ(platform::SettingsFolder(Program(), Program()), Program());
  Touch(QDir(Program()).filePath(QStringLiteral("Sat.ini")));
  EXPECT_EQ(platform::SettingsFolder(Tool(), Program()), Program());
}

TEST_F(ToolAndProgram, ASatIniPutBesideTheToolItselfIsRead) {
  Touch(QDir(Tool()).filePath(QStringLiteral("Sat.ini")));
  // The program's folder is writable too, but a Sat.ini that exists beside the tool comes before
  // it.
  EXPECT_EQ(platform::SettingsFolder(Tool(), Program()), Tool());
}

TEST_F(ToolAndProgram, AnInstalledProgramsSettingsAreTheUsers) {
  EXPECT_EQ(platform::SettingsFolder(QStringLiteral("/usr/bin"), QStringLiteral("/usr/bin")),
            platform::UserConfigFolder());
  // Checked against a spelled-out path, so that the comparison above cannot pass with both sides
  // wrong in the same way.
  EXPECT_EQ(platform::UserConfigFolder(), Config() + QStringLiteral("/kolvex"));
}

}  // namespace
