// Fetching an element file from its source URL. The file is replaced only by a complete
// answer that holds element sets; on any failure it stays byte for byte and the result
// says in Czech which URL failed and why. A source already fetched into the same file
// within two hours is not asked again unless forced, and If-Modified-Since lets the
// server answer "nothing new" without sending the data again.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "network/DownloadLog.h"
#include "network/ElementDataCheck.h"

class QNetworkAccessManager;
class QNetworkReply;

struct ElementDownloadRequest {
  QUrl source;
  QString elementFile;             // replaced when the download succeeds
  ElementDataCheck isElementData;  // must hold for the body to be kept
  QString logPath = DefaultDownloadLogPath();
  bool force = false;          // fetch even within two hours of the last fetch
  int idleTimeoutMs = 30'000;  // the longest time without any data from the server
  qint64 maxBytes = 100LL * 1024 * 1024;
  int maxRedirects = 10;  // more means a loop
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

// The least time between two fetches of one source into one file.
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
  void Send();
  void TakeData();
  void ReplyFinished();
  DownloadResult Evaluate();
  DownloadResult Failure(const QString& reason) const;
  DownloadResult KeepBody();
  void Finish(DownloadResult result);

  ElementDownloadRequest request_;
  QNetworkAccessManager* manager_;
  QPointer<QNetworkReply> reply_;
  QTimer idle_;
  QByteArray body_;
  bool timedOut_ = false;
  bool tooBig_ = false;
  bool cancelled_ = false;
  bool finished_ = false;
  DownloadResult result_;
};

// The download of an element file from source as the program and the tools make it:
// the body must hold element sets as the element reader finds them (HoldsElementSets).
ElementDownloadRequest ElementFileRequest(const QString& source, const QString& elementFile);

// Runs one download to its end in a local event loop: for the command-line tool.
DownloadResult DownloadElementFile(
    const ElementDownloadRequest& request,
    const std::function<void(qint64 receivedBytes, qint64 totalBytes)>& progress = {});
