#include "ui/CensusPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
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

constexpr int ListTop = 80;
constexpr int ListHeight = 412;

int ListWidth() {
  int width = 0;
  for (int column = 0; column < TCensusRows::ColumnCount; ++column) {
    width += TCensusRows::ColumnWidth(column);
  }
  return width + 2 + 18;  // the frame, and room for the scroll bar
}

}  // namespace

TCensusPage::TCensusPage(QWidget* parent, TCensusBook& book)
    : QWidget(parent), Book(book), Model(new TCensusRows(this)) {
  const int width = ListWidth();
  Label3 = PlaceControl<QLabel>(this, "Label3", {8, 8, width, 16});
  Label4 = PlaceControl<QLabel>(this, "Label4", {8, 34, 56, 16}, QStringLiteral("スープ数"));
  SpinEdit1 = PlaceControl<TSpinEdit>(this, "SpinEdit1", {68, 32, 81, 21});
  SpinEdit1->SetMinValue(CensusSoupsRange.Min);
  SpinEdit1->SetMaxValue(CensusSoupsRange.Max);
  SpinEdit1->SetIncrement(CensusSoupsRange.Increment);
  SpinEdit1->SetValue(CensusSoupsRange.Default);
  Button1 = PlaceControl<QPushButton>(this, "Button1", {160, 30, 57, 25}, QStringLiteral("開始"));
  Button2 = PlaceControl<QPushButton>(this, "Button2", {224, 30, 57, 25}, QStringLiteral("中止"));
  ProgressBar1 = PlaceControl<QProgressBar>(this, "ProgressBar1", {292, 32, width - 284, 21});
  Label5 = PlaceControl<QLabel>(this, "Label5", {8, 60, width, 16});

  ListView2 = PlaceControl<QTableView>(this, "ListView2", {8, ListTop, width, ListHeight});
  ListView2->setModel(Model);
  for (int column = 0; column < TCensusRows::ColumnCount; ++column) {
    ListView2->setColumnWidth(column, TCensusRows::ColumnWidth(column));
  }
  ListView2->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView2->verticalHeader()->hide();
  ListView2->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView2->verticalHeader()->setDefaultSectionSize(ObjectDrawingHeight + 4);
  ListView2->setIconSize(QSize(ObjectDrawingWidth, ObjectDrawingHeight));
  ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView2->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView2->setWordWrap(false);
  ListView2->setTextElideMode(Qt::ElideRight);
  connect(ListView2->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { RunGuarded([this] { AddVisibleButtons(); }); });

  Label6 = PlaceControl<QLabel>(this, "Label6", {8, ListTop + ListHeight + 4, width, 40});
  setFixedSize(width + 16, ListTop + ListHeight + 4 + 40 + 8);
  setTabOrder(SpinEdit1, Button1);
  setTabOrder(Button1, Button2);
  setTabOrder(Button2, ListView2);

  BindHandler(Button1, &QPushButton::clicked, this, &TCensusPage::Button1Click);
  BindHandler(Button2, &QPushButton::clicked, this, &TCensusPage::Button2Click);
  Poller.setInterval(PollMilliseconds);
  connect(&Poller, &QTimer::timeout, this, [this] { RunGuarded([this] { Poll(); }); });
  ShowCurrentRule();
}

TCensusPage::~TCensusPage() = default;

int TCensusPage::CensusThreads() {
  return EveryCoreButOne();
}

TCensusOptions TCensusPage::CensusOptions(const TRuleBounds& rule, int density) {
  TCensusOptions options;
  options.Rule = rule;
  options.Density = std::clamp(density, DensityRange.Min, DensityRange.Max);
  return options;
}

void TCensusPage::SetSettings(const TRuleBounds& rule, int density) {
  Current = CensusOptions(rule, density);
  if (!Run) {
    ShowCurrentRule();
  }
}

void TCensusPage::Button1Click() {
  if (Run || !RuleMakesObjects(Current.Rule)) {
    return;
  }
  const int soups = std::clamp(SpinEdit1->Value(), CensusSoupsRange.Min, CensusSoupsRange.Max);
  SpinEdit1->SetValue(soups);
  RunAsked = {Current, static_cast<std::uint64_t>(soups), {}, {}};
  Run = std::make_unique<TCensusRun>(Current, 0, RunAsked.SoupsAsked, CensusThreads());
  Watch = std::make_unique<TCensusWatch>(*Run, CensusListRows,
                                         std::chrono::milliseconds(PollMilliseconds));
  ProgressBar1->setRange(0, soups);
  ProgressBar1->setValue(0);
  ShowCensus(Current, RunAsked.SoupsAsked, {}, true);
  Poller.start();
}

void TCensusPage::Button2Click() {
  if (!Run) {
    return;
  }
  Run->Cancel();
  Watch->Wake();
  Watch->WaitFinished();
  Poll();
}

void TCensusPage::Poll() {
  if (!Run) {
    return;
  }
  // The whole census is the watch's to copy: here only its summary, a few hundred rows.
  ProgressBar1->setValue(static_cast<int>(Run->SoupsDone()));
  if (Watch->Finished()) {
    Finish();
  } else if (const std::optional<TCensusSummary> summary = Watch->TakeSummary()) {
    ShowCensus(RunAsked.Options, RunAsked.SoupsAsked, *summary, true);
  }
}

void TCensusPage::Finish() {
  auto [census, summary] = Watch->TakeWhole();
  Poller.stop();
  Watch.reset();
  Run.reset();
  RunAsked.Census = std::move(census);
  RunAsked.Summary = std::move(summary);
  Book.Keep(std::move(RunAsked));
  ShowCurrentRule();
}

void TCensusPage::ShowCurrentRule() {
  const TCensusEntry* kept = Book.Find(Current.Rule);
  if (kept) {
    ShowCensus(kept->Options, kept->SoupsAsked, kept->Summary, true);
    ProgressBar1->setRange(0, static_cast<int>(kept->SoupsAsked));
    ProgressBar1->setValue(static_cast<int>(kept->Census.Soups()));
  } else {
    ShowCensus(Current, 0, {}, false);
    ProgressBar1->setRange(0, 1);
    ProgressBar1->setValue(0);
  }
}

void TCensusPage::ShowCensus(const TCensusOptions& options, std::uint64_t asked,
                             const TCensusSummary& summary, bool taken) {
  ShownOptions_ = options;
  ShownSummary_ = summary;
  const bool makesObjects = RuleMakesObjects(options.Rule);
  Label3->setText(CensusRuleText(options.Rule));
  Label6->setText(CensusSoupNote(options.Density, options.Generations));
  if (!makesObjects) {
    Label5->setText(NoObjectsText());
  } else if (!taken) {
    Label5->setText(CensusNotTakenText());
  } else {
    QString soups = CensusSoupsText(summary.Settled, summary.Exploded, summary.Unresolved, asked);
    if (summary.Distinct > summary.Top.size()) {
      soups += CensusRowsText(static_cast<int>(summary.Top.size()), summary.Distinct);
    }
    Label5->setText(soups);
  }
  Button1->setEnabled(!Run && makesObjects);
  Button2->setEnabled(Run != nullptr);
  SpinEdit1->setEnabled(!Run);

  Model->SetRows(summary.Top, summary.Objects);
  AddVisibleButtons();
}

void TCensusPage::AddVisibleButtons() {
  // Only the rows on the screen have buttons, so that a poll that brings hundreds of new rows
  // makes no more widgets than a screenful.
  const int rows = Model->rowCount();
  if (rows == 0) {
    return;
  }
  const int first = std::max(0, ListView2->rowAt(0));
  const int last = ListView2->rowAt(ListView2->viewport()->height() - 1);
  for (int row = first; row <= (last < 0 ? rows - 1 : last); ++row) {
    if (!ListView2->indexWidget(Model->index(row, TCensusRows::coButtons))) {
      AddButtons(row);
    }
  }
}

void TCensusPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  AddVisibleButtons();
}

void TCensusPage::AddButtons(int row) {
  // A row's buttons stay with its place in the list; what they act on is the row's object
  // when they are pressed.
  auto* cell = new QWidget;
  auto* layout = new QHBoxLayout(cell);
  layout->setContentsMargins(4, 8, 4, 8);
  layout->setSpacing(4);
  auto* place = new QPushButton(QStringLiteral("盤に置く"), cell);
  place->setObjectName(QStringLiteral("Place"));
  auto* copy = new QPushButton(QStringLiteral("コピー"), cell);
  copy->setObjectName(QStringLiteral("Copy"));
  layout->addWidget(place);
  layout->addWidget(copy);
  connect(place, &QPushButton::clicked, this,
          [this, row] { RunGuarded([this, row] { PlaceRow(row); }); });
  connect(copy, &QPushButton::clicked, this,
          [this, row] { RunGuarded([this, row] { CopyRow(row); }); });
  ListView2->setIndexWidget(Model->index(row, TCensusRows::coButtons), cell);
}

const std::vector<std::pair<std::string, TCensusObject>>& TCensusPage::Rows() const {
  return Model->Rows();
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
  if (row < 0 || row >= Model->rowCount()) {
    return {};
  }
  const std::optional<TDecodedObject> object =
      DecodeObjectCode(Rows()[static_cast<std::size_t>(row)].first);
  return object ? object->Cells : TGridPattern{};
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
    CopyObjectRle(cells, object.Kind, code, ShownOptions_.Rule);
  }
}
