// The fuzz targets as plain functions: each takes the fuzzer's bytes, drives one reader
// and checks its properties (fuzz::Check). The fuzzers call them from
// LLVMFuzzerTestOneInput; the test suite calls them on the kept inputs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// ConvertElements and the column readers on a combined element text, then propagation.
int ElementsInput(const std::uint8_t* data, std::size_t size);
// A calculation run over an element file of these bytes, with an empty interval.
int ElementFileInput(const std::uint8_t* data, std::size_t size);
// The ini reader, LoadSettings and SaveSettings on Sat.ini bytes, then a short run.
int SettingsInput(const std::uint8_t* data, std::size_t size);
// TextToInteger, TextToReal and FormatReal of the settings dialog's numeric fields.
int DialogNumbersInput(const std::uint8_t* data, std::size_t size);
// SortTableLines on lines; the first byte chooses the sort.
int TableSortInput(const std::uint8_t* data, std::size_t size);
// The OMM readers on their data: CSV (text as the element reader decodes it), JSON, XML.
int OmmCsvInput(const std::uint8_t* data, std::size_t size);
int OmmJsonInput(const std::uint8_t* data, std::size_t size);
int OmmXmlInput(const std::uint8_t* data, std::size_t size);
// The catalogue-number field of a two-line set, five digits or Alpha-5.
int Alpha5Input(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz

// Each target's file defines LLVMFuzzerTestOneInput over its function in the fuzz build.
#ifdef KOLVEX_FUZZ_BUILD
#define KOLVEX_FUZZ_ENTRY(function)                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    return function(data, size);                                                      \
  }
#else
#define KOLVEX_FUZZ_ENTRY(function)
#endif
