// The links page "Odkazy na síť WWW": the page shipped with the program holds marks where
// the observer's place goes; the program fills them from the settings and writes the page
// to the user's cache folder for the browser to open.
#pragma once

#include <QString>

struct TSatSettings;

// The shipped page in the interface's language: Kolvex.htm, or its translation's file.
QString LinksTemplateName();

// ~/.cache/kolvex/Kolvex.htm, or wherever the desktop keeps caches.
QString LinksPagePath();

// The page with its marks filled from the observer of settings: {{sirka}} and {{delka}}
// as signed degrees with a decimal point (north and east positive), for addresses;
// {{misto}} and {{poloha}} as a reader reads them.
QString FillLinksPage(const QString& page, const TSatSettings& settings);

// Fills the shipped page at templatePath and writes it to target. Empty when written,
// otherwise a message that names the file and says why not.
QString WriteLinksPage(const QString& templatePath, const TSatSettings& settings,
                       const QString& target);

// The "Odkazy" command: writes the page for the observer of settings and opens it in the
// desktop's browser; a message says what failed.
void OpenLinksPage(const TSatSettings& settings);
