#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>

class QMenuBar;
class QPushButton;
class TCanvas;
class TQtCanvas;

// A top-level window laid out in pixels from the top-left corner of its client area, the
// area under the menu bar. The client area paints through a canvas that keeps its set-up
// for the whole run, and Enter or keypad Enter presses the default button from wherever the
// focus is in the window, also after Esc has closed a menu.
class TForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  // The parent of the window's controls; positions are relative to it.
  QWidget* ClientArea() const { return Client; }
  // Fixes the client area's size, and the window's frame around it.
  void SetClientSize(int width, int height);

  TCanvas& Canvas();

  void SetDefaultButton(QPushButton* button);
  QPushButton* DefaultButton() const;

  // Paints the given part of the client area now, before the next event is handled.
  void RepaintClient(const QRect& area);

 protected:
  // Paints the client area; the canvas is ready for drawing while it runs.
  virtual void FormPaint() {}

  // The mouse over the client area, in its pixels. Moves arrive while a button is held.
  virtual void FormMouseDown(Qt::MouseButton /*button*/, QPoint /*at*/) {}
  virtual void FormMouseMove(Qt::MouseButtons /*held*/, QPoint /*at*/) {}
  virtual void FormMouseUp(Qt::MouseButton /*button*/, QPoint /*at*/) {}

  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  class TClientArea;

  // Ends the menu bar's keyboard navigation when no menu is open, so that keys go back to the
  // window's controls.
  void LeaveMenuBar();

  TQtCanvas& QtCanvas();

  QWidget* Client;
  std::unique_ptr<TQtCanvas> ClientCanvas;
  QPointer<QPushButton> Default;
  QPointer<QMenuBar> WatchedBar;
};
