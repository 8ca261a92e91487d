#include "Daruzive.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "BoardView.h"
#include "ExceptionReport.h"
#include "HitTest.h"
#include "LabeledEdit.h"
#include "Population.h"
#include "PopulationPlot.h"
#include "ProgramIdentity.h"
#include "Seeding.h"
#include "SpinEdit.h"
#include "Step.h"
#include "Timer.h"
#include "UnitConfig.h"
#include "WindowFont.h"

TBoard TMainForm::Board{};
TRandomSource TMainForm::Random;

namespace {

// The client area holds the board from its top-left corner and the controls to its right.
constexpr int ClientWidth = 733;
constexpr int ClientHeight = 526;

// The board as far as it can be seen. The controls start at x 600; a redraw reaching past it
// would repaint them with every tick.
constexpr QRect BoardArea{0, 0, 600, 526};

TLabeledEdit* MakeStatusBox(QWidget* parent, const char* name, const QString& caption, int top) {
  auto* edit = new TLabeledEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setGeometry(16, top, 97, 20);
  edit->SetCaption(caption);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
  return edit;
}

QAction* MakeItem(QMenu* menu, const char* name, const QString& caption,
                  const QKeySequence& shortcut = {}) {
  QAction* item = menu->addAction(caption);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  return item;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : TForm(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QString::fromUtf8(ProgramTitle));
  setFont(WindowFont(12));
  SetClientSize(ClientWidth, ClientHeight);
  move(189, 135);

  QWidget* client = ClientArea();
  Button1 = new QPushButton(QStringLiteral("創造(&C)"), client);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(672, 128, 57, 25);
  SetDefaultButton(Button1);

  GroupBox1 = new QGroupBox(QStringLiteral("状態表示"), client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(600, 0, 129, 121);
  EditGen = MakeStatusBox(GroupBox1, "EditGen", QStringLiteral("世代数"), 32);
  EditGen->SetText(QStringLiteral("0"));
  EditNum = MakeStatusBox(GroupBox1, "EditNum", QStringLiteral("個体数"), 80);
  QWidget::setTabOrder(Button1, GroupBox1);

  Plot = new TPopulationPlot(PopulationHistory, client);
  Plot->setObjectName(QStringLiteral("Plot"));
  Plot->setGeometry(600, 160, 129, 345);

  Timer1 = new TTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(300);
  Timer1->OnTimer = [this] { Timer1Timer(); };

  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  File1 = MainMenu1->addMenu(QStringLiteral("ファイル(&F)"));
  File1->setObjectName(QStringLiteral("File1"));
  Open1 = MakeItem(File1, "Open1", QStringLiteral("開く"), QKeySequence(Qt::CTRL | Qt::Key_O));
  Save1 = MakeItem(File1, "Save1", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
  N1 = File1->addSeparator();
  N1->setObjectName(QStringLiteral("N1"));
  Exit1 = MakeItem(File1, "Exit1", QStringLiteral("終了(&X)"));
  for (QAction* unused : {Open1, Save1, Exit1}) {
    unused->setEnabled(false);
  }

  R1 = MainMenu1->addMenu(QStringLiteral("実行(&R)"));
  R1->setObjectName(QStringLiteral("R1"));
  N2 = MakeItem(R1, "N2", QStringLiteral("開始"), QKeySequence(Qt::Key_F5));
  N3 = MakeItem(R1, "N3", QStringLiteral("停止"), QKeySequence(Qt::Key_F4));
  N4 = MakeItem(R1, "N4", QStringLiteral("1世代進める"), QKeySequence(Qt::Key_F6));
  N5 = MakeItem(R1, "N5", QStringLiteral("全消去"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
  // Start, Stop and one step work from the settings window too, where the rule is tuned
  // while it runs. Clearing stays with the main window, where the board is.
  for (QAction* item : {N2, N3, N4}) {
    item->setShortcutContext(Qt::ApplicationShortcut);
  }

  C1 = MainMenu1->addMenu(QStringLiteral("ツール(&T)"));
  C1->setObjectName(QStringLiteral("C1"));
  C2 = MakeItem(C1, "C2", QStringLiteral("設定(&C)"));

  connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(); }); });
  connect(N2, &QAction::triggered, this, [this] { RunGuarded([this] { N2Click(); }); });
  connect(N3, &QAction::triggered, this, [this] { RunGuarded([this] { N3Click(); }); });
  connect(N4, &QAction::triggered, this, [this] { RunGuarded([this] { N4Click(); }); });
  connect(N5, &QAction::triggered, this, [this] { RunGuarded([this] { N5Click(); }); });
  connect(C2, &QAction::triggered, this, [this] { RunGuarded([this] { C2Click(); }); });

  RunGuarded([this] { FormCreate(); });
}

void TMainForm::FormCreate() {
  SeedStart(Board, Random);
  SetupBoardCanvas(Canvas());
  ShowPopulation(true);
}

void TMainForm::FormPaint() {
  DrawBoard(Board, Canvas());
}

void TMainForm::Button1Click() {
  const int density = FormConfig ? FormConfig->Density() : DensityRange.Default;
  SeedByDensity(Board, Random, density);
  DrawBoardNow();
  ShowPopulation(false);
}

void TMainForm::Timer1Timer() {
  const TRuleBounds bounds = FormConfig ? FormConfig->Bounds() : TRuleBounds{};
  StepGeneration(Board, bounds);
  DrawBoardNow();
  // 64 bits: at ten ticks a second a 32-bit count would run out after about seven years.
  const qlonglong generation = EditGen->Text().toLongLong();
  EditGen->SetText(QString::number(generation + 1));
  ShowPopulation(true);
}

void TMainForm::N2Click() {
  Timer1->SetEnabled(true);
}

void TMainForm::N3Click() {
  Timer1->SetEnabled(false);
}

void TMainForm::N4Click() {
  Timer1Timer();
}

void TMainForm::N5Click() {
  ClearInterior(Board);
  DrawBoardNow();
  ShowPopulation(false);
}

void TMainForm::C2Click() {
  if (!FormConfig) {
    return;
  }
  FormConfig->SpinEdit6->SetValue(Timer1->Interval());
  FormConfig->show();
  FormConfig->raise();
  FormConfig->activateWindow();
}

void TMainForm::DrawBoardNow() {
  RepaintClient(BoardArea);
}

void TMainForm::ShowPopulation(bool newGeneration) {
  const TPopulation population = CountPopulation(Board);
  EditNum->SetText(QString::number(population.Living));
  if (newGeneration) {
    PopulationHistory.Record(population);
  }
  Plot->SetCurrent(population);
}

void TMainForm::FormMouseDown(Qt::MouseButton button, QPoint at) {
  if (button != Qt::LeftButton) {
    return;
  }
  const std::optional<TCellRef> cell = InteriorCellAt(at.x(), at.y());
  if (!cell) {
    return;
  }
  const TPlane& plane = cell->Layer == lyDown ? Board.CurDown : Board.CurUp;
  DrawState = IsLiving(plane[CellIndex(cell->Col, cell->Row)]) ? csEmpty : csAlive;
  Drawing = true;
  LastDrawPoint = at;
  PaintCellAt(at);
  DrawBoardNow();
  ShowPopulation(false);
}

void TMainForm::FormMouseMove(Qt::MouseButtons held, QPoint at) {
  if (!Drawing || !(held & Qt::LeftButton)) {
    return;
  }
  // Every triangle on the way counts, however far the pointer moved since the last event.
  // 64 bits: a grabbed pointer may report points far outside the window.
  const qint64 fromX = LastDrawPoint.x();
  const qint64 fromY = LastDrawPoint.y();
  const qint64 dx = at.x() - fromX;
  const qint64 dy = at.y() - fromY;
  const qint64 steps = std::max(std::abs(dx), std::abs(dy));
  bool changed = false;
  for (qint64 step = 1; step <= steps; ++step) {
    const QPoint point(static_cast<int>(fromX + dx * step / steps),
                       static_cast<int>(fromY + dy * step / steps));
    changed = PaintCellAt(point) || changed;
  }
  LastDrawPoint = at;
  if (changed) {
    DrawBoardNow();
    ShowPopulation(false);
  }
}

void TMainForm::FormMouseUp(Qt::MouseButton button, QPoint) {
  if (button == Qt::LeftButton) {
    Drawing = false;
  }
}

bool TMainForm::PaintCellAt(QPoint at) {
  const std::optional<TCellRef> cell = InteriorCellAt(at.x(), at.y());
  if (!cell) {
    return false;
  }
  TPlane& plane = cell->Layer == lyDown ? Board.CurDown : Board.CurUp;
  TCellState& state = plane[CellIndex(cell->Col, cell->Row)];
  if (state == DrawState) {
    return false;
  }
  state = DrawState;
  return true;
}
