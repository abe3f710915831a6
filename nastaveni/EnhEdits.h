// Numeric edit controls of the settings dialog: a right-aligned one-line field and
// its two numeric kinds. Each numeric field holds its number as a value of its own and
// keeps the text in step with it; reading Value converts the text and limits the
// result, writing Value does not limit. Limits of equal value mean no limits.
#pragma once

#include <QChar>
#include <QLineEdit>
#include <QString>
#include <cstdint>
#include <optional>
#include <stdexcept>

class QKeyEvent;
class QFocusEvent;

// A field text that is not the number its control holds. Caught by the caller that
// reads the field; text() is the message for the user.
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(const QString& text);
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// The character a key press types, as a key filter sees it; none for keys that move
// the caret, delete without typing or belong to the dialog (Enter, Tab, Escape).
// Backspace types '\b'; a Control+letter chord types its control character.
std::optional<QChar> TypedCharacter(const QKeyEvent& event);

// The regional decimal separator: that of the default locale, which is the system's
// unless a test sets another.
QString RegionalDecimalSeparator();

// Whole-number text: optional leading blanks, an optional sign, then decimal digits or
// a hexadecimal number after "$", nothing after it; 32-bit range.
std::optional<std::int32_t> TextToInteger(const QString& text);
// Real-number text with the given decimal separator: optional blanks around, optional
// sign, digits with at most one separator, an optional exponent after "E" or "e".
std::optional<long double> TextToReal(const QString& text, const QString& separator);
// Real-number text as a user types it: with the regional separator, a comma or a point.
std::optional<long double> TypedTextToReal(const QString& text);

enum TNumericType { ntGeneral = 0, ntExponent = 1, ntFixed = 2 };

// Formats like the platform's float formatting: precision is the number of significant
// digits (1..18), digits the decimals of the fixed format or the least number of
// exponent digits (0..4) of the other two.
QString FormatReal(long double value, TNumericType type, int precision, int digits,
                   const QString& separator);

// A one-line field with its text aligned to the right; Enter and Tab reach the dialog.
// Its height never exceeds twice the pixel height of its font.
class TRightEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TRightEdit(QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Whether a typed character may reach the text; a refused one beeps.
  virtual bool PassesKeyFilter(QChar typed) const;

 private:
  void LimitHeight();
};

class TLongEdit : public TRightEdit {
  Q_OBJECT
  Q_PROPERTY(qint32 Value READ HeldValue WRITE SetValue)
  Q_PROPERTY(qint32 MinValue READ MinValue WRITE SetMinValue)
  Q_PROPERTY(qint32 MaxValue READ MaxValue WRITE SetMaxValue)

 public:
  explicit TLongEdit(QWidget* parent = nullptr);

  // Converts the text and holds the number as it is; answers it limited. Throws
  // ConversionError, leaving the held number, when the text is not a whole number.
  std::int32_t Value();
  void SetValue(std::int32_t value);
  std::int32_t HeldValue() const { return value_; }
  std::int32_t MinValue() const { return minValue_; }
  void SetMinValue(std::int32_t value);
  std::int32_t MaxValue() const { return maxValue_; }
  void SetMaxValue(std::int32_t value);

  std::int32_t ClampValue(std::int32_t value) const;
  void UpdateText();

 protected:
  bool PassesKeyFilter(QChar typed) const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::int32_t value_ = 0;
  std::int32_t minValue_ = 0;
  std::int32_t maxValue_ = 0;
};

class TFloatEdit : public TRightEdit {
  Q_OBJECT
  Q_PROPERTY(double Value READ HeldValueAsDouble WRITE SetValueFromDouble)
  Q_PROPERTY(qint16 Decimals READ Decimals WRITE SetDecimals)
  Q_PROPERTY(double MinValue READ MinValueAsDouble WRITE SetMinValueFromDouble)
  Q_PROPERTY(double MaxValue READ MaxValueAsDouble WRITE SetMaxValueFromDouble)
  Q_PROPERTY(qint16 Digits READ Digits WRITE SetDigits)
  Q_PROPERTY(int NumericType READ NumericTypeAsInt WRITE SetNumericTypeFromInt)

 public:
  explicit TFloatEdit(QWidget* parent = nullptr);

  // As TLongEdit::Value, with a decimal comma or point and an optional exponent.
  long double Value();
  void SetValue(long double value);
  long double HeldValue() const { return value_; }
  std::int16_t Decimals() const { return decimals_; }
  void SetDecimals(std::int16_t decimals);
  long double MinValue() const { return minValue_; }
  void SetMinValue(long double value);
  long double MaxValue() const { return maxValue_; }
  void SetMaxValue(long double value);
  std::int16_t Digits() const { return digits_; }
  void SetDigits(std::int16_t digits);
  TNumericType NumericType() const { return numericType_; }
  void SetNumericType(TNumericType type);

  long double ClampValue(long double value) const;
  void UpdateText();

 protected:
  // A typed comma or point becomes the regional decimal separator.
  void keyPressEvent(QKeyEvent* event) override;
  bool PassesKeyFilter(QChar typed) const override;

 private:
  // The form description speaks in the types a QVariant carries.
  double HeldValueAsDouble() const { return double(value_); }
  void SetValueFromDouble(double value) { SetValue(value); }
  double MinValueAsDouble() const { return double(minValue_); }
  void SetMinValueFromDouble(double value) { SetMinValue(value); }
  double MaxValueAsDouble() const { return double(maxValue_); }
  void SetMaxValueFromDouble(double value) { SetMaxValue(value); }
  int NumericTypeAsInt() const { return numericType_; }
  void SetNumericTypeFromInt(int type) { SetNumericType(TNumericType(type)); }

  long double value_ = 0;
  std::int16_t decimals_ = 1;
  long double minValue_ = 0;
  long double maxValue_ = 0;
  std::int16_t digits_ = 12;
  TNumericType numericType_ = ntGeneral;
};
