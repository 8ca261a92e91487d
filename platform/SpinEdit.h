#pragma once

#include <QAbstractSpinBox>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class QInputMethodEvent;
class QMenu;

// The integer a spin box's text stands for: the text as a decimal integer with an optional
// sign, or `minValue` when it is anything else ("", "-", "1.5", " 5"). An integer too large
// for 32 bits reads as INT_MAX, or INT_MIN when negative. Full-width digits and signs count as
// the ASCII ones, other digits do not, and no locale is consulted.
int SpinTextValue(const QString& text, int minValue);

// An integer field whose text is its state: a value typed outside the range is kept and read
// as typed until the field loses the focus to another widget of its window, when it is
// brought into range. Activating another window or opening a menu leaves the text alone, and
// Enter goes to the dialog's default button untouched.
//
// Text comes in the same way whether typed, committed by an input method or pasted: full-width
// digits, signs and points become ASCII, other characters are dropped, and what brings no
// character to keep leaves the field as it was, selection and all. The same characters are
// taken in every locale.
//
// The range setters keep the current text (the window sets the range before the value);
// MinValue is raised or lowered with MaxValue, and the other way round, so that the range is
// never empty.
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

  // From a value in range, moves by steps × Increment and clamps; never wraps. From a value
  // outside the range, any step in either direction lands on the nearer bound, the nearest
  // value the field can hold: with 0 … 6, Up and Down from 9 both give 6, and the next Down 5.
  void stepBy(int steps) override;
  // Turns full-width digits, signs and points into ASCII and drops every character but digits,
  // '+', '-', '.' and ','; the text is Acceptable when it is an integer in range and
  // Intermediate otherwise.
  QValidator::State validate(QString& input, int& pos) const override;
  // Only drops foreign characters: the number is never corrected here.
  void fixup(QString& input) const override;
  QSize sizeHint() const override;

 protected:
  // Inside the range, up below MaxValue and down above MinValue; outside it both, since either
  // brings the value into range; neither when read-only.
  StepEnabled stepEnabled() const override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool InputMethodEvent(QInputMethodEvent* event);
  void RoutePasteOf(QMenu* menu);
  void PasteIfAnyAdmitted();
  void BringIntoRange();
  void WatchFocusAfterMenuBar();
  void StopWatchingFocus();
  void FocusChanged(QWidget* old, QWidget* now);

  int Min = 0;
  int Max = 100;
  int Step = 1;

  // After a focus-out to the menu bar: the widget that took the focus, and the watch on the
  // application's focus that brings the value into range once the focus moves on.
  QPointer<QWidget> MenuBarFocus;
  QMetaObject::Connection FocusWatch;
};
