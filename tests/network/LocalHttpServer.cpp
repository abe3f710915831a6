/*
 * Answers HTTP requests on a loopback socket with bytes prepared in advance. Accept gathers what
 * each connection sends until the head is complete, ParseRequest turns it into a path and headers,
 * and the handler stored for that path yields the response, which goes out at once, byte by byte
 * or not at all. The static builders only assemble responses and touch no server state. A handler
 * has to be stored before its request arrives, because the lookup happens then and an unknown path
 * gets a 404.
 */
#include "tests/network/LocalHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// The length is counted from the body as it is sent, so an empty body gives "Content-Length: 0".
// Every line in headers must bring its own CR LF, as the next header is joined straight on.
QByteArray Response(int code, const QByteArray& phrase, const QByteArray& headers,
                    const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(code) + ' ' + phrase + "\r\n" + headers +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

// Splitting at LF leaves a CR on the lines, which trimmed() takes off. "GET /x HTTP/1.1" splits
// into three parts and the path is "/x"; a first line of fewer than two parts gives nullopt.
std::optional<HttpRequestSeen> ParseRequest(const QByteArray& head) {
  const QList<QByteArray> lines = head.split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  if (first.size() < 2) return std::nullopt;
  HttpRequestSeen request{first[1], {}};
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon > 0) {
      request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                             lines[i].mid(colon + 1).trimmed());
    }
  }
  return request;
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
  // Port 0 lets the system choose a free port, which Url then reads back.
  server_.listen(QHostAddress::LocalHost, 0);
  connect(&server_, &QTcpServer::newConnection, this, &LocalHttpServer::Accept);
}

QUrl LocalHttpServer::Url(const QByteArray& path) const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()) +
              QString::fromLatin1(path));
}

// The fixed response becomes a handler that ignores the request, so Accept has one kind of entry
// to call. Serving a path again replaces its earlier handler.
void LocalHttpServer::Serve(const QByteArray& path, ScriptedResponse response) {
  handlers_.insert(path, [response](const HttpRequestSeen&) { return response; });
}

void LocalHttpServer::Serve(const QByteArray& path, Handler handler) {
  handlers_.insert(path, std::move(handler));
}

void LocalHttpServer::Accept() {
  // One signal can stand for several waiting connections, hence the loop.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
      // A request may arrive in pieces, each with its own signal. The property keeps the bytes so
      // far on their own socket, so connections do not mix.
      QByteArray head = socket->property("head").toByteArray() + socket->readAll();
      socket->setProperty("head", head);
      if (!head.contains("\r\n\r\n")) return;
      const std::optional<HttpRequestSeen> request = ParseRequest(head);
      if (!request) return socket->disconnectFromHost();
      // Recorded before the lookup, so Requests() also lists paths that end in a 404 or in
      // silence.
      requests_.append(*request);
      const auto handler = handlers_.constFind(request->path);
      const ScriptedResponse response = handler != handlers_.cend()
                                            ? (*handler)(*request)
                                            : Status(404, "Not Found", "no such page");
      if (response.silent) return;
      if (response.trickleMs > 0) return SendSlowly(*socket, response);
      socket->write(response.bytes);
      // The close waits until the bytes written above have gone out.
      socket->disconnectFromHost();
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void LocalHttpServer::SendSlowly(QTcpSocket& socket, const ScriptedResponse& response) {
  // The 4 steps over the blank line: if it is found at 96, the head is bytes 0 to 99 and the body
  // starts at 100.
  const qsizetype bodyStart = response.bytes.indexOf("\r\n\r\n") + 4;
  socket.write(response.bytes.left(bodyStart));
  // As a child of the socket the timer goes when the socket does, so its callback cannot outlive
  // the reference it holds.
  auto* timer = new QTimer(&socket);
  connect(timer, &QTimer::timeout, &socket,
          [&socket, timer, bytes = response.bytes, next = bodyStart]() mutable {
            // With a body of 3 bytes from 100, the ticks send 100, 101 and 102; next is then 103,
            // the size, and the connection closes.
            socket.write(bytes.mid(next++, 1));
            if (next < bytes.size()) return;
            timer->stop();
            socket.disconnectFromHost();
          });
  timer->start(response.trickleMs);
}

ScriptedResponse LocalHttpServer::Ok(const QByteArray& body, const QByteArray& contentType) {
  return {Response(
      200, "OK",
      "Content-Type: " + contentType + "\r\nLast-Modified: Sat, 30 May 2026 08:00:00 GMT\r\n",
      body)};
}

ScriptedResponse LocalHttpServer::Status(int code, const QByteArray& phrase,
                                         const QByteArray& body) {
  return {Response(code, phrase, "Content-Type: text/plain\r\n", body)};
}

ScriptedResponse LocalHttpServer::Redirect(const QByteArray& location) {
  return {Response(302, "Found", "Location: " + location + "\r\n", {})};
}

ScriptedResponse LocalHttpServer::NotModified() {
  // Written out by hand because Response would add a Content-Length.
  return {"HTTP/1.1 304 Not Modified\r\nConnection: close\r\n\r\n"};
}

ScriptedResponse LocalHttpServer::Truncated(const QByteArray& body, qint64 announced) {
  // Response would count the real body. Announcing 100 for a body of 10 leaves the client waiting
  // for 90 bytes when the connection closes.
  return {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
          QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n" + body};
}

ScriptedResponse LocalHttpServer::Unannounced(const QByteArray& body) {
  return {"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + body};
}

ScriptedResponse LocalHttpServer::Deflated(const QByteArray& body) {
  // qCompress puts the unpacked size before the zlib stream that "deflate" sends.
  const QByteArray zlib = qCompress(body, 9).mid(4);
  return {Response(200, "OK", "Content-Type: text/plain\r\nContent-Encoding: deflate\r\n", zlib)};
}

ScriptedResponse LocalHttpServer::Silent() {
  return {{}, true};
}

ScriptedResponse LocalHttpServer::Trickle(const QByteArray& body, int intervalMs) {
  // Content-Length still states the whole body, so only the pace differs from Ok.
  ScriptedResponse response = Ok(body);
  response.trickleMs = intervalMs;
  return response;
}

ScriptedResponse LocalHttpServer::BrokenGzip() {
  // A gzip member's header, then bytes that are no deflate stream.
  const QByteArray body = QByteArray::fromHex("1f8b0800000000000003") + QByteArray(64, '\xff');
  return {Response(200, "OK", "Content-Type: text/plain\r\nContent-Encoding: gzip\r\n", body)};
}

QUrl LocalHttpServer::RefusedUrl(const QByteArray& path) {
  // A port just given up by a listener: nothing else on the loopback takes it this soon.
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  // Read before close(), after which the server no longer reports the port.
  const quint16 port = probe.serverPort();
  probe.close();
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port) + QString::fromLatin1(path));
}

QByteArray SampleElementText() {
  return TestDataBytes(QStringLiteral("stations.tle"));
}

QByteArray TestDataBytes(const QString& name) {
  QFile file(QStringLiteral(KOLVEX_TEST_DATA "/") + name);
  // A file that cannot be opened gives an empty array, not an error.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
