// Points the user's data, configuration, cache and state folders at a temporary folder of
// this process for the life of the object. Qt's shared test folders (~/.qttest) would be
// written and emptied by test processes that ctest runs side by side.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <array>
#include <utility>

class PrivateUserFolders {
 public:
  PrivateUserFolders() {
    // Without it the variables would be empty and Qt would fall back to the user's own folders.
    if (!root_.isValid()) qFatal("no temporary folder for the user's folders");
    for (auto& [name, saved] : saved_) {
      saved = {qEnvironmentVariableIsSet(name), qgetenv(name)};
      qputenv(name, root_.filePath(QString::fromLatin1(name)).toUtf8());
    }
  }
  ~PrivateUserFolders() {
    for (const auto& [name, saved] : saved_) {
      if (saved.first) {
        qputenv(name, saved.second);
      } else {
        qunsetenv(name);
      }
    }
  }
  PrivateUserFolders(const PrivateUserFolders&) = delete;
  PrivateUserFolders& operator=(const PrivateUserFolders&) = delete;

 private:
  QTemporaryDir root_;
  std::array<std::pair<const char*, std::pair<bool, QByteArray>>, 4> saved_{{
      {"XDG_DATA_HOME", {}},
      {"XDG_CONFIG_HOME", {}},
      {"XDG_CACHE_HOME", {}},
      {"XDG_STATE_HOME", {}},
  }};
};
