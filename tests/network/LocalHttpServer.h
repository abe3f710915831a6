// A small HTTP server on 127.0.0.1 inside the test process, answering each path with a
// scripted response: downloads are tested against a real socket, never another host.
// It serves while the test's event loop runs (the download's own loop included).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

struct HttpRequestSeen {
  QByteArray path;
  QHash<QByteArray, QByteArray> headers;  // names in lower case
};

struct ScriptedResponse {
  QByteArray bytes;     // sent as they are: status line, headers, body
  bool silent = false;  // send nothing and keep the connection open
  int trickleMs = 0;    // when above zero, the body goes one byte at a time at this interval
};

class LocalHttpServer final : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<ScriptedResponse(const HttpRequestSeen&)>;

  LocalHttpServer();

  QUrl Url(const QByteArray& path) const;
  void Serve(const QByteArray& path, ScriptedResponse response);
  void Serve(const QByteArray& path, Handler handler);
  const QList<HttpRequestSeen>& Requests() const { return requests_; }

  // Responses of the usual kinds; every one closes the connection after it.
  static ScriptedResponse Ok(const QByteArray& body, const QByteArray& contentType = "text/plain");
  static ScriptedResponse Status(int code, const QByteArray& phrase, const QByteArray& body = {});
  static ScriptedResponse Redirect(const QByteArray& location);
  static ScriptedResponse NotModified();
  // Announces more bytes than it sends, then closes.
  static ScriptedResponse Truncated(const QByteArray& body, qint64 announced);
  // A 200 answer without Content-Length: the body ends where the connection does.
  static ScriptedResponse Unannounced(const QByteArray& body);
  // The body packed as "Content-Encoding: deflate".
  static ScriptedResponse Deflated(const QByteArray& body);
  static ScriptedResponse Silent();
  // The whole body, one byte every intervalMs.
  static ScriptedResponse Trickle(const QByteArray& body, int intervalMs);
  // A body announced as gzip that is not one past its first bytes.
  static ScriptedResponse BrokenGzip();

  // An address on the loopback where nothing accepts connections.
  static QUrl RefusedUrl(const QByteArray& path);

 private:
  void Accept();
  static void SendSlowly(QTcpSocket& socket, const ScriptedResponse& response);

  QTcpServer server_;
  QHash<QByteArray, Handler> handlers_;
  QList<HttpRequestSeen> requests_;
};

// The element text of the space stations, as a source would serve it.
QByteArray SampleElementText();
// A file of tests/data, by its name there.
QByteArray TestDataBytes(const QString& name);
