#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "automaton/census/Census.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/TestScreen.h"
#include "ui/CensusPage.h"
#include "ui/CensusRows.h"
#include "ui/Daruzive.h"
#include "ui/UnitObjects.h"

namespace {

// The objects window opened from the menu of a shown main window.
TFormObjects* OpenObjects(TWindows& windows) {
  windows.Main.C4->trigger();
  TFormObjects* objects = windows.Main.Objects();
  return objects && QTest::qWaitForWindowExposed(objects) ? objects : nullptr;
}

// Whether a frame of this size fits on some side of the anchor within the free area.
bool RoomBeside(const QSize& frame, const QRect& anchor, const QRect& available) {
  return available.right() - anchor.right() >= frame.width() ||
         anchor.left() - available.left() >= frame.width() ||
         available.bottom() - anchor.bottom() >= frame.height() ||
         anchor.top() - available.top() >= frame.height();
}

// The window as large as its pages, and wider by a vertical scroll bar where the screen is too
// low for them, but no larger than the screen's free area.
QSize Fitted(const TFormObjects& objects, const QRect& available, const QSize& margins) {
  QSize size = objects.PagesSize();
  if (size.height() + margins.height() > available.height()) {
    size.rwidth() += objects.ScrollBox1->verticalScrollBar()->sizeHint().width();
  }
  return size.boundedTo(available.size() - margins);
}

}  // namespace

// The objects window on the screen given by TRILIFE_TEST_SCREEN, WIDTHxHEIGHT@SCALE, with the
// offscreen platform's window frames.
class ObjectsScreenTest : public QObject {
  Q_OBJECT

 private slots:
  // It opens whole on the screen, as large as its largest page or the screen's free area, and
  // scrolls what the screen cannot show, across only where it must; off the main window where a
  // side of it has room. Its pages turn without moving or resizing it.
  void itOpensBesideTheMainWindowAndFitsTheScreen() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    TFormObjects* objects = OpenObjects(windows);
    QVERIFY(objects);
    const QRect available = objects->screen()->availableGeometry();
    const QRect frame = objects->frameGeometry();
    const QRect main = windows.Main.frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(Describe(frame) + " on " + Describe(available)));
    const QSize pages = objects->PagesSize();
    const QSize margins = frame.size() - objects->size();
    QCOMPARE(objects->size(), Fitted(*objects, available, margins));
    if (RoomBeside(pages + margins, main, available)) {
      QVERIFY2(!frame.intersects(main), qPrintable(Describe(frame) + " over " + Describe(main)));
    }
    // What the window cannot show, it scrolls to.
    const QSize shown = objects->ScrollBox1->viewport()->size();
    const QScrollBar* down = objects->ScrollBox1->verticalScrollBar();
    const QScrollBar* across = objects->ScrollBox1->horizontalScrollBar();
    QCOMPARE(down->maximum(), std::max(0, pages.height() - shown.height()));
    QCOMPARE(across->maximum(), std::max(0, pages.width() - shown.width()));
    if (Fitted(*objects, available, margins).width() > pages.width()) {
      QCOMPARE(across->maximum(), 0);
    }

    for (int page = objects->PageControl1->count() - 1; page >= 0; --page) {
      objects->PageControl1->setCurrentIndex(page);
      QCOMPARE(objects->frameGeometry(), frame);
    }
  }

  // When a column widens for its figures, the window grows to show it and stays off the main
  // window where a side has room, and on the screen.
  void itGrowsOffTheMainWindow() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    TFormObjects* objects = OpenObjects(windows);
    QVERIFY(objects);
    const QRect available = objects->screen()->availableGeometry();
    const QRect main = windows.Main.frameGeometry();
    const int width = objects->PagesSize().width();
    objects->PageControl1->setCurrentIndex(1);
    auto* rows = dynamic_cast<TCensusRows*>(objects->TabSheet2->ListView2->model());
    QVERIFY(rows);
    rows->SetRows({{"xs6_0333", TCensusObject{okStill, 1, 0, 0, 6, 123456789012345, {}}}},
                  123456789012345);
    QTRY_VERIFY(objects->PagesSize().width() > width);
    const QRect frame = objects->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(Describe(frame) + " on " + Describe(available)));
    const QSize margins = frame.size() - objects->size();
    QCOMPARE(objects->size(), Fitted(*objects, available, margins));
    if (RoomBeside(frame.size(), main, available)) {
      QVERIFY2(!frame.intersects(main), qPrintable(Describe(frame) + " over " + Describe(main)));
    }
  }
};

int main(int argc, char** argv) {
  return RunOnTestScreen<ObjectsScreenTest>(argc, argv);
}

#include "ObjectsScreenTest.moc"
