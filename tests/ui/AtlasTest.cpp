#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "platform/SpinEdit.h"
#include "tests/support/BothWindows.h"
#include "tests/support/ShowWindow.h"
#include "ui/AtlasMap.h"
#include "ui/Daruzive.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitConfig.h"
#include "view/AtlasGeometry.h"

namespace {

// A survey small enough to finish at once, also under the sanitizers.
constexpr TSurveyOptions Small{7, 2, 40, 2};

QPoint CentreOf(const TAtlasMap& map, int index) {
  const TPixelRect square = map.Geometry().SquareRect(index);
  return {square.Left + square.Width / 2, square.Top + square.Height / 2};
}

}  // namespace

class AtlasTest : public QObject {
  Q_OBJECT

 private slots:
  // Opened from ツール › ルール地図: the map outlines the rule in force, and a click on a
  // square writes its four bounds into the settings window and shows it.
  void aClickSetsTheBoundsAndShowsTheSettings() {
    TWindows windows;
    TMainForm& main = windows.Main;
    TFormConfig& config = windows.Config;
    QVERIFY(ShowAndActivate(main));
    QCOMPARE(main.C1->actions().at(1), main.C3);
    main.C3->trigger();
    TFormAtlas* atlas = main.Atlas();
    QVERIFY(atlas && atlas->isVisible());
    QCOMPARE(atlas->windowTitle(), QStringLiteral("ルール地図"));
    QCOMPARE(atlas->Map->CurrentSquare(), RuleSetIndex(TRuleBounds{}));

    const TRuleBounds chosen{1, 5, 3, 6};
    QTest::mouseClick(atlas->Map, Qt::LeftButton, {}, CentreOf(*atlas->Map, RuleSetIndex(chosen)));
    QVERIFY(config.Settings().Bounds == chosen);
    QVERIFY(config.isVisible());
    QCOMPARE(atlas->Map->CurrentSquare(), RuleSetIndex(chosen));  // the outline follows
    config.SpinEdit1->SetValue(6);
    QCOMPARE(atlas->Map->CurrentSquare(), RuleSetIndex({6, 5, 3, 6}));
  }

  // Tab reaches the map; the arrow keys move a cursor over the squares, the tooltip following
  // it; Enter chooses the square as a click does; Esc closes the window.
  void theKeyboardWorksTheMap() {
    TWindows windows;
    QVERIFY(ShowAndActivate(windows.Main));
    windows.Main.C3->trigger();
    TFormAtlas* atlas = windows.Main.Atlas();
    QVERIFY(QTest::qWaitForWindowActive(atlas));
    QWindow* keys = atlas->windowHandle();
    for (int tab = 0; tab < 4 && !atlas->Map->hasFocus(); ++tab) {
      QTest::keyClick(keys, Qt::Key_Tab);
    }
    QVERIFY(atlas->Map->hasFocus());
    // The cursor starts on the rule in force, 2, 4, 2, 4.
    QCOMPARE(atlas->Map->CursorSquare(), RuleSetIndex(TRuleBounds{}));

    const std::pair<Qt::Key, TRuleBounds> moves[] = {
        {Qt::Key_Right, {2, 4, 2, 5}}, {Qt::Key_Right, {2, 4, 2, 6}},
        {Qt::Key_Right, {2, 4, 3, 0}},  // over the gap into the next block
        {Qt::Key_Down, {2, 5, 3, 0}},  {Qt::Key_Up, {2, 4, 3, 0}},
        {Qt::Key_Left, {2, 4, 2, 6}}};
    for (const auto& [key, rule] : moves) {
      QTest::keyClick(keys, key);
      QCOMPARE(atlas->Map->CursorSquare(), RuleSetIndex(rule));
      QTRY_VERIFY(QToolTip::isVisible());
      QCOMPARE(QToolTip::text(), atlas->Map->SquareTip(RuleSetIndex(rule)));
    }
    QTest::keyClick(keys, Qt::Key_Return);
    QVERIFY(windows.Bounds() == (TRuleBounds{2, 4, 2, 6}));
    QVERIFY(windows.Config.isVisible());
    QCOMPARE(atlas->Map->CurrentSquare(), RuleSetIndex({2, 4, 2, 6}));

    atlas->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(atlas));
    QTest::keyClick(keys, Qt::Key_Escape);
    QTRY_VERIFY(!atlas->isVisible());
  }

  // The cursor stops at the map's edges and is drawn only while the map has the focus.
  void theCursorStopsAtTheEdgesAndShowsWithTheFocus() {
    TFormAtlas atlas(nullptr, Small);
    QVERIFY(ShowAndActivate(atlas));
    atlas.Map->setFocus();
    QTRY_VERIFY(atlas.Map->hasFocus());
    QCOMPARE(atlas.Map->CursorSquare(), 0);  // no rule in force outlined: the first square
    QWindow* keys = atlas.windowHandle();
    QTest::keyClick(keys, Qt::Key_Up);
    QTest::keyClick(keys, Qt::Key_Left);
    QCOMPARE(atlas.Map->CursorSquare(), 0);
    const TPixelRect square = atlas.Map->Geometry().SquareRect(0);
    const QPoint ring(square.Left - 3, square.Top + square.Height / 2);
    const QColor highlight = atlas.Map->palette().color(QPalette::Active, QPalette::Highlight);
    QCOMPARE(atlas.Map->grab().toImage().pixelColor(ring), highlight);
    atlas.Map->clearFocus();
    QTRY_VERIFY(!atlas.Map->hasFocus());
    QVERIFY(atlas.Map->grab().toImage().pixelColor(ring) != highlight);
  }

  // The squares hold what the engine found for their rule sets, and each tooltip gives the
  // rule as bounds and as the RLE rule string, with its figures.
  void theSquaresShowTheSurvey() {
    TFormAtlas atlas(nullptr, Small);
    atlas.show();
    QTRY_COMPARE_WITH_TIMEOUT(atlas.ProgressBar1->value(), RuleSetCount, 60000);
    QVERIFY(!atlas.Running());
    QVERIFY(!atlas.Button1->isEnabled());
    QVERIFY(!atlas.Button2->isEnabled());
    const std::vector<TRuleSummary> expected = RunSurvey(Small);
    for (int index = 0; index < RuleSetCount; ++index) {
      const std::optional<TRuleSummary>& shown = atlas.Map->Result(index);
      QVERIFY(shown);
      QCOMPARE(shown->DiesOut, expected[static_cast<std::size_t>(index)].DiesOut);
      QCOMPARE(shown->NoRepeat, expected[static_cast<std::size_t>(index)].NoRepeat);
    }
    const QString tip = atlas.Map->SquareTip(RuleSetIndex({2, 4, 2, 4}));
    QVERIFY2(tip.startsWith(QStringLiteral("既存在セル 2, 4 ・ 非存在セル 2, 4\n"
                                           "R2,C2,S2-3,B2-3,N@055880L:P56,28\n2 盤面: ")),
             qPrintable(tip));
    // The rules with no births (EmptyLower ≥ EmptyUpper) never have a board that keeps
    // changing: they fade into stillness or die out.
    for (int index = 0; index < RuleSetCount; ++index) {
      const TRuleBounds rule = RuleSetAt(index);
      if (rule.EmptyLower >= rule.EmptyUpper) {
        QCOMPARE(atlas.Map->Result(index)->NoRepeat, 0);
      }
    }
  }

  // 中止 stops the survey and keeps what is done; 再開 finishes it.
  void cancellingStopsTheSurvey() {
    TFormAtlas atlas(nullptr, {3, 16, 1000, 1});
    atlas.show();
    QVERIFY(atlas.Running());
    QVERIFY(atlas.Button1->isEnabled());
    QTest::mouseClick(atlas.Button1, Qt::LeftButton);
    QVERIFY(!atlas.Running());
    const int done = atlas.ProgressBar1->value();
    QVERIFY2(done < RuleSetCount, qPrintable(QString::number(done)));
    QVERIFY(atlas.Button2->isEnabled());
    QTest::qWait(200);
    QCOMPARE(atlas.ProgressBar1->value(), done);
    for (int index = 0; index < RuleSetCount; ++index) {
      QCOMPARE(atlas.Map->Result(index).has_value(), index < done);
    }
  }

  void theColoursAreDistinctAndTheOutlineOnlyForRulesOfTheMap() {
    const QColor colours[] = {TAtlasMap::FateColor(fkDiesOut), TAtlasMap::FateColor(fkStill),
                              TAtlasMap::FateColor(fkPeriodic), TAtlasMap::FateColor(fkUnknown),
                              TAtlasMap::FateColor(std::nullopt)};
    for (std::size_t i = 0; i < std::size(colours); ++i) {
      for (std::size_t j = i + 1; j < std::size(colours); ++j) {
        QVERIFY(colours[i] != colours[j]);
      }
    }
    TAtlasMap map(nullptr);
    map.SetCurrentRule({2, 7, 2, 4});  // typed past 6: no square
    QCOMPARE(map.CurrentSquare(), -1);
  }
};

QTEST_MAIN(AtlasTest)
#include "AtlasTest.moc"
