// The table font between the settings record (face, points, bold, italic) and the
// widgets: the rest of a font's attributes come from the header's design font.
#pragma once

#include <QFont>

#include "settings/SatSettings.h"

FontRecord ToFontRecord(const QFont& font);
// base: the font whose other attributes (pitch, hinting, character set) are kept.
QFont ToQFont(const FontRecord& record, const QFont& base);
