#pragma once

#include <QFont>
#include <QStringList>

// The windows' font at the given pixel size. The Windows face comes first; on other systems
// IPA P Gothic has the same full-width metrics, so the board's glyphs still interlock.
QFont WindowFont(int pixelSize);

// The families that font asks for, in the order it asks for them.
QStringList WindowFontFamilies();
