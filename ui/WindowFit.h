// Making a top-level window wide enough for what it shows, within the screen it is on.
#pragma once

class QWidget;

// Widens window so that its frame is at least width pixels, moving it left where it would run off
// the screen; a width beyond the screen makes it as wide as the screen.
void WidenToFit(QWidget& window, int width);

// Moves window, and shrinks it where it is larger, so that its frame lies within the free area
// of the screen it is on: a window may not open partly below the screen.
void KeepOnScreen(QWidget& window);
