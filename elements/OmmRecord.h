// What the three OMM forms share: a record as field names and their texts, turned into an
// element record with the same units a two-line set states.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "elements/ElementRecords.h"

namespace elements {

// Field name to its text, as the record gives it.
using OmmValues = QHash<QString, QString>;

// The OMM fields an element record is made of; ELEMENT_SET_NO may be left out (0).
const QStringList& OmmFieldNames();
bool IsOmmFieldName(QStringView name);
// The fields a record must give.
const QStringList& RequiredOmmFields();

// Appends the record of the values to file (its name to listedNames too); a record whose
// OBJECT_NAME is empty, as an empty name line, is passed over. On a missing or unreadable value
// sets file.error, naming the record by where ("záznamu 3", "řádku 12"), and answers false.
bool AppendOmmRecord(const OmmValues& values, const QString& where, TElementFile& file);

// A text from the data shown in a message: control characters as "?", cut to a sensible length.
QString Quoted(const QString& text);

}  // namespace elements
