// The one grammar of a number written as text, in Sat.ini, in a line of the pass table or typed
// into an edit: an optional sign; digits with at most one decimal separator among them, and at
// least one digit; an optional exponent after E or e, with an optional sign and at least one
// digit; and nothing else. Blanks around the number are the caller's to allow.
#pragma once

#include <QStringView>
#include <optional>
#include <string>

// The number in the ASCII that std::from_chars and QByteArray::toDouble read: the separator
// as ".", no "+" in front. Nothing when the text is no such number.
std::optional<std::string> DecimalAscii(QStringView text, QStringView separator = u".");
