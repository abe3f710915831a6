// Catalogue-number fields of two-line sets, five-digit and Alpha-5: a field gives its number
// whole or none, an Alpha-5 number written back gives the field, and the conversion of line 1
// keeps the same number.
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "orbit/SatOrbit.h"

namespace {

constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";

bool AllDigits(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

// The Alpha-5 field of a number from 100000 to 339999.
std::string AlphaFiveField(const std::string& digits) {
  const int lead = std::stoi(digits.substr(0, 2));
  return kLetters[std::size_t(lead - 10)] + digits.substr(2);
}

}  // namespace

int fuzz::Alpha5Input(const std::uint8_t* data, std::size_t size) {
  const std::string_view field(reinterpret_cast<const char*>(data), size);
  const std::string number = CatalogNumberOfField(field);
  Check(AllDigits(number), "a catalogue number is digits");
  std::string asWritten(field);
  BlanksToZeros(asWritten);
  if (AllDigits(asWritten)) {
    Check(number == asWritten, "a field of digits is kept as written");
  } else if (!number.empty()) {
    Check(number.size() == 6 && number >= "100000" && number <= "339999",
          "an Alpha-5 number lies in 100000-339999");
    Check(AlphaFiveField(number) == asWritten, "an Alpha-5 number writes back as its field");
  }

  // The same field in columns 3-7 of line 1 of a combined element text.
  std::string text(20, ' ');
  text += "1 " + std::string(field.substr(0, 5));
  TSatElements elements;
  ConvertElements(elements, text);
  Check(elements.CatalogNumber == CatalogNumberOfField(field.substr(0, 5)),
        "the conversion reads the catalogue field as the field reader does");
  return 0;
}

KOLVEX_FUZZ_ENTRY(fuzz::Alpha5Input)
