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

// The user's folder for the settings, ~/.config/kolvex; both programs share it.
QString UserConfigFolder();

// The folder that downloaded element files go to, ~/.local/share/kolvex; created when
// missing. Empty when it cannot be created.
QString DownloadedElementsFolder();

}  // namespace platform
