#include "network/ElementDownload.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

const QByteArray kUserAgent = QByteArrayLiteral("Kolvex/" KOLVEX_VERSION);

QString Shown(const QString& file) {
  return QDir::toNativeSeparators(file);
}

// RFC 9110's IMF-fixdate, in English whatever the desktop's language.
QByteArray HttpDate(const QDateTime& when) {
  return QLocale::c()
      .toString(when.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"))
      .toLatin1();
}

QString NetworkReason(const QNetworkReply& reply) {
  switch (reply.error()) {
    case QNetworkReply::TooManyRedirectsError:
      return QStringLiteral("příliš mnoho přesměrování (přesměrování v kruhu)");
    case QNetworkReply::InsecureRedirectError:
      return QStringLiteral("přesměrování na adresu, která není http ani https");
    case QNetworkReply::RemoteHostClosedError:
      return QStringLiteral("server ukončil spojení před koncem dat");
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::TimeoutError:
      return QStringLiteral("spojení se serverem se nepodařilo navázat, síť není dostupná (%1)")
          .arg(reply.errorString());
    default:
      return reply.errorString();
  }
}

}  // namespace

ElementDownload::ElementDownload(ElementDownloadRequest request, QObject* parent)
    : QObject(parent), request_(std::move(request)), manager_(new QNetworkAccessManager(this)) {
  idle_.setSingleShot(true);
  idle_.setInterval(request_.idleTimeoutMs);
  connect(&idle_, &QTimer::timeout, this, [this] {
    timedOut_ = true;
    if (reply_) reply_->abort();
  });
}

ElementDownload::~ElementDownload() {
  if (reply_) reply_->abort();
}

void ElementDownload::Start() {
  const QString scheme = request_.source.scheme();
  if (!request_.source.isValid() || request_.source.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    Finish(Failure(QStringLiteral("adresa musí začínat http:// nebo https://")));
    return;
  }
  const DownloadLog log(request_.logPath);
  const std::optional<QDateTime> last = log.LastFetch(request_.source, request_.elementFile);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  if (!request_.force && last && QFileInfo::exists(request_.elementFile) &&
      last->secsTo(now) >= 0 && last->secsTo(now) < kRefetchIntervalSecs) {
    Finish({DownloadOutcome::RecentlyFetched,
            QStringLiteral("Zdroj %1 byl do souboru %2 stažen před %3 min; znovu jej lze stáhnout "
                           "až 2 hodiny po posledním stažení.")
                .arg(request_.source.toDisplayString(), Shown(request_.elementFile))
                .arg(last->secsTo(now) / 60)});
    return;
  }
  Send();
}

void ElementDownload::Send() {
  QNetworkRequest request(request_.source);
  request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(request_.maxRedirects);
  // Only a file that came from this very source can be "not modified" by it.
  const QFileInfo file(request_.elementFile);
  if (file.exists() &&
      DownloadLog(request_.logPath).LastFetch(request_.source, request_.elementFile)) {
    request.setRawHeader("If-Modified-Since", HttpDate(file.lastModified()));
  }

  reply_ = manager_->get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &ElementDownload::TakeData);
  connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
    idle_.start();
    const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > request_.maxBytes) {
      tooBig_ = true;
      reply_->abort();
    }
  });
  connect(reply_, &QNetworkReply::redirected, this, [this] { idle_.start(); });
  connect(reply_, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    idle_.start();
    emit Progress(received, total > 0 ? total : -1);
  });
  connect(reply_, &QNetworkReply::finished, this, &ElementDownload::ReplyFinished);
  idle_.start();
}

void ElementDownload::TakeData() {
  idle_.start();
  body_ += reply_->readAll();
  if (body_.size() > request_.maxBytes) {
    tooBig_ = true;
    body_.clear();
    reply_->abort();
  }
}

void ElementDownload::Cancel() {
  if (finished_) return;
  cancelled_ = true;
  if (reply_) reply_->abort();
}

void ElementDownload::ReplyFinished() {
  idle_.stop();
  if (!tooBig_ && !cancelled_ && !timedOut_) TakeData();
  Finish(Evaluate());
  reply_->deleteLater();
}

DownloadResult ElementDownload::Evaluate() {
  if (cancelled_) {
    return {DownloadOutcome::Cancelled,
            QStringLiteral("Stahování z %1 bylo přerušeno. Soubor %2 zůstal beze změny.")
                .arg(request_.source.toDisplayString(), Shown(request_.elementFile))};
  }
  if (timedOut_) {
    return Failure(QStringLiteral("server %1 s neposlal žádná data (vypršel časový limit)")
                       .arg(QLocale::c().toString(request_.idleTimeoutMs / 1000.0)));
  }
  if (tooBig_) {
    return Failure(
        QStringLiteral("odpověď je větší než %1 MB").arg(request_.maxBytes / (1024 * 1024)));
  }
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid()) {
    const int code = status.toInt();
    if (code == 304) {
      DownloadLog(request_.logPath)
          .RecordFetch(request_.source, request_.elementFile, QDateTime::currentDateTimeUtc());
      return {DownloadOutcome::UpToDate,
              QStringLiteral("Soubor %1 je aktuální: zdroj %2 od posledního stažení nic nového "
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
          QStringLiteral("přesměrování v kruhu nebo na nedovolenou adresu (HTTP %1)").arg(code));
    }
    if (code < 200 || code > 299) {
      const QString phrase =
          reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
      return Failure(
          QStringLiteral("server odpověděl chybou HTTP %1 %2").arg(code).arg(phrase).trimmed());
    }
  }
  if (reply_->error() != QNetworkReply::NoError) return Failure(NetworkReason(*reply_));
  if (body_.isEmpty()) return Failure(QStringLiteral("server poslal prázdnou odpověď"));
  if (!request_.isElementData || !request_.isElementData(body_)) {
    return Failure(QStringLiteral("odpověď neobsahuje údaje o družicích (elementy drah)"));
  }
  return KeepBody();
}

DownloadResult ElementDownload::KeepBody() {
  QSaveFile file(request_.elementFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(body_) != body_.size() || !file.commit()) {
    return {DownloadOutcome::Failed,
            QStringLiteral("Data ze zdroje %1 se nepodařilo zapsat do souboru %2 (%3). Soubor "
                           "zůstal beze změny.")
                .arg(request_.source.toDisplayString(), Shown(request_.elementFile),
                     file.errorString())};
  }
  DownloadLog(request_.logPath)
      .RecordFetch(request_.source, request_.elementFile, QDateTime::currentDateTimeUtc());
  return {DownloadOutcome::Replaced,
          QStringLiteral("Soubor %1 byl aktualizován ze zdroje %2.")
              .arg(Shown(request_.elementFile), request_.source.toDisplayString())};
}

DownloadResult ElementDownload::Failure(const QString& reason) const {
  return {DownloadOutcome::Failed,
          QStringLiteral("Stažení z %1 se nepodařilo: %2. Soubor %3 zůstal beze změny.")
              .arg(request_.source.toDisplayString(), reason, Shown(request_.elementFile))};
}

void ElementDownload::Finish(DownloadResult result) {
  if (finished_) return;
  finished_ = true;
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
  download.Start();
  loop.exec();
  return download.Result();
}

ElementDownloadRequest ElementFileRequest(const QString& source, const QString& elementFile) {
  ElementDownloadRequest request;
  request.source = QUrl(source.trimmed());
  request.elementFile = elementFile;
  request.isElementData = HoldsElementSets;
  return request;
}
