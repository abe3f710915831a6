// The number conversions of the settings dialog's fields: TextToInteger and TextToReal
// on arbitrary texts, FormatReal on arbitrary values. Whatever a field shows, the field
// must read back: a formatted number parses, close to the value it came from, and an
// integer read from a text reads the same once written again.
//
// Bytes: 0 the separator and the format, 1 the precision, 2 the digits, 3-10 a double,
// the rest a text (UTF-8) typed into a field.
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTargets.h"
#include "nastaveni/EnhEdits.h"

namespace fuzz {
namespace {

constexpr std::size_t kHeader = 11;

void CheckIntegerText(const QString& text) {
  const auto value = TextToInteger(text);
  if (!value) return;
  Check(TextToInteger(QString::number(*value)) == *value, "an integer read writes back the same");
}

void CheckFormatted(long double value, TNumericType type, int precision, int digits,
                    const QString& separator) {
  if (!std::isfinite(value)) return;
  const QString text = FormatReal(value, type, precision, digits, separator);
  const auto back = TextToReal(text, separator);
  Check(back.has_value(), "a formatted number reads back");
  if (type == ntFixed) return;
  // Rounded to the significant digits asked for (1 to 18).
  const int shown = precision < 1 ? 1 : (precision > 18 ? 18 : precision);
  const long double tolerance = std::pow(10.0L, 1 - shown) * std::fabs(value);
  Check(std::fabs(*back - value) <= tolerance, "a formatted number keeps its digits");
}

}  // namespace

int DialogNumbersInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  const QString separators[] = {QStringLiteral("."), QStringLiteral(","), QStringLiteral("٫"),
                                QStringLiteral(" ")};
  const QString& separator = separators[data[0] & 3];
  const TNumericType type = TNumericType((data[0] >> 2) % 3);
  const int precision = int(data[1] % 24) - 2;
  const int digits = int(data[2] % 24) - 2;
  double raw = 0;
  std::memcpy(&raw, data + 3, sizeof raw);
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + kHeader), qsizetype(size - kHeader));

  CheckIntegerText(text);
  std::int32_t pattern = 0;
  std::memcpy(&pattern, data + 3, sizeof pattern);
  Check(TextToInteger(QString::number(pattern)) == pattern, "a written integer reads back");

  CheckFormatted(raw, type, precision, digits, separator);
  if (const auto typed = TextToReal(text, separator)) {
    CheckFormatted(*typed, ntGeneral, 18, 0, separator);
    CheckFormatted(*typed, type, precision, digits, separator);
  }
  return 0;
}

}  // namespace fuzz

KOLVEX_FUZZ_ENTRY(fuzz::DialogNumbersInput)
