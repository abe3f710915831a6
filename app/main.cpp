// Kolvex, the windowed program: the four windows in their order, then the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <optional>

#include "platform/ClockOptions.h"
#include "platform/PrintableText.h"
#include "platform/QtDialogs.h"
#include "platform/QtTranslation.h"
#include "platform/SimulatedClock.h"
#include "settings/ProgramPaths.h"
#include "settings/SettingsFile.h"
#include "ui/SatInfo.h"
#include "ui/SatMain.h"
#include "ui/SatVysla.h"
#include "ui/SettingsWindow.h"

namespace {

const QString kApplicationName = QStringLiteral("Kolvex");
constexpr int kExitBadOptions = 2;

// The language of Sat.ini's Jazyk, else of the locale.
platform::Language ChosenLanguage() {
  return platform::ChooseLanguage(ReadLanguageSetting(SettingsFileLocation()));
}

// The program's own options. Qt's (-style, -platform, ...) are QApplication's to take.
struct WindowOptions {
  const QCommandLineOption help{
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("WindowOptions", "Zobrazí tuto nápovědu.")};
  const QCommandLineOption version{
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("WindowOptions", "Vypíše verzi programu.")};
  const QCommandLineOption paths{
      QStringLiteral("paths"),
      QCoreApplication::translate("WindowOptions", "Vypíše, kde program hledá své soubory.")};
  const QCommandLineOption map{
      QStringLiteral("map"),
      QCoreApplication::translate("WindowOptions", "Při startu otevře mapu.")};
  const platform::ClockOptions clock;

  void Describe(QCommandLineParser& parser) const {
    // Qt's own options are words after one dash (-style): read as such, not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "WindowOptions", "Předpověď přeletů družic nad místem pozorovatele."));
    parser.addOptions({help, version, paths, map, clock.clock, clock.clockRate});
  }
};

int Refused(const QString& error) {
  const QString hint = QCoreApplication::translate("WindowOptions", "Nápověda: kolvex --help");
  std::fprintf(stderr, "%s\n%s\n", platform::PrintableLines(error).toUtf8().constData(),
               hint.toUtf8().constData());
  return kExitBadOptions;
}

// Whether QApplication could reach a window system: otherwise it would abort before an unknown
// option could be said to be one.
bool WindowSystemReachable(const QCommandLineParser& parser) {
  return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
         parser.unknownOptionNames().contains(QStringLiteral("platform"));
}

// Refuses an unknown option or an argument the parser was left with.
std::optional<int> RefuseLeftovers(const QCommandLineParser& parser, bool parsed) {
  if (parsed && parser.positionalArguments().isEmpty()) return std::nullopt;
  return Refused(parsed ? QCoreApplication::translate("WindowOptions", "Neočekávaný argument „%1“.")
                              .arg(parser.positionalArguments().first())
                        : parser.errorText());
}

// Help, version and paths answer before any window system is touched, so that they work
// without a display. Options not known here may be Qt's and are judged once it took them.
std::optional<int> AnswerWithoutWindow(int& argc, char* argv[]) {
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(kApplicationName);
  const platform::Translations translations(ChosenLanguage());
  QCommandLineParser parser;
  const WindowOptions options;
  options.Describe(parser);
  // An option of ours used wrongly is refused here; unknown ones wait for QApplication.
  const bool parsed = parser.parse(QCoreApplication::arguments());
  if (!parsed && parser.unknownOptionNames().isEmpty()) return Refused(parser.errorText());
  if (parser.isSet(options.help)) {
    std::fputs(parser.helpText().toUtf8().constData(), stdout);
    return 0;
  }
  if (parser.isSet(options.version)) {
    std::printf("kolvex %s\n", KOLVEX_VERSION);
    return 0;
  }
  if (parser.isSet(options.paths)) {
    std::fputs(ProgramPathsText().toUtf8().constData(), stdout);
    return 0;
  }
  QString clockError;
  platform::ReadClockChoice(parser, options.clock, clockError);
  if (!clockError.isEmpty()) return Refused(clockError);
  // Without a window system QApplication would abort before taking its own options.
  if (!WindowSystemReachable(parser)) return RefuseLeftovers(parser, parsed);
  return std::nullopt;
}

// What is left once QApplication took its own options must all be known.
std::optional<int> RefuseUnknownArguments() {
  QCommandLineParser parser;
  WindowOptions().Describe(parser);
  const bool parsed = parser.parse(QApplication::arguments());
  return RefuseLeftovers(parser, parsed);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
  QApplication application(argc, argv);
  QApplication::setApplicationName(kApplicationName);
  const platform::Translations translations(ChosenLanguage());
  // Ties the windows to the installed desktop entry (its icon and name in the panel).
  QGuiApplication::setDesktopFileName(QStringLiteral(KOLVEX_APP_ID));
  if (const std::optional<int> status = RefuseUnknownArguments()) return *status;
  QCommandLineParser parser;
  const WindowOptions options;
  options.Describe(parser);
  parser.parse(QApplication::arguments());

  // Installed before the first window, so that every time any of them shows is the clock's.
  QString clockError;
  std::unique_ptr<platform::SimulatedClock> clock;
  std::optional<platform::ScopedClock> clockInstalled;
  if (const std::optional<platform::ClockChoice> choice =
          platform::ReadClockChoice(parser, options.clock, clockError)) {
    clock = std::make_unique<platform::SimulatedClock>(choice->start, choice->rate);
    clockInstalled.emplace(*clock);
  }

  platform::QtDialogs dialogs;
  const platform::ScopedDialogs dialogsInstalled(dialogs);

  // The main window first: its creation loads the settings before the others exist.
  TSatMainf mainWindow;
  TSatInfoF infoWindow(&mainWindow);
  CreateSettingsWindow(mainWindow, mainWindow);
  TSatVyslaf announceWindow(&mainWindow);

  // For pictures of the pass window (app/screenshot.sh --pass): the first pass's window
  // opens once the start's run has filled the table.
  if (qEnvironmentVariableIsSet("KOLVEX_SHOW_PASS")) {
    QObject::connect(&mainWindow, &TSatMainf::RunFinished, &mainWindow,
                     &TSatMainf::OpenFirstPassWindow, Qt::SingleShotConnection);
  }

  mainWindow.show();
  if (parser.isSet(options.map)) mainWindow.OpenMap();
  // A program started from the desktop comes up as the active one; where no window
  // manager hands out the focus (a bare X server), it takes it itself.
  mainWindow.raise();
  mainWindow.activateWindow();
  return QApplication::exec();
}
