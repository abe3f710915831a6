/*
 * Fetches one URL into a file with Qt's network classes and turns the way it ended into an outcome
 * with a Czech message. Start rejects a bad address or a too recent fetch, opens the target and
 * sends; arriving pieces then go both to the record check and to the target. Timeouts, limits and
 * cancelling set a stop reason and abort the reply, so they end in the same handler as a normal
 * finish, where the result is chosen. The target is committed only after the checks have passed.
 * Helpers at the end run a download in a blocking way and derive file names.
 */
#include "network/ElementDownload.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrlQuery>

#include "platform/AppFolders.h"

namespace {

const QByteArray kUserAgent = QByteArrayLiteral("Kolvex/" KOLVEX_VERSION);

QString Shown(const QString& file) {
  return QDir::toNativeSeparators(file);
}

// RFC 9110's IMF-fixdate, in English whatever the desktop's language.
QByteArray HttpDate(const QDateTime& when) {
  // The 'GMT' is literal text, so the time has to be converted first: 14:30 at UTC+2 is sent as
  // 12:30:00 GMT.
  return QLocale::c()
      .toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
      .toLatin1();
}

QString Seconds(int ms) {
  // Dividing by a floating-point number keeps fractions: 30000 gives "30" and 1500 gives "1.5".
  return QLocale::c().toString(ms / 1000.0);
}

// Gives a clause without a full stop, since Failure sets it inside its own sentence. Aborts made
// by this class do not get this far, because Evaluate asks StoppedResult first.
QString NetworkReason(const QNetworkReply& reply) {
  switch (reply.error()) {
    case QNetworkReply::TooManyRedirectsError:
      return QCoreApplication::translate("ElementDownload",
                                         "příliš mnoho přesměrování (přesměrování v kruhu)");
    case QNetworkReply::InsecureRedirectError:
      return QCoreApplication::translate("ElementDownload",
                                         "přesměrování na adresu, která není http ani https");
    case QNetworkReply::RemoteHostClosedError:
      return QCoreApplication::translate("ElementDownload",
                                         "server ukončil spojení před koncem dat");
    case QNetworkReply::ConnectionRefusedError:
      // The reply's own URL is used, which after a redirect names the server that really refused
      // and not the one first asked.
      return QCoreApplication::translate("ElementDownload", "server %1 odmítl spojení")
          .arg(reply.url().authority());
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TimeoutError:
      return QCoreApplication::translate(
                 "ElementDownload",
                 "spojení se serverem se nepodařilo navázat, síť není dostupná (%1)")
          .arg(reply.errorString());
    case QNetworkReply::UnknownContentError:
      // So Qt reports a compressed body it cannot unpack, in English.
      if (reply.hasRawHeader("Content-Encoding")) {
        return QCoreApplication::translate(
                   "ElementDownload",
                   "server poslal poškozená komprimovaná data (%1), nelze je rozbalit")
            .arg(QString::fromLatin1(reply.rawHeader("Content-Encoding")));
      }
      return reply.errorString();
    default:
      return reply.errorString();
  }
}

// What the reply holds unread at most: the network waits while the body goes to the file.
constexpr qint64 kReadBufferBytes = 256 * 1024;

}  // namespace

ElementDownload::ElementDownload(ElementDownloadRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)), manager_(new QNetworkAccessManager(this)) {
  // Both timers are only set up here and first started in Send. Signs of life from the server
  // restart idle_, while total_ runs on from the sending, so a server that trickles data is still
  // cut off.
  idle_.setSingleShot(true);
  idle_.setInterval(request_.idleTimeoutMs);
  connect(&idle_, &QTimer::timeout, this, [this] { StopTransfer(Stop::Silence); });
  total_.setSingleShot(true);
  total_.setInterval(request_.totalTimeoutMs);
  connect(&total_, &QTimer::timeout, this, [this] { StopTransfer(Stop::TotalTime); });
}

ElementDownload::~ElementDownload() {
  // Aborting a running reply emits finished, so ReplyFinished still runs here, while the members
  // it uses exist. The Finished signal it queues is dropped with the object, so a listener hears
  // nothing after an early destruction.
  if (reply_) reply_->abort();
}

void ElementDownload::Start() {
  const QString scheme = request_.source.scheme();
  // Noted before any exit, because the failure messages choose between "unchanged" and "not
  // created" by it, and TooFewResult uses it to tell whether there is an old file to compare with.
  fileExisted_ = QFileInfo::exists(request_.elementFile);
  if (!request_.source.isValid() || request_.source.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    Finish(Failure(QCoreApplication::translate("ElementDownload",
                                               "adresa musí začínat http:// nebo https://")));
    return;
  }
  if (const std::optional<DownloadLogFetch> recent = RecentFetch()) {
    Finish(RecentlyFetchedResult(*recent));
    return;
  }
  // Nothing is asked of the server when its answer could not be kept.
  target_ = std::make_unique<platform::WholeFileWriter>(request_.elementFile);
  if (!target_->Open()) {
    Finish(WriteFailure());
    return;
  }
  Send();
}

// The public services count fetches per source, whichever file they went into; a fetch
// whose file is gone left nothing to use and does not count.
std::optional<DownloadLogFetch> ElementDownload::RecentFetch() const {
  if (request_.force) return std::nullopt;
  const std::optional<DownloadLogFetch> last =
      DownloadLog(request_.logPath).LastFetchOf(request_.source);
  if (!last || !QFileInfo::exists(last->file)) return std::nullopt;
  const qint64 secs = last->whenUtc.secsTo(QDateTime::currentDateTimeUtc());
  // A negative age means that the clock was set back after the fetch was logged; it must not block
  // fetching until the clock catches up. At 7199 seconds the source still counts as recent, at
  // 7200 it may be asked again.
  if (secs < 0 || secs >= kRefetchIntervalSecs) return std::nullopt;
  return last;
}

DownloadResult ElementDownload::RecentlyFetchedResult(const DownloadLogFetch& fetch) const {
  const qint64 minutes = fetch.whenUtc.secsTo(QDateTime::currentDateTimeUtc()) / 60;
  // The same source may have gone into another file. Only when it went into the requested one is
  // that file current and the outcome a success; otherwise the result is Failed and the message
  // names the file that has the data. The requested path is made absolute for the comparison, so a
  // relative one can match too.
  if (fetch.file == QFileInfo(request_.elementFile).absoluteFilePath()) {
    return {DownloadOutcome::RecentlyFetched,
            QCoreApplication::translate(
                "ElementDownload",
                "Zdroj %1 byl do souboru %2 stažen před %3 min; znovu jej lze stáhnout "
                "až 2 hodiny po posledním stažení.")
                .arg(request_.source.toDisplayString(), Shown(request_.elementFile),
                     QString::number(minutes))};
  }
  return {DownloadOutcome::Failed,
          QCoreApplication::translate(
              "ElementDownload",
              "Zdroj %1 byl před %2 min stažen do souboru %3; znovu jej lze stáhnout "
              "až 2 hodiny po posledním stažení. %4")
              .arg(request_.source.toDisplayString(), QString::number(minutes), Shown(fetch.file),
                   Untouched(true))};
}

void ElementDownload::Send() {
  QNetworkRequest request(request_.source);
  request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
  // This policy follows redirects from http to https but not from https down to http; the latter
  // ends as InsecureRedirectError.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(request_.maxRedirects);
  // Qt's own guard against packed bodies that unpack far beyond their size gives no reason
  // (6.4 says only "Decompression failed"); the limit on the unpacked bytes as they arrive
  // stops such a body instead, and says why.
  request.setDecompressedSafetyCheckThreshold(-1);
  // Only a file that came from this very source can be "not modified" by it.
  const QFileInfo file(request_.elementFile);
  // Without the file a 304 answer would leave nothing to use, so a deleted file is fetched in full
  // even if the log still knows it.
  if (file.exists() &&
      DownloadLog(request_.logPath).LastFetch(request_.source, request_.elementFile)) {
    request.setRawHeader("If-Modified-Since", HttpDate(file.lastModified()));
  }

  reply_ = manager_->get(request);
  reply_->setReadBufferSize(kReadBufferBytes);
  connect(reply_, &QNetworkReply::readyRead, this, &ElementDownload::TakeData);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    idle_.start();
    // A missing length reads as 0 and passes. For a packed body the announced length is the packed
    // one, so this only stops hopeless transfers early; TakeData enforces the limit on the bytes
    // that really arrive.
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > request_.maxBytes) StopTransfer(Stop::TooBig);
  });
  connect(reply_, &QNetworkReply::redirected, this, [this] { idle_.start(); });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    idle_.start();
    // Listeners get -1 for a total of 0 as well, so they need not guard a division by it.
    emit Progress(received, total > 0 ? total : -1);
  });
  connect(reply_, &QNetworkReply::finished, this, &ElementDownload::ReplyFinished);
  // Started before any answer, so the silence limit also covers looking up the host and
  // connecting.
  idle_.start();
  total_.start();
}

// Counts first, then checks the limit, then passes the piece on, so the piece that crosses the
// limit is neither checked nor written. The body of an HTTP error page takes the same path;
// StatusResult rejects it before anything is committed.
void ElementDownload::TakeData() {
  idle_.start();
  const QByteArray piece = reply_->readAll();
  received_ += piece.size();
  if (received_ > request_.maxBytes) {
    StopTransfer(Stop::TooBig);
    // Aborting can run ReplyFinished before StopTransfer returns, and Finish then destroys
    // target_. Nothing after a stop may touch it, which is also why the write below comes last.
    return;
  }
  check_.Add(piece);
  if (!target_->Write(piece)) StopTransfer(Stop::WriteFailed);
}

void ElementDownload::StopTransfer(Stop why) {
  // The first reason wins. The finished_ test is needed as well: the last TakeData, called from
  // ReplyFinished, starts idle_ again, and its timeout can come after the end.
  if (stop_ != Stop::None || finished_) return;
  // Set before the abort, which emits finished at once: ReplyFinished must already find the
  // reason, or the stop would be reported as a network error.
  stop_ = why;
  if (reply_) reply_->abort();
}

void ElementDownload::Cancel() {
  StopTransfer(Stop::Cancelled);
}

void ElementDownload::ReplyFinished() {
  idle_.stop();
  total_.stop();
  // Takes what is still buffered when the reply ends. This last piece can itself cross the limit
  // or fail to be written, and Evaluate then sees the stop reason it set.
  if (stop_ == Stop::None) TakeData();
  Finish(Evaluate());
  // The reply is still emitting its signal, so it may only be deleted later, from the event loop.
  reply_->deleteLater();
}

// The order decides which message the user sees. A stop comes first, because the abort also leaves
// an error in the reply; the HTTP status comes before the reply's error, because Qt reports a 404
// as an error too and the code says more. The comparison with the old file comes last, as it has
// to read that file through. Only the path past all these tests reaches KeepBody.
DownloadResult ElementDownload::Evaluate() {
  if (std::optional<DownloadResult> stopped = StoppedResult()) return *stopped;
  if (std::optional<DownloadResult> status = StatusResult()) return *status;
  if (reply_->error() != QNetworkReply::NoError) return Failure(NetworkReason(*reply_));
  if (received_ == 0)
    return Failure(
        QCoreApplication::translate("ElementDownload", "server poslal prázdnou odpověď"));
  const ElementDataVerdict verdict = check_.Finish();
  // Asked before notWhole, so an HTML page or other foreign text is described as no element data
  // and not as a damaged answer.
  if (!verdict.holdsElementSets) {
    return Failure(QCoreApplication::translate(
        "ElementDownload", "odpověď neobsahuje údaje o družicích (elementy drah)"));
  }
  if (!verdict.notWhole.isEmpty()) {
    return Failure(QCoreApplication::translate("ElementDownload", "odpověď není celá: %1")
                       .arg(verdict.notWhole));
  }
  if (std::optional<DownloadResult> tooFew = TooFewResult(verdict)) return *tooFew;
  return KeepBody(verdict);
}

// A body cut where a record ends is whole but short: fewer sets than the share of the old
// file's keeps the old file.
std::optional<DownloadResult> ElementDownload::TooFewResult(
    const ElementDataVerdict& verdict) const {
  if (!fileExisted_ || request_.minSharePercent <= 0) return std::nullopt;
  // Must run before the commit, while the path still leads to the old file. An old file that
  // cannot be read counts as 0 sets, so any number of new ones is enough.
  const qsizetype old = CheckElementFile(request_.elementFile).records;
  // Multiplying instead of dividing avoids rounding. With 200 old sets and 50 percent, 99 new ones
  // give 9900 against 10000 and are refused, while 100 are accepted.
  if (verdict.records * 100 >= old * request_.minSharePercent) return std::nullopt;
  return Failure(QCoreApplication::translate(
                     "ElementDownload",
                     "odpověď obsahuje jen %1 sad elementů, dosavadní soubor %2; méně než %3 % "
                     "z nich se nepřijímá")
                     .arg(QString::number(verdict.records), QString::number(old),
                          QString::number(request_.minSharePercent)));
}

std::optional<DownloadResult> ElementDownload::StoppedResult() const {
  switch (stop_) {
    case Stop::None:
      return std::nullopt;
    // Cancelling has an outcome of its own, so callers can tell it from a failure; the other stops
    // end as Failed.
    case Stop::Cancelled:
      return DownloadResult{
          DownloadOutcome::Cancelled,
          QCoreApplication::translate("ElementDownload", "Stahování z %1 bylo přerušeno. %2")
              .arg(request_.source.toDisplayString(), Untouched(true))};
    case Stop::Silence:
      return Failure(
          QCoreApplication::translate("ElementDownload",
                                      "server %1 s neposlal žádná data (vypršel časový limit)")
              .arg(Seconds(request_.idleTimeoutMs)));
    case Stop::TotalTime:
      return Failure(QCoreApplication::translate(
                         "ElementDownload",
                         "stahování nebylo dokončeno do %1 s (vypršel celkový časový limit)")
                         .arg(Seconds(request_.totalTimeoutMs)));
    case Stop::TooBig:
      if (reply_ && reply_->hasRawHeader("Content-Encoding")) {
        return Failure(QCoreApplication::translate(
                           "ElementDownload",
                           "odpověď by po rozbalení byla větší než %1 MB, proto byla odmítnuta")
                           .arg(request_.maxBytes / (1024 * 1024)));
      }
      return Failure(QCoreApplication::translate("ElementDownload", "odpověď je větší než %1 MB")
                         .arg(request_.maxBytes / (1024 * 1024)));
    case Stop::WriteFailed:
      return WriteFailure();
  }
  return std::nullopt;
}

// The outcome the HTTP status decides alone: nothing new, an unfollowed redirect, an error.
std::optional<DownloadResult> ElementDownload::StatusResult() {
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // No status means that no HTTP answer came, for instance when the connection was refused.
  // Evaluate then reports the reply's own error.
  if (!status.isValid()) return std::nullopt;
  const int code = status.toInt();
  if (code == 304) {
    // A 304 counts as a fetch: logging it starts the two-hour wait again, though the file is
    // untouched.
    DownloadLog(request_.logPath)
        .RecordFetch(request_.source, request_.elementFile, QDateTime::currentDateTimeUtc());
    return DownloadResult{DownloadOutcome::UpToDate,
                          QCoreApplication::translate(
                              "ElementDownload",
                              "Soubor %1 je aktuální: zdroj %2 od posledního stažení nic nového "
                              "nemá.")
                              .arg(Shown(request_.elementFile), request_.source.toDisplayString())};
  }
  // A redirect still unanswered at the end is one the policy did not follow.
  if (code >= 300 && code <= 399) {
    const QNetworkReply::NetworkError error = reply_->error();
    if (error == QNetworkReply::TooManyRedirectsError ||
        error == QNetworkReply::InsecureRedirectError) {
      return Failure(NetworkReason(*reply_));
    }
    return Failure(
        QCoreApplication::translate("ElementDownload",
                                    "přesměrování v kruhu nebo na nedovolenou adresu (HTTP %1)")
            .arg(code));
  }
  if (code < 200 || code > 299) {
    const QString phrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // The reason phrase can be empty, as HTTP/2 does not send one. Trimming then removes the blank
    // after the code, so that Failure's full stop follows it directly.
    return Failure(
        QCoreApplication::translate("ElementDownload", "server odpověděl chybou HTTP %1 %2")
            .arg(code)
            .arg(phrase)
            .trimmed());
  }
  // A good status does not mean a full body: the connection can break after the headers, so
  // Evaluate looks at the reply's error next.
  return std::nullopt;
}

DownloadResult ElementDownload::KeepBody(const ElementDataVerdict& verdict) {
  // The log is written only after the commit. An entry for a file that was not replaced would hold
  // back the next attempt for two hours.
  if (!target_->Commit()) return WriteFailure();
  DownloadLog(request_.logPath)
      .RecordFetch(request_.source, request_.elementFile, QDateTime::currentDateTimeUtc());
  const QString replaced =
      QCoreApplication::translate("ElementDownload", "Soubor %1 byl aktualizován ze zdroje %2.")
          .arg(Shown(request_.elementFile), request_.source.toDisplayString());
  // Stored files have long been read with such lines, so they are kept and said once.
  if (verdict.badChecksumLines == 0) return {DownloadOutcome::Replaced, replaced};
  return {DownloadOutcome::Replaced,
          QCoreApplication::translate(
              "ElementDownload", "%1 Řádků s chybným kontrolním součtem: %2; soubor se přesto čte.")
              .arg(replaced, QString::number(verdict.badChecksumLines))};
}

// Reads the reason from target_, so it has to be called before Finish resets it. The callers keep
// to this by building the result as Finish's argument.
DownloadResult ElementDownload::WriteFailure() const {
  return {DownloadOutcome::Failed,
          QCoreApplication::translate(
              "ElementDownload", "Data ze zdroje %1 se nepodařilo zapsat do souboru %2 (%3). %4")
              .arg(request_.source.toDisplayString(), Shown(request_.elementFile),
                   target_->Reason(), Untouched(false))};
}

// All three values go in through one arg call, which replaces in a single pass. With chained
// calls, an escape such as %2F in the URL could be taken for the placeholder %2.
DownloadResult ElementDownload::Failure(const QString& reason) const {
  return {DownloadOutcome::Failed,
          QCoreApplication::translate("ElementDownload", "Stažení z %1 se nepodařilo: %2. %3")
              .arg(request_.source.toDisplayString(), reason, Untouched(true))};
}

QString ElementDownload::Untouched(bool naming) const {
  if (!naming) {
    return fileExisted_
               ? QCoreApplication::translate("ElementDownload", "Soubor zůstal beze změny.")
               : QCoreApplication::translate("ElementDownload", "Soubor nebyl vytvořen.");
  }
  return (fileExisted_
              ? QCoreApplication::translate("ElementDownload", "Soubor %1 zůstal beze změny.")
              : QCoreApplication::translate("ElementDownload", "Soubor %1 nebyl vytvořen."))
      .arg(Shown(request_.elementFile));
}

// Ends the download once, whichever path comes first; later calls change nothing. The state and
// the result are set before the signal is queued, so IsFinished and Result already hold while the
// signal is under way. After a commit the reset loses nothing.
void ElementDownload::Finish(DownloadResult result) {
  if (finished_) return;
  finished_ = true;
  // An uncommitted file is discarded now, before anyone looks at the folder.
  target_.reset();
  result_ = std::move(result);
  // Callers connect after Start; the signal must not come before they have.
  QMetaObject::invokeMethod(
      this, [this] { emit Finished(result_); }, Qt::QueuedConnection);
}

DownloadResult DownloadElementFile(
    const ElementDownloadRequest& request,
    const std::function<void(qint64 receivedBytes, qint64 totalBytes)>& progress) {
  ElementDownload download(request);
  QEventLoop loop;
  QObject::connect(&download, &ElementDownload::Finished, &loop, &QEventLoop::quit);
  if (progress) QObject::connect(&download, &ElementDownload::Progress, progress);
  // Start may finish at once, for example on a bad address. The queued signal still arrives only
  // inside exec; a quit before exec would be lost and the loop would never end.
  download.Start();
  loop.exec();
  return download.Result();
}

ElementDownloadRequest ElementFileRequest(const QString& source, const QString& elementFile,
                                          int minSharePercent) {
  ElementDownloadRequest request;
  // Blanks around a pasted or configured address would otherwise become part of the URL. Limits
  // and timeouts keep the defaults of the request.
  request.source = QUrl(source.trimmed());
  request.elementFile = elementFile;
  request.minSharePercent = minSharePercent;
  return request;
}

namespace {

// Letters, digits, "-", "_" and "." of the text, anything else as "_"; no leading dot, so
// neither "..", nor a hidden file, nor an option to a command.
QString PlainFileName(const QString& text) {
  constexpr qsizetype kLongestName = 100;
  QString name;
  for (const QChar c : text.left(kLongestName)) {
    // The ranges are spelled out because QChar's own letter test would also let accented and
    // non-Latin letters through. As an example, "../stations.txt" becomes ".._stations.txt" here
    // and "_stations.txt" once the leading dots are gone.
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c == u'-' || c == u'_' || c == u'.';
    name += plain ? c : u'_';
  }
  while (name.startsWith(u'.') || name.startsWith(u'-')) name.remove(0, 1);
  // A name of replaced characters alone, such as "___", says nothing about the source and counts
  // as no name.
  return name.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]"))) ? name : QString();
}

}  // namespace

QString FileNameFromSource(const QUrl& source) {
  const QUrlQuery query(source);
  // Decoded before the cleaning, so an escaped slash turns into a real one and then into "_". A
  // group "stations" without a form gives "stations.txt".
  const QString group = query.queryItemValue(QStringLiteral("GROUP"), QUrl::FullyDecoded);
  if (!group.isEmpty()) {
    const QString form = query.queryItemValue(QStringLiteral("FORMAT"), QUrl::FullyDecoded);
    return PlainFileName(group + u'.' + (form.isEmpty() ? QStringLiteral("txt") : form));
  }
  // A path that ends in a slash has no last segment, so the result is empty and
  // DownloadedElementFile falls back on the element file's own name.
  return PlainFileName(source.fileName(QUrl::FullyDecoded));
}

QString DownloadedElementFile(const QString& source, const QString& elementFile) {
  const QString folder = platform::DownloadedElementsFolder();
  if (folder.isEmpty()) return elementFile;
  const QString named = FileNameFromSource(QUrl(source.trimmed()));
  // Only the last part of the path is used, so sources that differ just in host or folder get the
  // same file.
  return QDir(folder).filePath(named.isEmpty() ? QFileInfo(elementFile).fileName() : named);
}
