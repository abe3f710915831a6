#include "ui/TableFont.h"

FontRecord ToFontRecord(const QFont& font) {
  FontRecord record;
  record.face = font.family();
  record.points = font.pointSize() > 0 ? font.pointSize() : qRound(font.pointSizeF());
  record.bold = font.bold();
  record.italic = font.italic();
  return record;
}

QFont ToQFont(const FontRecord& record, const QFont& base) {
  QFont font = base;
  font.setFamilies({record.face});
  if (record.points > 0) font.setPointSize(record.points);
  font.setBold(record.bold);
  font.setItalic(record.italic);
  return font;
}
