// How a user names a time zone: the places page's field, Pasmo of Sat.ini (and of a saved place)
// and --zone of kolvex-passes all take a name by the same rule, so that "prague" means
// Europe/Prague everywhere and a name no zone has is said to be unknown instead of read as UTC.
#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The zone names the system offers (QTimeZone::availableTimeZoneIds()).
const QByteArrayList& SystemZoneNames();

// The IANA name text means among known: a known name in any case ("europe/prague"), or the part
// after the last slash of exactly one known name ("Prague", "kolkata"); a name with a slash the
// system's zone files hold without listing it (links such as "Etc/UTC" or "Asia/Calcutta"), and
// a fixed offset as Qt names it ("UTC+01"), stay as written. Empty when it names no zone.
QString ZoneIdFor(const QString& text, const QByteArrayList& known = SystemZoneNames());

// Up to three known names close to text, for the message that refuses it.
QStringList CloseZoneNames(const QString& text, const QByteArrayList& known = SystemZoneNames());

// "Neznámé časové pásmo „Foo“.", with the close names when there are any.
QString UnknownZoneText(const QString& text, const QByteArrayList& known = SystemZoneNames());
