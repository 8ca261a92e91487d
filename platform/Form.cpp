#include "Form.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "ExceptionReport.h"
#include "QtCanvas.h"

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

  void mousePressEvent(QMouseEvent* event) override {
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

void TForm::keyPressEvent(QKeyEvent* event) {
  // A main window does not do this by itself: Enter that no control took reaches the window.
  if (IsEnterKey(*event) && Default && Default->isEnabled() && Default->isVisible()) {
    Default->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool IsEnterKey(const QKeyEvent& event) {
  const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
  const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return enter && (event.modifiers() & chords) == 0;
}
