// Files from outside are read only when they are regular files within the caller's limit; the
// rest are refused at once, never waited on, with the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <string>

#include "platform/GuardedRead.h"

namespace {

using platform::GuardedRead;
using platform::ReadGuardedFile;
using platform::ReadRefusal;
using platform::RefusalText;

// 1 << 20 is 1048576 bytes, which the refusal text below gives as 1 MB.
constexpr qint64 kLimit = 1 << 20;
// The quotation marks belong to the shown name: RefusalText receives them with it, and the
// expected reasons contain them.
const QString kShown = QStringLiteral("„soubor“");

// A sparse file: its size without its bytes on disk.
bool SparseFile(const QString& path, qint64 size) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// One way a read is refused. make returns false when it could not set up the path, which stops the
// test before the read.
struct RefusedCase {
  const char* name;
  std::function<bool(const QString& path)> make;  // makes what stands at path
  ReadRefusal refusal;
  const char* reason;  // for kShown and kLimit
};

// GoogleTest finds this by argument-dependent lookup and prints the case name on failure instead
// of the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

class RefusedRead : public ::testing::TestWithParam<RefusedCase> {};

// Each case gets its own temporary folder, removed when dir goes out of scope, so the path is free
// until make fills it. The bytes must be empty too: a refusal hands over no partial content.
TEST_P(RefusedRead, IsRefusedWithItsReason) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("soubor"));
  ASSERT_TRUE(GetParam().make(path));
  const GuardedRead read = ReadGuardedFile(path, kLimit);
  EXPECT_FALSE(read.Succeeded());
  EXPECT_EQ(read.refusal, GetParam().refusal);
  EXPECT_TRUE(read.bytes.isEmpty());
  EXPECT_EQ(RefusalText(read.refusal, kShown, kLimit), QString::fromUtf8(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRead,
    ::testing::Values(
        // Opening a FIFO for reading would wait for a writer that never comes.
        RefusedCase{"Fifo",
                    [](const QString& path) {
                      // Mode 0600 lets the owner read the FIFO, so the refusal must come from its
                      // type and not from missing permission.
                      return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
                    },
                    ReadRefusal::NotRegularFile,
                    "„soubor“ není obyčejný soubor (je to roura, soket nebo zařízení)."},
        RefusedCase{"Folder", [](const QString& path) { return QDir().mkdir(path); },
                    ReadRefusal::Folder, "„soubor“ je složka, ne soubor."},
        RefusedCase{"Missing", [](const QString&) { return true; }, ReadRefusal::Missing,
                    "Soubor „soubor“ neexistuje."},
        RefusedCase{"OverTheLimit",
                    [](const QString& path) { return SparseFile(path, kLimit + 1); },
                    ReadRefusal::TooBig, "Soubor „soubor“ je větší než 1 MB."}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Reading /dev/zero would never end, while /dev/null ends at once; both must be refused for what
// they are, not for how much they deliver.
TEST(GuardedRead, DeviceIsRefused) {
  for (const char* device : {"/dev/zero", "/dev/null"}) {
    EXPECT_EQ(ReadGuardedFile(QString::fromLatin1(device), kLimit).refusal,
              ReadRefusal::NotRegularFile)
        << device;
  }
}

TEST(GuardedRead, FileWithoutReadPermissionIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("locked"));
  // The file is created before its permissions are cleared, because creating it needs write
  // access. Its 10 bytes are far below kLimit, so size cannot be the reason for the refusal.
  ASSERT_TRUE(SparseFile(path, 10));
  ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
  const GuardedRead read = ReadGuardedFile(path, kLimit);
  EXPECT_EQ(read.refusal, ReadRefusal::NoPermission);
  EXPECT_EQ(RefusalText(read.refusal, kShown, kLimit),
            QStringLiteral("Soubor „soubor“ nelze otevřít: chybí oprávnění ke čtení."));
}

// The limit is inclusive: kLimit bytes are read, while the OverTheLimit case with one byte more is
// refused. The unwritten range of the file reads as zeros, hence the expected array.
TEST(GuardedRead, FileOfExactlyTheLimitIsReadWhole) {
  const QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("soubor"));
  ASSERT_TRUE(SparseFile(path, kLimit));
  const GuardedRead read = ReadGuardedFile(path, kLimit);
  EXPECT_TRUE(read.Succeeded());
  EXPECT_EQ(read.bytes, QByteArray(kLimit, '\0'));
}

// No file is needed, as the text depends on the arguments alone. 256LL << 20 is a whole number of
// megabytes and is shown as 256 MB; 1000 is not, so it stays in bytes.
TEST(GuardedRead, LimitIsNamedInMegabytesOrBytes) {
  EXPECT_EQ(RefusalText(ReadRefusal::TooBig, kShown, 256LL << 20),
            QStringLiteral("Soubor „soubor“ je větší než 256 MB."));
  EXPECT_EQ(RefusalText(ReadRefusal::TooBig, kShown, 1000),
            QStringLiteral("Soubor „soubor“ je větší než 1000 B."));
}

}  // namespace
