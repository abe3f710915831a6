#include "settings/ZoneNames.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>
#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype kMostCloseNames = 3;

QString LastPart(const QString& name) {
  return name.section(u'/', -1);
}

// The number of single-character insertions, deletions and changes that turn a into b.
qsizetype EditDistance(const QString& a, const QString& b) {
  std::vector<qsizetype> row(std::size_t(b.size()) + 1);
  for (qsizetype j = 0; j <= b.size(); ++j) row[std::size_t(j)] = j;
  for (qsizetype i = 1; i <= a.size(); ++i) {
    qsizetype diagonal = row[0];
    row[0] = i;
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const qsizetype above = row[std::size_t(j)];
      const qsizetype change = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
      row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, change});
      diagonal = above;
    }
  }
  return row[std::size_t(b.size())];
}

// How far text (in lower case) is from a name: the nearer of the whole name and its last part.
qsizetype Distance(const QString& lowerText, const QString& name) {
  const QString lower = name.toLower();
  return std::min(EditDistance(lowerText, lower), EditDistance(lowerText, LastPart(lower)));
}

}  // namespace

const QByteArrayList& SystemZoneNames() {
  static const QByteArrayList names = QTimeZone::availableTimeZoneIds();
  return names;
}

QString ZoneIdFor(const QString& text, const QByteArrayList& known) {
  const QString wanted = text.trimmed();
  if (wanted.isEmpty()) return {};
  QStringList byLastPart;
  for (const QByteArray& id : known) {
    const QString name = QString::fromUtf8(id);
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    if (LastPart(name).compare(wanted, Qt::CaseInsensitive) == 0) byLastPart.append(name);
  }
  if (byLastPart.size() == 1) return byLastPart.front();
  // Qt also reads a bare word as a POSIX rule ("Foo" as UTC named Foo); a slash keeps to the
  // zone files, and Qt's own names of fixed offsets ("UTC+01", a system zone without a name)
  // are offsets.
  static const QRegularExpression fixedOffset(QStringLiteral("^UTC[+-]\\d{2}(:\\d{2})?$"));
  const bool named = wanted.contains(u'/') || fixedOffset.match(wanted).hasMatch();
  if (byLastPart.isEmpty() && named && QTimeZone(wanted.toUtf8()).isValid()) return wanted;
  return {};
}

QStringList CloseZoneNames(const QString& text, const QByteArrayList& known) {
  // Names beginning with the text (whole or after the last slash) first, as a user who typed
  // part of a name meant; then those within a third of its length in edit distance, a typing
  // slip or two; nearest first, in the list's order among equals.
  const QString lower = text.trimmed().toLower();
  if (lower.isEmpty()) return {};
  const qsizetype allowed = std::max<qsizetype>(1, lower.size() / 3);
  std::vector<std::pair<qsizetype, QString>> close;
  for (const QByteArray& id : known) {
    const QString name = QString::fromUtf8(id);
    const QString lowerName = name.toLower();
    if (lowerName.startsWith(lower) || LastPart(lowerName).startsWith(lower)) {
      close.emplace_back(0, name);
    } else if (lower.size() - name.size() > allowed) {
      // Farther than allowed from the name and from its last part, shorter still: a long text
      // (a damaged Sat.ini) is not measured against every zone.
      continue;
    } else if (const qsizetype distance = Distance(lower, name); distance <= allowed) {
      close.emplace_back(distance, name);
    }
  }
  std::stable_sort(close.begin(), close.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList names;
  for (const auto& [distance, name] : close) {
    if (names.size() == kMostCloseNames) break;
    names.append(name);
  }
  return names;
}

QString UnknownZoneText(const QString& text, const QByteArrayList& known) {
  const QStringList close = CloseZoneNames(text, known);
  if (close.isEmpty()) {
    return QCoreApplication::translate("ZoneNames", "Neznámé časové pásmo „%1“.").arg(text);
  }
  return QCoreApplication::translate("ZoneNames", "Neznámé časové pásmo „%1“. Podobná: %2.")
      .arg(text, close.join(QStringLiteral(", ")));
}
