/*
 * Checks each window font family against the font database and returns at the first one installed.
 * Only when none is found does it write one line naming all of them to stderr.
 */
#include "app/FontNotice.h"

#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <cstdio>

#include "cmake/ProgramIdentity.h"
#include "platform/WindowFont.h"

void NoticeMissingWindowFont() {
  const QStringList families = WindowFontFamilies();
  if (std::any_of(families.begin(), families.end(), QFontDatabase::hasFamily)) {
    return;
  }
  const QString notice =
      QStringLiteral(
          "%1: the font is missing: none of %2 is installed, so the board's "
          "triangles will not interlock; install the Debian package "
          "fonts-ipafont-gothic, which provides IPAPGothic\n")
          .arg(QString::fromLatin1(ProgramName), families.join(QStringLiteral(", ")));
  std::fputs(notice.toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}
