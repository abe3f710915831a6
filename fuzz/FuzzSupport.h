// What every fuzz target needs around the reader it drives: dialogs that answer
// without a person, a check that stops the fuzzer with a message when a property
// breaks, and ways to turn the fuzzer's bytes into lines or into a file on disk.
// The same targets run in the test suite over the kept inputs (tests/hostile), where
// a broken property aborts the test just as it stops the fuzzer.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "elements/ElementFile.h"
#include "platform/Platform.h"
#include "vypocet/PassTableCommand.h"

namespace fuzz {

// Counts what the code under test shows and answers every question with No, every
// input with the next of inputAnswers, or with Cancel when none is left.
class CountingDialogs final : public platform::Dialogs {
 public:
  void ShowMessage(const QString& text) override;
  bool AskYesNo(const QString& text) override;
  bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
  void Beep() override {}

  int messages = 0;
  int questions = 0;
  QString lastMessage;
  QStringList shown;  // every message, in order
  QStringList inputAnswers;
};

// A host for the calculation run without a window: it runs the command as the window does,
// keeps the table and the messages (the run's own and the sorting's) and never asks to be
// interrupted.
class QuietHost final : public SatHost {
 public:
  TRunOutcome Compute(const TSatSettings& settings);

  void Progress(int, int, const TPassTable&) override {}
  void ProcessMessages() override {}
  bool InterruptConfirmed() override { return false; }

  QStringList lines;
  QStringList messages;
  int outputFiles = 0;
};

// A property of the code under test that must hold for every input; when it does not,
// says which and aborts, so that the fuzzer keeps the input.
void Check(bool holds, const char* property);

// The bytes as text, one character per byte (Latin-1), so that every column stays
// where the bytes put it.
QString BytesToText(const std::uint8_t* data, std::size_t size);

// Writes the bytes to a file in this process's temporary folder and answers its path;
// the same name is reused by every call with the same name.
QString WriteTempFile(const QString& name, const std::uint8_t* data, std::size_t size);

// The whole content of a file, empty when it cannot be read.
QByteArray ReadWholeFile(const QString& path);

// What every reading of OMM data promises: the form it was read as, an error or records
// (never both), names without control characters, whole catalogue numbers, and records that
// propagate to a state or to "cannot be propagated".
void CheckOmmData(const TElementFile& file, TElementFormat format);

}  // namespace fuzz
