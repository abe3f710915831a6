// The permanent labels at the right of the main window's status line: the countdown to the
// next pass and, when the program runs on a simulated clock, a note that says so. Where the
// window is too narrow they show their texts cut with "…".
#pragma once

#include <QLabel>
#include <QStatusBar>

// Adds the labels to statusLine and gives the countdown's, which the window keeps writing.
QLabel* AddStatusLabels(QStatusBar& statusLine);
