/*
 * Drives HamlibLink over loopback TCP, against Hamlib daemons that the test starts and against a
 * TestPeer whose replies are scripted by a lambda. Commands enter through Put with a key, the line
 * to send and a priority number, and the outcome comes back through signals, which a Recorder
 * collects, or through the link's counters. The link works asynchronously, so a test waits with
 * WaitFor for a state before it checks the results. A Recorder is built before Start so that the
 * first messages are not missed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HamlibDaemons.h"
#include "station/HamlibLink.h"

namespace {

// The links' sockets and timers need the application object from the start.
const bool kApplication = (TestApplication(), true);

// Short pauses so that a test sees several attempts in a fraction of a second.
constexpr HamlibTiming kQuick{300, 50, 200};

struct Recorder {
  // The lambdas keep this, so a Recorder has to stay where it was built: a copy would get no
  // further signals.
  explicit Recorder(HamlibLink& link) {
    QObject::connect(&link, &HamlibLink::Message, [this](const QString& m) { messages << m; });
    QObject::connect(&link, &HamlibLink::Refused,
                     [this](const QByteArray&, int code) { refusals << code; });
    QObject::connect(&link, &HamlibLink::Answered,
                     [this](const QByteArray& c, const QList<double>& v) {
                       // answers grows with each reply, while values keeps only the numbers of the
                       // latest one. A test that checks values must know which query was answered
                       // last.
                       answers << c;
                       values = v;
                     });
  }
  // Works by exclusion: whatever is not the "spojeno s" notice of a new connection counts as a
  // fault. A new kind of harmless message from the link would therefore show up here and break the
  // tests that count faults.
  QStringList Faults() const {
    QStringList faults;
    for (const QString& m : messages) {
      if (!m.contains(QStringLiteral("spojeno s"))) faults << m;
    }
    return faults;
  }
  QStringList messages;
  QList<int> refusals;
  QList<QByteArray> answers;
  QList<double> values;
};

TEST(HamlibLink, RotatorTakesTargetsAndAnswersItsPosition) {
  HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
  ASSERT_TRUE(rotctld.Start());
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  rotctld.Port());
  Recorder recorder(link);
  link.Start();
  link.Put(QStringLiteral("P"), "P 30.00 10.00", 0);
  link.Put(QStringLiteral("p"), "p", 2);
  // Waiting for an answer as well as for idleness makes sure that values has been filled before it
  // is checked.
  ASSERT_TRUE(WaitFor([&] { return link.IsIdle() && !recorder.answers.isEmpty(); }));
  EXPECT_TRUE(link.EverAnswered());
  EXPECT_TRUE(recorder.Faults().isEmpty()) << recorder.messages.join('\n').toStdString();
  // An ASSERT, because the at(0) calls below need the element to exist.
  ASSERT_EQ(recorder.values.size(), 2);
  // The dummy turns toward the target from 0/0 at a few degrees a second.
  EXPECT_GE(recorder.values.at(0), 0);
  // The reading may come at any moment of the turn from 0 to 30, so only the range can be checked,
  // not a value.
  EXPECT_LE(recorder.values.at(0), 30);
  link.Put(QStringLiteral("S"), "S", 0);
  ASSERT_TRUE(WaitFor([&] { return link.IsIdle(); }));
  EXPECT_TRUE(recorder.refusals.isEmpty());
}

TEST(HamlibLink, RefusedCommandIsSaidOnceHoweverOftenItComes) {
  HamlibDaemon rotctld(QStringLiteral("rotctld"), FreePort());
  ASSERT_TRUE(rotctld.Start());
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  rotctld.Port());
  Recorder recorder(link);
  link.Start();
  for (int i = 0; i < 3; ++i) {
    link.Put(QStringLiteral("P"), "P 500.00 10.00", 0);  // beyond the dummy's 450
    // Each refusal is awaited before the next Put. A command put under the same key while the
    // former still waits replaces it, and three refusals would then never come.
    ASSERT_TRUE(WaitFor([&] { return recorder.refusals.size() == i + 1; }));
  }
  // The Refused signal comes for each of the three attempts, but the message for the user only
  // once.
  EXPECT_EQ(recorder.refusals, QList<int>({-1, -1, -1}));
  EXPECT_EQ(recorder.Faults(),
            QStringList{QStringLiteral("Rotátor: rotctld odmítl příkaz P (RPRT -1).")});
  // RPRT -1 is a proper reply, so a refusal must not cost the connection.
  EXPECT_TRUE(link.IsConnected());
}

TEST(HamlibLink, RadioSplitsAndTunesBothDials) {
  HamlibDaemon rigctld(QStringLiteral("rigctld"), FreePort());
  ASSERT_TRUE(rigctld.Start());
  HamlibLink link(QStringLiteral("Rádio"), QStringLiteral("rigctld"), QStringLiteral("127.0.0.1"),
                  rigctld.Port());
  Recorder recorder(link);
  link.SetGreeting({"S 1 VFOB"});
  link.Start();
  link.Put(QStringLiteral("F"), "F 437800123", 0);
  link.Put(QStringLiteral("I"), "I 145990456", 0);
  // Priority 1 puts the query behind both settings of priority 0. Were it sent ahead of I, it
  // would read the dial's former frequency and not 145990456.
  link.Put(QStringLiteral("i"), "i", 1);
  ASSERT_TRUE(WaitFor([&] { return link.IsIdle() && !recorder.answers.isEmpty(); }));
  EXPECT_EQ(recorder.values, QList<double>({145990456}));
  // Asks the daemon itself, so the check does not rest on what the link believes it has sent.
  EXPECT_EQ(rigctld.Ask("f"), QList<QByteArray>({"437800123"}));
  EXPECT_EQ(rigctld.Ask("i"), QList<QByteArray>({"145990456"}));
  EXPECT_TRUE(recorder.Faults().isEmpty()) << recorder.messages.join('\n').toStdString();
}

TEST(HamlibLink, NobodyListeningIsSaidOnceAndOnlyTheNewestCommandsFollowOnConnecting) {
  // The port is picked first and kept, so that a daemon started later appears at the address the
  // link has been trying all along.
  const quint16 port = FreePort();
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  port, nullptr, kQuick);
  Recorder recorder(link);
  link.Start();
  // Five rounds put ten commands under two keys, so at most one P and one p are left waiting: "P
  // 50 5" and "p".
  for (int az = 10; az <= 50; az += 10) {
    link.Put(QStringLiteral("P"), "P " + QByteArray::number(az) + " 5", 0);
    link.Put(QStringLiteral("p"), "p", 2);
    // The condition never holds, so this serves as a pause of 150 ms.
    WaitFor([] { return false; }, 150);  // several attempts while nobody listens
  }
  EXPECT_FALSE(link.EverAnswered());
  const QStringList faults = recorder.Faults();
  ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
  EXPECT_TRUE(faults.first().startsWith(
      QStringLiteral("Rotátor: rotctld 127.0.0.1:%1 není dostupný").arg(port)));

  HamlibDaemon rotctld(QStringLiteral("rotctld"), port);
  ASSERT_TRUE(rotctld.Start(true));
  ASSERT_TRUE(WaitFor([&] { return link.IsConnected() && link.IsIdle(); }));
  // Five queries were put, yet one answer came: those waiting under the same key had merged into
  // one.
  EXPECT_EQ(recorder.answers, QList<QByteArray>({"p"}));
  // Of the targets given while nobody listened, the rotator got the newest alone.
  const QByteArray log = rotctld.Log();
  EXPECT_EQ(log.count("dummy_rot_set_position called"), 1) << log.toStdString();
  EXPECT_TRUE(log.contains("dummy_rot_set_position called: 50.00 5.00")) << log.toStdString();
}

TEST(HamlibLink, DaemonStoppedAndStartedAgainIsReconnected) {
  const quint16 port = FreePort();
  auto rigctld = std::make_unique<HamlibDaemon>(QStringLiteral("rigctld"), port);
  ASSERT_TRUE(rigctld->Start());
  HamlibLink link(QStringLiteral("Rádio"), QStringLiteral("rigctld"), QStringLiteral("127.0.0.1"),
                  port, nullptr, kQuick);
  Recorder recorder(link);
  link.Start();
  link.Put(QStringLiteral("F"), "F 145800000", 0);
  ASSERT_TRUE(WaitFor([&] { return link.IsConnected() && link.IsIdle(); }));
  rigctld->Stop();
  // Put while the daemon is down and later overtaken by 145801000 under the same key. Were it
  // delivered after the newer one, the dial read at the end would show 145800500.
  link.Put(QStringLiteral("F"), "F 145800500", 0);
  ASSERT_TRUE(WaitFor([&] { return !link.IsConnected(); }));
  link.Put(QStringLiteral("F"), "F 145801000", 0);
  rigctld = std::make_unique<HamlibDaemon>(QStringLiteral("rigctld"), port);
  ASSERT_TRUE(rigctld->Start());
  ASSERT_TRUE(WaitFor([&] { return link.IsConnected() && link.IsIdle(); }));
  EXPECT_EQ(rigctld->Ask("f"), QList<QByteArray>({"145801000"}));
  // Either wording may come first, depending on whether the link reports the broken connection or
  // a failed new attempt.
  EXPECT_TRUE(recorder.Faults().first().contains(QStringLiteral("přerušilo")) ||
              recorder.Faults().first().contains(QStringLiteral("není dostupný")))
      << recorder.Faults().join('\n').toStdString();
  // One notice for the first connection and one for the reconnection.
  EXPECT_EQ(recorder.messages.filter(QStringLiteral("spojeno s")).size(), 2);
}

TEST(HamlibLink, GarbledPositionNeverHoldsBackTheNewestTarget) {
  TestPeer peer([](const QByteArray& line) {
    // Only the query gets an unreadable reply. The targets are accepted normally, so a missing
    // target could be blamed only on the handling of the garbled p.
    return line == "p" ? QByteArray("hello, world\n") : QByteArray("RPRT 0\n");
  });
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  peer.Port(), nullptr, kQuick);
  Recorder recorder(link);
  link.Start();
  for (int az = 10; az <= 50; az += 10) {
    const QByteArray target = "P " + QByteArray::number(az) + " 5";
    link.Put(QStringLiteral("P"), target, 0);
    link.Put(QStringLiteral("p"), "p", 2);
    // Waits for this target before the next is put. Otherwise the newer one could replace it in
    // the queue, and the count of five below would not hold.
    ASSERT_TRUE(WaitFor([&] { return peer.lines.contains(target); }, 2000))
        << peer.lines.join('|').toStdString();
  }
  // Each target got there once, and the older one never after the newer.
  EXPECT_EQ(std::count_if(peer.lines.begin(), peer.lines.end(),
                          [](const QByteArray& line) { return line.startsWith("P "); }),
            5);
  // Counts the five targets alone: a garbled reply to p is not an acceptance.
  EXPECT_EQ(link.AcceptedCount(), 5);
  // However often the daemon garbles, it is said once.
  EXPECT_EQ(recorder.Faults().filter(QStringLiteral("nesrozumitelně")).size(), 1)
      << recorder.messages.join('\n').toStdString();
}

TEST(HamlibLink, CommandsWaitingGoBeforeQueriesAndTheNewestTargetWins) {
  TestPeer peer([](const QByteArray& line) {
    return line == "p" ? QByteArray("1\n2\n") : QByteArray("RPRT 0\n");
  });
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  peer.Port(), nullptr, kQuick);
  // Given while the connection is not up yet: all of it waits.
  link.Put(QStringLiteral("p"), "p", 2);
  link.Put(QStringLiteral("P"), "P 10 5", 0);
  link.Put(QStringLiteral("P"), "P 20 5", 0);
  link.Start();
  ASSERT_TRUE(WaitFor([&] { return link.IsConnected() && link.IsIdle(); }));
  // The query was put first but has priority 2, so it goes after P with priority 0. "P 10 5" never
  // leaves, as "P 20 5" took its place under the same key.
  EXPECT_EQ(peer.lines, QList<QByteArray>({"P 20 5", "p"}));
}

TEST(HamlibLink, RefusalsAndAcceptancesAreCounted) {
  TestPeer peer([](const QByteArray& line) {
    return line.startsWith("P 500") ? QByteArray("RPRT -1\n") : QByteArray("RPRT 0\n");
  });
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  peer.Port(), nullptr, kQuick);
  link.Start();
  link.Put(QStringLiteral("P"), "P 500 5", 0);
  ASSERT_TRUE(WaitFor([&] { return link.RefusedCount() == 1; }));
  // One refusal and no acceptance so far. A single accepted command, the S below, is enough to
  // turn this false, though the count of refusals stays at 1.
  EXPECT_TRUE(link.RefusedEverything());
  link.Put(QStringLiteral("S"), "S", 0);
  ASSERT_TRUE(WaitFor([&] { return link.AcceptedCount() == 1; }));
  EXPECT_FALSE(link.RefusedEverything());
  EXPECT_EQ(link.RefusedCount(), 1);
}

struct PeerCase {
  const char* name;
  QByteArray reply;  // to every line; empty: none
  const char* fault;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PeerCase& c, std::ostream* os) {
  *os << c.name;
}

class HamlibPeer : public ::testing::TestWithParam<PeerCase> {};

TEST_P(HamlibPeer, FaultyPeerIsSaidOnceAndTriedAgain) {
  // GetParam is static, so the lambda needs no capture to read the case's reply.
  TestPeer peer([](const QByteArray&) { return GetParam().reply; });
  HamlibLink link(QStringLiteral("Rotátor"), QStringLiteral("rotctld"), QStringLiteral("127.0.0.1"),
                  peer.Port(), nullptr, kQuick);
  Recorder recorder(link);
  link.Start();
  link.Put(QStringLiteral("p"), "p", 2);
  // The third connection proves that the link gave up on the peer twice and came back each time,
  // while the single fault below shows that the repeats stayed quiet.
  ASSERT_TRUE(WaitFor([&] { return peer.connections >= 3; }));
  const QStringList faults = recorder.Faults();
  ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
  EXPECT_TRUE(faults.first().contains(QString::fromUtf8(GetParam().fault)))
      << faults.first().toStdString();
  // The query that never came back is asked again on each new connection, once.
  EXPECT_GE(peer.lines.count("p"), 3);
  EXPECT_TRUE(recorder.answers.isEmpty());
}

// Three ways to fail: a whole line that makes no sense, 4096 bytes without a line end, and
// silence. The second must be given up although no line was ever completed. The 0.3 s in the third
// is the 300 ms at the head of kQuick, so changing that number changes the expected text. The
// names become parts of test names, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(
    Cases, HamlibPeer,
    ::testing::Values(PeerCase{"garbage", "hello, world\n", "nesrozumitelně"},
                      PeerCase{"endless_line", QByteArray(4096, 'x'), "nesrozumitelně"},
                      PeerCase{"silent", QByteArray(), "neodpověděl do 0.3 s"}),
    [](const ::testing::TestParamInfo<PeerCase>& info) { return info.param.name; });

}  // namespace
