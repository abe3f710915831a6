// A download of the element file with a progress dialog that can cancel it: what the
// settings dialog's "Stáhnout" and the main window's update command both show.
#pragma once

#include "network/ElementDownload.h"

class QWidget;

// Runs the download to its end while a window-modal progress dialog over parent shows
// the bytes received; "Přerušit" cancels it.
DownloadResult DownloadWithProgress(QWidget* parent, const ElementDownloadRequest& request);
