// The OMM JSON reader on arbitrary bytes: records of any shape, numbers as numbers or texts.
#include "elements/ElementReaders.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

int fuzz::OmmJsonInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  CheckOmmData(elements::ReadOmmJson(bytes), TElementFormat::OmmJson);
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::OmmJsonInput)
