#pragma once

// The spin box tests' dialog, input helpers and fixture.

#include "platform/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>
#include <memory>

#include "tests/support/ShowWindow.h"

// How the focus leaves the first field of the dialog.
enum TLeaveBy {
  lbTab,          // Tab key to the second field
  lbBacktab,      // Shift+Tab to the default button, the field before in the chain
  lbClick,        // mouse click on the default button
  lbShortcut,     // Alt+S, the mnemonic of the second field's label
  lbClearFocus,   // clearFocus(): Qt::OtherFocusReason
  lbOtherWindow,  // another top-level window activated
  lbHideWindow,   // the dialog hidden
  lbPopup,        // a popup menu opened over the dialog
  lbEnter,        // Return: the dialog's default button, the focus stays
  lbKeypadEnter,  // Enter on the keypad, the same
};

// The ways of stepping a field.
enum TStepBy { sbUpKey, sbDownKey, sbPageUpKey, sbPageDownKey, sbUpButton, sbDownButton, sbCall };

// How text comes into a field other than by pasting.
enum TEnterBy {
  ebKeys,         // one key press a character
  ebCommit,       // an input method commits the text at once, with no composition
  ebComposition,  // an input method composes the text, then commits it
};

// The ways of pasting.
enum TPasteBy { pbCtrlV, pbShiftInsert, pbContextMenu };

// A settings window in small: two fields over 0 … 6, each with a label, and a default button.
class TSpinDialog : public QDialog {
 public:
  TSpinDialog() {
    auto* layout = new QVBoxLayout(this);
    auto* firstLabel = new QLabel("&First", this);
    auto* secondLabel = new QLabel("&Second", this);
    firstLabel->setBuddy(First);
    secondLabel->setBuddy(Second);
    for (TSpinEdit* field : {First, Second}) {
      field->SetMinValue(0);
      field->SetMaxValue(6);
    }
    Ok->setDefault(true);
    layout->setMenuBar(Menu);
    Menu->addMenu("&Rule")->addAction("&Reset");
    layout->addWidget(firstLabel);
    layout->addWidget(First);
    layout->addWidget(secondLabel);
    layout->addWidget(Second);
    layout->addWidget(Ok);
  }

  QMenuBar* Menu = new QMenuBar(this);
  TSpinEdit* First = new TSpinEdit(this);
  TSpinEdit* Second = new TSpinEdit(this);
  QPushButton* Ok = new QPushButton("OK", this);
};

// The reasons of the focus-out events a widget receives.
class TFocusOutRecorder : public QObject {
 public:
  explicit TFocusOutRecorder(QWidget* widget) { widget->installEventFilter(this); }

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == QEvent::FocusOut) {
      Reasons.append(static_cast<QFocusEvent*>(event)->reason());
    }
    return false;
  }

  QList<Qt::FocusReason> Reasons;
};

inline bool ShowActive(QWidget* window) {
  return ShowAndActivate(*window);
}

// Types `text` through the window, as the keyboard would; a character with no key of its own
// comes as the text of an unknown key, as a keyboard layout for it sends it.
inline void Type(QWidget* window, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(window->windowHandle(), c.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Click, window->windowHandle(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
}

// Sends `text` from an input method to the focused widget, composed first when `compose` says.
inline void InputMethod(const QString& text, bool compose) {
  QWidget* target = QApplication::focusWidget();
  if (compose) {
    QInputMethodEvent composing(text, {});
    QApplication::sendEvent(target, &composing);
  }
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(target, &commit);
}

inline void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(window->windowHandle(), key, modifiers);
}

// A mouse click through the window at `pos` in `widget`, as the pointer would.
inline void Click(QWidget* widget, QPoint pos = {}) {
  QWidget* window = widget->window();
  if (pos.isNull()) {
    pos = widget->rect().center();
  }
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    widget->mapTo(window, pos));
}

inline QPoint ButtonCentre(TSpinEdit* field, QStyle::SubControl button) {
  QStyleOptionSpinBox option;
  option.initFrom(field);
  option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField |
                       QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  option.buttonSymbols = field->buttonSymbols();
  option.frame = field->hasFrame();
  return field->style()->subControlRect(QStyle::CC_SpinBox, &option, button, field).center();
}

Q_DECLARE_METATYPE(TLeaveBy)
Q_DECLARE_METATYPE(TStepBy)
Q_DECLARE_METATYPE(TEnterBy)
Q_DECLARE_METATYPE(TPasteBy)

// What each test of the spin box starts from: the dialog, and another window with a field of
// its own, so that the focus really lands in it. The locale is C unless a test sets another.
class TSpinEditFixture {
 protected:
  void SetUp() {
    QLocale::setDefault(QLocale::c());
    Dialog = std::make_unique<TSpinDialog>();
    Other = std::make_unique<QWidget>();
    Other->setWindowTitle("other window");
    (new QVBoxLayout(Other.get()))->addWidget(new QLineEdit(Other.get()));
  }

  void TearDown() {
    Other.reset();
    Dialog.reset();
    QLocale::setDefault(QLocale::c());
  }

  // The first field focused, its text replaced by `text` typed through the window.
  bool TypeIntoFirst(const QString& text) {
    if (!ShowActive(Dialog.get())) {
      return false;
    }
    Dialog->First->setFocus(Qt::OtherFocusReason);
    if (QApplication::focusWidget() != Dialog->First) {
      return false;
    }
    Dialog->First->clear();
    Type(Dialog.get(), text);
    return true;
  }

  std::unique_ptr<TSpinDialog> Dialog;
  std::unique_ptr<QWidget> Other;
};
