// When each source was last fetched into which element file. The public services block
// clients that fetch the same data again and again, so a source is fetched at most once
// in two hours unless the user insists. The log is a small text file in the user's cache
// folder (a lost log only allows one more download); each line holds the UTC time, the
// element file's absolute path and the source URL, separated by tabs.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

// ~/.cache/kolvex/stazeni.txt or wherever the desktop keeps caches.
QString DefaultDownloadLogPath();

// One fetch of a source: when, and into which element file (absolute path).
struct DownloadLogFetch {
  QDateTime whenUtc;
  QString file;
};

class DownloadLog {
 public:
  explicit DownloadLog(QString path);

  // When source was last fetched into file, if the log knows.
  std::optional<QDateTime> LastFetch(const QUrl& source, const QString& file) const;
  // The latest fetch of source into any file, if the log knows one.
  std::optional<DownloadLogFetch> LastFetchOf(const QUrl& source) const;
  // Notes a fetch that reached the server and left file current; false when the log
  // cannot be written (the download itself still stands).
  bool RecordFetch(const QUrl& source, const QString& file, const QDateTime& whenUtc) const;

 private:
  QString path_;
};
