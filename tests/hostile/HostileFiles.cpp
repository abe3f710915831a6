#include "tests/hostile/HostileFiles.h"

#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "settings/SatSettings.h"
#include "settings/SettingsFile.h"

const QByteArray kIssName = "ISS (ZARYA)             ";
const QByteArray kIssLine1 =
    "1 25544U 98067A   26150.51748228  .00011776  00000+0  21767-3 0  9998";
const QByteArray kIssLine2 =
    "2 25544  51.6337  27.5746 0007245 114.7080 245.4664 15.49496548569014";

QByteArray BinaryBytes(int count) {
  QByteArray bytes(count, '\0');
  std::uint32_t state = 12345;
  for (char& b : bytes) {
    state = state * 1103515245u + 12345u;
    b = char(state >> 24);
  }
  return bytes;
}

TSatSettings TestSettings() {
  TSatSettings settings;
  settings.PocDen_den = 31;
  settings.PocDen_mesic = 5;
  settings.PocDen_rok = 2026;
  settings.Pochod_hodina = 12;
  settings.Pochod_minuta = 0;
  settings.DelkaDnu = 1;
  settings.DelkaHodin = 0;
  settings.Tisk = false;
  settings.Druzice = {QStringLiteral("ISS (ZARYA)")};
  return settings;
}

void HostileFiles::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  goodFile_ = WriteFile(QStringLiteral("stations.tle"),
                        fuzz::ReadWholeFile(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle")));
  settings = TestSettings();
  settings.Soubor = goodFile_;
  satIni_ = Path(QStringLiteral("Sat.ini"));
  {
    fuzz::CountingDialogs dialogs;
    const platform::ScopedDialogs use(dialogs);
    ASSERT_TRUE(SaveSettings(satIni_, settings));
    // The program's start.
    settings = LoadSettings(satIni_).settings;
    ASSERT_EQ(dialogs.messages, 0);
  }
  satIniBytes_ = fuzz::ReadWholeFile(satIni_);
  ASSERT_FALSE(satIniBytes_.isEmpty());
  ASSERT_EQ(RunOn(goodFile_), TRunOutcome::Completed);
  goodLines_ = host_.lines;
  ASSERT_FALSE(goodLines_.isEmpty()) << "the ISS passes over Třinec every day";
}

QString HostileFiles::WriteFile(const QString& name, const QByteArray& bytes) const {
  const QString path = Path(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  EXPECT_EQ(file.write(bytes), bytes.size());
  return path;
}

TRunOutcome HostileFiles::RunOn(const QString& elementFile) {
  settings.Soubor = elementFile;
  host_ = fuzz::QuietHost{};
  const Watchdog watchdog(std::chrono::seconds(120), "a calculation run");
  return host_.Compute(settings);
}

void HostileFiles::ExpectProgramGoesOn() {
  settings = TestSettings();
  EXPECT_EQ(RunOn(goodFile_), TRunOutcome::Completed);
  EXPECT_EQ(host_.lines, goodLines_) << "the good file computes as before";
  EXPECT_TRUE(host_.messages.isEmpty());
  EXPECT_EQ(fuzz::ReadWholeFile(satIni_), satIniBytes_) << "Sat.ini is as it was";
}

Watchdog::Watchdog(std::chrono::seconds limit, const char* what) {
  thread_ = std::thread([this, limit, what] {
    std::unique_lock lock(mutex_);
    if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
      std::fprintf(stderr, "%s did not end within %lld s\n", what,
                   static_cast<long long>(limit.count()));
      std::abort();
    }
  });
}

Watchdog::~Watchdog() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  done_.notify_one();
  thread_.join();
}
