/*
 * Builds the windows' font from a fixed list of families tried in turn, and reports that list by
 * building one at a sample size.
 */
#include "platform/WindowFont.h"

#include <QStringList>

QFont WindowFont(int pixelSize) {
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                    QStringLiteral("IPAPGothic")});
  font.setPixelSize(pixelSize);
  return font;
}

QStringList WindowFontFamilies() {
  return WindowFont(12).families();
}
