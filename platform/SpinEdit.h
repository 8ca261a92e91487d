#pragma once

#include <QAbstractSpinBox>
#include <QString>

// The integer a spin box's text stands for: the text as a 32-bit decimal integer, with an
// optional sign, or `minValue` when it is anything else ("", "-", "1.5", "99999999999").
int SpinTextValue(const QString& text, int minValue);

// An integer field whose text is its state: a value typed outside the range is kept and read
// as typed until the field loses the focus to another widget of its window, when it is
// brought into range.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  int MinValue() const { return Min; }
  void SetMinValue(int value);
  int MaxValue() const { return Max; }
  void SetMaxValue(int value);
  int Increment() const { return Step; }
  void SetIncrement(int value);

  // The integer of the current text, unclamped, or MinValue when the text is not one.
  int Value() const;
  // Brings the value into MinValue … MaxValue and writes its decimal text.
  void SetValue(int value);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int Min = 0;
  int Max = 100;
  int Step = 1;
};
