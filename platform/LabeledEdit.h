#pragma once

#include <QLineEdit>

class QLabel;

// A single-line edit with its caption label standing just above it, in the same parent.
// The label follows the edit when the edit is moved.
class TLabeledEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TLabeledEdit(QWidget* parent);

  QLabel* EditLabel() const { return Label; }
  void SetCaption(const QString& caption);

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceLabel();

  QLabel* Label;
};
