#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <climits>
#include <random>
#include <stdexcept>

#include "automaton/board/Step.h"
#include "platform/ExceptionReport.h"
#include "platform/LabeledEdit.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "tests/support/BoardChecks.h"
#include "ui/Daruzive.h"
#include "ui/UnitConfig.h"

namespace {

// Puts text into a spin box as typing would leave it, without bringing it into range.
void Type(TSpinEdit* field, int value) {
  field->findChild<QLineEdit*>()->setText(QString::number(value));
}

int RandomValue(std::mt19937& engine) {
  std::uniform_int_distribution<int> pick(0, 9);
  std::uniform_int_distribution<int> usual(-2, 8);
  std::uniform_int_distribution<int> any(INT_MIN, INT_MAX);
  switch (pick(engine)) {
    case 0:
      return INT_MIN;
    case 1:
      return INT_MAX;
    case 2:
    case 3:
    case 4:
      return any(engine);
    default:
      return usual(engine);
  }
}

// A main window whose paint always fails.
class TFailingPaintForm : public TMainForm {
 protected:
  void FormPaint() override { throw std::runtime_error("paint failed"); }
};

}  // namespace

class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  // Many ticks of the real window with hostile settings: the board stays sound and the
  // count exact. The window is not shown, so the ticks cost no painting.
  void twoHundredThousandTicksWithRandomSettings() {
    TMainForm form;
    TFormConfig config(*form.Timer1, &form);
    form.SetFormConfig(&config);
    TSpinEdit* bounds[] = {config.SpinEdit1, config.SpinEdit2, config.SpinEdit3, config.SpinEdit4};
    std::mt19937 engine(20261216);
    constexpr int Ticks = 200'000;
    for (int tick = 1; tick <= Ticks; ++tick) {
      const bool newBounds = tick % 1000 == 1;
      if (newBounds) {
        for (TSpinEdit* field : bounds) {
          Type(field, RandomValue(engine));
        }
      }
      if (tick % 10'000 == 0) {
        Type(config.SpinEdit5, RandomValue(engine));
        form.Button1Click();
      }
      TBoard expected = TMainForm::Board;
      if (newBounds) {
        // The bounds are read as typed, out of range or not, at the tick.
        const TRuleBounds typed{
            SpinTextValue(bounds[0]->text(), 0), SpinTextValue(bounds[1]->text(), 0),
            SpinTextValue(bounds[2]->text(), 0), SpinTextValue(bounds[3]->text(), 0)};
        StepGeneration(expected, typed);
      }
      form.Timer1Timer();
      if (newBounds && !board_checks::BoardDifference(TMainForm::Board, expected).empty()) {
        QFAIL(qPrintable(QStringLiteral("tick %1 did not step with the typed bounds").arg(tick)));
      }
      const std::string violation = board_checks::InvariantViolation(TMainForm::Board);
      if (!violation.empty()) {
        QFAIL(qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(violation.c_str())));
      }
      if (form.EditGen->text() != QString::number(tick)) {
        QFAIL(qPrintable(QStringLiteral("tick %1 shows %2").arg(tick).arg(form.EditGen->text())));
      }
    }
  }

  // A failing paint is reported once; the ticks go on and the board stays whole.
  void aFailingHandlerIsReportedOnceAndTheProgramGoesOn() {
    TFailingPaintForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const int reportedBefore = ReportedExceptionCount();
    for (int tick = 1; tick <= 5; ++tick) {
      form.Timer1Timer();
    }
    QVERIFY(ReportedExceptionCount() - reportedBefore >= 5);
    QMessageBox* box = OpenExceptionReport();
    QVERIFY(box);
    QVERIFY(box->text().contains(QStringLiteral("paint failed")));
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      boxes += qobject_cast<QMessageBox*>(window) && window->isVisible() ? 1 : 0;
    }
    QCOMPARE(boxes, 1);
    QCOMPARE(form.EditGen->text(), QStringLiteral("5"));
    QCOMPARE(board_checks::InvariantViolation(TMainForm::Board), std::string());
    box->close();
  }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
