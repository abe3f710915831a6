/*
 * Runs the passes command with its update options against a local HTTP server and checks the exit
 * status, the messages, the output and the bytes of the element file. Before each test init sets
 * up a fresh folder, a server and a writable copy of the old element file, and Run points the
 * command at that copy. The tests expect status 0 after a successful fetch, 1 when the update
 * fails but the passes are still computed, and 2 when the arguments are refused.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

#include "network/DownloadLog.h"
#include "tests/PassesCommandRun.h"
#include "tests/PrivateUserFolders.h"
#include "tests/network/LocalHttpServer.h"
#include "tools/kolvex-passes/PassesCommand.h"

namespace {

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// kolvex-passes --update: the element file is fetched before the run; a failed fetch
// keeps the old file, the run still happens on it, and the status says it failed.
class PassesUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and each data row, so a file replaced by one of
  // them does not reach the next.
  void init() {
    // The log's path does not depend on dir_, so a new folder alone would not clear an earlier
    // log. The result is ignored because there may be no log to remove.
    QFile::remove(DefaultDownloadLogPath());
    // Assigning the new folder destroys the previous QTemporaryDir, which deletes its folder, so
    // elementFile_ has to be set again below.
    dir_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<LocalHttpServer>();
    elementFile_ = dir_->filePath(QStringLiteral("weather.tle"));
    QVERIFY(QFile::copy(QStringLiteral(KOLVEX_TEST_DATA "/weather.tle"), elementFile_));
    // QFile::copy carries the permissions over; from a read-only source tree the copy could not be
    // rewritten.
    QVERIFY(QFile::setPermissions(elementFile_, QFile::ReadOwner | QFile::WriteOwner));
  }

  // The 25 stations against the 74 weather satellites: 30 % lets them in.
  void UpdateFetchesTheSourceAndComputesFromIt() {
    server_->Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
    const Result r = Run(
        {"--update", "--source", server_->Url("/stations.csv").toString(), "--min-share", "30"});
    QCOMPARE(r.status, 0);
    QCOMPARE(FileBytes(elementFile_), SampleElementText());
    QVERIFY2(r.err.contains(QStringLiteral("aktualizován")), qPrintable(r.err));
    // The two checks belong together: a station from the new file is there and a satellite from
    // the old one is not, so the passes came from the fetched elements.
    QVERIFY(r.out.contains(QStringLiteral("ISS (ZARYA)")));
    QVERIFY(!r.out.contains(QStringLiteral("METEOSAT")));
  }

  void FailedUpdateKeepsTheFileRunsOnItAndEndsWithStatusOne_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("server error") << QByteArray("oops") << 500 << "HTTP 500";
    QTest::newRow("html page") << QByteArray("<html><body>Maintenance</body></html>") << 200
                               << "neobsahuje údaje o družicích";
    // 25 of 74 is about 34 %. The test passes no --min-share, so the 50 % named in the message
    // applies, whereas the tests that give 30 let the same file in.
    QTest::newRow("fewer sets than half the old file's")
        << SampleElementText() << 200
        << "odpověď obsahuje jen 25 sad elementů, dosavadní soubor 74; méně než 50 %";
  }

  void FailedUpdateKeepsTheFileRunsOnItAndEndsWithStatusOne() {
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(QString, reason);
    // Both rows with code 200 go out as text/html. The one with real element text still expects
    // the message about the share, so the content type is not what decides there.
    server_->Serve("/x", code == 200
                             ? LocalHttpServer::Ok(body, "text/html")
                             : LocalHttpServer::Status(code, "Internal Server Error", body));
    // Taken before the run, because the file must come through the failed update byte for byte.
    const QByteArray before = FileBytes(elementFile_);
    const Result r = Run({"--update", "--source", server_->Url("/x").toString()});
    QCOMPARE(r.status, 1);
    QCOMPARE(FileBytes(elementFile_), before);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY(r.err.contains(server_->Url("/x").toDisplayString()));
    // The run happened on the old file.
    QVERIFY(r.out.contains(QStringLiteral("METEOSAT")));
  }

  void SourceComesFromTheSettings() {
    server_->Serve("/weather.csv", LocalHttpServer::Ok(SampleElementText()));
    QFile ini(dir_->filePath(QStringLiteral("Sat.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The two keys take the place of --source and --min-share; without the 30 the 25 sets would
    // fall under the 50 % limit.
    ini.write("[Druzice]\nZdroj=" + server_->Url("/weather.csv").toEncoded() + "\nMinPodil=30\n");
    // Closing flushes the buffered text, so the command finds the whole file. fileName() remains
    // valid afterwards.
    ini.close();
    const Result r = Run({"--update"}, false, ini.fileName());
    QCOMPARE(r.status, 0);
    // One request shows that the address came from the settings and was fetched just once.
    QCOMPARE(server_->Requests().size(), 1);
    QCOMPARE(FileBytes(elementFile_), SampleElementText());
  }

  void UpdateWithoutSourceSaysSoAndRuns() {
    // Run passes a settings file that does not exist, so no source can come from there either.
    const Result r = Run({"--update"});
    QCOMPARE(r.status, 1);
    QVERIFY(r.err.contains(QStringLiteral("není zadán zdroj")));
    QVERIFY(r.out.contains(QStringLiteral("METEOSAT")));
  }

  void UpdateOptionsWithoutUpdateAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");
    QTest::newRow("source") << QStringList{"--source", "http://127.0.0.1:9/x"}
                            << QStringLiteral("--source platí jen s --update.");
    QTest::newRow("share") << QStringList{"--min-share", "30"}
                           << QStringLiteral("--min-share platí jen s --update.");
  }

  void UpdateOptionsWithoutUpdateAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);
    const Result r = Run(arguments);
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY(server_->Requests().isEmpty());
  }

  void ShareOutsideZeroToHundredIsRefused_data() {
    QTest::addColumn<QString>("share");
    // 101 and -1 lie just past the two ends of the range.
    QTest::newRow("over 100") << QStringLiteral("101");
    QTest::newRow("negative") << QStringLiteral("-1");
    QTest::newRow("no number") << QStringLiteral("half");
  }

  void ShareOutsideZeroToHundredIsRefused() {
    QFETCH(QString, share);
    // With --update and a source both given, the share is the only argument left to refuse.
    const Result r =
        Run({"--update", "--source", server_->Url("/x").toString(), "--min-share", share});
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.contains(QStringLiteral("--min-share")), qPrintable(r.err));
    // The server records even a request for a path it has no handler for, so an empty list proves
    // that nothing was fetched.
    QVERIFY(server_->Requests().isEmpty());
  }

  void TerminalShowsTheDownloadsProgress() {
    server_->Serve("/stations.csv", LocalHttpServer::Ok(SampleElementText()));
    const Result r =
        Run({"--update", "--source", server_->Url("/stations.csv").toString(), "--min-share", "30"},
            true);
    QCOMPARE(r.status, 0);
    QVERIFY2(r.err.contains(QStringLiteral("Stahování elementů")), qPrintable(r.err));
  }

 private:
  Result Run(QStringList arguments, bool progress = false, QString settings = {}) {
    // A path in the fresh folder where no file is written keeps the settings of the machine out of
    // the test.
    if (settings.isEmpty()) settings = dir_->filePath(QStringLiteral("missing.ini"));
    // The fixed start and length make the computed span independent of the day the test is run.
    return RunPasses(QStringList{"--settings", settings, "--tle", elementFile_, "--all", "--start",
                                 "31.5.2026 12:00", "--days", "1"} +
                         arguments,
                     progress);
  }

  // Declared first, so it is set up before the other members and destroyed after them. Unlike them
  // it is not renewed by init.
  PrivateUserFolders userFolders_;
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<LocalHttpServer> server_;
  QString elementFile_;
};

// A main without a GUI needs no display but still provides the application object that the
// sockets' event loop relies on.
QTEST_GUILESS_MAIN(PassesUpdateTest)
#include "PassesUpdateTest.moc"
