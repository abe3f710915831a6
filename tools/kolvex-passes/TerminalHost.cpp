#include "tools/kolvex-passes/TerminalHost.h"

#include <QCoreApplication>

#include "platform/PrintableText.h"

namespace {

constexpr qint64 kRedrawMs = 200;  // the progress line changes no faster than this
constexpr int kProgressWidth = 60;

}  // namespace

TerminalHost::TerminalHost(std::FILE* err, bool showProgress)
    : err_(err), showProgress_(showProgress) {
  elapsed_.start();
}

void TerminalHost::Print(const QString& text) {
  FinishProgress();
  std::fprintf(err_, "%s\n", platform::PrintableLines(text).toUtf8().constData());
  std::fflush(err_);
}

void TerminalHost::FinishProgress() {
  if (!progressShown_) return;
  std::fprintf(err_, "\r%*s\r", kProgressWidth, "");
  std::fflush(err_);
  progressShown_ = false;
  lastPercent_ = -1;
}

bool TerminalHost::AskYesNo(const QString& text) {
  Print(text + QCoreApplication::translate("TerminalHost", " (Ne)"));
  return false;
}

void TerminalHost::Progress(int number, int count, const TPassTable&) {
  if (showProgress_) DrawProgress(number, count);
}

void TerminalHost::DownloadProgress(qint64 receivedBytes, qint64 totalBytes) {
  if (!showProgress_) return;
  const qint64 now = elapsed_.elapsed();
  if (progressShown_ && now - lastDrawMs_ < kRedrawMs && receivedBytes != totalBytes) return;
  const auto megabytes = [](qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 1); };
  const QString text =
      totalBytes > 0
          ? QCoreApplication::translate("TerminalHost", "Stahování elementů  %1 MB z %2 MB")
                .arg(megabytes(receivedBytes), megabytes(totalBytes))
          : QCoreApplication::translate("TerminalHost", "Stahování elementů  %1 MB")
                .arg(megabytes(receivedBytes));
  std::fprintf(err_, "\r%-*s", kProgressWidth, text.toUtf8().constData());
  std::fflush(err_);
  progressShown_ = true;
  lastDrawMs_ = now;
}

void TerminalHost::DrawProgress(int number, int count) {
  const int percent = count > 0 ? int(100LL * (number - 1) / count) : 0;
  const qint64 now = elapsed_.elapsed();
  if (progressShown_ && percent == lastPercent_ && now - lastDrawMs_ < kRedrawMs) return;
  const qint64 seconds = now / 1000;
  const QString text = QCoreApplication::translate("TerminalHost", "Družice %1 z %2  %3 %  %4:%5")
                           .arg(number)
                           .arg(count)
                           .arg(percent, 3)
                           .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                           .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  std::fprintf(err_, "\r%-*s", kProgressWidth, text.toUtf8().constData());
  std::fflush(err_);
  progressShown_ = true;
  lastPercent_ = percent;
  lastDrawMs_ = now;
}
