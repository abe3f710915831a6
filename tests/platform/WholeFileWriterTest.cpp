// Files written whole or not at all: a failure at any point leaves the old file byte for byte,
// leaves no other file beside it, and says at which step and why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <ostream>
#include <string>

#include "platform/WholeFileWriter.h"
#include "tests/FileSizeLimit.h"

namespace {

using platform::FileWriteResult;
using platform::WholeFileWriter;
using platform::WriteFailureText;
using platform::WriteWholeFile;

const QByteArray kOld = "the previous table\r\n";

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class WholeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile file(path_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(kOld), kOld.size());
  }

  // The old file as it was, and nothing else in its folder.
  void ExpectOldFileAlone() const {
    EXPECT_EQ(ReadBytes(path_), kOld);
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"out.txt"}));
  }

  QTemporaryDir dir_;
  const QString path_ = dir_.filePath(QStringLiteral("out.txt"));
};

TEST_F(WholeFile, WrittenFileReplacesTheOldOne) {
  const FileWriteResult result = WriteWholeFile(path_, "new");
  EXPECT_TRUE(result.Succeeded()) << result.reason.toStdString();
  EXPECT_EQ(ReadBytes(path_), QByteArray("new"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"out.txt"}));
}

TEST_F(WholeFile, PiecesCommittedReplaceTheOldFile) {
  WholeFileWriter writer(path_);
  ASSERT_TRUE(writer.Open());
  EXPECT_TRUE(writer.Write("first "));
  EXPECT_TRUE(writer.Write("second"));
  EXPECT_EQ(ReadBytes(path_), kOld) << "nothing is in place before the commit";
  EXPECT_TRUE(writer.Commit());
  EXPECT_EQ(ReadBytes(path_), QByteArray("first second"));
}

// A download that stops half-way is dropped.
TEST_F(WholeFile, PiecesNotCommittedLeaveTheOldFile) {
  {
    WholeFileWriter writer(path_);
    ASSERT_TRUE(writer.Open());
    EXPECT_TRUE(writer.Write(QByteArray(1 << 17, 'x')));
  }
  ExpectOldFileAlone();
}

TEST_F(WholeFile, MissingFolderFailsAtOpenAndCreatesNothing) {
  const FileWriteResult result =
      WriteWholeFile(dir_.filePath(QStringLiteral("missing/out.txt")), "x");
  EXPECT_EQ(result.failure, FileWriteResult::Failure::Open);
  EXPECT_FALSE(result.reason.isEmpty());
  ExpectOldFileAlone();
}

// A disk that fills up while the bytes go out: in the write buffer until the end, or past it.
struct FullDiskCase {
  const char* name;
  qsizetype bytes;
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
  *os << c.name;
}

class WholeFileOnAFullDisk : public WholeFile,
                             public ::testing::WithParamInterface<FullDiskCase> {};

TEST_P(WholeFileOnAFullDisk, KeepsTheOldFileAndSaysWhy) {
  const QByteArray bytes(GetParam().bytes, 'x');
  FileWriteResult result;
  {
    const FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    result = WriteWholeFile(path_, bytes);
  }
  EXPECT_EQ(result.failure, FileWriteResult::Failure::Write);
  EXPECT_EQ(result.reason, WriteFailureText(EFBIG));
  ExpectOldFileAlone();
}

TEST_P(WholeFileOnAFullDisk, PiecesKeepTheOldFileAndSayWhy) {
  const QByteArray bytes(GetParam().bytes, 'x');
  bool kept = true;
  QString reason;
  {
    const FileSizeLimit limit(64);
    ASSERT_TRUE(limit.Active());
    WholeFileWriter writer(path_);
    ASSERT_TRUE(writer.Open());
    kept = writer.Write(bytes) && writer.Commit();
    reason = writer.Reason();
  }
  EXPECT_FALSE(kept);
  EXPECT_EQ(reason, WriteFailureText(EFBIG));
  ExpectOldFileAlone();
}

INSTANTIATE_TEST_SUITE_P(Sizes, WholeFileOnAFullDisk,
                         ::testing::Values(FullDiskCase{"WithinTheBuffer", 4096},
                                           FullDiskCase{"PastTheBuffer", 1 << 17}),
                         [](const ::testing::TestParamInfo<FullDiskCase>& info) {
                           return std::string(info.param.name);
                         });

// The causes Qt calls "Unknown error" are named; the others are the system's to word.
struct WriteCauseCase {
  const char* name;
  int errorNumber;
  const char* text;
};

void PrintTo(const WriteCauseCase& c, std::ostream* os) {
  *os << c.name;
}

class WriteFailureCause : public ::testing::TestWithParam<WriteCauseCase> {};

TEST_P(WriteFailureCause, NamesTheCause) {
  EXPECT_EQ(WriteFailureText(GetParam().errorNumber), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, WriteFailureCause,
    ::testing::Values(WriteCauseCase{"DiskFull", ENOSPC, "na disku došlo místo"},
                      WriteCauseCase{"QuotaSpent", EDQUOT, "byla vyčerpána kvóta disku"},
                      WriteCauseCase{"SizeLimit", EFBIG,
                                     "soubor by byl větší, než systém dovoluje"},
                      WriteCauseCase{"OtherCauseLeftToTheSystem", EIO, ""},
                      WriteCauseCase{"NoCause", 0, ""}),
    [](const ::testing::TestParamInfo<WriteCauseCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
