// kolvex-passes: the calculation of "Výpočet" for the terminal and for scripts. Loads
// the settings as the program does, applies the options, runs the calculation and
// writes the output file's text to standard output or to --output; --format csv, json or ics
// writes the passes in that format instead, and --track NAME --step SECONDS the satellite's track
// over the interval as CSV.
#pragma once

#include <QStringList>
#include <cstdio>

#include "platform/QtTranslation.h"
#include "tools/kolvex-passes/ExitStatus.h"

// Exit statuses.

// arguments as the process got them, the program's name first. progress: draw the
// progress line on err (the tool asks for it while standard error is a terminal).
int RunPassesCommand(const QStringList& arguments, std::FILE* out, std::FILE* err, bool progress);

// The language of the texts: Jazyk of the settings file the arguments name (--settings, else
// Sat.ini), else the locale's (platform::ChooseLanguage).
platform::Language PassesLanguage(const QStringList& arguments);
