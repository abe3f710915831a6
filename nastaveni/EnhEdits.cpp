/*
 * Edit fields for whole and real numbers, with the conversions between text and number they rest
 * on. A key press goes through TypedCharacter to the field's PassesKeyFilter, and a refused
 * character beeps. The text is parsed only when Value is called or, in the whole-number field,
 * when the focus leaves; value_ holds the last number set or successfully read. In the other
 * direction, setters change value_ or the format and UpdateText writes the text anew, for reals
 * through FormatReal, which rounds decimal digits itself in ToDecimal.
 */
#include "nastaveni/EnhEdits.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "platform/Platform.h"
#include "settings/DecimalText.h"

namespace {

// A finite non-zero number as significant decimal digits: value = 0.digits * 10^exponent.
// An empty digit string is zero.
struct DecimalDigits {
  // 12.5 is held as digits "125" with exponent 2, and 0.05 as "5" with exponent -1.
  bool negative = false;
  int exponent = 0;
  std::string digits;
};

constexpr int kMaxPrecision = 18;  // significant digits an extended real carries
// At this value or above, ToDecimal lets the precision alone decide how many digits stay.
constexpr int kNoDecimalLimit = 9999;

// Rounds half away from zero at the decimal digit, as the platform's formatting does:
// first to eighteen digits, then to at most `precision` significant digits and at most
// `decimals` digits after the separator.
DecimalDigits ToDecimal(long double value, int precision, int decimals) {
  DecimalDigits result;
  if (value == 0) return result;
  result.negative = value < 0;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                     std::chars_format::scientific, kMaxPrecision - 1);
  const std::string text(buffer, written.ptr);  // d.ddddddddddddddddde[+-]x
  const auto e = text.find('e');
  result.digits = text.substr(0, 1) + text.substr(2, e - 2);
  // The scientific text has one digit before the point, the structure none, hence one more.
  result.exponent = std::stoi(text.substr(e + 1)) + 1;

  // The digits to keep, counted from the first significant one: 12.345 with 2 decimals has
  // exponent 2, so 4 stay and the 5 after them rounds "1234" up to "1235".
  const int keep =
      std::min(precision, decimals >= kNoDecimalLimit ? kMaxPrecision : result.exponent + decimals);
  // The number starts more than one place beyond the last decimal, so it cannot round up to it:
  // 0.001 with 1 decimal gives -1 and becomes zero.
  if (keep < 0) {
    result.digits.clear();
  } else if (keep < int(result.digits.size())) {
    const bool up = result.digits[keep] >= '5';
    result.digits.resize(keep);
    if (up) {
      int i = keep - 1;
      while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
      if (i >= 0) {
        ++result.digits[i];
      } else {
        // The carry ran through every kept digit: 9.99 with 1 decimal turns "99" into "00", then
        // "10" with exponent 2, which is 10.
        result.digits.insert(result.digits.begin(), '1');
        result.digits.pop_back();
        ++result.exponent;
        // No digit was kept, yet the first one dropped rounds up: 0.05 with 1 decimal has keep 0
        // and becomes "1" with exponent 0, which is 0.1.
        if (result.digits.empty()) result.digits = "1";
      }
    }
  }
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  // Starting afresh drops the sign too, so that -0.01 with 1 decimal is shown as 0.0, without a
  // minus.
  if (result.digits.empty()) result = {};
  return result;
}

// leastDigits pads with zeros on the left and never cuts: 5 with 2 gives "05", 123 stays "123".
QString ExponentText(int exponent, bool plusSign, int leastDigits) {
  QString text = QString::number(std::abs(exponent)).rightJustified(leastDigits, u'0');
  if (exponent < 0) return u'-' + text;
  return plusSign ? u'+' + text : text;
}

// d.dddE..., the first digit before the separator; `width` pads with zeros, 0 keeps
// only the significant digits.
QString Scientific(const DecimalDigits& d, int width, bool plusSign, int exponentDigits,
                   const QString& separator) {
  std::string digits = d.digits.empty() ? "0" : d.digits;
  if (int(digits.size()) < width) digits.append(width - digits.size(), '0');
  QString text = d.negative ? QStringLiteral("-") : QString();
  text += QChar(digits[0]);
  if (digits.size() > 1) text += separator + QString::fromLatin1(digits.substr(1));
  // One digit stands before the separator here, so the exponent is one less than the stored one:
  // "125" with 2 is 1.25E1.
  return text + u'E' +
         ExponentText(d.digits.empty() ? 0 : d.exponent - 1, plusSign, exponentDigits);
}

// Places outside the stored digits read as 0, on both sides: "12" with exponent 4 gives 1200, and
// "5" with exponent -1 and 2 decimals gives 0.05.
QString Positional(const DecimalDigits& d, int decimals, const QString& separator) {
  QString text = d.negative ? QStringLiteral("-") : QString();
  const int count = int(d.digits.size());
  auto digitAt = [&](int i) { return i >= 0 && i < count ? QChar(d.digits[i]) : QChar(u'0'); };
  if (d.exponent <= 0) {
    text += u'0';
  } else {
    for (int i = 0; i < d.exponent; ++i) text += digitAt(i);
  }
  if (decimals > 0) {
    text += separator;
    for (int i = 0; i < decimals; ++i) text += digitAt(d.exponent + i);
  }
  return text;
}

// Equal limits mean no limit at all, not a single permitted value.
std::int32_t Limited(std::int32_t x, std::int32_t low, std::int32_t high) {
  if (low == high) return x;
  return x < low ? low : x > high ? high : x;
}

// The same rule for reals: equal limits switch the limiting off.
long double Limited(long double x, long double low, long double high) {
  if (low == high) return x;
  return x < low ? low : x > high ? high : x;
}

}  // namespace

// The base class keeps a UTF-8 copy of the text for what(), text_ the QString itself.
ConversionError::ConversionError(const QString& text)
    : std::runtime_error(text.toStdString()), text_(text) {}

// The character a key press stands for, for the key filter. Nothing is returned for keys that must
// reach the line edit unfiltered: Enter, Tab, Escape, Delete, and keys without text such as the
// arrows.
std::optional<QChar> TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Backspace:
      return QChar(u'\b');
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Delete:
      return std::nullopt;
    default:
      break;
  }
  const QString text = event.text();
  if (!text.isEmpty()) return text.front();
  if ((event.modifiers() & Qt::ControlModifier) && event.key() >= Qt::Key_A &&
      event.key() <= Qt::Key_Z) {
    // Control with a letter gives the control character even when the event has no text: Ctrl+C is
    // 3.
    return QChar(char16_t(event.key() - Qt::Key_A + 1));
  }
  return std::nullopt;
}

QString RegionalDecimalSeparator() {
  return QLocale().decimalPoint();
}

// Reads leading spaces, one sign and then decimal digits, or hexadecimal ones after a $. Anything
// else, a trailing space included, makes the whole text no number.
std::optional<std::int32_t> TextToInteger(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  const bool hex = i < n && text[i] == u'$';
  if (hex) ++i;
  // Nothing is left after the spaces, the sign or the $, so an empty text or a lone "-" is no
  // number.
  if (i == n) return std::nullopt;
  std::int64_t magnitude = 0;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    int value;
    if (c >= u'0' && c <= u'9') {
      value = c - u'0';
    } else if (hex && c >= u'a' && c <= u'f') {
      value = c - u'a' + 10;
    } else if (hex && c >= u'A' && c <= u'F') {
      value = c - u'A' + 10;
    } else {
      return std::nullopt;
    }
    magnitude = magnitude * (hex ? 16 : 10) + value;
    // Checked after each digit, so that the 64-bit magnitude cannot overflow however long the text
    // is. The decimal bound is one above the largest positive value, to let -2147483648 through.
    if (magnitude > (hex ? 0xFFFFFFFFLL : 0x80000000LL)) return std::nullopt;
  }
  if (hex) {
    // A hexadecimal number is a 32-bit pattern: $FFFFFFFF is -1.
    const auto pattern = std::int32_t(std::uint32_t(magnitude));
    // Negated as unsigned, where wrapping is defined: -$80000000 keeps its pattern instead of
    // overflowing.
    return negative ? std::int32_t(0u - std::uint32_t(pattern)) : pattern;
  }
  // 2147483648 passed the bound in the loop but fits only with a minus.
  if (!negative && magnitude > 0x7FFFFFFFLL) return std::nullopt;
  return std::int32_t(negative ? -magnitude : magnitude);
}

// Spaces at both ends are dropped here, then DecimalAscii turns the text into what from_chars
// reads, whatever the region's decimal sign.
std::optional<long double> TextToReal(const QString& text, const QString& separator) {
  QStringView s = text;
  while (s.startsWith(u' ')) s = s.sliced(1);
  while (s.endsWith(u' ')) s.chop(1);
  const std::optional<std::string> number = DecimalAscii(s, separator);
  if (!number) return std::nullopt;
  const std::string& ascii = *number;
  long double value = 0;
  const auto parsed = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Too small to hold is zero; too large to hold is no number.
    const auto e = ascii.find('e');
    // from_chars reports both cases with the same error, so the exponent's sign tells them apart:
    // 1e-9999 is 0, 1e9999 no number.
    if (e != std::string::npos && ascii[e + 1] == '-') return 0.0L;
    return std::nullopt;
  }
  // A number followed by unread characters is refused as a whole.
  if (parsed.ec != std::errc() || parsed.ptr != ascii.data() + ascii.size()) return std::nullopt;
  return value;
}

std::optional<long double> TypedTextToReal(const QString& text) {
  // A number holds one decimal sign at most, so no two of these read it differently.
  for (const QString& separator :
       {RegionalDecimalSeparator(), QStringLiteral(","), QStringLiteral(".")}) {
    if (const std::optional<long double> value = TextToReal(text, separator)) return value;
  }
  return std::nullopt;
}

// precision counts significant digits. digits serves two purposes: the decimals of a fixed number
// and the least number of exponent digits in scientific form, each held to its own range.
QString FormatReal(long double value, TNumericType type, int precision, int digits,
                   const QString& separator) {
  if (std::isnan(value)) return QStringLiteral("NAN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  precision = std::clamp(precision, 1, kMaxPrecision);
  const int exponentDigits = std::clamp(digits, 0, 4);
  switch (type) {
    case ntExponent:
      // Padded to the full precision: 12.5 with precision 4 and digits 2 gives 1.250E+01, with a
      // point as separator.
      return Scientific(ToDecimal(value, precision, kNoDecimalLimit), precision, true,
                        exponentDigits, separator);
    case ntFixed: {
      const int decimals = std::clamp(digits, 0, kMaxPrecision);
      const DecimalDigits d = ToDecimal(value, precision, decimals);
      // More whole places than significant digits cannot be written out: 12345.6 with precision 4
      // and digits 2 becomes 1.235E04.
      if (d.exponent > precision) return Scientific(d, 0, false, exponentDigits, separator);
      return Positional(d, decimals, separator);
    }
    case ntGeneral:
    default: {
      const DecimalDigits d = ToDecimal(value, precision, kNoDecimalLimit);
      if (d.digits.empty()) return QStringLiteral("0");
      // Small numbers stay positional down to exponent -3: 0.00012 is written out, while 0.000012
      // has exponent -4 and becomes 1.2E-5 with digits 0.
      if (d.exponent > precision || d.exponent < -3) {
        return Scientific(d, 0, false, exponentDigits, separator);
      }
      // As many decimals as the remaining digits need: "125" with exponent 2 needs one, and a
      // whole number none, so no separator is written.
      const int decimals = std::max(0, int(d.digits.size()) - d.exponent);
      return Positional(d, decimals, separator);
    }
  }
}

TRightEdit::TRightEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LimitHeight();
}

void TRightEdit::LimitHeight() {
  // A taller request is cut to two lines of the font; a smaller one stays.
  setMaximumHeight(2 * QFontInfo(font()).pixelSize());
}

// The height limit comes from the font's pixel size, so a new font needs it worked out again.
void TRightEdit::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) LimitHeight();
  QLineEdit::changeEvent(event);
}

void TRightEdit::keyPressEvent(QKeyEvent* event) {
  const std::optional<QChar> typed = TypedCharacter(*event);
  if (typed && !PassesKeyFilter(*typed)) {
    platform::CurrentDialogs().Beep();
    // Accepted although nothing was typed, so that the refused key does not go on to the parent
    // widget.
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

bool TRightEdit::PassesKeyFilter(QChar) const {
  return true;
}

TLongEdit::TLongEdit(QWidget* parent) : TRightEdit(parent) {
  UpdateText();
}

// value_ takes the number as typed, and only the result is held to the limits; the text is left
// alone. A text that is no number throws before value_ changes.
std::int32_t TLongEdit::Value() {
  const std::optional<std::int32_t> number = TextToInteger(text());
  if (!number) {
    throw ConversionError(
        QCoreApplication::translate("EnhEdits", "'%1' není platné celé číslo").arg(text()));
  }
  value_ = *number;
  return ClampValue(value_);
}

// The limits are not applied here: a number outside them is stored and shown as given, and Value
// returns it limited.
void TLongEdit::SetValue(std::int32_t value) {
  value_ = value;
  UpdateText();
}

// The new minimum cannot pass the maximum: with a maximum of 0, asking for 10 gives 0. To move
// both limits up, set the maximum first.
void TLongEdit::SetMinValue(std::int32_t value) {
  if (value == minValue_) return;
  minValue_ = std::min(value, maxValue_);
  if (value_ < minValue_) value_ = minValue_;
  UpdateText();
}

// The mirror of SetMinValue: the maximum stops at the current minimum, so to move both limits
// down, set the minimum first.
void TLongEdit::SetMaxValue(std::int32_t value) {
  if (value == maxValue_) return;
  maxValue_ = std::max(value, minValue_);
  if (value_ > maxValue_) value_ = maxValue_;
  UpdateText();
}

std::int32_t TLongEdit::ClampValue(std::int32_t value) const {
  return Limited(value, minValue_, maxValue_);
}

void TLongEdit::UpdateText() {
  setText(QString::number(value_));
}

// Narrower than TextToInteger, which also reads "+", "$" and hexadecimal letters; a pasted text
// does not pass through here.
bool TLongEdit::PassesKeyFilter(QChar typed) const {
  return typed == u'\b' || typed == u'-' || (typed >= u'0' && typed <= u'9');
}

void TLongEdit::focusOutEvent(QFocusEvent* event) {
  // Only moving to another control of the window is checked, not a menu, a popup or
  // another window taking the focus for a moment.
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
      reason == Qt::MenuBarFocusReason) {
    QLineEdit::focusOutEvent(event);
    return;
  }
  const std::optional<std::int32_t> number = TextToInteger(text());
  if (!number) {
    // A text that is no number is reported, but the focus may go; value_ keeps its last number.
    platform::CurrentDialogs().ShowMessage(
        QCoreApplication::translate("EnhEdits", "'%1' není platné celé číslo").arg(text()));
    QLineEdit::focusOutEvent(event);
    return;
  }
  if (ClampValue(*number) != *number) {
    // A number outside the limits holds the user in the field, with the text selected so that
    // typing replaces it.
    selectAll();
    setFocus(Qt::OtherFocusReason);
    return;
  }
  value_ = *number;
  QLineEdit::focusOutEvent(event);
}

TFloatEdit::TFloatEdit(QWidget* parent) : TRightEdit(parent) {
  setText(u'0' + RegionalDecimalSeparator() + u'0');
}

// Works as in TLongEdit: the number as typed goes to value_, the limited one to the caller, and a
// failed reading throws before either.
long double TFloatEdit::Value() {
  const std::optional<long double> number = TypedTextToReal(text());
  if (!number) {
    throw ConversionError(
        QCoreApplication::translate("EnhEdits", "'%1' není platné reálné číslo").arg(text()));
  }
  value_ = *number;
  return ClampValue(value_);
}

// Stored without limiting; the text shows it rounded by the current format, while value_ keeps the
// full number.
void TFloatEdit::SetValue(long double value) {
  value_ = value;
  UpdateText();
}

void TFloatEdit::SetDecimals(std::int16_t decimals) {
  if (decimals == decimals_) return;
  decimals_ = decimals;
  UpdateText();
}

// Stops at the current maximum, as in TLongEdit, so the order in which the two limits are set
// matters.
void TFloatEdit::SetMinValue(long double value) {
  if (value == minValue_) return;
  minValue_ = std::min(value, maxValue_);
  if (value_ < minValue_) value_ = minValue_;
  UpdateText();
}

void TFloatEdit::SetMaxValue(long double value) {
  if (value == maxValue_) return;
  maxValue_ = std::max(value, minValue_);
  if (value_ > maxValue_) value_ = maxValue_;
  UpdateText();
}

void TFloatEdit::SetDigits(std::int16_t digits) {
  if (digits == digits_) return;
  digits_ = digits;
  UpdateText();
}

void TFloatEdit::SetNumericType(TNumericType type) {
  if (type == numericType_) return;
  numericType_ = type;
  UpdateText();
}

long double TFloatEdit::ClampValue(long double value) const {
  return Limited(value, minValue_, maxValue_);
}

void TFloatEdit::UpdateText() {
  // The names cross over here: digits_ goes in as FormatReal's precision, and decimals_ as its
  // digits.
  setText(FormatReal(value_, numericType_, digits_, decimals_, RegionalDecimalSeparator()));
}

void TFloatEdit::keyPressEvent(QKeyEvent* event) {
  // Czech users type a comma, others a point, whatever the desktop's region says.
  const std::optional<QChar> typed = TypedCharacter(*event);
  const QString separator = RegionalDecimalSeparator();
  if (typed && (*typed == u',' || *typed == u'.') && separator != QString(*typed)) {
    // With a comma as the region's sign, a typed point goes in as a comma, bypassing the key
    // filter. A key that already is the separator takes the usual way below.
    insert(separator);
    event->accept();
    return;
  }
  TRightEdit::keyPressEvent(event);
}

bool TFloatEdit::PassesKeyFilter(QChar typed) const {
  if (typed == u'\b' || typed == u'+' || typed == u'-' || typed == u'E' || typed == u'e') {
    return true;
  }
  if (typed >= u'0' && typed <= u'9') return true;
  const QString separator = RegionalDecimalSeparator();
  // The separator is a string, and only one of a single character can match a typed key.
  return separator.size() == 1 && typed == separator.front();
}
