/*
 * The objects window's 探索 page: spin fields for period, motion and box, a symmetry list, 開始 and
 * 中止, and a table backed by a TSearchRows model. Pressing 開始 builds a TSearchQuery from the fields
 * and the settings window's current rule, and starts a TSearchRun. Every 100 ms a timer moves any
 * results verified since the last poll into the model, gives each new row its 盤に置く and コピー
 * buttons, and on the run's end copies its outcome into Shown and releases it. Shown, Started,
 * Rule and whether Run is held decide, through ShowFields and ShowState, which controls are
 * enabled and what the status line says.
 */
#include "ui/SearchPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/ObjectClass.h"
#include "automaton/objects/ObjectCode.h"
#include "automaton/session/SearchRun.h"
#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/SpinEdit.h"
#include "ui/ObjectShare.h"
#include "ui/ObjectTexts.h"
#include "ui/SearchRows.h"
#include "view/ObjectDrawing.h"
#include "view/SymmetryLook.h"

namespace {

// Often enough that the time and the rows follow the solver, rarely enough to cost the ticks
// nothing.
constexpr int PollMilliseconds = 100;

// The table sits below the four rows of controls, placed at y 8, 32, 60 and 92, and its height is
// fixed; the note and the page's own height are measured from these two values.
constexpr int ListTop = 112;
constexpr int ListHeight = 380;

// PlaceField gives each field its minimum, maximum, step and starting value from these ranges, and
// FieldValue clamps readings to the same bounds.
constexpr TSettingRange PeriodRange{1, 64, 2, 1};
constexpr TSettingRange ShiftRange{-16, 16, 0, 1};
constexpr TSettingRange BoxRange{1, 64, 8, 1};

// The list is exactly as wide as its columns, so it never needs a horizontal scroll bar. With the
// column table in SearchRows.cpp this comes to ObjectDrawingWidth + 552 + 20. The labels above and
// below the list use the same width, and the page adds 8 on each side.
int ListWidth() {
  int width = 0;
  for (int column = 0; column < TSearchRows::ColumnCount; ++column) {
    width += TSearchRows::ColumnWidth(column);
  }
  return width + 2 + 18;  // the frame, and room for the scroll bar
}

// Every field is a 56 × 21 spin edit at the given corner, already holding the range's default
// before the page reads it.
TSpinEdit* PlaceField(QWidget* page, const char* name, int left, int top,
                      const TSettingRange& range) {
  auto* field = PlaceControl<TSpinEdit>(page, name, {left, top, 56, 21});
  field->SetMinValue(range.Min);
  field->SetMaxValue(range.Max);
  field->SetIncrement(range.Increment);
  field->SetValue(range.Default);
  return field;
}

// Reads a field as a number inside its bounds, whatever Value returns; a box field reading 80
// counts as 64.
int FieldValue(const TSpinEdit* field) {
  return std::clamp(field->Value(), field->MinValue(), field->MaxValue());
}

}  // namespace

// The controls are laid out at fixed pixel positions in rows: the rule line, then period, motion x
// and y and box width × height, then symmetry with the two buttons, then the status line, then the
// list and the note below it.
TSearchPage::TSearchPage(QWidget* parent, std::function<TRuleBounds()> rule)
    : QWidget(parent), RuleNow(std::move(rule)), Model(new TSearchRows(this)) {
  const int width = ListWidth();
  Label7 = PlaceControl<QLabel>(this, "Label7", {8, 8, width, 16});
  Label8 = PlaceControl<QLabel>(this, "Label8", {8, 34, 32, 16}, QStringLiteral("周期"));
  SpinEdit2 = PlaceField(this, "SpinEdit2", 44, 32, PeriodRange);
  Label9 = PlaceControl<QLabel>(this, "Label9", {112, 34, 32, 16}, QStringLiteral("移動"));
  SpinEdit3 = PlaceField(this, "SpinEdit3", 148, 32, ShiftRange);
  SpinEdit4 = PlaceField(this, "SpinEdit4", 208, 32, ShiftRange);
  Label10 = PlaceControl<QLabel>(this, "Label10", {276, 34, 20, 16}, QStringLiteral("箱"));
  SpinEdit5 = PlaceField(this, "SpinEdit5", 300, 32, BoxRange);
  Label11 = PlaceControl<QLabel>(this, "Label11", {360, 34, 12, 16}, QStringLiteral("×"));
  SpinEdit6 = PlaceField(this, "SpinEdit6", 376, 32, BoxRange);
  SpinEdit3->setToolTip(QStringLiteral("周期ごとの移動 x (グリッド単位)"));
  SpinEdit4->setToolTip(QStringLiteral("周期ごとの移動 y (グリッド単位)"));
  SpinEdit5->setToolTip(QStringLiteral("箱の幅 (グリッドの列)"));
  SpinEdit6->setToolTip(QStringLiteral("箱の高さ (グリッドの行)"));
  Label12 = PlaceControl<QLabel>(this, "Label12", {8, 64, 32, 16}, QStringLiteral("対称"));
  ComboBox1 = PlaceControl<QComboBox>(this, "ComboBox1", {44, 60, 220, 24});
  Button3 = PlaceControl<QPushButton>(this, "Button3", {276, 60, 57, 25}, QStringLiteral("開始"));
  Button4 = PlaceControl<QPushButton>(this, "Button4", {340, 60, 57, 25}, QStringLiteral("中止"));
  Label13 = PlaceControl<QLabel>(this, "Label13", {8, 92, width, 16});

  ListView3 = PlaceControl<QTableView>(this, "ListView3", {8, ListTop, width, ListHeight});
  ListView3->setModel(Model);
  for (int column = 0; column < TSearchRows::ColumnCount; ++column) {
    ListView3->setColumnWidth(column, TSearchRows::ColumnWidth(column));
  }
  ListView3->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView3->verticalHeader()->hide();
  ListView3->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Rows are 4 pixels taller than a drawing, so the icon in the first column fits without being
  // cut.
  ListView3->verticalHeader()->setDefaultSectionSize(ObjectDrawingHeight + 4);
  ListView3->setIconSize(QSize(ObjectDrawingWidth, ObjectDrawingHeight));
  // Read-only, with one whole row selected at a time; cell text is cut with an ellipsis instead of
  // wrapping.
  ListView3->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView3->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView3->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListView3->setWordWrap(false);
  ListView3->setTextElideMode(Qt::ElideRight);

  Label14 =
      PlaceControl<QLabel>(this, "Label14", {8, ListTop + ListHeight + 4, width, 40}, SearchNote());
  // Width = list + 16. Height = list bottom + 4-pixel gap + 40 for the note + 8 margin.
  setFixedSize(width + 16, ListTop + ListHeight + 4 + 40 + 8);
  setTabOrder(SpinEdit2, SpinEdit3);
  setTabOrder(SpinEdit3, SpinEdit4);
  setTabOrder(SpinEdit4, SpinEdit5);
  setTabOrder(SpinEdit5, SpinEdit6);
  setTabOrder(SpinEdit6, ComboBox1);
  setTabOrder(ComboBox1, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, ListView3);

  BindHandler(Button3, &QPushButton::clicked, this, &TSearchPage::Button3Click);
  BindHandler(Button4, &QPushButton::clicked, this, &TSearchPage::Button4Click);
  // Which symmetries can keep a motion, and whether the motion's parity allows a search, both
  // depend on x and y. Each edit to either field therefore rebuilds the symmetry list and
  // refreshes the controls.
  for (TSpinEdit* field : {SpinEdit3, SpinEdit4}) {
    connect(field, &TSpinEdit::TextChanged, this, [this] {
      RunGuarded([this] {
        OfferSymmetries();
        ShowFields();
      });
    });
  }
  Poller.setInterval(PollMilliseconds);
  connect(&Poller, &QTimer::timeout, this, [this] { RunGuarded([this] { Poll(); }); });
  // The symmetry list is filled before the first refresh. Without a rule function, the page shows
  // a default-constructed rule.
  OfferSymmetries();
  ShowRule(RuleNow ? RuleNow() : TRuleBounds{});
}

TSearchPage::~TSearchPage() = default;

// Only the rule comes from outside; the other settings come from the fields, clamped, and the
// symmetry comes from the item data that OfferSymmetries stored. ConnectedOnly and All are always
// set, so the solver is asked for every connected object.
TSearchQuery TSearchPage::Query(const TRuleBounds& rule) const {
  TSearchQuery query;
  query.Rule = rule;
  query.Period = FieldValue(SpinEdit2);
  query.Dx = FieldValue(SpinEdit3);
  query.Dy = FieldValue(SpinEdit4);
  query.Width = FieldValue(SpinEdit5);
  query.Height = FieldValue(SpinEdit6);
  query.Symmetry = ComboBox1->currentData().toInt();
  query.ConnectedOnly = true;
  query.All = true;
  return query;
}

// Rebuilds the list on each call, then reselects the previous choice if it is still offered.
// Otherwise it selects index 0, which is always "なし". On the first call the combo is empty, its
// current data is invalid, and the remembered choice is NoSymmetry.
void TSearchPage::OfferSymmetries() {
  const int dx = FieldValue(SpinEdit3);
  const int dy = FieldValue(SpinEdit4);
  const int chosen =
      ComboBox1->currentData().isValid() ? ComboBox1->currentData().toInt() : NoSymmetry;
  ComboBox1->clear();
  ComboBox1->addItem(SymmetryText(NoSymmetry), NoSymmetry);
  for (int symmetry = 1; symmetry < SymmetryCount; ++symmetry) {
    // A turn and its opposite ask the same of a pattern: only the first is offered.
    const TSymmetryLook look = SymmetryLook(symmetry);
    // Every mirror passes the first test, but a rotation passes only up to 180°. Any candidate
    // must then keep the motion (dx, dy).
    if ((look.Mirror || look.Degrees <= 180) && SymmetryKeepsMotion(symmetry, dx, dy)) {
      ComboBox1->addItem(SymmetryText(symmetry), symmetry);
    }
  }
  const int index = ComboBox1->findData(chosen);
  ComboBox1->setCurrentIndex(index < 0 ? 0 : index);
}

void TSearchPage::ShowRule(const TRuleBounds& rule) {
  Rule = rule;
  if (!Run) {
    ShowFields();
  }
}

// A search needs dx + dy to be even. With dx 1 and dy 1 the sum 2 is allowed. With dx -1 and dy 0,
// C++ gives -1 % 2 == -1, not 0, so that motion counts as odd just as 1, 0 does.
void TSearchPage::ShowFields() {
  const bool even = (FieldValue(SpinEdit3) + FieldValue(SpinEdit4)) % 2 == 0;
  const bool makesObjects = RuleMakesObjects(Rule);
  // While a search runs, the line shows the rule the run was started with, so changes in the
  // settings window do not appear here until it ends.
  Label7->setText(SearchRuleText(Run ? Run->Query().Rule : Rule));
  for (QWidget* field : std::initializer_list<QWidget*>{SpinEdit2, SpinEdit3, SpinEdit4, SpinEdit5,
                                                        SpinEdit6, ComboBox1}) {
    field->setEnabled(!Run);
  }
  Button3->setEnabled(!Run && makesObjects && even);
  // 中止 can be pressed once per run: after the first press Shown.Stopping stays set until Poll sees
  // the end.
  Button4->setEnabled(Run != nullptr && !Shown.Stopping);
  // During a run ShowState owns the status line, so the hints below are only for the idle page.
  if (Run) {
    return;
  }
  if (!makesObjects) {
    Label13->setText(NoObjectsText());
  } else if (!even) {
    Label13->setText(SearchOddMotionText());
  } else {
    // Started tells "never searched" apart from a finished search, whose last state is kept in
    // Shown.
    Label13->setText(Started ? SearchStateText(Shown) : SearchNotStartedText());
  }
}

void TSearchPage::Button3Click() {
  if (Run) {
    return;
  }
  // The rule as the settings window holds it now, not as it was last shown.
  Rule = RuleNow ? RuleNow() : Rule;
  const TSearchQuery query = Query(Rule);
  // A refused query starts nothing. It only refreshes the page, whose status line then explains an
  // odd motion or a rule without objects; other query errors change nothing visible.
  if (!RuleMakesObjects(Rule) || !QueryError(query).empty()) {
    ShowFields();
    return;
  }
  // The old rows and state are cleared before the new run exists, so the first poll's row count
  // starts at 0 and Stopping from an earlier run cannot carry over.
  Model->Clear();
  Shown = {};
  Shown.Running = true;
  Started = true;
  Run = std::make_unique<TSearchRun>(query, SearchListRows);
  Poller.start();
  ShowState();
}

void TSearchPage::Button4Click() {
  if (!Run) {
    return;
  }
  // The solver stops at once; the thread may still be writing the question for a large box,
  // so the page does not wait for it but notices its end at the next poll.
  Run->Cancel();
  Shown.Stopping = true;
  // Polling at once shows "中止しています…" right away, or takes in the run's end if it has already
  // finished.
  Poll();
}

void TSearchPage::Poll() {
  if (!Run) {
    return;
  }
  // Finished is read before the results, so when it reports true, the results taken just after
  // include the run's last ones.
  const bool finished = Run->Finished();
  const int before = Model->rowCount();
  // The model's row count doubles as the number of results already taken. With 5 rows and a run
  // holding 8, results 5 to 7 are appended and those rows get buttons.
  Model->Append(Run->ResultsFrom(static_cast<std::size_t>(before)));
  for (int row = before; row < Model->rowCount(); ++row) {
    AddButtons(row);
  }
  Shown.Results = static_cast<std::size_t>(Model->rowCount());
  Shown.Seconds = Run->Seconds();
  if (finished) {
    Shown.Running = false;
    Shown.Stopping = false;
    Shown.Outcome = Run->Outcome();
    Shown.Limited = Run->Limited();
    Shown.Error = Run->Error();
    Poller.stop();
    // Releasing the run is what makes Running false, so the refresh below enables the fields and
    // 開始 again.
    Run.reset();
  }
  ShowState();
}

void TSearchPage::ShowState() {
  ShowFields();
  if (Run) {
    Label13->setText(SearchStateText(Shown));
  }
}

// Each row's last column holds a widget with two buttons, named so that PlaceButton and CopyButton
// can find them. The view takes ownership of the widget. The row number is captured by value, and
// CellsOf checks it against the current rows.
void TSearchPage::AddButtons(int row) {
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
  ListView3->setIndexWidget(Model->index(row, TSearchRows::coButtons), cell);
}

const std::vector<TSearchResult>& TSearchPage::Rows() const {
  return Model->Rows();
}

// Returns null for a row that has no button widget.
QPushButton* TSearchPage::PlaceButton(int row) const {
  const QWidget* cell = ListView3->indexWidget(Model->index(row, TSearchRows::coButtons));
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("Place")) : nullptr;
}

QPushButton* TSearchPage::CopyButton(int row) const {
  const QWidget* cell = ListView3->indexWidget(Model->index(row, TSearchRows::coButtons));
  return cell ? cell->findChild<QPushButton*>(QStringLiteral("Copy")) : nullptr;
}

// Out-of-range rows give an empty pattern. A result whose code decodes gives the decoded cells,
// the same orientation its drawing uses; otherwise it gives the cells stored with the result.
TGridPattern TSearchPage::CellsOf(int row) const {
  if (row < 0 || row >= Model->rowCount()) {
    return {};
  }
  const TSearchResult& result = Rows()[static_cast<std::size_t>(row)];
  const std::optional<TDecodedObject> object = DecodeObjectCode(result.Class.Code);
  return object ? object->Cells : result.Cells;
}

// An empty pattern, as from a stale row, emits nothing.
void TSearchPage::PlaceRow(int row) {
  const TGridPattern cells = CellsOf(row);
  if (!cells.empty()) {
    emit PlaceWanted(cells);
  }
}

// Copies the same cells that 盤に置く would place, together with the object's kind, code and the rule
// it was found under.
void TSearchPage::CopyRow(int row) const {
  const TGridPattern cells = CellsOf(row);
  if (!cells.empty()) {
    const TSearchResult& result = Rows()[static_cast<std::size_t>(row)];
    CopyObjectRle(cells, result.Class.Kind, result.Class.Code, result.Rule);
  }
}
