// Texts on their way to a terminal, a message box or the status line. Names, paths and
// values taken from a damaged or binary file may hold control characters, which a
// terminal would obey (moving the cursor, clearing the screen, changing colours) and a
// box would show as nothing; each of them shows as "?" instead.
#pragma once

#include <QString>

namespace platform {

// Every control character (U+0000..U+001F, U+007F, U+0080..U+009F) as "?".
QString PrintableText(const QString& text);

// The same for a text of several lines: its line ends (LF, CR LF) stay, a CR anywhere
// else does not.
QString PrintableLines(const QString& text);

}  // namespace platform
