// Element sets: the column readers and the conversion of one combined element text.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "orbit/SatOrbit.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;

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

// The deep-space test on the Brouwer mean motion: a period of 225 minutes or more is deep space.
// A mean motion that is not positive, or an eccentricity of magnitude 1 or more, leaves the test
// undefined; such a set is marked near-Earth, where the model hands it back as not propagable.
std::int32_t IsDeepSpace(const TSatElements& el) {
  const double e2 = el.Eccentricity * el.Eccentricity;
  if (!(el.MeanMotion > 0) || !(e2 < 1)) return 0;
  const double c = std::cos(el.Inclination);
  const double a1 = Power(GravityRate / el.MeanMotion, 2.0 / 3.0);
  const double k = 0.00081196185 * (3 * c * c - 1) / Power(1 - e2, 1.5);
  const double delta1 = k / (a1 * a1);
  const double a0 = a1 * (1 - delta1 * (1.0 / 3 + delta1 * (1 + (134.0 / 81) * delta1)));
  const double delta0 = k / (a0 * a0);
  const double n0 = el.MeanMotion / (1 + delta0);  // Brouwer mean motion, rad/min
  return kTwoPi / n0 >= 225 ? 1 : 0;
}

}  // namespace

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

double FieldReal(std::string_view text, int first, int count) {
  const std::string field = TakeField(text, first, count);
  if (field.empty()) return 0;
  if (!IsDecimalReal(field)) return 0;
  std::string_view number = field;
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return 0;
  return value;
}

void ConvertElements(TSatElements& el, std::string_view text) {
  el.CatalogNumber = text.size() > 22 ? std::string(text.substr(22, 5)) : std::string();

  el.Epoch = FieldReal(text, 39, 14);
  el.EpochJulian = EpochToJulian(el.Epoch);
  el.MeanMotionDt = FieldReal(text, 54, 10) * kTwoPi / (1440.0 * 1440.0);
  const double dt2Mantissa = FieldReal(text, 65, 6) * 1e-5;
  el.MeanMotionDt2 = dt2Mantissa * Power(10, FieldInt(text, 71, 2)) * kTwoPi / Cube(1440);
  const double bstarMantissa = FieldReal(text, 74, 6) * 1e-5;
  el.BStar = Power(10, FieldInt(text, 80, 2)) * bstarMantissa;
  // A stray sign in the field would give ThreeDigits a negative number; the digits are what count.
  el.ElementNumber = ThreeDigits(std::abs(FieldInt(text, 86, 3)) % 1000);

  el.Inclination = DegToRad(FieldReal(text, 99, 8));
  el.AscNode = DegToRad(FieldReal(text, 108, 8));
  el.Eccentricity = FieldReal(text, 117, 7) * 1e-7;
  el.ArgPerigee = DegToRad(FieldReal(text, 125, 8));
  el.MeanAnomaly = DegToRad(FieldReal(text, 134, 8));
  el.MeanMotion = FieldReal(text, 143, 11) * kTwoPi * (1.0 / 1440);

  el.DeepSpace = IsDeepSpace(el);
  el.NeedsInit = 1;
}
