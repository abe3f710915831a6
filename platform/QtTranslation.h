// Qt's own texts in Czech, as the rest of the program: the file chooser, the standard
// buttons, the command-line parser's help and its errors. The translation comes with
// the desktop's Qt (Debian's qt6-translations-l10n); without it those texts stay in
// English and everything else works as before.
#pragma once

class QCoreApplication;

namespace platform {

// Installs Qt's Czech translation for application's life; false when it is not there.
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace platform
