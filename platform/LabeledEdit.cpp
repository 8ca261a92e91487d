/*
 * Keeps a caption label just above a line edit, and places it again whenever the caption changes
 * or the edit moves or resizes.
 */
#include "platform/LabeledEdit.h"

#include <QLabel>

namespace {

// Gap between the label's bottom and the edit's top.
constexpr int LabelSpacing = 3;

}  // namespace

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), Label(new QLabel(parent)) {
  Label->setBuddy(this);
}

void TLabeledEdit::SetCaption(const QString& caption) {
  Label->setText(caption);
  Label->adjustSize();
  PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
  // A label 17 high over an edit at y 40 goes to y 20, which leaves three pixels between it and
  // the edit.
  Label->move(x(), y() - Label->height() - LabelSpacing);
}

void TLabeledEdit::moveEvent(QMoveEvent* event) {
  QLineEdit::moveEvent(event);
  PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  PlaceLabel();
}
