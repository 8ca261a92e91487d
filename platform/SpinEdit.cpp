#include "platform/SpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStringView>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace {

// The ASCII form of a full-width digit, sign or decimal point, as an input method gives them;
// any other character as it is.
char16_t Narrowed(char16_t c) {
  // U+FF01 … U+FF5E are the full-width forms of '!' … '~', in the same order.
  constexpr char16_t FullwidthOffset = u'\uFF01' - u'!';
  const bool digit = c >= u'\uFF10' && c <= u'\uFF19';
  const bool signOrPoint = c == u'\uFF0B' || c == u'\uFF0C' || c == u'\uFF0D' || c == u'\uFF0E';
  return digit || signOrPoint ? static_cast<char16_t>(c - FullwidthOffset) : c;
}

// Digits, signs and both decimal separators, in every locale: a separator that was dropped
// would turn 1.5 into 15, one that is kept shows that the text is no integer.
bool IsAdmitted(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u',';
}

bool BringsAdmitted(QStringView text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return IsAdmitted(Narrowed(c.unicode())); });
}

// The text as an integer: an optional sign and at least one digit, nothing else. A magnitude
// past 32 bits stops growing one beyond that of INT_MIN, so that the result lies outside the
// int range on the number's own side.
std::optional<std::int64_t> ParseSpinText(QStringView text) {
  qsizetype i = 0;
  bool negative = false;
  if (i < text.size()) {
    const char16_t sign = Narrowed(text[i].unicode());
    if (sign == u'+' || sign == u'-') {
      negative = sign == u'-';
      ++i;
    }
  }
  if (i == text.size()) {
    return std::nullopt;
  }
  constexpr std::int64_t MagnitudeLimit = std::int64_t{INT_MAX} + 2;
  std::int64_t magnitude = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = Narrowed(text[i].unicode());
    if (c < u'0' || c > u'9') {
      return std::nullopt;
    }
    magnitude = std::min(MagnitudeLimit, magnitude * 10 + (c - u'0'));
  }
  return negative ? -magnitude : magnitude;
}

// `input` with its full-width characters narrowed and without the characters a number field
// does not take. When `pos` is given it is a cursor position in `input` and is moved to the
// same place in the result.
QString AdmittedCharacters(QStringView input, int* pos = nullptr) {
  QString kept;
  kept.reserve(input.size());
  int keptBeforePos = 0;
  for (qsizetype i = 0; i < input.size(); ++i) {
    const char16_t c = Narrowed(input[i].unicode());
    if (!IsAdmitted(c)) {
      continue;
    }
    if (pos != nullptr && i < *pos) {
      ++keptBeforePos;
    }
    kept += QChar(c);
  }
  if (pos != nullptr) {
    *pos = keptBeforePos;
  }
  return kept;
}

}  // namespace

int SpinTextValue(const QString& text, int minValue) {
  const std::optional<std::int64_t> value = ParseSpinText(text);
  if (!value) {
    return minValue;
  }
  return static_cast<int>(std::clamp<std::int64_t>(*value, INT_MIN, INT_MAX));
}

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  // QAbstractSpinBox keeps no value of its own for a direct subclass, so its interpret and
  // correction steps do nothing here: the line edit's text is the whole state.
  lineEdit()->setText(QString::number(Min));
  // The step buttons follow the text, which the base class does not watch for us.
  connect(lineEdit(), &QLineEdit::textChanged, this, qOverload<>(&QWidget::update));
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::TextChanged);
  // The line edit is the parent of the context menu the base class opens.
  lineEdit()->installEventFilter(this);
}

void TSpinEdit::SetMinValue(int value) {
  Min = value;
  Max = std::max(Max, value);
  updateGeometry();
  update();
}

void TSpinEdit::SetMaxValue(int value) {
  Max = value;
  Min = std::min(Min, value);
  updateGeometry();
  update();
}

void TSpinEdit::SetIncrement(int value) {
  Step = value;
}

int TSpinEdit::Value() const {
  return SpinTextValue(lineEdit()->text(), Min);
}

void TSpinEdit::SetValue(int value) {
  const QString text = QString::number(std::clamp(value, Min, Max));
  if (lineEdit()->text() != text) {
    lineEdit()->setText(text);
  }
}

void TSpinEdit::stepBy(int steps) {
  const int value = Value();
  if (value < Min || value > Max) {
    // The bound is the nearest value the field can hold; stepping on from it would skip it.
    BringIntoRange();
  } else {
    // Value(), steps and Increment are 32-bit; the product and the sum need 64.
    const std::int64_t target = std::int64_t{value} + std::int64_t{steps} * Step;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(target, Min, Max)));
  }
  selectAll();
}

QValidator::State TSpinEdit::validate(QString& input, int& pos) const {
  // Every way text comes in passes here. Dropping the foreign characters rather than answering
  // Invalid keeps the rest of a paste.
  input = AdmittedCharacters(input, &pos);
  const std::optional<std::int64_t> value = ParseSpinText(input);
  return value && *value >= Min && *value <= Max ? QValidator::Acceptable
                                                 : QValidator::Intermediate;
}

void TSpinEdit::fixup(QString& input) const {
  // The line edit calls this on every focus-out with an out-of-range text, including those
  // that must leave the number as typed, so it never touches the number.
  input = AdmittedCharacters(input);
}

QSize TSpinEdit::sizeHint() const {
  // The base class measures the text of a value it does not have; add room for ours.
  QSize hint = QAbstractSpinBox::sizeHint();
  const QFontMetrics metrics = fontMetrics();
  hint.rwidth() += std::max(metrics.horizontalAdvance(QString::number(Min)),
                            metrics.horizontalAdvance(QString::number(Max)));
  return hint;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  if (isReadOnly()) {
    return StepNone;
  }
  const int value = Value();
  if (value < Min || value > Max) {
    return StepUpEnabled | StepDownEnabled;
  }
  StepEnabled enabled = StepNone;
  if (value < Max) {
    enabled |= StepUpEnabled;
  }
  if (value > Min) {
    enabled |= StepDownEnabled;
  }
  return enabled;
}

bool TSpinEdit::event(QEvent* event) {
  // The base class hands input method events straight to the line edit, past
  // inputMethodEvent.
  if (event->type() == QEvent::InputMethod) {
    return InputMethodEvent(static_cast<QInputMethodEvent*>(event));
  }
  return QAbstractSpinBox::event(event);
}

bool TSpinEdit::eventFilter(QObject* watched, QEvent* event) {
  // A menu is polished once its actions are all in and before it opens.
  if (watched == lineEdit() && event->type() == QEvent::ChildPolished) {
    if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
      RoutePasteOf(menu);
    }
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      // The user is coming back to this field: keep what is typed.
      break;
    case Qt::MenuBarFocusReason:
      // No second focus-out follows when the focus leaves the menu bar for another field.
      WatchFocusAfterMenuBar();
      break;
    default:
      StopWatchingFocus();
      BringIntoRange();
      break;
  }
  QAbstractSpinBox::focusOutEvent(event);
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The base class would interpret the text; the dialog presses its default button.
      event->ignore();
      return;
    default:
      break;
  }
  // A key or a paste that brings only foreign characters is dropped here rather than in
  // validate, so that it does not replace a selection with nothing.
  if (event->matches(QKeySequence::Paste) && !BringsAdmitted(QApplication::clipboard()->text())) {
    event->accept();
    return;
  }
  const QString typed = event->text();
  const bool plain =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && !typed.isEmpty() &&
      std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint(); }) &&
      !BringsAdmitted(typed)) {
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

bool TSpinEdit::InputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().isEmpty() || BringsAdmitted(event->commitString())) {
    return QAbstractSpinBox::event(event);
  }
  // A commit with nothing to keep changes nothing, as a key would; what is being composed is
  // still shown.
  QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
  const bool handled = QAbstractSpinBox::event(&withoutCommit);
  event->setAccepted(withoutCommit.isAccepted());
  return handled;
}

void TSpinEdit::RoutePasteOf(QMenu* menu) {
  // Qt names none of the line edit's menu actions: the paste action is known by its caption
  // in Qt's own translation, followed by a tab and the shortcut when the menu shows it.
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text() == caption || action->text().startsWith(caption + u'\t')) {
      action->disconnect(lineEdit());
      connect(action, &QAction::triggered, this, &TSpinEdit::PasteIfAnyAdmitted);
    }
  }
}

void TSpinEdit::PasteIfAnyAdmitted() {
  if (BringsAdmitted(QApplication::clipboard()->text())) {
    lineEdit()->paste();
  }
}

void TSpinEdit::BringIntoRange() {
  SetValue(Value());
}

void TSpinEdit::WatchFocusAfterMenuBar() {
  MenuBarFocus = QApplication::focusWidget();
  if (!FocusWatch) {
    FocusWatch = connect(qApp, &QApplication::focusChanged, this, &TSpinEdit::FocusChanged);
  }
}

void TSpinEdit::StopWatchingFocus() {
  disconnect(FocusWatch);
  FocusWatch = {};
  MenuBarFocus = nullptr;
}

void TSpinEdit::FocusChanged(QWidget* /*old*/, QWidget* now) {
  if (now == nullptr || now == MenuBarFocus) {
    // The window lost the activation, or the menu bar took (or took back) the focus.
    return;
  }
  if (now == this) {
    StopWatchingFocus();
    return;
  }
  if (now->window() != window()) {
    return;
  }
  StopWatchingFocus();
  BringIntoRange();
}
