// The files the main window writes from its pass table: the output file of "Tisk" and the
// passes as an iCalendar file.
#pragma once

#include <QList>
#include <QStringList>

#include "settings/SatSettings.h"
#include "vypocet/OutputText.h"
#include "vypocet/PassRecord.h"

class QWidget;

// Asks for the output file's name, starting from settings.ParTisk.Soubor, which then keeps the
// name given, and writes the lines in the order shown with the run's element ages, whole or
// not at all, into the file of that name beside the Sat.ini at settingsPath
// (FileBesideSettings). No lines: says there is nothing to write.
void WriteOutputFile(const QStringList& lines, TSatSettings& settings, const DataAges& ages,
                     const QString& settingsPath);

// Asks where to save the passes (the shown ones, or the selected when selectedOnly) and writes
// them as an iCalendar file. No passes: says so.
void ExportPassesToCalendar(QWidget* parent, const QList<TPassRecord>& passes, bool selectedOnly);
