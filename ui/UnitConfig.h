#pragma once

#include <QDialog>

#include "automaton/board/RuleSettings.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TSpinEdit;
class TTimer;

// The settings window. Its spin boxes are the only storage of the rule settings: the main
// window reads the bounds at every generation and the density at every Create, so those act
// as soon as they change. Only the interval waits for OK or Update, which hand it to the
// main window's timer.
//
// A dialog rather than a TForm: TForm is a main window with a menu bar and a painted client
// area, while this window needs none of that and takes its Enter, Esc and default-button
// handling from QDialog.
class TFormConfig : public QDialog {
  Q_OBJECT

 public:
  TFormConfig(TTimer& mainTimer, QWidget* mainWindow);

  // The six settings read from the fields at this moment, as typed (not yet brought into
  // range). Nobody keeps the record: it is read again at every use.
  TRuleSettings Settings() const;
  // Writes the four bounds into their fields, brought into range as writing a value does.
  void SetBounds(const TRuleBounds& bounds);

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

 signals:
  // A bound's text changed: the rule of the next generation may be another one.
  void BoundsChanged();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyInterval();
  void ShowBoundsTips();

  TTimer& Timer;
};
