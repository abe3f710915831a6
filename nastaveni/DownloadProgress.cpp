/*
 * Makes a download that reports by signals look like one blocking call: a local event loop runs
 * until Finished, while the dialog shows the progress and passes a cancel on. The download, the
 * dialog and the loop live on this function's stack, so the lambda's references stay valid for as
 * long as it can be called.
 */
#include "nastaveni/DownloadProgress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>

namespace {

// Counts 1024 * 1024 bytes to the megabyte: 1572864 bytes give 1.5, with the system's decimal
// sign.
QString Megabytes(qint64 bytes) {
  return QLocale::system().toString(double(bytes) / (1024 * 1024), 'f', 1) + QStringLiteral(" MB");
}

}  // namespace

DownloadResult DownloadWithProgress(QWidget* parent, const ElementDownloadRequest& request) {
  ElementDownload download(request);
  QProgressDialog progress(QCoreApplication::translate("DownloadProgress", "Stahuji %1")
                               .arg(request.source.toDisplayString()),
                           QCoreApplication::translate("DownloadProgress", "Přerušit"), 0, 0,
                           parent);
  progress.setObjectName(QStringLiteral("StahovaniPD"));
  progress.setWindowTitle(QCoreApplication::translate("DownloadProgress", "Stahování elementů"));
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // Otherwise the dialog would reset and hide itself as soon as the bar reached its maximum,
  // before Finished.
  progress.setAutoReset(false);
  progress.setAutoClose(false);

  QEventLoop loop;
  QObject::connect(&download, &ElementDownload::Finished, &loop, &QEventLoop::quit);
  // Cancelling does not leave the loop by itself; it asks the download to stop, and the loop still
  // waits for Finished.
  QObject::connect(&progress, &QProgressDialog::canceled, &download, &ElementDownload::Cancel);
  QObject::connect(
      &download, &ElementDownload::Progress, &progress, [&](qint64 received, qint64 total) {
        // A total the server did not give leaves the bar busy.
        progress.setMaximum(total > 0 ? int(total) : 0);
        progress.setValue(total > 0 ? int(received) : 0);
        progress.setLabelText(QCoreApplication::translate("DownloadProgress", "Stahuji %1\n%2")
                                  .arg(request.source.toDisplayString(), Megabytes(received)));
      });
  download.Start();
  progress.show();
  loop.exec();
  progress.close();
  return download.Result();
}
