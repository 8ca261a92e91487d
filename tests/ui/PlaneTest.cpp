#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/Identify.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "tests/support/TestScreen.h"
#include "ui/PlaneCanvas.h"
#include "ui/UnitPlane.h"

namespace {

// The c/2 ship of births on exactly two, (2, 0) a period under 0, 1, 2, 3, four to eight cells.
const TGridPattern Ship{{35, 12}, {32, 13}, {36, 13}, {35, 14}};
constexpr TRuleBounds ShipRule{0, 1, 2, 3};

TGridPattern Moved(TGridPattern cells, int dx, int dy) {
  for (TGridCell& cell : cells) {
    cell.X += dx;
    cell.Y += dy;
  }
  return cells;
}

// A plane window on its own, its rule whatever Rule holds at the moment of a step.
struct TLonePlane {
  TRuleBounds Rule = ShipRule;
  TGridPattern BoardCells{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {2, 1}, {3, 1}};
  TFormPlane Window{nullptr, [this] { return Rule; }, [this] { return BoardCells; }};
};

QPoint PixelOf(const TFormPlane& window, TGridCell cell) {
  // The centre of the cell's triangle: a third of the way from its base.
  const TPlaneGeometry& geometry = window.View->Geometry();
  const double y = cell.Y + (IsUpTriangle(cell) ? 2.0 / 3 : 1.0 / 3);
  const TPointF at = PixelOfGrid(geometry, {cell.X + 1.0, y});
  return {static_cast<int>(at.X), static_cast<int>(at.Y)};
}

}  // namespace

class PlaneTest : public QObject {
  Q_OBJECT

 private slots:
  // 1世代 a thousand times: the ship is 500 periods on, exactly its cells moved, still a ship,
  // and 追尾 has kept it in view.
  void aShipFliesFiveHundredPeriodsAway() {
    TLonePlane plane;
    plane.Window.OpenWith(Ship);
    QVERIFY(QTest::qWaitForWindowExposed(&plane.Window));
    plane.Window.FollowBox->setChecked(true);
    for (int k = 0; k < 1000; ++k) {
      QTest::mouseClick(plane.Window.StepButton, Qt::LeftButton);
    }
    QCOMPARE(plane.Window.Run().Generation(), 1000);
    QCOMPARE(plane.Window.Run().Now().Cells(), Moved(Ship, 1000, 0));
    plane.Window.IdentifyClick();
    const TIdentity identity = Identify(plane.Window.Run().Now().Cells(), ShipRule);
    QCOMPARE(identity.Class.Kind, okSpaceship);
    QVERIFY(plane.Window.IdentityLabel->text().contains(QStringLiteral("宇宙船")));
    QVERIFY(BoxInView(plane.Window.View->Geometry(), plane.Window.Run().Now().Box(),
                      plane.Window.View->width(), plane.Window.View->height(), 0));
    QCOMPARE(plane.Window.GenLabel->text(), QStringLiteral("世代数 1000"));
    QCOMPARE(plane.Window.PopLabel->text(), QStringLiteral("個体数 4"));
  }

  // 開始 runs 2^k generations a tick under the rule as it is at each step, until 停止; a rule
  // that fills empty space stops the run. One undo takes back the whole run.
  void theRunStepsByPowersOfTwoUnderTheLiveRule() {
    TLonePlane plane;
    plane.Window.OpenWith(Ship);
    QVERIFY(QTest::qWaitForWindowExposed(&plane.Window));
    plane.Window.PowerEdit->setValue(4);
    plane.Window.SpeedEdit->setValue(1000);
    QTest::mouseClick(plane.Window.StartButton, Qt::LeftButton);
    QVERIFY(plane.Window.Running());
    QTRY_VERIFY(plane.Window.Run().Generation() >= 2000);
    QTest::mouseClick(plane.Window.StopButton, Qt::LeftButton);
    QVERIFY(!plane.Window.Running());
    const std::int64_t generation = plane.Window.Run().Generation();
    QCOMPARE(generation % 16, 0);
    QCOMPARE(plane.Window.Run().Now().Cells(), Moved(Ship, static_cast<int>(generation), 0));

    plane.Window.Undo();
    QCOMPARE(plane.Window.Run().Generation(), 0);
    QCOMPARE(plane.Window.Run().Now().Cells(), Ship);
    plane.Window.Redo();
    QCOMPARE(plane.Window.Run().Generation(), generation);

    // Survival on one neighbour as well: the four cells no longer fly.
    plane.Rule = {0, 2, 2, 3};
    plane.Window.StepClick();
    QVERIFY(plane.Window.Run().Now().Cells() != Moved(Ship, static_cast<int>(generation) + 1, 0));
    plane.Rule = {2, 4, 0, 2};
    plane.Window.StartClick();
    QTRY_VERIFY(!plane.Window.Running());
    QVERIFY(!plane.Window.MessageLabel->text().isEmpty());
  }

  // A click toggles a triangle, a drag paints the state the click gave; undo takes back the
  // stroke whole, and the board's living pattern comes in with 盤から.
  void clicksAndDragsEditTheTrianglesUnderThePointer() {
    TLonePlane plane;
    plane.Window.OpenWith({});
    QVERIFY(QTest::qWaitForWindowExposed(&plane.Window));
    plane.Window.View->SetGeometry({2, {0, 0}});
    TPlaneCanvas* view = plane.Window.View;
    const TGridCell first{10, 10};
    QTest::mouseClick(view, Qt::LeftButton, {}, PixelOf(plane.Window, first));
    QCOMPARE(plane.Window.Run().Now().Cells(), TGridPattern{first});
    QTest::mouseClick(view, Qt::LeftButton, {}, PixelOf(plane.Window, first));
    QCOMPARE(plane.Window.Run().Now().Population(), 0);

    QTest::mousePress(view, Qt::LeftButton, {}, PixelOf(plane.Window, {4, 6}));
    for (int x = 5; x <= 9; ++x) {
      QTest::mouseMove(view, PixelOf(plane.Window, {x, 6}));
    }
    QTest::mouseRelease(view, Qt::LeftButton, {}, PixelOf(plane.Window, {9, 6}));
    QCOMPARE(plane.Window.Run().Now().Cells(),
             (TGridPattern{{4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {9, 6}}));
    QVERIFY(ShowAndActivate(plane.Window));
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plane.Window.Run().Now().Population(), 0);
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(plane.Window.Run().Now().Population(), 6);

    QTest::mouseClick(plane.Window.BoardButton, Qt::LeftButton);
    QCOMPARE(plane.Window.Run().Now().Cells(), plane.BoardCells);
  }

  // The wheel and + / − zoom about the pointer; the arrows and a right-button drag pan; 全体
  // brings the whole pattern back into view.
  void theViewZoomsAndPansByMouseAndKeyboard() {
    TLonePlane plane;
    plane.Window.OpenWith(Ship);
    QVERIFY(ShowAndActivate(plane.Window));
    TPlaneCanvas* view = plane.Window.View;
    view->setFocus();
    view->SetGeometry({1, {0, 0}});
    QCursor::setPos(view->mapToGlobal(QPoint(100, 80)));
    const TGridCell under = CellAtPixel(view->Geometry(), 100, 80);
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Plus);
    QCOMPARE(view->Geometry().Scale, 2.0);
    QCOMPARE(CellAtPixel(view->Geometry(), 100, 80), under);
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Minus);
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Minus);
    QCOMPARE(view->Geometry().Scale, 0.5);

    const TPointF origin = view->Geometry().Origin;
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Left);
    QVERIFY(view->Geometry().Origin.X > origin.X);
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_Down);
    QVERIFY(view->Geometry().Origin.Y < origin.Y);

    QTest::mousePress(view, Qt::RightButton, {}, QPoint(50, 50));
    QTest::mouseMove(view, QPoint(80, 90));
    QTest::mouseRelease(view, Qt::RightButton, {}, QPoint(80, 90));
    QCOMPARE(plane.Window.Run().Now().Cells(), Ship);  // panning edits nothing

    view->SetGeometry({1, {-100000, 0}});
    QTest::mouseClick(plane.Window.FitButton, Qt::LeftButton);
    QVERIFY(BoxInView(view->Geometry(), BoxOf(Ship), view->width(), view->height(), FitMargin));
  }

  // Ctrl+C copies the pattern as RLE that Ctrl+V brings back, in this window as in another
  // program; text that is not RLE leaves the pattern as it was and says why.
  void copyAndPasteCarryRle() {
    TLonePlane plane;
    plane.Window.OpenWith(Moved(Ship, 5000, -7000));
    QVERIFY(ShowAndActivate(plane.Window));
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_C, Qt::ControlModifier);
    const QString text = QGuiApplication::clipboard()->text();
    QVERIFY(text.contains(QStringLiteral("rule = R2,C2,S0,B2")));
    plane.Window.OpenWith({});
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    const TGridPattern pasted = plane.Window.Run().Now().Cells();
    QCOMPARE(pasted.size(), Ship.size());
    const int dx = pasted.front().X - Ship.front().X;
    const int dy = pasted.front().Y - Ship.front().Y;
    QCOMPARE((dx + dy) % 2, 0);
    QCOMPARE(pasted, Moved(Ship, dx, dy));

    QGuiApplication::clipboard()->setText(QStringLiteral("no pattern here"));
    QTest::keyClick(plane.Window.windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(plane.Window.Run().Now().Cells(), pasted);
    QVERIFY(!plane.Window.MessageLabel->text().isEmpty());
  }

  // ツール › 平面 opens the window with the board's living pattern; the window fits the
  // screen's free area, frame and all.
  void theMenuOpensItWithTheBoardAndItFitsTheScreen() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    windows.Main.C5->trigger();
    TFormPlane* plane = windows.Main.Plane();
    QVERIFY(plane);
    QVERIFY(QTest::qWaitForWindowExposed(plane));
    QCOMPARE(plane->Run().Now().Cells(), LivingCells(TMainForm::Board));
    const QRect available = plane->screen()->availableGeometry();
    QVERIFY2(available.contains(plane->frameGeometry()),
             qPrintable(QStringLiteral("%1 × %2 on %3 × %4")
                            .arg(plane->frameGeometry().width())
                            .arg(plane->frameGeometry().height())
                            .arg(available.width())
                            .arg(available.height())));
    for (QWidget* control : std::initializer_list<QWidget*>{
             plane->StartButton, plane->IdentifyButton, plane->PeriodMap, plane->MessageLabel}) {
      QVERIFY(plane->rect().contains(QRect(control->mapTo(plane, QPoint(0, 0)), control->size())));
    }
  }
};

int main(int argc, char** argv) {
  return RunOnTestScreen<PlaneTest>(argc, argv);
}

#include "PlaneTest.moc"
