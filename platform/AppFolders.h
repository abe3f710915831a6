// Where the program's own files are. The pages and the sample shipped with it sit beside
// the executable in a portable copy and under share/kolvex once installed; the user's
// settings and downloaded element files go to the user's own folders.
#pragma once

#include <QString>

namespace platform {

// The windowed program's folder as seen from an executable in executableFolder: the pages, the
// sample and a portable Sat.ini sit beside the program. Installed or copied, the command-line
// tool sits beside the program; in the build tree it has a folder of its own
// (toolBuildFolder) and the program is in programBuildFolder.
QString ProgramFolder(const QString& executableFolder, const QString& toolBuildFolder,
                      const QString& programBuildFolder);
// The same for this executable and this build's tree.
QString ProgramFolder();

// The shipped file `name` (Napoveda.htm, Kolvex.htm, Noaa.tle): beside the program, else in
// the installed data folder, ../share/kolvex as seen from the program. When it is in neither,
// the path beside the program, so that a message can name it.
QString FindDataFile(const QString& name);
QString FindDataFile(const QString& name, const QString& programFolder);

// A folder of the system's own installations: /usr, /usr/local or /opt, or one below them.
bool IsSystemFolder(const QString& folder);

// Whether Sat.ini belongs beside the executable, as in a portable copy: the folder must be
// writable, and either hold a Sat.ini already or not be a system folder. A program installed
// under /usr never writes beside itself, not even when run as root.
bool SettingsBesideExecutable(const QString& executableFolder);

// The user's folder for the settings, ~/.config/kolvex; both programs share it.
QString UserConfigFolder();

// The folder of the Sat.ini that an executable in executableFolder reads, the same for the
// program and the tool: one beside the executable itself when it is there (a copy kept
// apart on purpose), else beside the program when that is a portable copy
// (SettingsBesideExecutable), else the user's folder.
QString SettingsFolder(const QString& executableFolder, const QString& programFolder);

// The folder that downloaded element files go to, ~/.local/share/kolvex; created when
// missing. Empty when it cannot be created.
QString DownloadedElementsFolder();

}  // namespace platform
