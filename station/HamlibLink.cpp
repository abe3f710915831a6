/*
 * Sends queued commands to one daemon, one at a time, and keeps the connection alive. Put stores a
 * command and SendNext puts one in flight; the lines that come back go through OnReadyRead to
 * TakeLine, and Finish makes room for the next. A socket error, silence or an unreadable answer
 * ends in Fail, which saves the unanswered command, drops the connection and leaves the reconnect
 * timer to call Connect. Commands put before Start simply wait in the queue.
 */
#include "station/HamlibLink.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr int kLongestLine = 256;  // no answer of the protocol comes near it

}  // namespace

HamlibLink::HamlibLink(const QString& device, const QString& daemon, const QString& host,
                       quint16 port, QObject* parent, HamlibTiming timing)
    : QObject(parent),
      device_(device),
      daemon_(daemon),
      host_(host),
      port_(port),
      timing_(timing),
      pauseMs_(timing.firstPauseMs) {
  answerTimer_.setSingleShot(true);
  reconnectTimer_.setSingleShot(true);
  connect(&answerTimer_, &QTimer::timeout, this, &HamlibLink::OnAnswerTimeout);
  connect(&reconnectTimer_, &QTimer::timeout, this, &HamlibLink::Connect);
  connect(&socket_, &QTcpSocket::connected, this, &HamlibLink::OnConnected);
  connect(&socket_, &QTcpSocket::errorOccurred, this, &HamlibLink::OnError);
  connect(&socket_, &QTcpSocket::readyRead, this, &HamlibLink::OnReadyRead);
}

QString HamlibLink::Address() const {
  return QStringLiteral("%1 %2:%3").arg(daemon_, host_, QString::number(port_));
}

// A replaced command keeps its place in the queue, so a stream of new targets takes one entry and
// does not lose its turn. One already in flight is left alone.
void HamlibLink::Put(const QString& kind, const QByteArray& command, int answerValues) {
  const Command queued{kind, command, answerValues};
  const auto same = std::find_if(pending_.begin(), pending_.end(),
                                 [&kind](const Command& c) { return c.kind == kind; });
  if (same != pending_.end()) {
    *same = queued;
  } else {
    pending_.append(queued);
  }
  SendNext();
}

void HamlibLink::Start() {
  if (started_) return;
  started_ = true;
  Connect();
}

void HamlibLink::Connect() {
  // Half a line left from the last connection would otherwise be joined to the first answer of
  // this one.
  buffer_.clear();
  socket_.abort();
  socket_.connectToHost(host_, port_);
  answerTimer_.start(timing_.answerMs);  // a connection that hangs counts as silence
}

void HamlibLink::OnConnected() {
  answerTimer_.stop();
  up_ = true;
  working_ = false;
  Say(QCoreApplication::translate("HamlibLink", "%1: spojeno s %2.").arg(device_, Address()));
  // Prepending from last to first keeps the greeting's own order: A and B ahead of a waiting X
  // give A, B, X. It is queued before the signal below, as a slot that calls Put sends at once.
  for (qsizetype i = greeting_.size() - 1; i >= 0; --i) {
    pending_.prepend({QStringLiteral("greeting %1").arg(i), greeting_.at(i), 0});
  }
  emit ConnectionChanged(true);
  SendNext();
}

void HamlibLink::OnError() {
  if (reconnectTimer_.isActive()) return;
  Fail(up_ ? QCoreApplication::translate("HamlibLink",
                                         "%1: spojení s %2 se přerušilo (%3); zkouším to znovu.")
                 .arg(device_, Address(), socket_.errorString())
           : QCoreApplication::translate("HamlibLink",
                                         "%1: %2 není dostupný (%3); zkouším to znovu.")
                 .arg(device_, Address(), socket_.errorString()));
}

void HamlibLink::OnAnswerTimeout() {
  Fail(QCoreApplication::translate("HamlibLink", "%1: %2 neodpověděl do %3 s; zkouším to znovu.")
           .arg(device_, Address(), QStringLiteral("%1").arg(timing_.answerMs / 1000.0)));
}

void HamlibLink::Fail(const QString& text) {
  answerTimer_.stop();
  // Left as it was when nothing is in flight, so a failed attempt to connect does not forget which
  // kind failed before.
  if (inFlight_) faultedKind_ = inFlight_->kind;
  // The command that did not come back is sent again unless a newer one of its kind waits.
  if (inFlight_ && !inFlight_->kind.startsWith(QLatin1String("greeting")) &&
      std::none_of(pending_.begin(), pending_.end(),
                   [this](const Command& c) { return c.kind == inFlight_->kind; })) {
    pending_.prepend(*inFlight_);
  }
  inFlight_.reset();
  // OnConnected queues the whole greeting again, so leftovers would be sent twice.
  pending_.erase(
      std::remove_if(pending_.begin(), pending_.end(),
                     [](const Command& c) { return c.kind.startsWith(QLatin1String("greeting")); }),
      pending_.end());
  // The timer first: aborting may report an error of its own, which then finds it running.
  reconnectTimer_.start(pauseMs_);
  // With the default timing the pauses run 1, 2, 4, 8, 16 and then 30 s, until MarkWorking goes
  // back to the first.
  pauseMs_ = std::min(pauseMs_ * 2, timing_.longestPauseMs);
  socket_.abort();
  if (up_) {
    up_ = false;
    emit ConnectionChanged(false);
  }
  Say(text);
}

void HamlibLink::Say(const QString& text) {
  if (said_.contains(text)) return;
  said_.insert(text);
  emit Message(text);
}

void HamlibLink::SendNext() {
  if (inFlight_ || pending_.isEmpty() || !IsConnected()) return;
  // With a position query and then a target waiting, the target is sent first; queries go in their
  // order once no command is left.
  const auto command = std::find_if(pending_.begin(), pending_.end(),
                                    [](const Command& c) { return c.answerValues == 0; });
  const auto next = command != pending_.end() ? command : pending_.begin();
  inFlight_ = *next;
  pending_.erase(next);
  values_.clear();
  socket_.write(inFlight_->text + '\n');
  // Started once for a command, not for each line, so all the values of an answer must come within
  // this time.
  answerTimer_.start(timing_.answerMs);
}

void HamlibLink::OnReadyRead() {
  buffer_.append(socket_.readAll());
  qsizetype end;
  while ((end = buffer_.indexOf('\n')) >= 0) {
    const QByteArray line = buffer_.left(end).trimmed();
    buffer_.remove(0, end + 1);
    if (!TakeLine(line)) return;
  }
  // Only an unfinished line is left here; the limit stops a stream without line ends from filling
  // the buffer.
  if (buffer_.size() > kLongestLine) {
    Fail(QCoreApplication::translate("HamlibLink",
                                     "%1: %2 odpověděl nesrozumitelně; zkouším to znovu.")
             .arg(device_, Address()));
  }
}

// False when the line ended the connection.
bool HamlibLink::TakeLine(const QByteArray& line) {
  const auto garbage = [this] {
    Fail(QCoreApplication::translate("HamlibLink",
                                     "%1: %2 odpověděl nesrozumitelně; zkouším to znovu.")
             .arg(device_, Address()));
    return false;
  };
  if (!inFlight_) return garbage();
  if (line.startsWith("RPRT ")) {
    bool ok = false;
    const int code = line.mid(5).toInt(&ok);
    if (!ok) return garbage();
    // A refusal is a proper answer too. This comes before Say because it may empty said_, which
    // would forget the refusal just noted.
    MarkWorking(inFlight_->kind);
    ++(code == 0 ? accepted_ : refused_);
    if (code != 0) {
      Say(QCoreApplication::translate("HamlibLink", "%1: %2 odmítl příkaz %3 (RPRT %4).")
              .arg(device_, daemon_, QString::fromLatin1(inFlight_->text.split(' ').first()),
                   QString::number(code)));
      emit Refused(inFlight_->text, code);
    }
    // The signals go out before this, while the command is still in flight, so a Put from a slot
    // only queues.
    Finish();
    return true;
  }
  bool ok = false;
  const double value = line.toDouble(&ok);
  // A command with 0 values accepts no number here; a query for two takes "120.5" and "30" and is
  // finished by the second.
  if (!ok || values_.size() >= inFlight_->answerValues) return garbage();
  values_.append(value);
  MarkWorking(inFlight_->kind);
  if (values_.size() == inFlight_->answerValues) {
    emit Answered(inFlight_->text, values_);
    Finish();
  }
  return true;
}

void HamlibLink::MarkWorking(const QString& kind) {
  everAnswered_ = true;
  if (working_) return;
  // The pause is reset even while another kind is at fault; only the messages stay held back.
  pauseMs_ = timing_.firstPauseMs;
  if (faultedKind_ && *faultedKind_ != kind) return;
  // The daemon answers as it should: a later fault, or connecting again, is news.
  working_ = true;
  faultedKind_.reset();
  said_.clear();
}

void HamlibLink::Finish() {
  answerTimer_.stop();
  inFlight_.reset();
  SendNext();
  if (IsIdle()) emit BecameIdle();
}
