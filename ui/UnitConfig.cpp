/*
 * Builds the settings dialog and gives the main window its settings as one record. Each of the six
 * spin edits takes its limits, step and default from a setting range. The four bound fields
 * re-emit their text changes as BoundsChanged, which also refreshes their tooltips. OK and Update
 * clamp the typed interval and hand it to the main window's timer; OK and Cancel then only hide
 * the dialog, and Cancel restores nothing, so whatever was typed since opening stays in the
 * fields.
 */
#include "ui/UnitConfig.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "platform/WindowFont.h"
#include "ui/KeepOnScreen.h"
#include "ui/RuleTexts.h"

namespace {

// Limits and step are set before the default, so the default is written against the setting's own
// range.
TSpinEdit* MakeSpinEdit(QWidget* parent, const char* name, QRect bounds,
                        const TSettingRange& range) {
  auto* edit = PlaceControl<TSpinEdit>(parent, name, bounds);
  edit->SetMinValue(range.Min);
  edit->SetMaxValue(range.Max);
  edit->SetIncrement(range.Increment);
  edit->SetValue(range.Default);
  return edit;
}

}  // namespace

// The timer is held by reference, so the main window's timer must outlive this dialog.
TFormConfig::TFormConfig(TTimer& mainTimer, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Timer(mainTimer) {
  setObjectName(QStringLiteral("FormConfig"));
  setWindowTitle(QStringLiteral("設定"));
  setFont(WindowFont(12));
  // The 381 by 160 client area fits the controls: the buttons end at x 369 (296 + 73) and the
  // lower group boxes at y 153 (104 + 49).
  setFixedSize(381, 160);
  move(192, 107);
  // Not modal, so the main window stays usable while the settings are open.
  setModal(false);

  // The controls stand at fixed pixel positions: they are the window's definition, and the
  // tests pin them.
  GroupBox1 =
      PlaceControl<QGroupBox>(this, "GroupBox1", {8, 8, 273, 89}, QStringLiteral("生存条件"));
  Label1 =
      PlaceControl<QLabel>(GroupBox1, "Label1", {16, 32, 59, 12}, QStringLiteral("既存在セル"));
  Label2 =
      PlaceControl<QLabel>(GroupBox1, "Label2", {16, 56, 59, 12}, QStringLiteral("非存在セル"));
  Label3 = PlaceControl<QLabel>(GroupBox1, "Label3", {88, 16, 88, 12},
                                QStringLiteral("これより上で生存"));
  Label4 = PlaceControl<QLabel>(GroupBox1, "Label4", {184, 16, 81, 12},
                                QStringLiteral("これ以下で生存"));
  SpinEdit1 = MakeSpinEdit(GroupBox1, "SpinEdit1", {88, 32, 81, 21}, LiveLowerRange);
  SpinEdit2 = MakeSpinEdit(GroupBox1, "SpinEdit2", {184, 32, 81, 21}, LiveUpperRange);
  SpinEdit3 = MakeSpinEdit(GroupBox1, "SpinEdit3", {88, 56, 81, 21}, EmptyLowerRange);
  SpinEdit4 = MakeSpinEdit(GroupBox1, "SpinEdit4", {184, 56, 81, 21}, EmptyUpperRange);

  GroupBox2 =
      PlaceControl<QGroupBox>(this, "GroupBox2", {8, 104, 129, 49}, QStringLiteral("発生条件"));
  Label5 = PlaceControl<QLabel>(GroupBox2, "Label5", {40, 24, 18, 12}, QStringLiteral("１ /"));
  SpinEdit5 = MakeSpinEdit(GroupBox2, "SpinEdit5", {64, 20, 57, 21}, DensityRange);

  GroupBox3 =
      PlaceControl<QGroupBox>(this, "GroupBox3", {152, 104, 129, 49}, QStringLiteral("更新頻度"));
  SpinEdit6 = MakeSpinEdit(GroupBox3, "SpinEdit6", {56, 20, 65, 21}, IntervalRange);

  Button1 = PlaceControl<QPushButton>(this, "Button1", {296, 16, 73, 25}, QStringLiteral("OK"));
  Button2 =
      PlaceControl<QPushButton>(this, "Button2", {296, 48, 73, 25}, QStringLiteral("キャンセル"));
  Button3 = PlaceControl<QPushButton>(this, "Button3", {296, 80, 73, 25}, QStringLiteral("更新"));
  // OK is the default button, so Enter in a field runs Button1Click.
  Button1->setDefault(true);

  // Tab walks the fields row by row, live bounds first, then the buttons from OK down.
  QWidget::setTabOrder(SpinEdit1, SpinEdit2);
  QWidget::setTabOrder(SpinEdit2, SpinEdit3);
  QWidget::setTabOrder(SpinEdit3, SpinEdit4);
  QWidget::setTabOrder(SpinEdit4, SpinEdit5);
  QWidget::setTabOrder(SpinEdit5, SpinEdit6);
  QWidget::setTabOrder(SpinEdit6, Button1);
  QWidget::setTabOrder(Button1, Button2);
  QWidget::setTabOrder(Button2, Button3);

  // Each bound says in its tooltip what its row admits, as the values change.
  for (TSpinEdit* bound : {SpinEdit1, SpinEdit2, SpinEdit3, SpinEdit4}) {
    connect(bound, &TSpinEdit::TextChanged, this, &TFormConfig::BoundsChanged);
  }
  connect(this, &TFormConfig::BoundsChanged, this, &TFormConfig::ShowBoundsTips);
  // Called once by hand: the defaults were written in MakeSpinEdit before these connections
  // existed, so they raised no BoundsChanged.
  ShowBoundsTips();

  BindHandler(Button1, &QPushButton::clicked, this, &TFormConfig::Button1Click);
  BindHandler(Button2, &QPushButton::clicked, this, &TFormConfig::Button2Click);
  BindHandler(Button3, &QPushButton::clicked, this, &TFormConfig::Button3Click);
}

// Aggregate order: the four bounds as live lower, live upper, empty lower, empty upper, then
// density, then interval.
TRuleSettings TFormConfig::Settings() const {
  return {{SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), SpinEdit4->Value()},
          SpinEdit5->Value(),
          SpinEdit6->Value()};
}

// Density, interval and the timer are left as they are.
void TFormConfig::SetBounds(const TRuleBounds& bounds) {
  SpinEdit1->SetValue(bounds.LiveLower);
  SpinEdit2->SetValue(bounds.LiveUpper);
  SpinEdit3->SetValue(bounds.EmptyLower);
  SpinEdit4->SetValue(bounds.EmptyUpper);
}

// Both fields of a row share one tooltip, built from that row's lower and upper value.
void TFormConfig::ShowBoundsTips() {
  const QString live = BoundsTip(QStringLiteral("生存"), SpinEdit1->Value(), SpinEdit2->Value());
  const QString empty = BoundsTip(QStringLiteral("誕生"), SpinEdit3->Value(), SpinEdit4->Value());
  SpinEdit1->setToolTip(live);
  SpinEdit2->setToolTip(live);
  SpinEdit3->setToolTip(empty);
  SpinEdit4->setToolTip(empty);
}

// KeepOnScreen runs after the base handler on every showing, not only the first.
void TFormConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  KeepOnScreen(*this);
}

void TFormConfig::Button1Click() {
  ApplyInterval();
  hide();
}

// Nothing typed is undone: bounds and density changed since opening stay in the fields, and the
// timer keeps its old interval.
void TFormConfig::Button2Click() {
  hide();
}

// Update applies the interval and leaves the dialog open.
void TFormConfig::Button3Click() {
  ApplyInterval();
}

void TFormConfig::ApplyInterval() {
  // A typed interval may not have been brought into range yet (Enter presses OK without
  // moving the focus). Writing it back clamps it, so the timer and the field always agree
  // and a typed 0 cannot stall the program.
  SpinEdit6->SetValue(SpinEdit6->Value());
  Timer.SetInterval(SpinEdit6->Value());
}
