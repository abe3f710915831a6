#include "ui/SatMain.h"

// The tick of SatT. The rise announcements fill it in; until they do, a tick finds
// nothing to announce.
void TSatMainf::SatTTimer() {}
