// One pass as the search found it, typed: the table's line is formatted from it, and every
// view beyond the line (pass window, sky plot, export) reads this record, never the line.
#pragma once

#include <QString>

// The ranges of a satellite that stays up over the whole interval; radians.
struct NeverSetsRange {
  double elevationMax = 0;
  double elevationMin = 0;
  double azimuthMax = 0;
  double azimuthMin = 0;
};

// The part of a pass in which an observer can see the satellite: sunlit, above the horizon
// angle, with the Sun more than 6 degrees below the observer's horizon.
struct TPassVisibility {
  bool visible = false;
  double start = 0;         // Julian date, UT
  double end = 0;           // Julian date, UT
  double maxElevation = 0;  // radians
};

struct TPassRecord {
  QString name;           // the satellite's 20-character key, trailing blanks removed
  QString catalogNumber;  // whole, as the element set gives it
  bool neverSets = false;
  // A pass: instants are Julian dates in UT, angles radians.
  double rise = 0;
  double culmination = 0;
  double set = 0;
  double azimuthRise = 0;
  double azimuthCulmination = 0;
  double elevationCulmination = 0;
  double azimuthSet = 0;
  // A satellite that never sets: the ranges over the interval from rangeStart (UT) on.
  NeverSetsRange range;
  double rangeStart = 0;
  TPassVisibility visibility;
};
