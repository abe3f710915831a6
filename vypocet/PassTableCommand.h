// The command that computes the pass table, "Výpočet" in the window and kolvex-passes on a
// terminal: the steps around the run, in the order the user sees them. Messages go to the
// installed dialogs and status texts to the installed status line (platform/Platform.h).
#pragma once

#include "settings/SatSettings.h"
#include "vypocet/SatVypocet.h"

// What the run says when the user asks to stop it.
QString InterruptQuestion();

// Refuses settings that cannot run, reads the element file, runs, shows the scans' messages,
// sorts the table by TrideniSat and TrideniPol, shows the final status and the messages about
// missing and skipped satellites. The result's table is sorted; a refused run leaves it empty.
TRunResult ComputePassTable(SatHost& host, const TSatSettings& settings, int threads = 1,
                            bool findVisibility = true);

// Whether the output file is offered after this run: a complete run with passes, with Tisk on.
bool OffersOutputFile(const TRunResult& result, const TSatSettings& settings);

// Whether a run with after would compute the table a run with before computed: the same place,
// zone, interval, horizon, precision, element file and satellites. The place's name, the
// sort, the font, the language and the alarms leave the passes as they are.
bool SameTableSettings(const TSatSettings& before, const TSatSettings& after);
