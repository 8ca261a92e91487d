#include "UnitConfig.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ExceptionReport.h"
#include "SpinEdit.h"
#include "Timer.h"
#include "WindowFont.h"

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect bounds) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(bounds);
  return label;
}

TSpinEdit* MakeSpinEdit(QWidget* parent, const char* name, QRect bounds,
                        const TSettingRange& range) {
  auto* edit = new TSpinEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(bounds);
  edit->SetMinValue(range.Min);
  edit->SetMaxValue(range.Max);
  edit->SetIncrement(range.Increment);
  edit->SetValue(range.Default);
  return edit;
}

QGroupBox* MakeGroupBox(QWidget* parent, const char* name, const QString& caption, QRect bounds) {
  auto* box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(bounds);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect bounds) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(bounds);
  return button;
}

}  // namespace

TFormConfig::TFormConfig(TTimer& mainTimer, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Timer(mainTimer) {
  setObjectName(QStringLiteral("FormConfig"));
  setWindowTitle(QStringLiteral("設定"));
  setFont(WindowFont(12));
  setFixedSize(381, 160);
  move(192, 107);
  setModal(false);

  GroupBox1 = MakeGroupBox(this, "GroupBox1", QStringLiteral("生存条件"), {8, 8, 273, 89});
  Label1 = MakeLabel(GroupBox1, "Label1", QStringLiteral("既存在セル"), {16, 32, 59, 12});
  Label2 = MakeLabel(GroupBox1, "Label2", QStringLiteral("非存在セル"), {16, 56, 59, 12});
  Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("これより上で生存"), {88, 16, 88, 12});
  Label4 = MakeLabel(GroupBox1, "Label4", QStringLiteral("これ以下で生存"), {184, 16, 81, 12});
  SpinEdit1 = MakeSpinEdit(GroupBox1, "SpinEdit1", {88, 32, 81, 21}, LiveLowerRange);
  SpinEdit2 = MakeSpinEdit(GroupBox1, "SpinEdit2", {184, 32, 81, 21}, LiveUpperRange);
  SpinEdit3 = MakeSpinEdit(GroupBox1, "SpinEdit3", {88, 56, 81, 21}, EmptyLowerRange);
  SpinEdit4 = MakeSpinEdit(GroupBox1, "SpinEdit4", {184, 56, 81, 21}, EmptyUpperRange);

  GroupBox2 = MakeGroupBox(this, "GroupBox2", QStringLiteral("発生条件"), {8, 104, 129, 49});
  Label5 = MakeLabel(GroupBox2, "Label5", QStringLiteral("１ /"), {40, 24, 18, 12});
  SpinEdit5 = MakeSpinEdit(GroupBox2, "SpinEdit5", {64, 20, 57, 21}, DensityRange);

  GroupBox3 = MakeGroupBox(this, "GroupBox3", QStringLiteral("更新頻度"), {152, 104, 129, 49});
  SpinEdit6 = MakeSpinEdit(GroupBox3, "SpinEdit6", {56, 20, 65, 21}, IntervalRange);

  Button1 = MakeButton(this, "Button1", QStringLiteral("OK"), {296, 16, 73, 25});
  Button2 = MakeButton(this, "Button2", QStringLiteral("キャンセル"), {296, 48, 73, 25});
  Button3 = MakeButton(this, "Button3", QStringLiteral("更新"), {296, 80, 73, 25});
  Button1->setDefault(true);

  QWidget::setTabOrder(SpinEdit1, SpinEdit2);
  QWidget::setTabOrder(SpinEdit2, SpinEdit3);
  QWidget::setTabOrder(SpinEdit3, SpinEdit4);
  QWidget::setTabOrder(SpinEdit4, SpinEdit5);
  QWidget::setTabOrder(SpinEdit5, SpinEdit6);
  QWidget::setTabOrder(SpinEdit6, Button1);
  QWidget::setTabOrder(Button1, Button2);
  QWidget::setTabOrder(Button2, Button3);

  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button3Click(); }); });
}

TRuleBounds TFormConfig::Bounds() const {
  return {SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value(), SpinEdit4->Value()};
}

int TFormConfig::Density() const {
  return SpinEdit5->Value();
}

void TFormConfig::Button1Click() {
  ApplyInterval();
  hide();
}

void TFormConfig::Button2Click() {
  hide();
}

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
