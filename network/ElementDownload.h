// Fetching an element file from its source URL. The body is written to the file as it
// arrives, in little memory, and the file is replaced only by a complete answer that holds element
// sets, each record whole, and not too few of them against the old file; on any failure the old
// file stays byte for byte and the result says in Czech which URL failed and why. A source already
// fetched within two hours is not asked again unless forced, and If-Modified-Since lets the server
// answer "nothing new" without sending the data again.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "network/DownloadLog.h"
#include "network/ElementDataCheck.h"
#include "platform/WholeFileWriter.h"

class QNetworkAccessManager;
class QNetworkReply;

struct ElementDownloadRequest {
  QUrl source;
  QString elementFile;  // replaced when the download succeeds
  // The least number of element sets the body must hold, in percent of the old file's: a body
  // cut where a record ends has whole records, but fewer.
  int minSharePercent = 50;
  QString logPath = DefaultDownloadLogPath();
  bool force = false;                     // fetch even within two hours of the last fetch
  int idleTimeoutMs = 30'000;             // the longest time without any data from the server
  int totalTimeoutMs = 300'000;           // the longest a whole download may take
  qint64 maxBytes = 100LL * 1024 * 1024;  // of the body as it arrives, unpacked
  int maxRedirects = 10;                  // more means a loop
};

enum class DownloadOutcome {
  Replaced,         // the file holds the new data
  UpToDate,         // the server has nothing newer (304); the file untouched
  RecentlyFetched,  // fetched within two hours; the server not asked
  Failed,           // the file untouched
  Cancelled,        // the file untouched
};

struct DownloadResult {
  DownloadOutcome outcome = DownloadOutcome::Failed;
  QString message;  // Czech, one sentence or two, for a message box or standard error

  // The file is as current as the rules allow.
  bool Succeeded() const {
    return outcome == DownloadOutcome::Replaced || outcome == DownloadOutcome::UpToDate ||
           outcome == DownloadOutcome::RecentlyFetched;
  }
};

// The least time between two fetches of one source.
inline constexpr qint64 kRefetchIntervalSecs = 2 * 60 * 60;

// One download; emits Finished exactly once, always after Start has returned.
class ElementDownload final : public QObject {
  Q_OBJECT

 public:
  explicit ElementDownload(ElementDownloadRequest request, QObject* parent = nullptr);
  ~ElementDownload() override;

  void Start();
  // Stops the transfer; Finished follows with the outcome Cancelled.
  void Cancel();
  bool IsFinished() const { return finished_; }
  const DownloadResult& Result() const { return result_; }

 signals:
  // totalBytes is -1 while the server has not said how much it sends.
  void Progress(qint64 receivedBytes, qint64 totalBytes);
  void Finished(const DownloadResult& result);

 private:
  // Why the transfer was stopped before its end, if it was.
  enum class Stop { None, Cancelled, Silence, TotalTime, TooBig, WriteFailed };

  std::optional<DownloadLogFetch> RecentFetch() const;
  DownloadResult RecentlyFetchedResult(const DownloadLogFetch& fetch) const;
  void Send();
  void TakeData();
  void StopTransfer(Stop why);
  void ReplyFinished();
  DownloadResult Evaluate();
  std::optional<DownloadResult> StoppedResult() const;
  std::optional<DownloadResult> StatusResult();
  DownloadResult Failure(const QString& reason) const;
  std::optional<DownloadResult> TooFewResult(const ElementDataVerdict& verdict) const;
  DownloadResult WriteFailure() const;
  // The sentence on the element file when nothing was written to it, naming the file or not
  // (where the message has named it just before).
  QString Untouched(bool naming) const;
  DownloadResult KeepBody(const ElementDataVerdict& verdict);
  void Finish(DownloadResult result);

  ElementDownloadRequest request_;
  QNetworkAccessManager* manager_;
  QPointer<QNetworkReply> reply_;
  QTimer idle_;
  QTimer total_;
  // The element file being written; discarded unless kept.
  std::unique_ptr<platform::WholeFileWriter> target_;
  ElementDataCheck check_;    // reads the body as it arrives
  qint64 received_ = 0;       // bytes of the body so far
  bool fileExisted_ = false;  // when the download started
  Stop stop_ = Stop::None;
  bool finished_ = false;
  DownloadResult result_;
};

// The download of an element file from source as the program and the tools make it, keeping
// at least minSharePercent of the old file's element sets.
ElementDownloadRequest ElementFileRequest(const QString& source, const QString& elementFile,
                                          int minSharePercent);

// The plain file name a download from source is saved under: the group and form of a GP query
// ("stations.csv"), else the address's last path segment, with every character that could leave
// the folder or trouble a shell replaced; empty when the address names nothing of use.
QString FileNameFromSource(const QUrl& source);

// Where the windowed program downloads the element file from source: the user's data folder
// (platform::DownloadedElementsFolder()) under the name from the source, or the element file's
// own name when the source names nothing (FileNameFromSource), whatever folder the program was
// started from and whether or not the file's own folder can be written (an installed sample).
// The element file as given when the data folder cannot be made.
QString DownloadedElementFile(const QString& source, const QString& elementFile);

// Runs one download to its end in a local event loop: for the command-line tool.
DownloadResult DownloadElementFile(
    const ElementDownloadRequest& request,
    const std::function<void(qint64 receivedBytes, qint64 totalBytes)>& progress = {});
