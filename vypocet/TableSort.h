// Sorting of pass-table lines. Both the shown table (by the user's sort settings) and
// the list of rises for the announcements are put in order here, from keys read out of
// the lines' own text: the name (columns 1..20), the rise and set instants (77..96,
// 97..116), the never-sets mark (22..24) and the culmination elevation (63..64).
#pragma once

#include <QStringList>

enum class TSortMode {
  Display,  // by TrideniSat and TrideniPol
  Rise,     // by the rise instant only, for the announcements
};

// Sorts the lines in place, ascending, by the gap-halving exchange procedure whose
// exact order of exchanges settles where equal lines end up. trideniSat: the name as
// 0 first key, 1 second key, 2 not a key (other values act as 0); trideniPol: 0 rise,
// 1 set, 2 culmination elevation (never-sets lines count as 91), kTrideniPolHighestFirst the
// culmination elevation highest first with equal elevations in rise order (the name then is only
// ever a first key), other values no key.
// A rise or set key that does not read shows "Chyba tříděni" once per line and counts
// as 0. An elevation that does not read as an integer stops the sort with a message
// and leaves the lines as they were; the answer is then false.
bool SortTableLines(QStringList& lines, TSortMode mode, int trideniSat, int trideniPol);
