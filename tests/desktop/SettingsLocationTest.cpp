// Where Sat.ini lives, seen from outside: a copy of kolvex-passes in a tree laid out as an
// installation, run as an ordinary user, with a Sat.ini beside it that names an observer
// of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Serves as both the user id and the group id.
constexpr uid_t kNobody = 65534;

// The latitude differs from the built-in one, so the header line of the output tells which
// settings were read: 12.345 for this file, 49.661 for the defaults.
const QByteArray kBesideIni =
    "[Pozorovatel]\nMisto=Vedle\nSirka= 12.3450\nDelka= 18.6780\n[Ruzne]\nCas=0\n";
const QByteArray kBesideHeader = "Keplers based on latitude  12.345 deg. N";
const QByteArray kDefaultHeader = "Keplers based on latitude  49.661 deg. N";

struct Case {
  const char* name;
  bool folderWritable;
};

// The marker for a file that cannot be opened matches none of the expected contents, so a missing
// file fails a comparison instead of passing for an empty one.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

// True only if the file opened and the write took all the bytes.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds an installed tree in a temporary folder and runs the copied program in it without root's
// rights. The parameter decides whether that user may write to the folder of the executable.
class SettingsLocation : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root_.isValid());
    // Root passes every permission check, so the program runs as nobody instead.
    asRoot_ = geteuid() == 0;
    if (asRoot_) {
      // Must be filled before RunnerFailure(), which starts its trial program through these
      // options.
      runner_ = {QStringLiteral("--reuid=%1").arg(kNobody),
                 QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups")};
      const QString reason = RunnerFailure();
      if (!reason.isEmpty())
        GTEST_SKIP() << "running as root, cannot become nobody: " << reason.toStdString();
    }
    // QTemporaryDir makes its folder accessible to the owner only, so nobody could not reach
    // anything inside without this.
    ASSERT_EQ(chmod(QFile::encodeName(root_.path()).constData(), 0755), 0);
    for (const QString& folder : {Bin(), Config(), QFileInfo(ElementFile()).path()}) {
      ASSERT_TRUE(QDir().mkpath(folder));
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVEX_PASSES), Executable()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"), ElementFile()));
    ASSERT_TRUE(WriteAll(BesideIni(), kBesideIni));
    // Readable and executable by everyone, writable by the owner alone. Under root the files stay
    // root's, even when their folder is given to nobody.
    for (const QString& path : {Executable(), ElementFile(), BesideIni()}) {
      ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0755), 0);
    }
    // The configuration folder is handed over in both cases, since the read-only case needs a
    // place where Sat.ini can be created.
    GiveToRunner(Config());
    if (GetParam().folderWritable) GiveToRunner(Bin());
    // Comes after the copying, because an ordinary user could no longer add files to a 0555
    // folder. That mode also takes the write permission from the owner, who is the very user
    // running the program when the test is not run as root.
    ASSERT_EQ(chmod(QFile::encodeName(Bin()).constData(), GetParam().folderWritable ? 0755 : 0555),
              0);
  }

  void TearDown() override {
    // Lets the temporary folder be removed again.
    chmod(QFile::encodeName(Bin()).constData(), 0755);
  }

  QString Bin() const { return root_.filePath(QStringLiteral(KOLVEX_INSTALL_BINDIR)); }
  QString Config() const { return root_.filePath(QStringLiteral("config")); }
  QString Executable() const { return Bin() + QStringLiteral("/kolvex-passes"); }
  QString BesideIni() const { return Bin() + QStringLiteral("/Sat.ini"); }
  QString ConfigIni() const { return Config() + QStringLiteral("/kolvex/Sat.ini"); }
  // The installed sample.
  QString ElementFile() const {
    return root_.filePath(QStringLiteral(KOLVEX_INSTALL_DATADIR "/kolvex/Noaa.tle"));
  }

  // Does nothing for an ordinary user, who already owns the folders created in SetUp().
  void GiveToRunner(const QString& path) const {
    if (asRoot_) {
      ASSERT_EQ(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
  }

  // Starts a program as the test's ordinary user.
  QProcess* Start(const QStringList& arguments) {
    // The one process_ is reused for each start, so the previous program must have finished before
    // this is called again. HOME and the XDG folders lead into the temporary tree, which keeps the
    // account's own settings out of the result.
    process_.setWorkingDirectory(root_.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root_.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Config());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root_.filePath(QStringLiteral("data")));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    process_.setProcessEnvironment(environment);
    if (asRoot_) {
      // The program's name is the first argument either way. Under root it follows the options, as
      // in "setpriv --reuid=65534 --regid=65534 --clear-groups true".
      process_.start(QStringLiteral("setpriv"), runner_ + arguments);
    } else {
      process_.start(arguments.first(), arguments.mid(1));
    }
    return &process_;
  }

  // Why nobody cannot run a program here, or nothing when it can.
  QString RunnerFailure() {
    // The command "true" does nothing and succeeds, so a failure points to the change of user. If
    // setpriv cannot be started at all, the wait returns false and the process's error text is the
    // reason.
    QProcess* p = Start({QStringLiteral("true")});
    if (!p->waitForFinished(10000)) return p->errorString();
    if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
      return QString::fromUtf8(p->readAllStandardError()).trimmed();
    }
    return QString();
  }

  QTemporaryDir root_;
  bool asRoot_ = false;
  QStringList runner_;
  QProcess process_;
};

TEST_P(SettingsLocation, SatIniBesideAWritableFolderElseInTheConfigFolder) {
  const bool writable = GetParam().folderWritable;
  // Some users can write despite mode 0555, and then the read-only case cannot be set up.
  if (!asRoot_ && !writable && QFileInfo(Bin()).isWritable()) {
    GTEST_SKIP() << "permissions do not stop this user";
  }
  QProcess* p =
      Start({Executable(), QStringLiteral("--tle"), ElementFile(), QStringLiteral("--all"),
             QStringLiteral("--start"), QStringLiteral("31.5.2026 12:00"), QStringLiteral("--days"),
             QStringLiteral("1"), QStringLiteral("--precision"), QStringLiteral("60")});
  ASSERT_TRUE(p->waitForFinished(60000)) << p->errorString().toStdString();
  const QByteArray out = p->readAllStandardOutput();
  ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();

  // In the read-only case the file beside the executable can still be read, yet the default
  // latitude is expected: a Sat.ini that could not be saved again is passed over.
  EXPECT_TRUE(out.startsWith(writable ? kBesideHeader : kDefaultHeader))
      << out.left(200).toStdString();
  EXPECT_TRUE(out.contains("\nNOAA 20 ")) << out.toStdString();
  // The copy beside the executable is never rewritten by a start.
  EXPECT_EQ(ReadAll(BesideIni()), kBesideIni);
  if (writable) {
    // With settings beside the executable, no second Sat.ini may appear in the configuration
    // folder.
    EXPECT_FALSE(QFile::exists(ConfigIni()));
  } else {
    const QByteArray created = ReadAll(ConfigIni());
    // The new file starts from the default observer. Misto=Vedle here would mean that it had been
    // copied from the file beside the executable.
    EXPECT_TRUE(created.contains("[Pozorovatel]\nMisto=Trinec\n")) << created.toStdString();
    EXPECT_TRUE(created.contains("Soubor=" + QFile::encodeName(ElementFile()) + "\n"))
        << created.toStdString();
    // The first start selects the sample's satellites, so that the first run has a table.
    EXPECT_TRUE(created.contains("Pocet=74\nd1=DMSP 5D-3 F16 (USA 172)\n"))
        << created.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Folders, SettingsLocation,
                         ::testing::Values(Case{"WritableFolder", true},
                                           Case{"ReadOnlyFolder", false}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

// The build tree as ./run.sh leaves it: the window and the tool name one Sat.ini and one sample,
// beside the program, and the sample is there.
TEST(BuildTree, BothProgramsSayTheSamePaths) {
  // The tool prefers a Sat.ini in its own folder, so its paths would rightly differ from the
  // window's.
  if (QFile::exists(QFileInfo(QStringLiteral(KOLVEX_PASSES)).dir().filePath("Sat.ini"))) {
    GTEST_SKIP() << "a Sat.ini was put beside the build's tool on purpose";
  }
  QTemporaryDir home;
  ASSERT_TRUE(home.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
  // The first three would override LANG and could make the output depend on the account's
  // language. Without the two display variables the window program has to answer --paths with no
  // screen to open.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(QString::fromLatin1(name));
  }
  const auto paths = [&](const char* executable) {
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QString::fromUtf8(executable), {QStringLiteral("--paths")});
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns a
    // string.
    EXPECT_TRUE(p.waitForFinished(30000)) << executable;
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
  };
  const QString window = paths(KOLVEX_PROGRAM);
  EXPECT_EQ(paths(KOLVEX_PASSES), window);
  const QDir program = QFileInfo(QStringLiteral(KOLVEX_PROGRAM)).dir();
  // The line break is part of the search, so the path must end right after the file name.
  EXPECT_TRUE(window.contains(QStringLiteral("Vzorek: ") + program.filePath("Noaa.tle") + '\n'))
      << window.toStdString();
  EXPECT_TRUE(window.contains(QStringLiteral("Nastavení: ") + program.filePath("Sat.ini") + '\n'))
      << window.toStdString();
  EXPECT_TRUE(QFile::exists(program.filePath("Noaa.tle")));
}

}  // namespace
