#include "platform/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/AppFolders.h"

namespace platform {
namespace {

const QString kCzechCode = QStringLiteral("cs");
const QString kEnglishCode = QStringLiteral("en");

// The program's translation: a file beside the executable or installed (one a translator
// replaces without a rebuild), else the one built in.
std::unique_ptr<QTranslator> LoadProgramTranslation(const QString& code) {
  const QString name = QStringLiteral("kolvex_%1.qm").arg(code);
  auto translator = std::make_unique<QTranslator>();
  if (translator->load(FindDataFile(name))) return translator;
  if (translator->load(QStringLiteral(":/i18n/") + name)) return translator;
  return nullptr;
}

std::unique_ptr<QTranslator> LoadQtCzech() {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_cs"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return nullptr;
  }
  return translator;
}

}  // namespace

std::optional<Language> LanguageNamed(const QString& code) {
  if (code == kCzechCode) return Language::Czech;
  if (code == kEnglishCode) return Language::English;
  return std::nullopt;
}

Language ChooseLanguage(const QString& setting, const QLocale& locale) {
  if (const std::optional<Language> forced = LanguageNamed(setting)) return *forced;
  const QLocale::Language language = locale.language();
  return language == QLocale::Czech || language == QLocale::C ? Language::Czech : Language::English;
}

Translations::Translations(Language language) {
  if (language == Language::Czech) {
    qt_ = LoadQtCzech();
  } else {
    program_ = LoadProgramTranslation(kEnglishCode);
    programTranslated_ = program_ != nullptr;
  }
  if (program_) QCoreApplication::installTranslator(program_.get());
  if (qt_) QCoreApplication::installTranslator(qt_.get());
}

Translations::~Translations() {
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  if (program_) QCoreApplication::removeTranslator(program_.get());
}

bool InstallQtTranslation(QCoreApplication& application) {
  std::unique_ptr<QTranslator> translator = LoadQtCzech();
  if (!translator) return false;
  translator->setParent(&application);
  return QCoreApplication::installTranslator(translator.release());
}

}  // namespace platform
