// Element files that are not what the run expects. Whatever the file, the run ends with
// the message that says what is wrong, the table holds only what the file supports,
// and the program computes the next good file as before, with Sat.ini untouched.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "settings/SatSettings.h"
#include "tests/hostile/HostileFiles.h"

namespace {

const QString kNotFound = QStringLiteral("Data pro družici ISS (ZARYA) v souboru nenalezena.");
const QString kUnreadable = QStringLiteral("Nebylo možno přečíst soubor s údaji o družicích");

QByteArray Record(const QByteArray& name, const QByteArray& line1, const QByteArray& line2) {
  return name + "\r\n" + line1 + "\r\n" + line2 + "\r\n";
}

struct BadFileCase {
  const char* what;
  std::function<QString()> make;  // makes the file, answers the path to read
  TRunOutcome outcome;
  QString message;
};

class HostileElementFile : public HostileFiles {};

TEST_F(HostileElementFile, FilesWithoutTheSatelliteEndTheRunWithAMessage) {
  const BadFileCase cases[] = {
      {"binary bytes",
       [this] { return WriteFile(QStringLiteral("binary.tle"), BinaryBytes(1 << 16)); },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
      {"nothing but NUL bytes",
       [this] { return WriteFile(QStringLiteral("nul.tle"), QByteArray(1 << 20, '\0')); },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
      {"a page of text",
       [this] {
         return WriteFile(QStringLiteral("page.tle"),
                          "<html>\n<body>\nNot Found\n</body>\n</html>\nISS (ZARYA)\n");
       },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
      {"a NUL byte in the name line",
       [this] {
         return WriteFile(QStringLiteral("nulname.tle"),
                          Record(QByteArray("ISS (ZARYA)\0", 12), kIssLine1, kIssLine2));
       },
       TRunOutcome::SatellitesMissing, kNotFound},
      {"empty", [this] { return WriteFile(QStringLiteral("empty.tle"), {}); },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
      {"a folder",
       [this] {
         const QString path = Path(QStringLiteral("folder.tle"));
         EXPECT_TRUE(QDir().mkpath(path));
         return path;
       },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
      {"in a folder that does not exist",
       [this] { return Path(QStringLiteral("chybi/stations.tle")); },
       TRunOutcome::ElementFileUnreadable, kUnreadable},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.what);
    settings = TestSettings();
    const QString path = c.make();
    EXPECT_EQ(RunOn(path), c.outcome);
    ASSERT_EQ(host_.messages.size(), 1);
    if (c.outcome == TRunOutcome::ElementFileUnreadable) {
      // The reason follows, naming the file.
      EXPECT_TRUE(host_.messages[0].startsWith(c.message + u'\n'))
          << host_.messages[0].toStdString();
      EXPECT_TRUE(host_.messages[0].contains(path)) << host_.messages[0].toStdString();
    } else {
      EXPECT_EQ(host_.messages[0], c.message);
    }
    EXPECT_TRUE(host_.lines.isEmpty());
    EXPECT_EQ(host_.outputFiles, 0);
    ExpectProgramGoesOn();
  }
}

// Root reads a file whatever its mode says; a folder in the file's place (above) is the
// unreadable file that root cannot read either.
TEST_F(HostileElementFile, FileWithoutReadPermissionIsReportedAsUnreadable) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const QString path =
      WriteFile(QStringLiteral("locked.tle"), Record(kIssName, kIssLine1, kIssLine2));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  EXPECT_EQ(RunOn(path), TRunOutcome::ElementFileUnreadable);
  ASSERT_EQ(host_.messages.size(), 1);
  EXPECT_TRUE(host_.messages[0].startsWith(kUnreadable + u'\n'));
  EXPECT_TRUE(host_.messages[0].contains(path));
  EXPECT_TRUE(host_.lines.isEmpty());
  ExpectProgramGoesOn();
}

// A record whose line 2 is ten megabytes long takes its three lines like any other, so
// the ISS after it is read and computed as from the good file.
TEST_F(HostileElementFile, TenMegabyteLineLeavesTheFollowingRecordsAlone) {
  const QByteArray huge(10 << 20, 'x');
  const QString path =
      WriteFile(QStringLiteral("huge.tle"),
                Record("OBR", kIssLine1, huge) + Record(kIssName, kIssLine1, kIssLine2));
  EXPECT_EQ(RunOn(path), TRunOutcome::Completed);
  EXPECT_EQ(host_.lines, goodLines_);
  EXPECT_TRUE(host_.messages.isEmpty());

  // Selected itself, the giant record converts to nothing that can be propagated: it
  // is named as skipped and the ISS is still computed.
  settings.Druzice = {QStringLiteral("OBR"), QStringLiteral("ISS (ZARYA)")};
  EXPECT_EQ(RunOn(path), TRunOutcome::Completed);
  EXPECT_EQ(host_.lines, goodLines_);
  ASSERT_EQ(host_.messages.size(), 1);
  EXPECT_TRUE(host_.messages[0].contains(QStringLiteral("OBR")));
  ExpectProgramGoesOn();
}

// NUL bytes where no field is read (a record of them, the checksum columns and beyond)
// change nothing of what is computed.
TEST_F(HostileElementFile, NulBytesOutsideTheFieldsChangeNothing) {
  const QByteArray nuls(80, '\0');
  const QString path =
      WriteFile(QStringLiteral("nulfields.tle"),
                Record(nuls, nuls, nuls) +
                    Record(kIssName, kIssLine1.left(68) + nuls, kIssLine2.left(68) + nuls));
  EXPECT_EQ(RunOn(path), TRunOutcome::Completed);
  EXPECT_EQ(host_.lines, goodLines_);
  EXPECT_TRUE(host_.messages.isEmpty());
  ExpectProgramGoesOn();
}

}  // namespace
