// The calculation run and the pass search: from the settings, the element sets and the
// selected satellites to the lines of the pass table. A run takes the settings as a value and
// returns its table; the satellites' scans may run on several threads, while the table keeps
// the order of the selection.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "elements/ElementFile.h"
#include "orbit/ObserverStates.h"
#include "orbit/SatModel.h"
#include "orbit/SatOrbit.h"
#include "settings/SatSettings.h"
#include "vypocet/LocalZone.h"
#include "vypocet/PassRecord.h"
#include "vypocet/PassTable.h"
#include "vypocet/SatHost.h"

// The observer and the instants of one run, the same for every satellite.
struct TRunFrame {
  TObserverSite ObserverSite;  // radians, km
  TLocalZone Zone;             // the local times' offset at each instant
  double HorizonAngle = 0;     // radians: Obzor
  double start = 0;            // Julian dates, UT
  double end = 0;
  double earliest = 0;  // a pass in progress at the start is searched back no further
  double step = 0;      // days between scan samples
  // The observer's states at the scan instants start, start + step, ..., shared read-only by
  // every satellite's scan; without it each sample computes its own.
  std::shared_ptr<const TObserverStates> ObserverStates;
  // Whether each pass's visible part is worked out: the table's text does not show it, and
  // sampling it costs about a quarter of a run.
  bool FindVisibility = true;
  // Whether every scan instant is sampled, even where the satellite cannot be up: the plain
  // scan, to check the one that steps over those instants.
  bool Exhaustive = false;
};

// How a run ended, for callers that need more than the table (the command-line tool).
enum class TRunOutcome {
  Completed,              // every selected satellite was handled
  SettingsRefused,        // PresnostCasu below 1 or a start month outside 1..12: nothing was done
  ElementFileUnreadable,  // nothing was computed; the table is empty
  SatellitesMissing,      // the others were computed; the missing ones were named in a message
  Interrupted,            // the user answered Yes to "Přerušit výpočet?"
};

// A satellite whose orbit could not be computed, and why.
struct TSkippedSatellite {
  QString name;
  TPropagationError error = TPropagationError::None;
};

// What a run found: its table in the order of the selection, and what it has to say.
struct TRunResult {
  TRunOutcome outcome = TRunOutcome::Completed;
  TPassTable table;
  // The messages of the satellites' scans, in the order of the table's lines, and the one that
  // refused the settings or the element file.
  QStringList messages;
  TRunFrame frame;
  double DataAgeMin = 0;         // days: smallest element-set age (start minus epoch)
  double DataAgeMax = 0;         // days: largest element-set age of the satellites computed
  double DataAgeAverage = 0;     // days: 0 when no satellite was computed
  long long Samples = 0;         // propagations, for the cost per sample
  long long SamplesSkipped = 0;  // scan instants stepped over where no satellite could be up
  QStringList missing;           // selected names the element file lacks
  std::vector<TSkippedSatellite> skipped;  // satellites whose orbits could not be computed
  // The element sets of the satellites computed, by the name their pass records carry.
  QHash<QString, TSatElements> elements;
  // The element file's whole names of the same satellites, by the same 20-character names.
  QHash<QString, QString> names;
};

// How the search of one satellite ended.
enum class TScanOutcome {
  Done,
  Interrupted,
  NotPropagated,  // a sample came out non-finite; the lines found before it stay
};

// One thing the scan of a satellite tells the table: a pass line with its record, or, when
// message is not empty, a message box.
struct TScanItem {
  QString line;
  TPassRecord pass;
  QString message;
};

// Everything the scan of one satellite produced, in order.
struct TSatelliteScan {
  std::vector<TScanItem> items;
  TScanOutcome outcome = TScanOutcome::Done;
  long long samples = 0;
  long long skipped = 0;  // scan instants stepped over
  // Why the last sample that came out non-finite could not be propagated: the reason of a
  // NotPropagated outcome; None while every sample could.
  TPropagationError error = TPropagationError::None;
};

// Asked after every scan step; true ends the scan as interrupted.
using TInterruptPoll = std::function<bool()>;

// Sampling step of a satellite that never sets: 1/141 day, about 10 min 13 s.
inline constexpr double kNeverSetsStepDays = 1.0 / 141;

// The frame of a run with these settings.
TRunFrame MakeRunFrame(const TSatSettings& settings);

// Why a run cannot start with these settings, or nothing when it can: a step that does not
// advance would never end the scan, and the day of the year adds up the months before the start.
std::optional<QString> SettingsRefusal(const TSatSettings& settings);

// The status text while satellite number (1-based) of count is computed.
QString ProgressText(int number, int count);
// The status text after a run: the element sets' average age and the place.
QString FinalStatusText(const TRunResult& result, const QString& misto);
// The messages after the sorted table: the satellites the element file lacks, then those whose
// orbits could not be computed, each group in one message.
QStringList EndMessages(const TRunResult& result);

// Runs the calculation for the satellites selected in settings.Druzice, with the element sets
// of records (the last record of a name wins), spreading them over threads workers (1: all on
// the calling thread). The table, the messages and their order are the same whatever the
// number of threads. findVisibility false leaves the records' visibility unset, for callers
// that show the text alone.
TRunResult RunCalculation(SatHost& host, const TSatSettings& settings,
                          const QList<TElementRecord>& records, int threads = 1,
                          bool findVisibility = true);

// As many workers as the machine has cores, at least one.
int DefaultRunThreads();

// The passes of one satellite between frame.start and frame.end. entry names the lines (its first
// 20 characters). A pass is followed to its set no further than as long after the end as
// earliest lies before the start (the interval's length, at least a day); a satellite still up
// there (a drifting geostationary one) gets its pass line with the set at that limit, and its
// scan ends with it.
TSatelliteScan ScanSatellite(const TRunFrame& frame, const TSatModel& model, const QString& entry,
                             const TInterruptPoll& interrupted);
