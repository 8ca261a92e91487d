/*
 * Runs a pattern on an unbounded plane in a window of its own, with a control panel beside the
 * canvas. Buttons, shortcuts and canvas drags reach the methods below through BindHandler or
 * RunGuarded; each change to the pattern goes through Plane, then through ShowPattern or ShowState
 * to repaint and relabel. A timer drives Tick, which calls Advance with a count from both spin
 * boxes. Undo points are taken with Plane.Remember before a step, a run or a drag, so one undo
 * takes each of them back.
 */
#include "ui/UnitPlane.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <algorithm>
#include <variant>

#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/BoardObjects.h"
#include "automaton/objects/Identify.h"
#include "automaton/rle/Rle.h"
#include "platform/EventHandler.h"
#include "platform/Timer.h"
#include "platform/WindowFont.h"
#include "ui/KeepOnScreen.h"
#include "ui/ObjectTexts.h"
#include "ui/PlaneCanvas.h"

namespace {

// A tick at most this often; faster speeds step more generations a tick.
constexpr int ShortestTick = 20;
// The window as it opens, and the least it shrinks to on a small screen.
constexpr QSize OpeningSize{760, 520};
// The window never shrinks below this, even when FitToScreen finds less room.
constexpr QSize LeastSize{440, 300};

// The object name lets a button be found by name.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

// Two decimals, or a dash when the share was not measured.
QString Share(const std::optional<double>& share) {
  return share ? QString::number(*share, 'f', 2) : QStringLiteral("—");
}

// A kind without a cycle shows only its kind line. Only spaceships get a motion line, and the
// settling line appears only for a positive generation count.
QString IdentityText(const TIdentity& identity) {
  const TObjectClass& c = identity.Class;
  QString text = QStringLiteral("種類 %1").arg(ObjectKindText(c.Kind));
  if (!HasCycle(c.Kind)) {
    return text;
  }
  text += QStringLiteral("\n周期 %1").arg(c.Period);
  if (c.Kind == okSpaceship) {
    text += QStringLiteral("\n移動 (%1, %2) %3").arg(c.Dx).arg(c.Dy).arg(ObjectMotionText(c));
  }
  text += QStringLiteral("\nセル %1\n範囲 %2 × %3\n熱 %4\nmod %5")
              .arg(ObjectCellsText(c))
              .arg(identity.Box.Width())
              .arg(identity.Box.Height())
              .arg(ObjectHeatText(c))
              .arg(identity.Mod);
  if (c.SettlesAfter > 0) {
    text += QStringLiteral("\n%1 世代後から").arg(c.SettlesAfter);
  }
  text += QStringLiteral("\n変動率 %1\n厳密変動率 %2")
              .arg(Share(identity.Volatility), Share(identity.StrictVolatility));
  return text;
}

}  // namespace

TFormPlane::TFormPlane(QWidget* mainWindow, std::function<TRuleBounds()> rule,
                       std::function<TGridPattern()> board)
    : QWidget(mainWindow, Qt::Window), Rule(std::move(rule)), Board(std::move(board)) {
  setObjectName(QStringLiteral("FormPlane"));
  setWindowTitle(QStringLiteral("平面"));
  setFont(WindowFont(12));

  // The canvas is handed Plane itself, so it draws whatever Plane holds when it repaints.
  View = new TPlaneCanvas(this, Plane);
  View->setObjectName(QStringLiteral("PlaneView"));
  // The flag is true on the first cell of a drag, which is where Edit takes its undo point and
  // picks the paint state.
  View->OnEdit = [this](TGridCell cell, bool first) { RunGuarded([&] { Edit(cell, first); }); };

  auto* panel = new QGridLayout;
  StartButton = MakeButton(this, "StartButton", QStringLiteral("開始(&G)"));
  StopButton = MakeButton(this, "StopButton", QStringLiteral("停止(&H)"));
  StepButton = MakeButton(this, "StepButton", QStringLiteral("1世代(&N)"));
  FitButton = MakeButton(this, "FitButton", QStringLiteral("全体(&A)"));
  FollowBox = new QCheckBox(QStringLiteral("追尾(&W)"), this);
  FollowBox->setObjectName(QStringLiteral("FollowBox"));
  BoardButton = MakeButton(this, "BoardButton", QStringLiteral("盤から(&B)"));
  IdentifyButton = MakeButton(this, "IdentifyButton", QStringLiteral("識別(&I)"));
  SpeedEdit = new QSpinBox(this);
  SpeedEdit->setObjectName(QStringLiteral("SpeedEdit"));
  SpeedEdit->setRange(1, 1000);
  SpeedEdit->setValue(10);
  PowerEdit = new QSpinBox(this);
  PowerEdit->setObjectName(QStringLiteral("PowerEdit"));
  PowerEdit->setRange(0, 16);
  GenLabel = new QLabel(this);
  PopLabel = new QLabel(this);
  BoxLabel = new QLabel(this);
  MessageLabel = new QLabel(this);
  MessageLabel->setWordWrap(true);
  IdentityLabel = new QLabel(this);
  IdentityLabel->setObjectName(QStringLiteral("IdentityLabel"));
  IdentityLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  PeriodMap = new TPeriodMap(this);
  PeriodMap->setMinimumSize(60, 40);

  int row = 0;
  panel->addWidget(StartButton, row, 0);
  panel->addWidget(StopButton, row++, 1);
  panel->addWidget(StepButton, row, 0);
  panel->addWidget(FitButton, row++, 1);
  panel->addWidget(FollowBox, row, 0);
  panel->addWidget(BoardButton, row++, 1);
  panel->addWidget(new QLabel(QStringLiteral("世代/秒"), this), row, 0);
  panel->addWidget(SpeedEdit, row++, 1);
  panel->addWidget(new QLabel(QStringLiteral("1回 2^k 世代"), this), row, 0);
  panel->addWidget(PowerEdit, row++, 1);
  panel->addWidget(GenLabel, row++, 0, 1, 2);
  panel->addWidget(PopLabel, row++, 0, 1, 2);
  panel->addWidget(BoxLabel, row++, 0, 1, 2);
  panel->addWidget(IdentifyButton, row++, 0, 1, 2);
  panel->addWidget(IdentityLabel, row++, 0, 1, 2);
  panel->addWidget(PeriodMap, row, 0, 1, 2);
  // The period map's row takes all spare height, which keeps the message line at the bottom.
  panel->setRowStretch(row++, 1);
  panel->addWidget(MessageLabel, row, 0, 1, 2);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(View, 1);
  layout->addLayout(panel);
  setMinimumSize(LeastSize);
  resize(OpeningSize);

  // The timer must exist before ShowState at the end, because ShowState asks Running, which reads
  // the timer.
  Ticker = new TTimer(this);
  Ticker->OnTimer = [this] { Tick(); };
  SetSpeed();

  // The window's own shortcuts: the main window's edit shortcuts stay with the main window.
  const struct {
    QKeySequence Keys;
    void (TFormPlane::*Handler)();
  } shortcuts[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z), &TFormPlane::Undo},
                   {QKeySequence(Qt::CTRL | Qt::Key_Y), &TFormPlane::Redo},
                   {QKeySequence(Qt::CTRL | Qt::Key_C), &TFormPlane::CopyRle},
                   {QKeySequence(Qt::CTRL | Qt::Key_V), &TFormPlane::PasteRle}};
  for (const auto& shortcut : shortcuts) {
    auto* action = new QAction(this);
    action->setShortcut(shortcut.Keys);
    addAction(action);
    BindHandler(action, &QAction::triggered, this, shortcut.Handler);
  }
  BindHandler(StartButton, &QPushButton::clicked, this, &TFormPlane::StartClick);
  BindHandler(StopButton, &QPushButton::clicked, this, &TFormPlane::StopClick);
  BindHandler(StepButton, &QPushButton::clicked, this, &TFormPlane::StepClick);
  BindHandler(FitButton, &QPushButton::clicked, this, &TFormPlane::FitClick);
  BindHandler(BoardButton, &QPushButton::clicked, this, &TFormPlane::BoardClick);
  BindHandler(IdentifyButton, &QPushButton::clicked, this, &TFormPlane::IdentifyClick);
  // Either box changes what a tick does, so both recompute the interval.
  connect(SpeedEdit, &QSpinBox::valueChanged, this, [this] { RunGuarded([this] { SetSpeed(); }); });
  connect(PowerEdit, &QSpinBox::valueChanged, this, [this] { RunGuarded([this] { SetSpeed(); }); });
  ShowState();
}

TFormPlane::~TFormPlane() = default;

// The timer is stopped first so that no tick steps the incoming pattern before it is shown.
// Setting Fitted keeps showEvent from fitting a second time.
void TFormPlane::OpenWith(const TGridPattern& cells) {
  StopClick();
  Plane.Replace(cells);
  show();
  raise();
  activateWindow();
  ShowPattern();
  View->FitPattern();
  Fitted = true;
}

bool TFormPlane::Running() const {
  return Ticker->Enabled();
}

int TFormPlane::GenerationsPerStep() const {
  // k runs from 0 to 16, so a step is between 1 and 65536 generations.
  return 1 << PowerEdit->value();
}

void TFormPlane::StartClick() {
  // The undo point is taken only when going from stopped to running, so extra clicks during a run
  // add no undo points.
  if (!Running()) {
    Plane.Remember();  // a whole run is taken back by one undo
    Ticker->SetEnabled(true);
  }
  ShowState();
}

void TFormPlane::StopClick() {
  Ticker->SetEnabled(false);
  ShowState();
}

void TFormPlane::StepClick() {
  Plane.Remember();
  Advance(1);
}

void TFormPlane::FitClick() {
  View->FitPattern();
}

void TFormPlane::BoardClick() {
  if (Board) {
    OpenWith(Board());
  }
}

void TFormPlane::IdentifyClick() {
  const TIdentity identity = Identify(Plane.Now().Cells(), Rule());
  IdentityLabel->setText(IdentityText(identity));
  // The period is passed as at least 1, for classes whose period is 0.
  PeriodMap->SetCells(identity.CellPeriods, std::max(identity.Class.Period, 1));
}

void TFormPlane::Undo() {
  // The run is stopped first so that a tick cannot step the restored pattern straight away.
  StopClick();
  Plane.Undo();
  ShowPattern();
}

void TFormPlane::Redo() {
  StopClick();
  Plane.Redo();
  ShowPattern();
}

void TFormPlane::CopyRle() {
  // The pattern is held by value, so Normalise changes this copy and not the plane.
  TGridPattern cells = Plane.Now().Cells();
  const TGridBox box = BoxOf(cells);
  // The pattern must fit the board's grid. The size check comes before Normalise, and nothing is
  // copied when it fails.
  if (box.Width() > BoardGridWidth || box.Height() > BoardGridHeight) {
    MessageLabel->setText(QStringLiteral("%1 × %2 を超える模様は RLE にできません")
                              .arg(BoardGridWidth)
                              .arg(BoardGridHeight));
    return;
  }
  Normalise(cells);
  const std::string text =
      WritePatternRle(cells, Rule(), "plane, generation " + std::to_string(Plane.Generation()));
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  MessageLabel->setText(QStringLiteral("RLE をコピーしました"));
}

void TFormPlane::PasteRle() {
  const std::string text = QGuiApplication::clipboard()->text().toStdString();
  const auto read = ReadRle(text);
  // A parse error is reported by line and column, and the plane is left as it was.
  if (const auto* error = std::get_if<TRleError>(&read)) {
    MessageLabel->setText(QStringLiteral("RLE として読めません (%1 行 %2 文字目)")
                              .arg(error->Line)
                              .arg(error->Column));
    return;
  }
  // The message is set after OpenWith because OpenWith does not touch the message line.
  OpenWith(LivingCells(std::get<TRlePattern>(read).Board));
  MessageLabel->setText(QStringLiteral("RLE を貼り付けました"));
}

void TFormPlane::keyPressEvent(QKeyEvent* event) {
  // Only a bare Esc closes the window. Every other key goes on to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TFormPlane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FitToScreen();
  KeepOnScreen(*this);
  // The pattern is fitted only on the first show that OpenWith has not already fitted, so later
  // shows keep the user's view.
  if (!Fitted) {
    View->FitPattern();
    Fitted = true;
  }
}

void TFormPlane::FitToScreen() {
  const QScreen* screen = ScreenOf(*this);
  if (screen == nullptr) {
    return;
  }
  const QMargins frame = FrameMargins(*this);
  const QRect available = screen->availableGeometry();
  // The room is the screen's work area less the window frame. For example, a 1366 × 728 area with
  // frame margins of 8, 31, 8 and 8 leaves 1350 × 689, and 760 × 520 stays as it is.
  const QSize room(available.width() - frame.left() - frame.right(),
                   available.height() - frame.top() - frame.bottom());
  // The window shrinks to the room first and then grows back to the minimum size, so the minimum
  // wins on a screen too small for it.
  resize(size().boundedTo(room).expandedTo(minimumSize()));
}

void TFormPlane::Tick() {
  // The tick interval is the one SetSpeed set. The steps bring the rate back to the speed. At 10
  // per second the interval is 100 ms with 1 step. At 200 it is 20 ms with 4 steps. At 30 it is 33
  // ms, where 30 × 33 / 1000 is 0, so the floor gives 1 step. Each step is 2^k generations.
  const int interval = std::max(ShortestTick, 1000 / SpeedEdit->value());
  const int steps = std::max(1, SpeedEdit->value() * interval / 1000);
  Advance(steps * GenerationsPerStep());
}

bool TFormPlane::Advance(int generations) {
  // Plane.Step fails when the rule fills empty space. The run then stops and the reason goes on
  // the message line.
  if (!Plane.Step(Rule(), generations)) {
    StopClick();
    MessageLabel->setText(QStringLiteral("このルールでは空の平面が生まれたセルで埋まります"));
    return false;
  }
  // The view follows the pattern only when the box is checked, and before the repaint.
  if (FollowBox->isChecked()) {
    View->Follow();
  }
  View->update();
  ShowState();
  return true;
}

void TFormPlane::Edit(TGridCell cell, bool first) {
  // The first cell of a drag toggles that cell's state, and every later cell of the drag gets the
  // same state.
  if (first) {
    Plane.Remember();
    PaintAlive = !Plane.Now().Alive(cell);
  }
  Plane.SetCell(cell, PaintAlive);
  ShowPattern();
}

void TFormPlane::ShowPattern() {
  View->update();
  ShowState();
}

void TFormPlane::ShowState() {
  const TFreePlane& now = Plane.Now();
  GenLabel->setText(QStringLiteral("世代数 %1").arg(Plane.Generation()));
  PopLabel->setText(QStringLiteral("個体数 %1").arg(now.Population()));
  const TGridBox& box = now.Box();
  BoxLabel->setText(box.Empty() ? QStringLiteral("範囲 —")
                                : QStringLiteral("範囲 %1 × %2 (%3, %4)")
                                      .arg(box.Width())
                                      .arg(box.Height())
                                      .arg(box.MinX)
                                      .arg(box.MinY));
  // Start can be pressed only while stopped, and Stop only while running.
  StartButton->setEnabled(!Running());
  StopButton->setEnabled(Running());
}

void TFormPlane::SetSpeed() {
  // The interval is 1000 / speed, but never under 20 ms. For example, a speed of 200 gives 5 ms,
  // which becomes 20.
  Ticker->SetInterval(std::max(ShortestTick, 1000 / SpeedEdit->value()));
}
