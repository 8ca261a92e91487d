// The main window's changes of the board by hand (strokes, pastes, objects placed), its copy to the
// clipboard, and undo and redo of every change.

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <variant>

#include "automaton/rle/Rle.h"
#include "cmake/ProgramIdentity.h"
#include "platform/LabeledEdit.h"
#include "ui/Daruzive.h"
#include "ui/ObjectShare.h"
#include "ui/PopulationPlot.h"
#include "ui/RuleTexts.h"
#include "ui/UnitConfig.h"

void TMainForm::FormMouseDown(Qt::MouseButton button, QPoint at) {
  if (button == Qt::LeftButton) {
    ShowSession(Session->BeginStroke());
    if (Stroke.Begin(Board, {at.x(), at.y()})) {
      ShowSession(Session->StrokeChanged());
    }
  }
}

void TMainForm::FormMouseMove(Qt::MouseButtons held, QPoint at) {
  if ((held & Qt::LeftButton) && Stroke.MoveTo(Board, {at.x(), at.y()})) {
    ShowSession(Session->StrokeChanged());
  }
}

void TMainForm::FormMouseUp(Qt::MouseButton button, QPoint) {
  if (button == Qt::LeftButton && Stroke.Active()) {
    Stroke.End();
    ShowSession(Session->EndStroke());
  }
}

void TMainForm::E2Click() {
  const TSessionView view = Session->Undo();
  if (view.BoardChanged) {
    // A running timer would undo the undo at its next tick.
    N3Click();
  }
  ShowSession(view);
}

void TMainForm::E3Click() {
  ShowSession(Session->Redo());
}

void TMainForm::E4Click() {
  CopyBoard(rnNeighbourhood);
}

void TMainForm::E6Click() {
  CopyBoard(rnTriangular);
}

void TMainForm::CopyBoard(TRuleNotation notation) {
  const std::string comment = std::string(ProgramName) + " " + ProgramVersion + ", generation " +
                              EditGen->text().toStdString();
  const std::string text = WriteRle(Board, Settings().Bounds, comment, notation);
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  SetObjectCopyNotation(notation);
}

void TMainForm::E5Click() {
  // The clipboard is outside input: it is read whole or refused whole. A text too long to be
  // read is refused before it is converted.
  const QString text = QGuiApplication::clipboard()->text();
  std::variant<TRlePattern, TRleError> read = TRleError{reTooLong, 1, 1};
  if (static_cast<std::size_t>(text.size()) <= RleMaxText) {
    const QByteArray utf8 = text.toUtf8();
    read = ReadRle(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
  }
  if (const auto* error = std::get_if<TRleError>(&read)) {
    ShowPasteRefusal(RleRefusalText(*error));
    return;
  }
  const TRlePattern& pattern = std::get<TRlePattern>(read);
  const TSessionView view = Session->Paste(pattern);
  // The text's rule goes where every rule lives, so that the next generation uses it.
  if (pattern.Bounds && FormConfig) {
    FormConfig->SetBounds(*pattern.Bounds);
  }
  ShowSession(view);
}

void TMainForm::PlaceObject(const TGridPattern& cells) {
  ShowSession(Session->Place(cells));
}

void TMainForm::ShowPasteRefusal(const QString& reason) {
  // One box, not modal: it blocks neither the windows nor the ticks, and a paste refused
  // again only says why anew.
  if (!PasteRefusal) {
    PasteRefusal = new QMessageBox(QMessageBox::Warning, QStringLiteral("貼り付け"), reason,
                                   QMessageBox::Ok, this);
    PasteRefusal->setObjectName(QStringLiteral("PasteRefused"));
    PasteRefusal->setAttribute(Qt::WA_DeleteOnClose);
    PasteRefusal->setWindowModality(Qt::NonModal);
  }
  PasteRefusal->setText(reason);
  PasteRefusal->show();
  PasteRefusal->raise();
  PasteRefusal->activateWindow();
}
