// Writes a picture of a board as the main window draws it, at 96 dpi: the client area in the
// face colour, a board seeded one in three and stepped once.
//
//   build/tools/render_board docs/board.png [seed]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/QtCanvas.h"
#include "platform/WindowFont.h"
#include "tests/support/TestBoards.h"
#include "view/BoardView.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s OUTPUT.png [SEED]\n", argv[0]);
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const auto seed = static_cast<std::uint32_t>(argc == 3 ? std::strtoul(argv[2], nullptr, 10) : 1);

  QImage image(ClientWidth, ClientHeight, QImage::Format_RGB32);
  image.fill(QApplication::palette().color(QPalette::Window));
  TQtCanvas canvas(WindowFont(12), QApplication::palette());
  SetupBoardCanvas(canvas);
  {
    QPainter painter(&image);
    canvas.Begin(painter);
    DrawBoard(SteppedBoard(seed), canvas);
    canvas.End();
  }
  if (!image.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
