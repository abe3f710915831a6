/*
 * Lets readers and calculations run with no one at the keyboard, and turns a broken property into
 * a message and an abort. Compute installs counting dialogs for one run, then copies what they
 * recorded into the host. The file helpers carry the fuzzer's bytes to disk and back, and
 * CheckOmmData examines what an OMM reader returned; both CheckOmmData and the file writer fail
 * through Check.
 */
#include "fuzz/FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "orbit/SatModel.h"
#include "vypocet/TableSort.h"

namespace fuzz {

void CountingDialogs::ShowMessage(const QString& text) {
  ++messages;
  lastMessage = text;
  shown.append(text);
}

bool CountingDialogs::AskYesNo(const QString&) {
  ++questions;
  return false;
}

bool CountingDialogs::InputQuery(const QString&, const QString&, QString& value) {
  // With no answer queued, value keeps what the caller put there; with two queued, the third query
  // is the first to be cancelled.
  if (inputAnswers.isEmpty()) return false;
  value = inputAnswers.takeFirst();
  return true;
}

TRunOutcome QuietHost::Compute(const TSatSettings& settings) {
  CountingDialogs dialogs;
  // The lambda's scope ends the ScopedDialogs before the messages are read, while dialogs itself
  // outlives it.
  const TRunResult result = [&] {
    const platform::ScopedDialogs use(dialogs);
    return ComputePassTable(*this, settings);
  }();
  messages = dialogs.shown;
  // Refused settings leave the lines of an earlier run in place, whereas messages is replaced by
  // each run and outputFiles adds up over runs.
  if (result.outcome != TRunOutcome::SettingsRefused) lines = result.table.lines;
  if (OffersOutputFile(result, settings)) ++outputFiles;
  return result.outcome;
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "broken property: %s\n", property);
  // abort runs no destructors, so the folder WriteTempFile made stays on disk after a broken
  // property.
  std::abort();
}

QString BytesToText(const std::uint8_t* data, std::size_t size) {
  // The explicit size keeps a zero byte as a character instead of ending the text there.
  return QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString WriteTempFile(const QString& name, const std::uint8_t* data, std::size_t size) {
  // One folder for the process's life; removed when it ends normally.
  static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/kolvex-fuzz-XXXXXX"));
  Check(folder.isValid(), "a temporary folder can be made");
  const QString path = folder.filePath(name);
  QFile file(path);
  // Truncate matters because names are reused: a shorter input must not keep the tail of a longer
  // one.
  Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the temporary file opens");
  Check(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size),
        "the temporary file takes every byte");
  // Closing flushes the buffer, so a reader that opens the path next sees all the bytes.
  file.close();
  return path;
}

QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void CheckOmmData(const TElementFile& file, TElementFormat format) {
  Check(file.format == format, "the data are read in the form asked for");
  Check(file.error.isEmpty() || file.records.isEmpty(), "refused data give no records");
  // Fewer records than names is allowed, more is not.
  Check(file.records.size() <= file.listedNames.size(), "every record's name is listed");
  constexpr int kPropagated = 3;
  for (qsizetype k = 0; k < file.records.size(); ++k) {
    const TElementRecord& record = file.records.at(k);
    Check(!record.name.isEmpty(), "a record has a name");
    Check(!record.name.endsWith(u' '), "a name has no blanks at its end");
    for (const QChar c : record.name) {
      Check(c.category() != QChar::Other_Control, "a name holds no control character");
    }
    const std::string& number = record.elements.CatalogNumber;
    Check(number.size() >= 5 && number.size() <= 9 &&
              number.find_first_not_of("0123456789") == std::string::npos,
          "an OMM catalogue number is five to nine digits");
    // The text checks cover every record, but only records 0 to 2 are propagated, which bounds the
    // time a large input takes.
    if (k >= kPropagated) continue;
    const TSatModel model(record.elements);
    TSatVector position;
    TSatVector velocity;
    model.PropagateKm(record.elements.EpochJulian + 0.5, position, velocity);
    const bool state =
        std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
    const bool none =
        !std::isfinite(position.x) && !std::isfinite(position.y) && !std::isfinite(position.z);
    // A finite x beside a NaN y makes both flags false and fails here.
    Check(state || none, "a state is either whole or marked as not propagable");
  }
}

}  // namespace fuzz
