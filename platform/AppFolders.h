// Where the program's own files are. The pages and the sample shipped with it sit beside
// the executable in a portable copy and under share/kolvex once installed; the user's
// settings and downloaded element files go to the user's own folders.
#pragma once

#include <QString>

namespace platform {

// The shipped file `name` (Napoveda.htm, Kolvex.htm, Noaa.tle): beside the executable,
// else in the installed data folder, ../share/kolvex as seen from the executable. When
// it is in neither, the path beside the executable, so that a message can name it.
QString FindDataFile(const QString& name);
QString FindDataFile(const QString& name, const QString& executableFolder);

// A folder of the system's own installations: /usr, /usr/local or /opt, or one below them.
bool IsSystemFolder(const QString& folder);

// Whether Sat.ini belongs beside the executable, as in a portable copy: the folder must be
// writable, and either hold a Sat.ini already or not be a system folder. A program installed
// under /usr never writes beside itself, not even when run as root.
bool SettingsBesideExecutable(const QString& executableFolder);

// The user's folder for the settings, ~/.config/kolvex; both programs share it.
QString UserConfigFolder();

// The folder that downloaded element files go to, ~/.local/share/kolvex; created when
// missing. Empty when it cannot be created.
QString DownloadedElementsFolder();

}  // namespace platform
