// The language of the program's texts, and Qt's own texts in the same language: the file
// chooser, the standard buttons, the command-line parser's help and its errors. Czech is
// the language the texts are written in; English comes from the translation built with the
// program (i18n/kolvex_en.ts). Qt's Czech comes with the desktop's Qt (Debian's
// qt6-translations-l10n); without it those texts stay in English and everything else works.
#pragma once

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

class QCoreApplication;
class QTranslator;

namespace platform {

enum class Language { Czech, English };

// The language of a code as Sat.ini's Jazyk and --language give it ("cs", "en"); nothing for
// any other text, the empty one included.
std::optional<Language> LanguageNamed(const QString& code);

// The language a setting forces, else the one of the locale's messages: Czech for Czech and
// for the plain C/POSIX locale, as the program always was; English for every other.
Language ChooseLanguage(const QString& setting, const QLocale& locale = QLocale::system());

// The translations of one language, installed while the object lives.
class Translations {
 public:
  explicit Translations(Language language);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // False when the program's own translation of a language other than Czech did not load.
  bool ProgramTranslated() const { return programTranslated_; }

 private:
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
  bool programTranslated_ = true;
};

// Installs Qt's Czech translation for application's life; false when it is not there.
bool InstallQtTranslation(QCoreApplication& application);

}  // namespace platform
