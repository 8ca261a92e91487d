#pragma once

#include <QFont>

// The windows' font at the given pixel size. The Windows face comes first; on other systems
// IPA P Gothic has the same full-width metrics, so the board's glyphs still interlock.
QFont WindowFont(int pixelSize);
