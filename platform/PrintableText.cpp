#include "platform/PrintableText.h"

namespace platform {
namespace {

bool IsControl(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

bool IsLineEnd(const QString& text, qsizetype i) {
  const QChar c = text.at(i);
  if (c == u'\n') return true;
  return c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
}

QString Replaced(const QString& text, bool keepLineEnds) {
  QString printable = text;
  for (qsizetype i = 0; i < printable.size(); ++i) {
    if (IsControl(text.at(i)) && !(keepLineEnds && IsLineEnd(text, i))) printable[i] = u'?';
  }
  return printable;
}

}  // namespace

QString PrintableText(const QString& text) {
  return Replaced(text, false);
}

QString PrintableLines(const QString& text) {
  return Replaced(text, true);
}

}  // namespace platform
