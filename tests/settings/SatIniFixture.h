// A Sat.ini of the test's own in a temporary folder, with the dialogs the settings would show
// recorded rather than shown.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "RecordingDialogs.h"
#include "platform/Platform.h"

class SatIniFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString IniPath() const { return dir_.filePath("Sat.ini"); }

  void WriteIni(const QByteArray& bytes) {
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  // The file as it is now; a missing file reads as a text no file of the tests holds.
  QByteArray IniBytes() const {
    QFile file(IniPath());
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
  }

  QTemporaryDir dir_;
  RecordingDialogs dialogs_;
  platform::ScopedDialogs installDialogs_{dialogs_};
};
