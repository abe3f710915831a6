// Making a top-level window wide enough for what it shows, within the screen it is on.
#pragma once

class QWidget;

// Widens window so that its frame is at least width pixels, moving it left where it would run off
// the screen; a width beyond the screen makes it as wide as the screen.
void WidenToFit(QWidget& window, int width);
