// What an element file gives, whatever its form: named element records and the names a list
// shows, or why nothing was read; and how names are read from files.
//
// Names: blanks at the end removed, control characters (from damaged or binary files) shown as
// "?". A satellite is known by its key, the name's first 20 characters padded with blanks.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "orbit/SatOrbit.h"

struct TElementRecord {
  QString name;  // never empty
  TSatElements elements;
};

enum class TElementFormat { Tle, TwoLine, OmmCsv, OmmJson, OmmXml, Unknown };

struct TElementFile {
  QList<TElementRecord> records;  // in file order, a name repeated as often as the file has it
  // What the settings dialog lists: each name line that is not empty exactly as it stands (blanks
  // at its end kept, so a name line of blanks is listed), control characters as "?".
  QStringList listedNames;
  TElementFormat format = TElementFormat::Unknown;  // Unknown: nothing was read
  // Empty when the data were read; otherwise says in Czech why not, and records is empty.
  QString error;
};

// Nothing read from data of this format, and why.
TElementFile UnreadFile(TElementFormat format, const QString& error);

// The key of a satellite's name: its first 20 characters, padded with blanks.
QString SatelliteKey(const QString& name);

// Each satellite once, at its first place: the run knows a satellite by the key of its name,
// and a second entry of the key would be reported missing after the first was computed.
QStringList OncePerSatellite(const QStringList& names);

// The text without the blanks at its end: a name as read, or a key as a name.
QString WithoutTrailingBlanks(QString text);

// The text with every control character shown as "?", for names and texts taken from files.
QString VisibleText(QString text);
