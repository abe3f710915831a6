/*
 * Runs element file downloads against a scripted local HTTP server and checks the outcome, the
 * bytes left on disk and the Czech message for the user. A test first scripts a path with Serve,
 * then builds a request with Request and passes it to DownloadElementFile, or to an
 * ElementDownload object where it has to cancel midway. The folder, the server and the old element
 * file are made anew by init before each test function and each data row, so nothing carries over
 * between them. Within one test the log of fetches links successive downloads, which is how the
 * two-hour rule on asking a source again is exercised.
 */
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include "network/DownloadLog.h"
#include "network/ElementDownload.h"
#include "tests/FileSizeLimit.h"
#include "tests/network/LocalHttpServer.h"

// QTest keeps the values of a data table by their meta type, so both types are declared before the
// first addColumn uses them. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(ScriptedResponse)
Q_DECLARE_METATYPE(DownloadOutcome)

namespace {

// Differs from anything the scripted server sends, so comparing the file with it shows whether a
// failed download touched a single byte. The CR LF line ends would also give away a rewrite in
// text mode.
const QByteArray kOldContent = "OLD ELEMENTS\r\n1 00001U\r\n2 00001\r\n";

// An unreadable or missing file gives a marker instead of empty bytes, so it can't pass for a file
// that exists but is empty.
QByteArray ReadBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// 74 satellites in 222 lines with CR LF, 12,432 bytes.
QByteArray Weather() {
  return TestDataBytes(QStringLiteral("weather.tle"));
}

// Lines of the weather file from first (0-based), each with its line end.
QByteArray WeatherLines(qsizetype first, qsizetype count) {
  const QList<QByteArray> lines = Weather().split('\n');
  QByteArray bytes;
  for (qsizetype i = first; i < first + count; ++i) bytes += lines.at(i) + '\n';
  return bytes;
}

// The weather file's line 1 and line 2 of each set, without names.
QByteArray BareTwoLineSets(qsizetype missingLine2Of) {
  QByteArray bytes;
  for (qsizetype set = 0; set < 74; ++set) {
    bytes += WeatherLines(3 * set + 1, set == missingLine2Of ? 1 : 2);
  }
  return bytes;
}

// The weather file with the checksum of the first count lines 1 wrong.
QByteArray WeatherWithBadChecksums(int count) {
  QList<QByteArray> lines = Weather().split('\n');
  for (int set = 0; set < count; ++set) {
    QByteArray& line = lines[3 * set + 1];
    // Index 68 is the 69th column, the checksum digit. Adding 1 modulo 10 changes it whatever it
    // was, 3 to 4 or 9 to 0, and keeps it a digit, so the line is wrong in its checksum but not in
    // its form or length.
    line[68] = char('0' + (line.at(68) - '0' + 1) % 10);
  }
  return lines.join('\n');
}

// The OMM CSV file with MEAN_MOTION empty in a row, counted from the header's 0.
QByteArray CsvWithoutMeanMotionInRow(int row) {
  QList<QByteArray> lines = TestDataBytes(QStringLiteral("omm/stations.csv")).split('\n');
  QList<QByteArray> fields = lines[row].split(',');
  // The column is found by its name in the header, which must therefore hold it: indexOf gives -1
  // otherwise. Emptying the field keeps its commas, so the fields after it stay in their columns.
  fields[lines[0].split(',').indexOf("MEAN_MOTION")] = QByteArray();
  lines[row] = fields.join(',');
  return lines.join('\n');
}

}  // namespace

// QTest pairs a slot with the slot of the same name ending in _data and runs it once for each row
// made there. Renaming one of the two without the other breaks the pair, and QFETCH then finds no
// data.
class ElementDownloadTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest calls this before each test function and again before each data row. The log of fetches
  // lies inside the new folder too, so a fetch recorded by one row can't hold back the next one.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    server_ = std::make_unique<LocalHttpServer>();
    file_ = dir_->filePath(QStringLiteral("druzice.tle"));
    // The file is closed, and its bytes written out, when this object goes out of scope at the end
    // of init, before the test body starts.
    QFile old(file_);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(kOldContent);
  }

  void GoodDownloadReplacesTheFileAndNamesIt() {
    server_->Serve("/stations.txt", LocalHttpServer::Ok(SampleElementText()));
    const DownloadResult result = DownloadElementFile(Request("/stations.txt"));
    QCOMPARE(result.outcome, DownloadOutcome::Replaced);
    QVERIFY(result.Succeeded());
    QCOMPARE(ReadBytes(file_), SampleElementText());
    QVERIFY(result.message.contains(QStringLiteral("aktualizován")));
    QVERIFY(result.message.contains(server_->Url("/stations.txt").toDisplayString()));
  }

  void SendsTheProgramsNameAndVersion() {
    server_->Serve("/stations.txt", LocalHttpServer::Ok(SampleElementText()));
    DownloadElementFile(Request("/stations.txt"));
    // The count is checked first because a failed QCOMPARE leaves the function, so the index 0
    // below is reached with a request present.
    QCOMPARE(server_->Requests().size(), 1);
    QCOMPARE(server_->Requests()[0].headers.value("user-agent"),
             QByteArray("Kolvex/" KOLVEX_VERSION));
    // The old file came from no known source: the server must send it whole.
    QVERIFY(!server_->Requests()[0].headers.contains("if-modified-since"));
  }

  void FailuresLeaveTheOldFileAndSayWhy_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<QString>("reason");
    const QByteArray sample = SampleElementText();
    // Nearly every row fails in its own way, and the reason text shows which check caught it. A
    // row that failed for some other cause would still have the right outcome but not the right
    // words.
    QTest::newRow("404") << QByteArray("/x") << LocalHttpServer::Status(404, "Not Found")
                         << QStringLiteral("HTTP 404 Not Found");
    // A byte now and then is never silence; only the limit on the whole download ends it.
    QTest::newRow("one byte at a time past the total limit")
        << QByteArray("/x") << LocalHttpServer::Trickle(sample, 10)
        << QStringLiteral("vypršel celkový časový limit");
    QTest::newRow("broken compressed body") << QByteArray("/x") << LocalHttpServer::BrokenGzip()
                                            << QStringLiteral("poškozená komprimovaná data (gzip)");
    QTest::newRow("500") << QByteArray("/x")
                         << LocalHttpServer::Status(500, "Internal Server Error", "oops")
                         << QStringLiteral("HTTP 500 Internal Server Error");
    // This text is not contained in the one for the total limit, which has a further word in the
    // middle, so the two kinds of timeout can't be mistaken for each other.
    QTest::newRow("timeout") << QByteArray("/x") << LocalHttpServer::Silent()
                             << QStringLiteral("vypršel časový limit");
    // Announces the length of the whole sample but sends its first 500 bytes, so the loss shows
    // from the announced length alone.
    QTest::newRow("truncated body")
        << QByteArray("/x") << LocalHttpServer::Truncated(sample.left(500), sample.size())
        << QStringLiteral("před koncem dat");
    QTest::newRow("html page with 200")
        << QByteArray("/x")
        << LocalHttpServer::Ok("<!DOCTYPE html><html><body>Maintenance</body></html>", "text/html")
        << QStringLiteral("neobsahuje údaje o družicích");
    QTest::newRow("empty body") << QByteArray("/x") << LocalHttpServer::Ok({})
                                << QStringLiteral("prázdnou odpověď");
    QTest::newRow("redirect to itself") << QByteArray("/x") << LocalHttpServer::Redirect("/x")
                                        << QStringLiteral("přesměrování v kruhu");
    QTest::newRow("redirect loop over two pages")
        << QByteArray("/x") << LocalHttpServer::Redirect("/loop-back")
        << QStringLiteral("přesměrování v kruhu");
    // The announced length is 101 * 1024 * 1024 = 105,906,176 bytes, while the body sent is just
    // the small sample. The expected reason is the size, not a body that ended early, so the
    // announcement itself has to be enough for the refusal.
    QTest::newRow("announced over 100 MB")
        << QByteArray("/x") << LocalHttpServer::Truncated(sample, 101LL * 1024 * 1024)
        << QStringLiteral("větší než 100 MB");
    QTest::newRow("created but empty (204)")
        << QByteArray("/x") << LocalHttpServer::Status(204, "No Content")
        << QStringLiteral("prázdnou odpověď");
  }

  void FailuresLeaveTheOldFileAndSayWhy() {
    QFETCH(QByteArray, path);
    QFETCH(ScriptedResponse, response);
    QFETCH(QString, reason);
    server_->Serve(path, response);
    // The other half of the two-page loop: /x leads to /loop-back and that leads back to /x. The
    // rows that don't redirect there never ask for it.
    server_->Serve("/loop-back", LocalHttpServer::Redirect("/x"));
    ElementDownloadRequest request = Request(path);
    // The limit on silence is half the total limit, so a silent server runs into the first one,
    // while a server that keeps sending small pieces gets past it and meets the second. Both are
    // short to keep the rows quick.
    request.idleTimeoutMs = 300;
    request.totalTimeoutMs = 600;
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QCOMPARE(ReadBytes(file_), kOldContent);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    // The message must name the address that was asked for, also where redirects led somewhere
    // else before the failure.
    QVERIFY2(result.message.contains(server_->Url(path).toDisplayString()),
             qPrintable(result.message));
    QVERIFY2(result.message.endsWith(QStringLiteral("zůstal beze změny.")),
             qPrintable(result.message));
    // Qt's own texts are English; the user reads Czech.
    QVERIFY2(!result.message.contains(QLatin1String("failed"), Qt::CaseInsensitive),
             qPrintable(result.message));
    // Finds partly written files left beside the old one. The listing takes files and not folders,
    // so the log's subfolder doesn't disturb it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"druzice.tle"});
  }

  void RefusedConnectionSaysTheServerRefusedIt() {
    ElementDownloadRequest request = Request("/x");
    request.source = LocalHttpServer::RefusedUrl("/x");
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    // authority() holds the host with its port, so the message has to tell which server on the
    // machine refused.
    QVERIFY2(result.message.contains(
                 QStringLiteral("server %1 odmítl spojení").arg(request.source.authority())),
             qPrintable(result.message));
    QVERIFY2(!result.message.contains(QStringLiteral("síť není dostupná")),
             qPrintable(result.message));
    QCOMPARE(ReadBytes(file_), kOldContent);
  }

  void FailedDownloadOfANewFileSaysItWasNotCreated_data() {
    QTest::addColumn<ScriptedResponse>("response");
    QTest::addColumn<DownloadOutcome>("outcome");
    QTest::addColumn<QString>("reason");
    QTest::newRow("404") << LocalHttpServer::Status(404, "Not Found") << DownloadOutcome::Failed
                         << QStringLiteral("HTTP 404");
    QTest::newRow("html page") << LocalHttpServer::Ok("<html><body>Login</body></html>")
                               << DownloadOutcome::Failed
                               << QStringLiteral("neobsahuje údaje o družicích");
    QTest::newRow("cancelled") << LocalHttpServer::Silent() << DownloadOutcome::Cancelled
                               << QStringLiteral("přerušeno");
  }

  void FailedDownloadOfANewFileSaysItWasNotCreated() {
    QFETCH(ScriptedResponse, response);
    QFETCH(DownloadOutcome, outcome);
    QFETCH(QString, reason);
    // With no old file to keep, the message must end by saying that the file was not created
    // instead of that it stayed unchanged.
    QVERIFY(QFile::remove(file_));
    server_->Serve("/x", response);
    ElementDownload download(Request("/x"));
    // The spy has to be connected before Start, or a signal sent early would be missed.
    QSignalSpy finished(&download, &ElementDownload::Finished);
    download.Start();
    if (outcome == DownloadOutcome::Cancelled) {
      // Runs the event loop until the server has seen the request, so that the cancel meets a
      // download waiting for its answer and not one that has yet to connect.
      QTRY_COMPARE(server_->Requests().size(), 1);
      download.Cancel();
    }
    // wait() counts signals that arrive while it runs, not earlier ones. Finished must therefore
    // come through the event loop: sent directly from inside Start or Cancel, it would be over
    // before the wait began and this would time out.
    QVERIFY(finished.wait(5000));
    const DownloadResult& result = download.Result();
    QCOMPARE(result.outcome, outcome);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY2(result.message.endsWith(
                 QStringLiteral("Soubor %1 nebyl vytvořen.").arg(QDir::toNativeSeparators(file_))),
             qPrintable(result.message));
    QVERIFY(!result.message.contains(QStringLiteral("beze změny")));
    QVERIFY(QDir(dir_->path()).entryList(QDir::Files).isEmpty());
  }

  // Large answers go to the file as they come, and are checked to their last line.
  void LongAnswerIsWrittenWholeAndCheckedWhole_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<DownloadOutcome>("outcome");
    const QByteArray sample = SampleElementText();
    // Forty copies of the same sets are accepted, so repeated satellites are no reason to refuse
    // an answer.
    QTest::newRow("element sets far past the first lines")
        << sample.repeated(40) << DownloadOutcome::Replaced;
    QTest::newRow("a page far past the first lines")
        << QByteArray("<html><body>\n") + QByteArray("<p>Maintenance</p>\n").repeated(5000)
        << DownloadOutcome::Failed;
    // Without an announced length the missing 30 bytes can be noticed only from the text itself,
    // at its very end, long after the first lines have looked right.
    QTest::newRow("element sets cut far past the first lines")
        << sample.repeated(40).chopped(30) << DownloadOutcome::Failed;
  }

  void LongAnswerIsWrittenWholeAndCheckedWhole() {
    QFETCH(QByteArray, body);
    QFETCH(DownloadOutcome, outcome);
    server_->Serve("/big", LocalHttpServer::Unannounced(body));
    ElementDownloadRequest request = Request("/big");
    // Guards the rows themselves: were the sample to shrink, the bodies would no longer be long
    // and the test would pass without proving anything. The page row, for example, has 13 + 5000 *
    // 19 = 95,013 bytes.
    QVERIFY(body.size() > 80'000);
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(ReadBytes(file_), outcome == DownloadOutcome::Replaced ? body : kOldContent);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"druzice.tle"});
  }

  // Bodies without Content-Length that end early or lose lines: the old file stays byte for
  // byte, and the fetch does not hold the source back for two hours.
  void CutOrShortBodyKeepsTheOldFile_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cut mid-record as reported")
        << Weather().left(728) << QStringLiteral("odpověď není celá: řádek 14 je kratší než 69");
    QTest::newRow("cut after a name line")
        << WeatherLines(0, 3 * 60 + 1)
        << QStringLiteral("odpověď není celá: na řádku 182 chybí řádek 1 sady elementů");
    QTest::newRow("set missing its line 2")
        << WeatherLines(0, 3 * 10 + 2) + WeatherLines(33, 222 - 33)
        << QStringLiteral("odpověď není celá: na řádku 33 chybí řádek 2 sady elementů");
    QTest::newRow("short line") << WeatherLines(0, 31) + Weather().split('\n')[31].left(50) +
                                       "\r\n" + WeatherLines(32, 222 - 32)
                                << QStringLiteral("odpověď není celá: řádek 32 je kratší než 69");
    QTest::newRow("bare two-line set missing its line 2")
        << BareTwoLineSets(5)
        << QStringLiteral("odpověď není celá: na řádku 12 chybí řádek 2 sady elementů");
    // These sets are whole, so the count alone speaks against them: 36 of 74 is less than half.
    // The request leaves the share at its default, which the expected text shows to be 50 %.
    QTest::newRow("too few whole sets against the old file")
        << WeatherLines(0, 3 * 36)
        << QStringLiteral(
               "odpověď obsahuje jen 36 sad elementů, dosavadní soubor 74; méně než "
               "50 % z nich se nepřijímá");
    QTest::newRow("OMM CSV record without a required field")
        << CsvWithoutMeanMotionInRow(3)
        << QStringLiteral("odpověď není celá: záznam OMM na řádku 4 není celý");
    // replace() changes the key in each record, so no complete record is left. The expected reason
    // is therefore that there is no satellite data at all, not that one record is damaged.
    QTest::newRow("OMM JSON record without a required field")
        << TestDataBytes(QStringLiteral("omm/stations.json"))
               .replace("\"MEAN_MOTION\"", "\"MEAN_MOTIO\"")
        << QStringLiteral("neobsahuje údaje o družicích");
  }

  void CutOrShortBodyKeepsTheOldFile() {
    QFETCH(QByteArray, body);
    QFETCH(QString, reason);
    // The old file must hold real sets here, since the number of sets in an answer is measured
    // against the number in the file.
    UseOldFile(Weather());
    server_->Serve("/weather.txt", LocalHttpServer::Unannounced(body));
    const DownloadResult result = DownloadElementFile(Request("/weather.txt"));
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY2(result.message.endsWith(QStringLiteral("zůstal beze změny.")),
             qPrintable(result.message));
    QCOMPARE(ReadBytes(file_), Weather());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"druzice.tle"});
    // A refused answer must leave no entry in the log, or the two-hour rule would block the repeat
    // below.
    QVERIFY(!DownloadLog(LogPath()).LastFetchOf(server_->Url("/weather.txt")));
    server_->Serve("/weather.txt", LocalHttpServer::Unannounced(Weather()));
    // The repeat is not forced, so it succeeds only if the failure held nothing back. The outcome
    // is Replaced although the new bytes equal the old ones.
    QCOMPARE(DownloadElementFile(Request("/weather.txt")).outcome, DownloadOutcome::Replaced);
  }

  void WholeSetsAgainstTheOldFilesShare_data() {
    QTest::addColumn<int>("sets");
    QTest::addColumn<int>("percent");
    QTest::addColumn<DownloadOutcome>("outcome");
    // The limit itself is accepted: 37 * 100 = 3700 equals 74 * 50 = 3700, while 36 * 100 = 3600
    // falls below it. At 100 % the same holds for 74 and 73 sets, and at 0 % even 5 sets will do.
    QTest::newRow("half at 50 %") << 37 << 50 << DownloadOutcome::Replaced;
    QTest::newRow("one short of half at 50 %") << 36 << 50 << DownloadOutcome::Failed;
    QTest::newRow("all at 100 %") << 74 << 100 << DownloadOutcome::Replaced;
    QTest::newRow("one short of all at 100 %") << 73 << 100 << DownloadOutcome::Failed;
    QTest::newRow("a few at 0 %") << 5 << 0 << DownloadOutcome::Replaced;
  }

  void WholeSetsAgainstTheOldFilesShare() {
    QFETCH(int, sets);
    QFETCH(int, percent);
    QFETCH(DownloadOutcome, outcome);
    UseOldFile(Weather());
    const QByteArray body = WeatherLines(0, 3 * sets);
    server_->Serve("/weather.txt", LocalHttpServer::Unannounced(body));
    ElementDownloadRequest request = Request("/weather.txt");
    request.minSharePercent = percent;
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(ReadBytes(file_), outcome == DownloadOutcome::Replaced ? body : Weather());
    if (outcome == DownloadOutcome::Failed) {
      QVERIFY2(result.message.contains(QStringLiteral("jen %1 sad elementů, dosavadní soubor 74; "
                                                      "méně než %2 %")
                                           .arg(sets)
                                           .arg(percent)),
               qPrintable(result.message));
    }
  }

  // Stored files have been read with wrong checksums all along: the file is kept, said once.
  void BadChecksumLinesAreCountedOnce_data() {
    QTest::addColumn<int>("badLines");
    QTest::newRow("none") << 0;
    QTest::newRow("three") << 3;
  }

  void BadChecksumLinesAreCountedOnce() {
    QFETCH(int, badLines);
    UseOldFile(Weather());
    const QByteArray body = WeatherWithBadChecksums(badLines);
    server_->Serve("/weather.txt", LocalHttpServer::Unannounced(body));
    const DownloadResult result = DownloadElementFile(Request("/weather.txt"));
    QCOMPARE(result.outcome, DownloadOutcome::Replaced);
    // The answer is stored as it came, with the wrong digits left in place and not corrected.
    QCOMPARE(ReadBytes(file_), body);
    // Three bad lines give one sentence with their number, not three sentences, and a file without
    // bad lines gives none.
    QCOMPARE(result.message.count(QStringLiteral("kontrolním součtem")), badLines > 0 ? 1 : 0);
    if (badLines > 0) {
      QVERIFY2(result.message.endsWith(
                   QStringLiteral("Řádků s chybným kontrolním součtem: %1; soubor se přesto čte.")
                       .arg(badLines)),
               qPrintable(result.message));
    }
  }

  // A small packed body that unpacks far beyond its size is refused for that size, not called
  // damaged: past the download's limit, also where Qt's own guard against such bodies (past
  // 10 MB unpacked, 40 times its size) would speak first.
  void PackedBodyIsRefusedForItsUnpackedSize_data() {
    QTest::addColumn<qsizetype>("unpackedBytes");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QString>("reason");
    // QTest requires each value to have exactly the type of its column, so the sizes are converted
    // to qsizetype and the limits written as long long. This body of 3 MB stays below the 10 MB at
    // which Qt's guard starts.
    QTest::newRow("past the download's limit")
        << qsizetype(3 * 1024 * 1024) << 1LL * 1024 * 1024
        << QStringLiteral("odpověď by po rozbalení byla větší než 1 MB, proto byla odmítnuta");
    // On its way to 24 MB the body passes 10 MB before it reaches the 16 MB limit, so Qt's guard
    // objects first. The message must still give the download's own limit as the reason.
    QTest::newRow("past Qt's guard and the download's limit")
        << qsizetype(24 * 1024 * 1024) << 16LL * 1024 * 1024
        << QStringLiteral("odpověď by po rozbalení byla větší než 16 MB, proto byla odmítnuta");
  }

  void PackedBodyIsRefusedForItsUnpackedSize() {
    QFETCH(qsizetype, unpackedBytes);
    QFETCH(qint64, maxBytes);
    QFETCH(QString, reason);
    // A run of one repeated byte packs to a tiny fraction of its size, so the packed length gives
    // no hint of the limit being passed.
    server_->Serve("/bomb", LocalHttpServer::Deflated(QByteArray(unpackedBytes, '\n')));
    ElementDownloadRequest request = Request("/bomb");
    request.maxBytes = maxBytes;
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QVERIFY2(result.message.contains(reason), qPrintable(result.message));
    QVERIFY2(!result.message.contains(QStringLiteral("poškozená")), qPrintable(result.message));
    QCOMPARE(ReadBytes(file_), kOldContent);
  }

  void FileNameComesFromTheSource_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    // GROUP gives the name and FORMAT the ending, and without FORMAT the ending is txt. A source
    // without GROUP is named after the last segment of its path, and its query is left out.
    QTest::newRow("public group")
        << QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=stations&FORMAT=csv")
        << QStringLiteral("stations.csv");
    QTest::newRow("group without a form")
        << QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=noaa")
        << QStringLiteral("noaa.txt");
    QTest::newRow("last path segment")
        << QStringLiteral("http://127.0.0.1/data/weather.tle?x=1") << QStringLiteral("weather.tle");
    // The escaped slashes count as separators once decoded, so just the part after the last one
    // remains.
    QTest::newRow("escaped path out of the folder")
        << QStringLiteral("http://127.0.0.1/x/..%2F..%2Fetc%2Fpasswd") << QStringLiteral("passwd");
    // In a group name the slashes become underscores and the leading dots go, so "../../x" turns
    // into "_.._x". Dots further in may stay, since without a slash they lead nowhere.
    QTest::newRow("group out of the folder")
        << QStringLiteral("http://127.0.0.1/gp.php?GROUP=../../x&FORMAT=csv")
        << QStringLiteral("_.._x.csv");
    QTest::newRow("hidden file") << QStringLiteral("http://127.0.0.1/.profile")
                                 << QStringLiteral("profile");
    // The leading hyphen goes, so that the name can't be read as an option. Each other unsuitable
    // character becomes one underscore: the space, "$" and "(" give three, ")" and ";" two, and
    // the letter with a caron one.
    QTest::newRow("shell and letters") << QStringLiteral("http://127.0.0.1/-rf%20$(x);družice.tle")
                                       << QStringLiteral("rf___x__dru_ice.tle");
    // An empty name tells the caller that the source offers none. Dots alone end up the same way,
    // because nothing is left once the leading ones are gone.
    QTest::newRow("no name") << QStringLiteral("http://127.0.0.1/") << QString();
    QTest::newRow("dots only") << QStringLiteral("http://127.0.0.1/a/%2E%2E") << QString();
  }

  void FileNameComesFromTheSource() {
    QFETCH(QString, source);
    QFETCH(QString, name);
    QCOMPARE(FileNameFromSource(QUrl(source)), name);
  }

  void OnlyHttpAndHttpsAreFetched_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/x.tle");
    // Without a scheme the text is a relative URL, which must be refused as well and not taken for
    // a local file.
    QTest::newRow("no scheme") << QStringLiteral("weather.csv");
  }

  void OnlyHttpAndHttpsAreFetched() {
    QFETCH(QString, url);
    ElementDownloadRequest request = Request("/x");
    request.source = QUrl(url);
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QVERIFY(result.message.contains(QStringLiteral("http:// nebo https://")));
    QCOMPARE(ReadBytes(file_), kOldContent);
  }

  void RedirectWithinHttpIsFollowed() {
    server_->Serve("/old", LocalHttpServer::Redirect("/new"));
    server_->Serve("/new", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/old")).outcome, DownloadOutcome::Replaced);
    QCOMPARE(ReadBytes(file_), SampleElementText());
  }

  void NotModifiedKeepsTheFileAndSaysItIsCurrent() {
    // The answer depends on the request: whole data without If-Modified-Since, 304 with it. The
    // UpToDate outcome below thus proves that the second request carried the header.
    server_->Serve("/s", [](const HttpRequestSeen& seen) {
      return seen.headers.contains("if-modified-since") ? LocalHttpServer::NotModified()
                                                        : LocalHttpServer::Ok(SampleElementText());
    });
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
    const QDateTime written = QFileInfo(file_).lastModified();
    ElementDownloadRequest again = Request("/s");
    // Force lifts the two-hour rule, which would otherwise stop the second request before it
    // reached the server. It doesn't suppress If-Modified-Since.
    again.force = true;
    const DownloadResult result = DownloadElementFile(again);
    QCOMPARE(result.outcome, DownloadOutcome::UpToDate);
    QVERIFY(result.message.contains(QStringLiteral("je aktuální")));
    QCOMPARE(ReadBytes(file_), SampleElementText());
    QCOMPARE(QFileInfo(file_).lastModified(), written);
    const QByteArray since = server_->Requests().last().headers.value("if-modified-since");
    // The C locale reads the English day and month names whatever the machine's language. The
    // quoted GMT is matched as plain text, so the parsed time counts as local until the next line
    // declares the same clock reading to be UTC.
    QDateTime sent = QLocale::c().toDateTime(QString::fromLatin1(since),
                                             QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    sent.setTimeZone(QTimeZone::utc());
    // HTTP dates have whole seconds, so the file's milliseconds are taken off: a file written at
    // 10:20:30.450 is sent as 10:20:30.
    QCOMPARE(sent, written.toUTC().addMSecs(-written.time().msec()));
  }

  void SecondUpdateWithinTwoHoursAsksNothingUnlessForced() {
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
    const DownloadResult again = DownloadElementFile(Request("/s"));
    QCOMPARE(again.outcome, DownloadOutcome::RecentlyFetched);
    QVERIFY(again.Succeeded());
    QVERIFY(again.message.contains(QStringLiteral("2 hodiny")));
    // Still one request, so the second answer came from the log and the server was left alone.
    QCOMPARE(server_->Requests().size(), 1);

    ElementDownloadRequest forced = Request("/s");
    forced.force = true;
    QCOMPARE(DownloadElementFile(forced).outcome, DownloadOutcome::Replaced);
    QCOMPARE(server_->Requests().size(), 2);
  }

  void UpdateAfterTwoHoursAsksAgain() {
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    // One minute past the interval, so the time the test itself takes can't matter. The entry
    // names the file made by init, which exists, leaving its age as the one reason to ask again.
    const QDateTime longAgo = QDateTime::currentDateTimeUtc().addSecs(-kRefetchIntervalSecs - 60);
    QVERIFY(DownloadLog(LogPath()).RecordFetch(server_->Url("/s"), file_, longAgo));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
    QCOMPARE(server_->Requests().size(), 1);
  }

  // The address keeps its escapes: "%2B" and "%3A" are no places for the message's values.
  void SameSourceIntoAnotherFileWithinTwoHoursAsksNothingUnlessForced() {
    server_->Serve("/s%2B%3A", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/s%2B%3A")).outcome, DownloadOutcome::Replaced);
    ElementDownloadRequest other = Request("/s%2B%3A");
    other.elementFile = dir_->filePath(QStringLiteral("jiny.tle"));
    const DownloadResult again = DownloadElementFile(other);
    // For the same file this would count as RecentlyFetched and a success. Here the requested file
    // doesn't exist and isn't made, so the outcome has to be a failure.
    QCOMPARE(again.outcome, DownloadOutcome::Failed);
    QCOMPARE(server_->Requests().size(), 1);
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls the second one would also take the "%2" of "%2B" in the inserted address for a place
    // and put the file's path there.
    QVERIFY2(
        again.message.startsWith(QStringLiteral("Zdroj %1 byl před 0 min stažen do souboru %2;")
                                     .arg(other.source.toDisplayString(), file_)),
        qPrintable(again.message));
    QVERIFY2(again.message.contains(QStringLiteral("2 hodiny")), qPrintable(again.message));
    QVERIFY2(again.message.endsWith(QStringLiteral("Soubor %1 nebyl vytvořen.")
                                        .arg(QDir::toNativeSeparators(other.elementFile))),
             qPrintable(again.message));
    QVERIFY(!QFileInfo::exists(other.elementFile));

    other.force = true;
    QCOMPARE(DownloadElementFile(other).outcome, DownloadOutcome::Replaced);
    QCOMPARE(server_->Requests().size(), 2);
    QCOMPARE(ReadBytes(other.elementFile), SampleElementText());
  }

  void FetchWhoseFileIsGoneDoesNotHoldTheSourceBack() {
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
    // The log still names this file as the result of a recent fetch. Once the file is gone the
    // entry must not count, or the user could get the data nowhere for two hours.
    QVERIFY(QFile::remove(file_));
    ElementDownloadRequest other = Request("/s");
    other.elementFile = dir_->filePath(QStringLiteral("jiny.tle"));
    QCOMPARE(DownloadElementFile(other).outcome, DownloadOutcome::Replaced);
    QCOMPARE(server_->Requests().size(), 2);
  }

  void AnotherSourceIntoTheSameFileIsFetched() {
    server_->Serve("/a", LocalHttpServer::Ok(SampleElementText()));
    server_->Serve("/b", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/a")).outcome, DownloadOutcome::Replaced);
    QCOMPARE(DownloadElementFile(Request("/b")).outcome, DownloadOutcome::Replaced);
    // The file did not come from /b: no If-Modified-Since that could keep /a's data.
    QVERIFY(!server_->Requests().last().headers.contains("if-modified-since"));
  }

  void FailureDoesNotCountAsAFetch() {
    server_->Serve("/s", LocalHttpServer::Status(503, "Service Unavailable"));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Failed);
    // Serving the same path again replaces the earlier answer, as if the server had recovered. The
    // second request is not forced.
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
  }

  void ProgressIsReportedAndCancelKeepsTheFile() {
    server_->Serve("/slow", LocalHttpServer::Silent());
    ElementDownload download(Request("/slow"));
    QSignalSpy finished(&download, &ElementDownload::Finished);
    download.Start();
    QTRY_COMPARE(server_->Requests().size(), 1);
    download.Cancel();
    QVERIFY(finished.wait(5000));
    QCOMPARE(download.Result().outcome, DownloadOutcome::Cancelled);
    QVERIFY(download.Result().message.contains(QStringLiteral("přerušeno")));
    QCOMPARE(ReadBytes(file_), kOldContent);

    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    // Starts at a value no real progress can have, so a callback that is never called fails the
    // comparison below.
    qint64 lastReceived = -1;
    qint64 lastTotal = 0;
    ElementDownloadRequest request = Request("/s");
    request.force = true;
    // The lambda may capture these locals by reference because DownloadElementFile returns only
    // when the download is over.
    DownloadElementFile(request, [&](qint64 received, qint64 total) {
      lastReceived = received;
      lastTotal = total;
    });
    QCOMPARE(lastReceived, SampleElementText().size());
    QCOMPARE(lastTotal, SampleElementText().size());
  }

  void UnwritableFolderLeavesTheFileAndSaysSo() {
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    ElementDownloadRequest request = Request("/s");
    request.elementFile = dir_->filePath(QStringLiteral("missing/folder/druzice.tle"));
    const DownloadResult result = DownloadElementFile(request);
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QVERIFY(result.message.contains(QStringLiteral("nepodařilo zapsat")));
    QVERIFY2(result.message.endsWith(QStringLiteral("Soubor nebyl vytvořen.")),
             qPrintable(result.message));
    // Nothing is asked of a server whose answer could not be kept.
    QVERIFY(server_->Requests().isEmpty());
  }

  // The disk fills up while the answer is written: the old file stays, and the message says so.
  void FullDiskLeavesTheFileAndSaysSo() {
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    DownloadResult result;
    {
      const FileSizeLimit limit(64);
      // Makes sure the limit has taken hold, since without it the download would simply succeed.
      QVERIFY(limit.Active());
      result = DownloadElementFile(Request("/s"));
    }
    QCOMPARE(result.outcome, DownloadOutcome::Failed);
    QVERIFY2(result.message.contains(QStringLiteral("nepodařilo zapsat")),
             qPrintable(result.message));
    QVERIFY2(result.message.endsWith(QStringLiteral("Soubor zůstal beze změny.")),
             qPrintable(result.message));
    QCOMPARE(ReadBytes(file_), kOldContent);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"druzice.tle"});
  }

  // A FIFO where the log of fetches should be is no log: the download does not wait on it.
  void FifoForTheLogHoldsNothingUp() {
    // mkfifo doesn't create parent folders, so the log's folder has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(LogPath()).absolutePath()));
    // Opening a FIFO for reading normally blocks until some process opens it for writing, and none
    // does here. A download that opened the log without looking at its kind would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(LogPath()).constData(), 0600), 0);
    server_->Serve("/s", LocalHttpServer::Ok(SampleElementText()));
    QCOMPARE(DownloadElementFile(Request("/s")).outcome, DownloadOutcome::Replaced);
    QCOMPARE(ReadBytes(file_), SampleElementText());
  }

 private:
  // The log has its own subfolder, so the tests that list the files beside the element file don't
  // see it.
  QString LogPath() const { return dir_->filePath(QStringLiteral("log/stazeni.txt")); }

  // A failed check in here marks the test as failed but returns just from this helper, so the
  // calling test still runs on. The file is closed on return, before the download reads it.
  void UseOldFile(const QByteArray& bytes) const {
    QFile old(file_);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(old.write(bytes), bytes.size());
  }

  // Leaves force, the timeouts, the size limit and the share at their defaults, and tests change
  // just what they are about. It relies on init for the server, the folder and the file name.
  ElementDownloadRequest Request(const QByteArray& path) const {
    ElementDownloadRequest request;
    request.source = server_->Url(path);
    request.elementFile = file_;
    request.logPath = LogPath();
    return request;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<LocalHttpServer> server_;
  QString file_;
};

// Supplies a main with a QCoreApplication, whose event loop the network code and the waiting
// macros need, but no GUI. The moc output is included after it because the class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ElementDownloadTest)
#include "ElementDownloadTest.moc"
