#pragma once

#include <QDialog>

#include "RuleSettings.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TSpinEdit;
class TTimer;

// The settings window. Its spin boxes are the only storage of the rule settings: the main
// window reads the bounds at every generation and the density at every Create, so those act
// as soon as they change. Only the interval waits for OK or Update, which hand it to the
// main window's timer.
class TFormConfig : public QDialog {
  Q_OBJECT

 public:
  TFormConfig(TTimer& mainTimer, QWidget* mainWindow);

  // Read from the fields at this moment, as typed (not yet brought into range).
  TRuleBounds Bounds() const;
  int Density() const;

  void Button1Click();
  void Button2Click();
  void Button3Click();

  QGroupBox* GroupBox1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLabel* Label4;
  TSpinEdit* SpinEdit1;
  TSpinEdit* SpinEdit2;
  TSpinEdit* SpinEdit3;
  TSpinEdit* SpinEdit4;
  QGroupBox* GroupBox2;
  QLabel* Label5;
  TSpinEdit* SpinEdit5;
  QGroupBox* GroupBox3;
  TSpinEdit* SpinEdit6;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;

 private:
  void ApplyInterval();

  TTimer& Timer;
};
