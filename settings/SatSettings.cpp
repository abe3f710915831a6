#include "settings/SatSettings.h"

TSatSettings SatSettings;
