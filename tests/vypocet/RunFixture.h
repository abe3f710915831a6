// The settings and element files of the run tests: the observer at Třinec, a start
// on 31.5.2026 12:00 in zone 1 (the date of the bundled element sets) and element
// files written for each test.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "settings/SatSettings.h"
#include "tests/vypocet/RecordingHost.h"
#include "tests/vypocet/SkyTruth.h"
#include "vypocet/SatVypocet.h"

// 31.5.2026 12:00 in zone 1 is 11:00 UT; 2461191.5 is 0 h UT of that day.
constexpr double kStart = 2461191.5 + 11.0 / 24;

class RunFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    settings = TSatSettings{};
    settings.PocDen_den = 31;
    settings.PocDen_mesic = 5;
    settings.PocDen_rok = 2026;
    settings.Pochod_hodina = 12;
    settings.Pochod_minuta = 0;
    settings.DelkaDnu = 1;
    settings.PresnostCasu = 10;  // a step of 40 s meets the short passes of CSS
    settings.Tisk = false;
    ASSERT_TRUE(dir.isValid());
    settings.Soubor = dir.filePath(QStringLiteral("sats.tle"));
    stations = ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/stations.tle"));
    weather = ReadTle(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"));
  }

  // Writes the lines with CR LF, as element files are published.
  void WriteElementFile(const QStringList& lines, bool finalLineEnd = true) {
    QFile file(settings.Soubor);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QString text = lines.join(QStringLiteral("\r\n"));
    if (finalLineEnd) text += QStringLiteral("\r\n");
    file.write(text.toUtf8());
  }

  // A record of the bundled files under another name line.
  static QStringList Record(const QString& nameLine, const TleRecord& record) {
    return {nameLine, record.line1, record.line2};
  }

  TleRecord Iss() const { return FindRecord(stations, QStringLiteral("ISS (ZARYA)")); }
  TleRecord Css() const { return FindRecord(stations, QStringLiteral("CSS (TIANHE)")); }

  // The run over the settings as they stand, on the test's thread.
  TRunResult Run(int threads = 1) { return host.Compute(settings, threads); }

  static QString NotFound(const QString& entry) {
    return QStringLiteral("Data pro družici ") + entry + QStringLiteral(" v souboru nenalezena.");
  }

  TSatSettings settings;  // what the run computes
  QTemporaryDir dir;
  RecordingHost host;
  std::vector<TleRecord> stations;
  std::vector<TleRecord> weather;
};
