/*
 * Keeps the log as text with one line for each pair of source and element file. No entries stay in
 * memory: each lookup parses the file anew, and RecordFetch reads it, replaces the pair's line and
 * writes the whole text back. Lookups match only because URLs are compared fully encoded and paths
 * absolute, as they were written.
 */
#include "network/DownloadLog.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/GuardedRead.h"
#include "platform/WholeFileWriter.h"

namespace {

struct Entry {
  QDateTime whenUtc;
  QString file;
  QString source;
};

// One line a fetch; a few hundred bytes each.
constexpr qint64 kMaxLogBytes = 16LL * 1024 * 1024;

// Lines without three fields or a valid time are skipped, such as the empty piece after the last
// newline. RecordFetch writes back only what is parsed here, so skipped lines disappear with the
// next fetch.
QList<Entry> ReadEntries(const QString& path) {
  QList<Entry> entries;
  const platform::GuardedRead read = platform::ReadGuardedFile(path, kMaxLogBytes);
  for (const QByteArray& line : read.bytes.split('\n')) {
    const QStringList fields = QString::fromUtf8(line).trimmed().split(u'\t');
    if (fields.size() != 3) continue;
    const QDateTime when = QDateTime::fromString(fields[0], Qt::ISODate);
    if (when.isValid()) entries.append({when.toUTC(), fields[1], fields[2]});
  }
  return entries;
}

// A relative path is resolved against the current directory, so both spellings of one file give
// the same key.
QString Key(const QString& file) {
  return QFileInfo(file).absoluteFilePath();
}

}  // namespace

QString DefaultDownloadLogPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(QStringLiteral("kolvex/stazeni.txt"));
}

DownloadLog::DownloadLog(QString path) : path_(std::move(path)) {}

std::optional<QDateTime> DownloadLog::LastFetch(const QUrl& source, const QString& file) const {
  const QString url = source.toString(QUrl::FullyEncoded);
  for (const Entry& entry : ReadEntries(path_)) {
    if (entry.source == url && entry.file == Key(file)) return entry.whenUtc;
  }
  return std::nullopt;
}

std::optional<DownloadLogFetch> DownloadLog::LastFetchOf(const QUrl& source) const {
  const QString url = source.toString(QUrl::FullyEncoded);
  std::optional<DownloadLogFetch> latest;
  for (const Entry& entry : ReadEntries(path_)) {
    // Entries stand in the order they were recorded, so the times decide; of two equal times the
    // earlier line stays.
    if (entry.source == url && (!latest || entry.whenUtc > latest->whenUtc)) {
      latest = DownloadLogFetch{entry.whenUtc, entry.file};
    }
  }
  return latest;
}

bool DownloadLog::RecordFetch(const QUrl& source, const QString& file,
                              const QDateTime& whenUtc) const {
  const QString url = source.toString(QUrl::FullyEncoded);
  QList<Entry> entries = ReadEntries(path_);
  entries.removeIf([&](const Entry& e) { return e.source == url && e.file == Key(file); });
  entries.append({whenUtc.toUTC(), Key(file), url});

  QByteArray text;
  for (const Entry& e : entries) {
    // ISODate writes whole seconds and marks UTC with a Z, which makes the time read back as UTC.
    text += (e.whenUtc.toString(Qt::ISODate) + u'\t' + e.file + u'\t' + e.source + u'\n').toUtf8();
  }
  QDir().mkpath(QFileInfo(path_).absolutePath());
  return platform::WriteWholeFile(path_, text).Succeeded();
}
