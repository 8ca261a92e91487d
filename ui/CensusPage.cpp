/*
 * Lays out the census page's controls at fixed positions and drives a TCensusDesk from them. The
 * four buttons start, stop, continue or remove the census of Current, the options the settings and
 * the symmetry box choose. Starting or continuing starts Poller, whose ticks call Poll until the
 * desk has finished. Every action ends in ShowCurrent, which fetches the desk's view of Current
 * and refreshes the labels, the button states and the progress bar. It hands rows to the
 * TCensusRows model only when the summary has changed. Row buttons are made lazily for the visible
 * rows, and act on whatever object holds that row when they are pressed.
 */
#include "ui/CensusPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>
#include <chrono>
#include <optional>

#include "automaton/kernels/Cores.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"
#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/SpinEdit.h"
#include "ui/CensusRows.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "view/ObjectDrawing.h"

namespace {

// Often enough that rows appear as soups finish, rarely enough to cost the ticks nothing.
constexpr int PollMilliseconds = 150;

// The list's and the note's vertical places are fixed; the horizontal ones all derive from
// ListWidth.
constexpr int ListTop = 80;
constexpr int ListHeight = 412;
constexpr int NoteHeight = 56;  // three lines

int ListWidth() {
  int width = 0;
  for (int column = 0; column < TCensusRows::ColumnCount; ++column) {
    width += TCensusRows::ColumnWidth(column);
  }
  // The list is exactly as wide as its columns plus its frame and scroll bar, which is why the
  // horizontal scroll bar is turned off below.
  return width + 2 + 18;  // the frame, and room for the scroll bar
}

}  // namespace

TCensusPage::TCensusPage(QWidget* parent, TCensusBook& book)
    : QWidget(parent),
      Desk(book, CensusThreads(), CensusListRows, std::chrono::milliseconds(PollMilliseconds)),
      Model(new TCensusRows(this)) {
  const int width = ListWidth();
  // The top row is placed from the right. With list width W, the combo box runs from W - 80 to W +
  // 8, which is the list's right edge at 8 + W. The progress bar likewise ends at 420 + W - 412 =
  // W + 8.
  Label3 = PlaceControl<QLabel>(this, "Label3", {8, 8, width - 176, 16});
  Label7 = PlaceControl<QLabel>(this, "Label7", {width - 160, 8, 72, 16},
                                QStringLiteral("スープの対称"));
  Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  ComboBox1 = PlaceControl<QComboBox>(this, "ComboBox1", {width - 80, 4, 88, 23});
  // Each item's index equals its TSoupSymmetry value, and the handler below relies on that when it
  // casts the index back.
  for (int symmetry = 0; symmetry < SoupSymmetryCount; ++symmetry) {
    const auto shown = static_cast<TSoupSymmetry>(symmetry);
    ComboBox1->addItem(SoupSymmetryText(shown));
    ComboBox1->setItemData(symmetry, SoupSymmetryTip(shown), Qt::ToolTipRole);
  }
  Label7->setBuddy(ComboBox1);
  Label4 = PlaceControl<QLabel>(this, "Label4", {8, 34, 56, 16}, QStringLiteral("スープ数"));
  SpinEdit1 = PlaceControl<TSpinEdit>(this, "SpinEdit1", {68, 32, 81, 21});
  SpinEdit1->SetMinValue(CensusSoupsRange.Min);
  SpinEdit1->SetMaxValue(CensusSoupsRange.Max);
  SpinEdit1->SetIncrement(CensusSoupsRange.Increment);
  SpinEdit1->SetValue(CensusSoupsRange.Default);
  Button1 = PlaceControl<QPushButton>(this, "Button1", {160, 30, 57, 25}, QStringLiteral("開始"));
  Button3 = PlaceControl<QPushButton>(this, "Button3", {224, 30, 57, 25}, QStringLiteral("続行"));
  Button2 = PlaceControl<QPushButton>(this, "Button2", {288, 30, 57, 25}, QStringLiteral("中止"));
  Button4 = PlaceControl<QPushButton>(this, "Button4", {352, 30, 57, 25}, QStringLiteral("削除"));
  ProgressBar1 = PlaceControl<QProgressBar>(this, "ProgressBar1", {420, 32, width - 412, 21});
  Label5 = PlaceControl<QLabel>(this, "Label5", {8, 60, width, 16});

  ListView2 = PlaceControl<QTableView>(this, "ListView2", {8, ListTop, width, ListHeight});
  ListView2->setModel(Model);
  for (int column = 0; column < TCensusRows::ColumnCount; ++column) {
    ListView2->setColumnWidth(column, TCensusRows::ColumnWidth(column));
  }
  ListView2->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView2->verticalHeader()->hide();
  ListView2->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are 4 pixels taller than an object drawing, so each row's icon fits.
  ListView2->verticalHeader()->setDefaultSectionSize(ObjectDrawingHeight + 4);
  ListView2->setIconSize(QSize(ObjectDrawingWidth, ObjectDrawingHeight));
  ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView2->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView2->setWordWrap(false);
  ListView2->setTextElideMode(Qt::ElideRight);
  // Scrolling brings new rows into view, so their buttons are made on each scroll.
  connect(ListView2->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { RunGuarded([this] { AddVisibleButtons(); }); });

  Label6 = PlaceControl<QLabel>(this, "Label6", {8, ListTop + ListHeight + 4, width, NoteHeight});
  // The page's size is 8 pixels of margin on each side. The height is 80 + 412 + 4 + 56 + 8 = 560.
  setFixedSize(width + 16, ListTop + ListHeight + 4 + NoteHeight + 8);
  setTabOrder(ComboBox1, SpinEdit1);
  setTabOrder(SpinEdit1, Button1);
  setTabOrder(Button1, Button3);
  setTabOrder(Button3, Button2);
  setTabOrder(Button2, Button4);
  setTabOrder(Button4, ListView2);

  BindHandler(Button1, &QPushButton::clicked, this, &TCensusPage::Button1Click);
  BindHandler(Button2, &QPushButton::clicked, this, &TCensusPage::Button2Click);
  BindHandler(Button3, &QPushButton::clicked, this, &TCensusPage::Button3Click);
  BindHandler(Button4, &QPushButton::clicked, this, &TCensusPage::Button4Click);
  // currentIndexChanged gives -1 when the box is emptied; std::max turns that into the first
  // symmetry.
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int symmetry) {
    RunGuarded([this, symmetry] {
      Current.Symmetry = static_cast<TSoupSymmetry>(std::max(0, symmetry));
      ShowCurrent();
    });
  });
  Poller.setInterval(PollMilliseconds);
  // Poller is only set up here; Started starts it and Poll or Button2Click stops it.
  connect(&Poller, &QTimer::timeout, this, [this] { RunGuarded([this] { Poll(); }); });
  ShowCurrent();
}

TCensusPage::~TCensusPage() = default;

int TCensusPage::CensusThreads() {
  return EveryCoreButOne();
}

TCensusOptions TCensusPage::CensusOptions(const TRuleBounds& rule, int density) {
  TCensusOptions options;
  options.Rule = rule;
  // Fields not set here keep TCensusOptions's defaults, including the seed, the generations and
  // the symmetry.
  options.Density = std::clamp(density, DensityRange.Min, DensityRange.Max);
  return options;
}

void TCensusPage::SetSettings(const TRuleBounds& rule, int density) {
  // CensusOptions builds fresh options, so the symmetry chosen in the box is carried over
  // explicitly. The box itself is not touched.
  const TSoupSymmetry symmetry = Current.Symmetry;
  Current = CensusOptions(rule, density);
  Current.Symmetry = symmetry;
  ShowCurrent();
}

void TCensusPage::Button1Click() {
  // Button1Click is public, so it checks the same conditions that disable the button.
  if (Desk.Running() || !RuleMakesObjects(Current.Rule)) {
    return;
  }
  // A typed value outside the range is clamped and written back into the field.
  const int soups = std::clamp(SpinEdit1->Value(), CensusSoupsRange.Min, CensusSoupsRange.Max);
  SpinEdit1->SetValue(soups);
  const TCensusView kept = Desk.View(Current);
  if (!kept.Taken) {
    Started(Desk.Start(Current, static_cast<std::uint64_t>(soups)));
    return;
  }
  // Window-modal, so that the ticks and the other windows go on while it is open.
  if (!Question) {
    // The question is built once and reused while it is open. WA_DeleteOnClose deletes it on
    // close, and the QPointer then reads null, so the next click builds a new one.
    Question = new QMessageBox(QMessageBox::Question, QStringLiteral("図鑑"), QString(),
                               QMessageBox::NoButton, this);
    Question->setObjectName(QStringLiteral("CensusReplace"));
    Question->setAttribute(Qt::WA_DeleteOnClose);
    Question->setWindowModality(Qt::WindowModal);
    Question->setDefaultButton(
        Question->addButton(QStringLiteral("置き換える"), QMessageBox::AcceptRole));
    Question->setEscapeButton(
        Question->addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole));
  }
  Question->setText(CensusReplaceText(kept.Counted, kept.Asked));
  // The census asked about is the one replaced, even when the settings change meanwhile.
  const TCensusOptions asked = Current;
  // Dropping the earlier click's accepted connection keeps one answer from starting more than one
  // census.
  Question->disconnect(this);
  connect(Question, &QMessageBox::accepted, this, [this, asked, soups] {
    RunGuarded([&] {
      // The census starts only if Current still has the same census key as the one asked about. If
      // the settings moved to another census while the question was open, accepting does nothing.
      if (CensusKeyOf(asked) == CensusKeyOf(Current)) {
        Started(Desk.Start(asked, static_cast<std::uint64_t>(soups)));
      }
    });
  });
  // open() returns at once, and the answer arrives through the accepted signal.
  Question->open();
}

void TCensusPage::Button2Click() {
  if (Desk.Running()) {
    Desk.Stop();
    Poller.stop();
    ShowCurrent();
  }
}

void TCensusPage::Button3Click() {
  // Started starts the poller only when Continue returns true; either way, the page is refreshed.
  Started(Desk.Continue(Current));
}

void TCensusPage::Button4Click() {
  Desk.Remove(Current);
  ShowCurrent();
}

void TCensusPage::Started(bool started) {
  if (started) {
    Poller.start();
  }
  ShowCurrent();
}

void TCensusPage::Poll() {
  // The whole census is the watch's to copy: here only its summary, a few hundred rows.
  if (Desk.Poll() && !Desk.Running()) {
    Poller.stop();
  }
  ShowCurrent();
}

void TCensusPage::ShowCurrent() {
  TCensusView view = Desk.View(Current);
  // A poll brings the same summary again and again while another rule's census runs.
  const bool rows = !(view.Summary == Shown.Summary);
  Shown = std::move(view);
  const TCensusOptions& options = Shown.Options;
  const TCensusSummary& summary = Shown.Summary;
  const bool makesObjects = RuleMakesObjects(options.Rule);
  Label3->setText(CensusRuleText(options.Rule));
  Label6->setText(CensusSoupNote(options.Density, options.Generations, options.Symmetry));
  if (!makesObjects) {
    Label5->setText(NoObjectsText());
  } else if (!Shown.Taken) {
    Label5->setText(CensusNotTakenText());
  } else {
    QString soups =
        CensusSoupsText(summary.Settled, summary.Exploded, summary.Unresolved, Shown.Asked);
    // Distinct exceeds the number of rows kept when the list is capped at CensusListRows, so the
    // label adds how many rows are shown out of how many.
    if (summary.Distinct > summary.Top.size()) {
      soups += CensusRowsText(static_cast<int>(summary.Top.size()), summary.Distinct);
    }
    Label5->setText(soups);
  }
  const bool running = Desk.Running();
  Button1->setEnabled(!running && makesObjects);
  Button3->setEnabled(Shown.CanContinue() && !running);
  Button2->setEnabled(running);
  // Remove needs only that the shown census is not the one running, so another rule's census can
  // be removed during a run.
  Button4->setEnabled(Shown.Taken && !Shown.Running);
  SpinEdit1->setEnabled(!running);
  ShowProgress();
  if (rows) {
    Model->SetRows(summary.Top, summary.Objects);
    AddVisibleButtons();
  }
}

void TCensusPage::ShowProgress() {
  // The bar follows the census that runs, whichever the page shows, so that 中止 always says
  // what it stops.
  std::uint64_t asked = Shown.Asked;
  std::uint64_t counted = Shown.Counted;
  QString format = QStringLiteral("%p%");
  if (Desk.Running()) {
    asked = Desk.RunAsked();
    counted = Desk.RunCounted();
    if (!Shown.Running) {
      format = CensusOtherRunText(Desk.RunningOptions());
    }
  }
  ProgressBar1->setFormat(format);
  // The maximum is at least 1, because a range of 0..0 would turn QProgressBar into a busy
  // indicator. With asked = 0 the bar shows 0 of 1.
  ProgressBar1->setRange(0, static_cast<int>(std::max<std::uint64_t>(asked, 1)));
  ProgressBar1->setValue(static_cast<int>(counted));
}

void TCensusPage::AddVisibleButtons() {
  // Only the rows on the screen have buttons, so that a poll that brings hundreds of new rows
  // makes no more widgets than a screenful.
  const int rows = Model->rowCount();
  if (rows == 0) {
    return;
  }
  // rowAt gives -1 where no row is. If the top is empty, the first row is 0. If the viewport
  // reaches past the last row, the loop runs to rows - 1; with 3 short rows in a tall list, that
  // is rows 0–2.
  const int first = std::max(0, ListView2->rowAt(0));
  const int last = ListView2->rowAt(ListView2->viewport()->height() - 1);
  for (int row = first; row <= (last < 0 ? rows - 1 : last); ++row) {
    // A row's buttons are made once and kept; later passes only refresh their sample state.
    if (!ListView2->indexWidget(Model->index(row, TCensusRows::coButtons))) {
      AddButtons(row);
    }
    // The row's object may have changed under its buttons since they were made.
    const std::vector<std::uint64_t>& samples =
        Rows()[static_cast<std::size_t>(row)].second.Samples;
    SampleButton(row)->setToolTip(CensusSamplesText(samples));
    SampleButton(row)->setEnabled(!samples.empty());
  }
}

void TCensusPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The viewport has its real height only once the page is shown, so the visible rows are counted
  // again then.
  AddVisibleButtons();
}

void TCensusPage::AddButtons(int row) {
  // A row's buttons stay with its place in the list; what they act on is the row's object
  // when they are pressed.
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(4, 8, 4, 8);
  layout->setSpacing(4);
  auto* sample = new QPushButton(QStringLiteral("見本"), cell);
  sample->setObjectName(QStringLiteral("Sample"));
  auto* place = new QPushButton(QStringLiteral("盤に置く"), cell);
  place->setObjectName(QStringLiteral("Place"));
  auto* copy = new QPushButton(QStringLiteral("コピー"), cell);
  copy->setObjectName(QStringLiteral("Copy"));
  layout->addWidget(sample);
  layout->addWidget(place);
  layout->addWidget(copy);
  // Only the row number is captured, so each button acts on Rows()[row] as it is at the time of
  // the press.
  connect(sample, &QPushButton::clicked, this,
          [this, row] { RunGuarded([this, row] { SampleRow(row); }); });
  connect(place, &QPushButton::clicked, this,
          [this, row] { RunGuarded([this, row] { PlaceRow(row); }); });
  connect(copy, &QPushButton::clicked, this,
          [this, row] { RunGuarded([this, row] { CopyRow(row); }); });
  ListView2->setIndexWidget(Model->index(row, TCensusRows::coButtons), cell);
}

const std::vector<std::pair<std::string, TCensusObject>>& TCensusPage::Rows() const {
  return Model->Rows();
}

QPushButton* TCensusPage::SampleButton(int row) const {
  const QWidget* cell = ListView2->indexWidget(Model->index(row, TCensusRows::coButtons));
  // The object names set in AddButtons are how each button is found again; a row without a cell
  // gives nullptr.
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("Sample")) : nullptr;
}

QPushButton* TCensusPage::PlaceButton(int row) const {
  const QWidget* cell = ListView2->indexWidget(Model->index(row, TCensusRows::coButtons));
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("Place")) : nullptr;
}

QPushButton* TCensusPage::CopyButton(int row) const {
  const QWidget* cell = ListView2->indexWidget(Model->index(row, TCensusRows::coButtons));
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("Copy")) : nullptr;
}

TGridPattern TCensusPage::CellsOf(int row) const {
  // An out-of-range row or a code that does not decode gives an empty pattern, which the callers
  // take as nothing to do.
  if (row < 0 || row >= Model->rowCount()) {
    return {};
  }
  const std::optional<TDecodedObject> object =
      DecodeObjectCode(Rows()[static_cast<std::size_t>(row)].first);
  return object ? object->Cells : TGridPattern{};
}

void TCensusPage::SampleRow(int row) {
  if (row < 0 || row >= Model->rowCount()) {
    return;
  }
  const std::vector<std::uint64_t>& samples = Rows()[static_cast<std::size_t>(row)].second.Samples;
  if (!samples.empty()) {
    // The soup is rebuilt from the shown census's options, not from Current, so it is a soup of
    // the census the row came from.
    emit PlaceWanted(CensusSoup(Shown.Options, samples.front()));
  }
}

void TCensusPage::PlaceRow(int row) {
  const TGridPattern cells = CellsOf(row);
  if (!cells.empty()) {
    emit PlaceWanted(cells);
  }
}

void TCensusPage::CopyRow(int row) const {
  const TGridPattern cells = CellsOf(row);
  if (!cells.empty()) {
    const auto& [code, object] = Rows()[static_cast<std::size_t>(row)];
    // The RLE is written with the shown census's rule.
    CopyObjectRle(cells, object.Kind, code, Shown.Options.Rule);
  }
}
