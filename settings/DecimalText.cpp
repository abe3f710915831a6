#include "settings/DecimalText.h"

namespace {

bool IsSign(QChar c) {
  return c == u'+' || c == u'-';
}

}  // namespace

std::optional<std::string> DecimalAscii(QStringView text, QStringView separator) {
  const qsizetype n = text.size();
  const auto digitAt = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
  std::string ascii;
  qsizetype i = 0;
  if (i < n && IsSign(text[i])) {
    if (text[i] == u'-') ascii += '-';
    ++i;
  }
  int mantissaDigits = 0;
  bool separatorSeen = false;
  while (i < n) {
    if (digitAt(i)) {
      ascii += char(text[i++].unicode());
      ++mantissaDigits;
    } else if (!separatorSeen && !separator.isEmpty() && text.sliced(i).startsWith(separator)) {
      ascii += '.';
      separatorSeen = true;
      i += separator.size();
    } else {
      break;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < n && IsSign(text[i])) ascii += char(text[i++].unicode());
    int exponentDigits = 0;
    while (digitAt(i)) {
      ascii += char(text[i++].unicode());
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != n) return std::nullopt;
  return ascii;
}
