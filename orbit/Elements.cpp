// Element sets: the column readers, the fields of one combined element text, and the record the
// models propagate, made from those fields whatever form they came in.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "orbit/OrbitConstants.h"
#include "orbit/SatOrbit.h"

namespace {

// count characters from the 1-based position first, fewer (or none) where the text is shorter,
// with blanks read as zeros.
std::string TakeField(std::string_view text, int first, int count) {
  if (first < 1 || count <= 0 || static_cast<std::size_t>(first) > text.size()) return {};
  std::string field(
      text.substr(static_cast<std::size_t>(first) - 1, static_cast<std::size_t>(count)));
  BlanksToZeros(field);
  return field;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the run of digits from position i.
std::size_t DigitRun(std::string_view s, std::size_t i) {
  std::size_t n = 0;
  while (i + n < s.size() && IsDigit(s[i + n])) ++n;
  return n;
}

// True when the whole of s is: sign, digits, optional point and digits, optional exponent.
bool IsDecimalReal(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t whole = DigitRun(s, i);
  i += whole;
  std::size_t fraction = 0;
  if (i < s.size() && s[i] == '.') {
    fraction = DigitRun(s, i + 1);
    if (fraction == 0) return false;
    i += 1 + fraction;
  }
  if (whole + fraction == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exponent = DigitRun(s, i);
    if (exponent == 0) return false;
    i += exponent;
  }
  return i == s.size();
}

// The deep-space test on the Brouwer mean motion, recovered as the models recover it: a period
// of 225 minutes or more is deep space.
// A mean motion that is not positive, or an eccentricity of magnitude 1 or more, leaves the test
// undefined; such a set is marked near-Earth, where the model hands it back as not propagable.
std::int32_t IsDeepSpace(const TSatElements& el) {
  const double e2 = el.Eccentricity * el.Eccentricity;
  if (!(el.MeanMotion > 0) || !(e2 < 1)) return 0;
  const double theta = std::cos(el.Inclination);
  const double n0 =
      orbit::RecoverBrouwerMotion(el.MeanMotion, 3 * (theta * theta) - 1, 1 - e2).n0dp;
  return kTwoPi / n0 >= 225 ? 1 : 0;
}

}  // namespace

TDigitText::TDigitText(std::string_view text)
    : size_(std::uint8_t(std::min(text.size(), kCapacity))) {
  std::copy_n(text.begin(), size_, chars_.begin());
}

std::ostream& operator<<(std::ostream& out, const TDigitText& text) {
  return out << text.view();
}

void BlanksToZeros(std::string& text) {
  for (char& c : text) {
    if (c == ' ') c = '0';
  }
}

std::int32_t FieldInt(std::string_view text, int first, int count) {
  const std::string field = TakeField(text, first, count);
  std::string_view digits = field;
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) return 0;
  }
  if (digits.empty()) return 0;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return value;
}

std::optional<double> DecimalReal(std::string_view text) {
  if (!IsDecimalReal(text)) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double FieldReal(std::string_view text, int first, int count) {
  const std::string field = TakeField(text, first, count);
  if (field.empty()) return 0;
  return DecimalReal(field).value_or(0);
}

std::string CatalogNumberOfField(std::string_view field) {
  std::string digits(field);
  BlanksToZeros(digits);
  if (digits.empty()) return {};
  if (DigitRun(digits, 0) == digits.size()) return digits;
  if (digits.size() != 5 || DigitRun(digits, 1) != 4) return {};
  // Alpha-5: the letter stands for 10 (A) to 33 (Z); I and O are left out as too like 1 and 0.
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
  const std::size_t letter = kLetters.find(digits.front());
  if (letter == std::string_view::npos) return {};
  return std::to_string(10 + letter) + digits.substr(1);
}

std::string CatalogNumberDigits(std::uint32_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
  return digits;
}

TElementFields ReadElementFields(std::string_view text) {
  TElementFields f;
  f.catalogNumber =
      CatalogNumberOfField(text.size() > 22 ? text.substr(22, 5) : std::string_view());
  f.epoch = FieldReal(text, 39, 14);
  f.meanMotionDot = FieldReal(text, 54, 10);
  const double dt2Mantissa = FieldReal(text, 65, 6) * 1e-5;
  f.meanMotionDdot = dt2Mantissa * Power(10, FieldInt(text, 71, 2));
  const double bstarMantissa = FieldReal(text, 74, 6) * 1e-5;
  f.bstar = Power(10, FieldInt(text, 80, 2)) * bstarMantissa;
  f.elementNumber = FieldInt(text, 86, 3);

  f.inclinationDeg = FieldReal(text, 99, 8);
  f.ascNodeDeg = FieldReal(text, 108, 8);
  f.eccentricity = FieldReal(text, 117, 7) * 1e-7;
  f.argPerigeeDeg = FieldReal(text, 125, 8);
  f.meanAnomalyDeg = FieldReal(text, 134, 8);
  f.meanMotionRevPerDay = FieldReal(text, 143, 11);
  return f;
}

void MakeElements(TSatElements& el, const TElementFields& f) {
  el.CatalogNumber = f.catalogNumber;
  el.Epoch = f.epoch;
  el.EpochJulian = EpochToJulian(el.Epoch);
  el.MeanMotionDt = f.meanMotionDot * kTwoPi / (1440.0 * 1440.0);
  el.MeanMotionDt2 = f.meanMotionDdot * kTwoPi / Cube(1440);
  el.BStar = f.bstar;
  // A stray sign in the field would give ThreeDigits a negative number; the digits are what count.
  el.ElementNumber = ThreeDigits(static_cast<int>(std::abs(f.elementNumber % 1000)));

  el.Inclination = DegToRad(f.inclinationDeg);
  el.AscNode = DegToRad(f.ascNodeDeg);
  el.Eccentricity = f.eccentricity;
  el.ArgPerigee = DegToRad(f.argPerigeeDeg);
  el.MeanAnomaly = DegToRad(f.meanAnomalyDeg);
  el.MeanMotion = f.meanMotionRevPerDay * kTwoPi * (1.0 / 1440);

  el.DeepSpace = IsDeepSpace(el);
}

void ConvertElements(TSatElements& el, std::string_view text) {
  MakeElements(el, ReadElementFields(text));
}
