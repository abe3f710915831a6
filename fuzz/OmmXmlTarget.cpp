// The OMM XML reader on arbitrary bytes: nesting, entities and values of any kind.
#include "elements/ElementReaders.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"

int fuzz::OmmXmlInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  CheckOmmData(elements::ReadOmmXml(bytes), TElementFormat::OmmXml);
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::OmmXmlInput)
