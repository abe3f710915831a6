// Files that are no element files to read: each is refused at once, with a message naming it,
// never waited on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ElementTestSupport.h"

namespace elements_test {
namespace {

struct RefusedCase {
  const char* name;
  std::function<bool(const QString& path)> make;  // makes what stands at path
  const char* message;                            // %1 is the path
};

class RefusedFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, IsRefusedWithAMessageNamingIt) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("elements.tle"));
  ASSERT_TRUE(GetParam().make(path));
  const TElementFile file = ReadElementFile(path);
  EXPECT_EQ(file.error, QString::fromUtf8(GetParam().message).arg(path));
  EXPECT_EQ(file.format, TElementFormat::Unknown);
  EXPECT_TRUE(file.records.isEmpty());
  EXPECT_TRUE(file.listedNames.isEmpty());
}

// A sparse file: its size without its bytes on disk.
bool SparseFile(const QString& path, qint64 size) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(size);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    ::testing::Values(
        // Opening a FIFO for reading would wait for a writer that never comes.
        RefusedCase{"Fifo",
                    [](const QString& path) {
                      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                    },
                    "„%1“ není obyčejný soubor (je to roura, soket nebo zařízení), údaje o "
                    "družicích z něj číst nelze."},
        RefusedCase{"Folder", [](const QString& path) { return QDir().mkdir(path); },
                    "„%1“ je složka, ne soubor s údaji o družicích."},
        RefusedCase{"Missing", [](const QString&) { return true; }, "Soubor „%1“ neexistuje."},
        RefusedCase{"OverTheLimit",
                    [](const QString& path) { return SparseFile(path, kMaxElementFileBytes + 1); },
                    "Soubor „%1“ je větší než 256 MB, údaje o družicích z něj nelze načíst."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST(RefusedFile, DeviceIsRefused) {
  const TElementFile file = ReadElementFile(QStringLiteral("/dev/zero"));
  EXPECT_EQ(file.error, QStringLiteral("„/dev/zero“ není obyčejný soubor (je to roura, soket nebo "
                                       "zařízení), údaje o družicích z něj číst nelze."));
}

TEST(RefusedFile, FileWithoutReadPermissionIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("locked.tle"));
  ASSERT_TRUE(SparseFile(path, 10));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  EXPECT_EQ(ReadElementFile(path).error,
            QStringLiteral("Soubor „%1“ nelze otevřít: chybí oprávnění ke čtení.").arg(path));
}

// A big file under the limit is read.
TEST(RefusedFile, BigFileUnderTheLimitIsRead) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blank.tle"));
  ASSERT_TRUE(SparseFile(path, 1 << 20));
  const TElementFile file = ReadElementFile(path);
  EXPECT_TRUE(file.error.isEmpty());
  EXPECT_EQ(file.format, TElementFormat::Tle);
}

// A control character in the file's name does not reach the message.
TEST(RefusedFile, MessageShowsControlCharactersOfTheNameAsQuestionMarks) {
  const TElementFile file = ReadElementFile(QStringLiteral("/nonexistent/a\nb.tle"));
  EXPECT_EQ(file.error, QStringLiteral("Soubor „/nonexistent/a?b.tle“ neexistuje."));
}

}  // namespace
}  // namespace elements_test
