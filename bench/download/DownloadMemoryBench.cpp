// Peak resident memory over the program's idle size (VmHWM against VmRSS before, the peak
// reset between cases): a 95 MB element file downloaded without Content-Length, as a body
// near the 100 MB limit comes, and a 190 MB element file read whole. The server is a child
// process, so that what it holds is not counted.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "elements/ElementFile.h"
#include "network/ElementDownload.h"

namespace {

constexpr int kCopies = 8000;  // of the weather file: 99.5 million bytes, under the 100 MB limit

QByteArray Weather() {
  QFile file(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteCopies(const QString& path, int copies) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray weather = Weather();
  for (int i = 0; i < copies; ++i) {
    if (file.write(weather) != weather.size()) return false;
  }
  return true;
}

// A field of /proc/self/status in kB.
qint64 StatusKb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ')[0].toLongLong();
  }
  return -1;
}

// The peak so far becomes the size now.
void ResetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// Answers one request with the file's bytes and no Content-Length, from a child process.
pid_t ServeOnce(const QByteArray& path, quint16& port) {
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener, 1) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return -1;
  }
  port = ntohs(address.sin_port);
  const pid_t child = ::fork();
  if (child != 0) {
    ::close(listener);
    return child;
  }
  const int peer = ::accept(listener, nullptr, nullptr);
  char request[4096];
  if (::read(peer, request, sizeof request) <= 0) ::_exit(1);
  const char head[] = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n";
  if (::write(peer, head, sizeof head - 1) < 0) ::_exit(1);
  std::FILE* body = std::fopen(path.constData(), "rb");
  char piece[65536];
  for (std::size_t n; body && (n = std::fread(piece, 1, sizeof piece, body)) > 0;) {
    if (::write(peer, piece, n) < 0) break;
  }
  ::close(peer);
  ::_exit(0);
}

void DownloadWithoutLength(benchmark::State& state) {
  QTemporaryDir dir;
  const QString body = dir.filePath(QStringLiteral("body.tle"));
  if (!WriteCopies(body, kCopies)) state.SkipWithError("no body");
  for (auto _ : state) {
    quint16 port = 0;
    const pid_t server = ServeOnce(QFile::encodeName(body), port);
    ElementDownloadRequest request =
        ElementFileRequest(QStringLiteral("http://127.0.0.1:%1/weather.tle").arg(port),
                           dir.filePath(QStringLiteral("weather.tle")), 50);
    request.logPath = dir.filePath(QStringLiteral("stazeni.txt"));
    request.force = true;
    ResetPeak();
    const qint64 idleKb = StatusKb("VmRSS:");
    const DownloadResult result = DownloadElementFile(request);
    state.counters["peak_over_idle_MB"] = double(StatusKb("VmHWM:") - idleKb) / 1024;
    ::waitpid(server, nullptr, 0);
    if (result.outcome != DownloadOutcome::Replaced) state.SkipWithError("not replaced");
  }
  state.counters["body_MB"] = double(QFile(body).size()) / (1 << 20);
}
BENCHMARK(DownloadWithoutLength)->Iterations(1)->Unit(benchmark::kMillisecond);

void ReadLargeElementFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.tle"));
  if (!WriteCopies(path, 2 * kCopies)) state.SkipWithError("no file");
  for (auto _ : state) {
    ResetPeak();
    const qint64 idleKb = StatusKb("VmRSS:");
    const TElementFile file = ReadElementFile(path);
    state.counters["peak_over_idle_MB"] = double(StatusKb("VmHWM:") - idleKb) / 1024;
    benchmark::DoNotOptimize(file.records.size());
  }
  state.counters["file_MB"] = double(QFile(path).size()) / (1 << 20);
}
BENCHMARK(ReadLargeElementFile)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
