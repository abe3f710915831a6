// The OMM CSV reader on arbitrary text: rows, quoting and values that are not what a header
// promises must give records or a message, never a fault.
#include "elements/ElementReaders.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "platform/TextFile.h"

int fuzz::OmmCsvInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  CheckOmmData(elements::ReadOmmCsv(platform::DecodeText(bytes)), TElementFormat::OmmCsv);
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::OmmCsvInput)
