// The command-line tools print, byte for byte, what the fixtures of tests/data/golden hold: one
// case of cases.tsv per test, run as a user runs the tool. The fixtures are rewritten by
// tests/data/golden/regenerate.sh, and only when an output is meant to change.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace {

const QString kGolden = QStringLiteral(KOLVEX_TEST_DATA "/golden");

struct GoldenCase {
  std::string name;
  int status = 0;
  QString tool;
  QStringList arguments;  // @OUT@ stands for the file the case writes
};

void PrintTo(const GoldenCase& c, std::ostream* os) {
  *os << c.name;
}

QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// cases.tsv: name, exit status, tool and arguments, separated by tabs; # begins a comment.
std::vector<GoldenCase> ReadCases() {
  std::vector<GoldenCase> cases;
  for (const QByteArray& line : ReadBytes(kGolden + QStringLiteral("/cases.tsv")).split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = QString::fromUtf8(line).split(u'\t');
    if (fields.size() < 3) continue;
    cases.push_back(
        {fields.at(0).toStdString(), fields.at(1).toInt(), fields.at(2), fields.mid(3)});
  }
  return cases;
}

QString ToolPath(const QString& tool) {
  if (tool == QLatin1String("kolvex-passes")) return QStringLiteral(KOLVEX_PASSES_TOOL);
  if (tool == QLatin1String("kolvex-ephemeris")) return QStringLiteral(KOLVEX_EPHEMERIS_TOOL);
  return {};
}

// What differs from run to run and machine to machine, made into fixed words as the
// regenerating script does: the tool's path in the help, the processor count offered as the
// default number of threads, and the calendar's time of export.
// Bytes that are not UTF-8 are left as they are, so that the comparison sees them.
QByteArray Normalised(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() != bytes) return bytes;
  static const QRegularExpression usage(QStringLiteral("^Použití: \\S+ \\[volby\\]$"),
                                        QRegularExpression::MultilineOption);
  static const QRegularExpression cores(QStringLiteral("\\(výchozí: počet jader, \\d+\\)"));
  static const QRegularExpression stamp(QStringLiteral("^DTSTAMP:\\d{8}T\\d{6}Z\\r$"),
                                        QRegularExpression::MultilineOption);
  text.replace(usage, QStringLiteral("Použití: @TOOL@ [volby]"));
  text.replace(cores, QStringLiteral("(výchozí: počet jader, @CORES@)"));
  text.replace(stamp, QStringLiteral("DTSTAMP:@NOW@\r"));
  return text.toUtf8();
}

// Line ends and control characters shown, so that a CR or a trailing blank is seen.
std::string Shown(const QByteArray& line) {
  std::string shown;
  for (const char c : line) {
    if (c == '\r') {
      shown += "\\r";
    } else if (c == '\t') {
      shown += "\\t";
    } else {
      shown += c;
    }
  }
  return shown;
}

// Fails, telling where the bytes first part, unless they are the same.
void ExpectSame(const char* what, const QByteArray& expected, const QByteArray& actual) {
  if (expected == actual) return;
  const QList<QByteArray> want = expected.split('\n');
  const QList<QByteArray> got = actual.split('\n');
  qsizetype line = 0;
  while (line < want.size() && line < got.size() && want.at(line) == got.at(line)) ++line;
  const auto at = [](const QList<QByteArray>& lines, qsizetype i) {
    return i < lines.size() ? "\"" + Shown(lines.at(i)) + "\"" : std::string("(end of output)");
  };
  ADD_FAILURE() << what << " differs from the fixture at line " << line + 1
                << "\n  expected: " << at(want, line) << "\n  printed:  " << at(got, line)
                << "\n  (" << expected.size() << " bytes expected, " << actual.size()
                << " printed)";
}

class GoldenOutput : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenOutput, IsByteIdentical) {
  const GoldenCase& c = GetParam();
  const QString name = QString::fromStdString(c.name);
  const QString expected = kGolden + QStringLiteral("/expected/") + name;
  // A missing fixture would read as an empty output and pass a tool that prints nothing.
  ASSERT_TRUE(QFile::exists(expected + QStringLiteral(".out"))) << "no fixture " << c.name;
  ASSERT_TRUE(QFile::exists(expected + QStringLiteral(".err"))) << "no fixture " << c.name;
  ASSERT_FALSE(ToolPath(c.tool).isEmpty()) << "unknown tool " << c.tool.toStdString();
  QTemporaryDir scratch;
  ASSERT_TRUE(scratch.isValid());
  const QString written = scratch.filePath(name + QStringLiteral(".file"));
  QStringList arguments = c.arguments;
  arguments.replaceInStrings(QStringLiteral("@OUT@"), written);

  // The zone and the locale of the machine stay out of the output.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QStringLiteral(KOLVEX_TEST_DATA));
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(ToolPath(c.tool), arguments);
  ASSERT_TRUE(process.waitForFinished(60000)) << "the tool did not end within a minute";
  ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);

  EXPECT_EQ(process.exitCode(), c.status);
  ExpectSame("standard output", ReadBytes(expected + QStringLiteral(".out")),
             Normalised(process.readAllStandardOutput()));
  ExpectSame("standard error", ReadBytes(expected + QStringLiteral(".err")),
             Normalised(process.readAllStandardError()));
  const bool expectFile = QFile::exists(expected + QStringLiteral(".file"));
  ASSERT_EQ(QFile::exists(written), expectFile) << "the file the case writes";
  if (expectFile) {
    ExpectSame("the file written", ReadBytes(expected + QStringLiteral(".file")),
               Normalised(ReadBytes(written)));
  }
}

std::string CaseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Tools, GoldenOutput, ::testing::ValuesIn(ReadCases()), CaseName);

}  // namespace
