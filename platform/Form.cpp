#include "platform/Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/ExceptionReport.h"
#include "platform/QtCanvas.h"

namespace {

// True for Return and keypad Enter without Ctrl, Alt or Meta.
bool IsEnterKey(const QKeyEvent& event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return enter && (event.modifiers() & chords) == 0;
}

}  // namespace

// The client area: the window's background, then whatever the form paints on its canvas.
class TForm::TClientArea : public QWidget {
 public:
  explicit TClientArea(TForm& owner) : QWidget(&owner), Owner(owner) {
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    TQtCanvas& canvas = Owner.QtCanvas();
    canvas.Begin(painter);
    RunGuarded([this] { Owner.FormPaint(); });
    canvas.End();
  }

  // A new palette (a theme or colour-scheme change) reaches the canvas at once, so that the
  // glyphs drawn in the face colour stay the colour of the background.
  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
      Owner.QtCanvas().SetPalette(palette());
      update();
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    Owner.LeaveMenuBar();  // a click on the board ends keyboard navigation of the menus
    RunGuarded([&] { Owner.FormMouseDown(event->button(), event->position().toPoint()); });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    RunGuarded([&] { Owner.FormMouseMove(event->buttons(), event->position().toPoint()); });
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    RunGuarded([&] { Owner.FormMouseUp(event->button(), event->position().toPoint()); });
  }

 private:
  TForm& Owner;
};

TForm::TForm(QWidget* parent) : QMainWindow(parent), Client(new TClientArea(*this)) {
  setCentralWidget(Client);
}

TForm::~TForm() = default;

void TForm::SetClientSize(int width, int height) {
  Client->setFixedSize(width, height);
  // The content is laid out in pixels, so the frame stays fixed around it: a larger window
  // would only show the same controls in one corner.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

TCanvas& TForm::Canvas() {
  return QtCanvas();
}

TQtCanvas& TForm::QtCanvas() {
  // Made on first use, so that it takes the window's font as the form has set it.
  if (!ClientCanvas) {
    ClientCanvas = std::make_unique<TQtCanvas>(font(), Client->palette());
  }
  return *ClientCanvas;
}

void TForm::SetDefaultButton(QPushButton* button) {
  if (Default) {
    Default->setDefault(false);
  }
  Default = button;
  if (Default) {
    Default->setDefault(true);
  }
}

QPushButton* TForm::DefaultButton() const {
  return Default.data();
}

void TForm::RepaintClient(const QRect& area) {
  Client->repaint(area);
}

void TForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A fixed frame has no maximise box, but a window manager may still be asked to maximise.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized) &&
      minimumSize() == maximumSize()) {
    setWindowState(windowState() & ~Qt::WindowMaximized);
  }
}

void TForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (QMenuBar* bar = qobject_cast<QMenuBar*>(menuWidget()); bar && !WatchedBar) {
    WatchedBar = bar;
    bar->installEventFilter(this);  // for menus added later
    for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      menu->installEventFilter(this);
    }
  }
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == WatchedBar && event->type() == QEvent::ChildAdded) {
    if (auto* menu = qobject_cast<QMenu*>(static_cast<QChildEvent*>(event)->child())) {
      menu->installEventFilter(this);
    }
  } else if (event->type() == QEvent::KeyPress && qobject_cast<QMenu*>(watched) &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Qt leaves the menu bar holding the focus after Esc closes one of its menus, so that
    // the next Enter would open the menu again. Once the menu has closed, leave the bar too.
    QMetaObject::invokeMethod(this, &TForm::LeaveMenuBar, Qt::QueuedConnection);
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm::LeaveMenuBar() {
  QMenuBar* bar = WatchedBar.data();
  if (bar == nullptr || !bar->hasFocus() || QApplication::activePopupWidget() != nullptr) {
    return;
  }
  // Esc on the bar itself ends its keyboard mode and gives the focus back where it was.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &escape);
  if (bar->hasFocus()) {
    bar->clearFocus();  // nothing had the focus before: now nothing has it again
  }
}

void TForm::keyPressEvent(QKeyEvent* event) {
  // A main window does not do this by itself: Enter that no control took reaches the window.
  // A button that has the focus is the one Enter presses; otherwise the default button is.
  auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
  QPushButton* target = focused && focused->window() == this ? focused : Default.data();
  if (IsEnterKey(*event) && target && target->isEnabled() && target->isVisible()) {
    target->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
