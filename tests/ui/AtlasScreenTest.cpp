#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/TestScreen.h"
#include "ui/AtlasMap.h"
#include "ui/Daruzive.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitConfig.h"
#include "view/ScreenGeometry.h"

namespace {

// The atlas opened from the menu of a shown main window.
TFormAtlas* OpenAtlas(TWindows& windows) {
  windows.Main.C3->trigger();
  TFormAtlas* atlas = windows.Main.Atlas();
  return atlas && QTest::qWaitForWindowExposed(atlas) ? atlas : nullptr;
}

}  // namespace

// The windows on the screen given by TRILIFE_TEST_SCREEN, WIDTHxHEIGHT@SCALE, with the
// offscreen platform's window frames.
class AtlasScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // The squares shrink until the whole atlas, title bar and buttons, fits on the screen's
  // free area; the main window keeps its fixed size, its top-left on the screen.
  void theAtlasFitsTheScreen() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    TFormAtlas* atlas = OpenAtlas(windows);
    QVERIFY(atlas);
    const QRect available = atlas->screen()->availableGeometry();
    QVERIFY2(available.contains(atlas->frameGeometry()),
             qPrintable(Describe(atlas->frameGeometry()) + " on " + Describe(available)));
    const int square = atlas->Map->Geometry().Square;
    QVERIFY(square >= AtlasSmallestSquare && square <= AtlasLargestSquare);
    if (square < AtlasLargestSquare) {
      // One pixel more and it would not have fitted.
      const QSize larger = atlas->Map->SizeFor(square + 1);
      QVERIFY(larger.height() + (atlas->frameGeometry().height() - atlas->Map->height()) >
                  available.height() ||
              larger.width() + (atlas->frameGeometry().width() - atlas->Map->width()) >
                  available.width());
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             atlas->Map, atlas->Label1, atlas->ProgressBar1, atlas->Button1, atlas->Button2}) {
      QVERIFY2(atlas->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
    QVERIFY(atlas->Label1->geometry().bottom() < atlas->ProgressBar1->y());
    QCOMPARE(windows.Main.ClientArea()->size(), QSize(ClientWidth, ClientHeight));
    QVERIFY(available.contains(windows.Main.frameGeometry().topLeft()));
  }

  // Chosen in the atlas, the settings window goes beside it where a side has room, off the
  // squares; opened from the menu, it stands where its definition puts it.
  void theSettingsGoBesideTheAtlas() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    TFormAtlas* atlas = OpenAtlas(windows);
    QVERIFY(atlas);
    const QRect available = atlas->screen()->availableGeometry();
    QTest::mouseClick(atlas->Map, Qt::LeftButton, {}, atlas->Map->rect().center());
    QTRY_VERIFY(windows.Config.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&windows.Config));
    const QRect config = windows.Config.frameGeometry();
    const QRect beside = atlas->frameGeometry();
    const bool room = available.right() - beside.right() >= config.width() ||
                      beside.left() - available.left() >= config.width() ||
                      available.bottom() - beside.bottom() >= config.height() ||
                      beside.top() - available.top() >= config.height();
    QVERIFY2(available.contains(config.topLeft()), qPrintable(Describe(config)));
    // Never on the square just clicked.
    QVERIFY2(!config.intersects(atlas->ChosenSquare()), qPrintable(Describe(config)));
    if (room) {
      QVERIFY2(!config.intersects(beside),
               qPrintable(Describe(config) + " over " + Describe(beside)));
    }

    // From the menu, after it was closed: its own place.
    windows.Config.hide();
    TWindows fresh;
    QVERIFY(ShowAndActivate(fresh.Main));
    fresh.Main.C2->trigger();
    QTRY_VERIFY(fresh.Config.isVisible());
    QCOMPARE(fresh.Config.pos(), QPoint(192, 107));
  }
};

int main(int argc, char** argv) {
  return RunOnTestScreen<AtlasScreenTest>(argc, argv);
}

#include "AtlasScreenTest.moc"
