#pragma once

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

// A rectangle for a failure's message: "x, y w × h".
inline QString Describe(const QRect& rect) {
  return QStringLiteral("%1, %2 %3 × %4")
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

// Runs a Qt Test class on the offscreen screen that TRILIFE_TEST_SCREEN gives as
// WIDTHxHEIGHT@SCALE, with the offscreen platform's window frames; 2 when it gives none.
template <class TTest>
int RunOnTestScreen(int argc, char** argv) {
  // The screen, before the application makes its platform.
  const QByteArray screen = qgetenv("TRILIFE_TEST_SCREEN");
  int width = 800;
  int height = 600;
  double scale = 1;
  if (std::sscanf(screen.constData(), "%dx%d@%lf", &width, &height, &scale) != 3) {
    std::fprintf(stderr, "TRILIFE_TEST_SCREEN=WIDTHxHEIGHT@SCALE is needed\n");
    return 2;
  }
  QTemporaryDir dir;
  const QString config = dir.filePath(QStringLiteral("screens.json"));
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) {
    return 2;
  }
  file.write(QStringLiteral("{\"screens\": [{\"name\": \"test\", \"x\": 0, \"y\": 0, \"width\": "
                            "%1, \"height\": %2, \"logicalDpi\": 96}]}")
                 .arg(width)
                 .arg(height)
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
  QApplication app(argc, argv);
  TTest test;
  return QTest::qExec(&test, argc, argv);
}
