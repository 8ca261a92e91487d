#include "ui/Daruzive.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "automaton/board/Seeding.h"
#include "automaton/objects/BoardObjects.h"
#include "cmake/ProgramIdentity.h"
#include "platform/EventHandler.h"
#include "platform/LabeledEdit.h"
#include "platform/PlaceControl.h"
#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "platform/WindowFont.h"
#include "ui/AtlasMap.h"
#include "ui/KeepOnScreen.h"
#include "ui/PopulationPlot.h"
#include "ui/RuleTexts.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitConfig.h"
#include "ui/UnitObjects.h"
#include "ui/UnitPlane.h"
#include "view/BoardView.h"
#include "view/GridTriangles.h"

TBoard TMainForm::Board{};
TRandomSource TMainForm::Random;

namespace {

// The board as far as it can be seen. A redraw reaching past it would repaint the controls
// with every tick.
constexpr QRect BoardArea{0, 0, BoardWidth, ClientHeight};

TLabeledEdit* MakeStatusBox(QWidget* parent, const char* name, const QString& caption, int top) {
  auto* edit = PlaceControl<TLabeledEdit>(parent, name, {16, top, 97, 20});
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

  // The controls stand at fixed pixel positions: they are the window's definition, and the
  // tests pin them.
  QWidget* client = ClientArea();
  Button1 =
      PlaceControl<QPushButton>(client, "Button1", {672, 128, 57, 25}, QStringLiteral("創造(&C)"));
  SetDefaultButton(Button1);

  GroupBox1 =
      PlaceControl<QGroupBox>(client, "GroupBox1", {600, 0, 129, 121}, QStringLiteral("状態表示"));
  EditGen = MakeStatusBox(GroupBox1, "EditGen", QStringLiteral("世代数"), 32);
  EditGen->setText(QStringLiteral("0"));
  EditNum = MakeStatusBox(GroupBox1, "EditNum", QStringLiteral("個体数"), 80);
  QWidget::setTabOrder(Button1, GroupBox1);

  Plot = PlaceControl<TPopulationPlot>(client, "Plot", {600, 160, 129, 345}, PopulationHistory);

  Timer1 = new TTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->SetEnabled(false);
  Timer1->SetInterval(IntervalRange.Default);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Plot->SetRunning(Timer1->Enabled());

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

  // The edit menu's shortcuts stay with the main window, so that the settings fields keep
  // their own text undo, copy and paste.
  E1 = MainMenu1->addMenu(QStringLiteral("編集(&E)"));
  E1->setObjectName(QStringLiteral("E1"));
  E2 = MakeItem(E1, "E2", QStringLiteral("元に戻す"), QKeySequence(Qt::CTRL | Qt::Key_Z));
  E3 = MakeItem(E1, "E3", QStringLiteral("やり直し"), QKeySequence(Qt::CTRL | Qt::Key_Y));
  N6 = E1->addSeparator();
  N6->setObjectName(QStringLiteral("N6"));
  E4 = MakeItem(E1, "E4", QStringLiteral("コピー"), QKeySequence(Qt::CTRL | Qt::Key_C));
  // The same board for the community's browser viewer, which reads our rule only in its own
  // notation.
  E6 = MakeItem(E1, "E6", QStringLiteral("B/S 表記でコピー"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  E5 = MakeItem(E1, "E5", QStringLiteral("貼り付け"), QKeySequence(Qt::CTRL | Qt::Key_V));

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
  C3 = MakeItem(C1, "C3", QStringLiteral("ルール地図(&M)"));
  C4 = MakeItem(C1, "C4", QStringLiteral("物体(&O)"));
  C5 = MakeItem(C1, "C5", QStringLiteral("平面(&P)"));

  BindHandler(Button1, &QPushButton::clicked, this, &TMainForm::Button1Click);
  BindHandler(N2, &QAction::triggered, this, &TMainForm::N2Click);
  BindHandler(N3, &QAction::triggered, this, &TMainForm::N3Click);
  BindHandler(N4, &QAction::triggered, this, &TMainForm::N4Click);
  BindHandler(N5, &QAction::triggered, this, &TMainForm::N5Click);
  BindHandler(C2, &QAction::triggered, this, &TMainForm::C2Click);
  BindHandler(C3, &QAction::triggered, this, &TMainForm::C3Click);
  BindHandler(C4, &QAction::triggered, this, &TMainForm::C4Click);
  BindHandler(C5, &QAction::triggered, this, &TMainForm::C5Click);
  BindHandler(E2, &QAction::triggered, this, &TMainForm::E2Click);
  BindHandler(E3, &QAction::triggered, this, &TMainForm::E3Click);
  BindHandler(E4, &QAction::triggered, this, &TMainForm::E4Click);
  BindHandler(E6, &QAction::triggered, this, &TMainForm::E6Click);
  BindHandler(E5, &QAction::triggered, this, &TMainForm::E5Click);

  RunGuarded([this] { FormCreate(); });
}

void TMainForm::FormCreate() {
  SeedStart(Board, Random);
  SetupBoardCanvas(Canvas());
  // The session is made once, here: the start-up board is the first state of its undo
  // history and the first point of the plot.
  Session = std::make_unique<TSession>(Board, PopulationHistory);
  ShowSession(Session->View());
}

void TMainForm::FormPaint() {
  DrawBoard(Board, Canvas());
  DrawOutline(OutlineCells, Canvas());
}

void TMainForm::Button1Click() {
  ShowSession(Session->Create(Random, Settings().Density));
}

void TMainForm::Timer1Timer() {
  ShowSession(Session->Generation(Settings().Bounds));
}

void TMainForm::N2Click() {
  Timer1->SetEnabled(true);
  Plot->SetRunning(true);
}

void TMainForm::N3Click() {
  Timer1->SetEnabled(false);
  Plot->SetRunning(false);
}

void TMainForm::N4Click() {
  Timer1Timer();
}

void TMainForm::N5Click() {
  ShowSession(Session->Clear());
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

void TMainForm::C3Click() {
  if (!FormAtlas) {
    FormAtlas = new TFormAtlas(this);
    connect(FormAtlas, &TFormAtlas::RuleChosen, this,
            [this](const TRuleBounds& rule) { RunGuarded([&] { ChooseRule(rule); }); });
  }
  FormAtlas->Map->SetCurrentRule(Settings().Bounds);
  FormAtlas->Map->SetCensuses(&CensusBook);
  FormAtlas->show();
  FormAtlas->raise();
  FormAtlas->activateWindow();
}

void TMainForm::C4Click() {
  if (!FormObjects) {
    FormObjects = new TFormObjects(this, CensusBook);
    const auto listBoard = [this] {
      RunGuarded([this] { FormObjects->SetBoard(Board, Settings().Bounds); });
    };
    const auto followSettings = [this] {
      RunGuarded([this] {
        const TRuleSettings settings = Settings();
        FormObjects->SetCensusSettings(settings.Bounds, settings.Density);
      });
    };
    connect(this, &TMainForm::BoardChanged, FormObjects, listBoard);
    connect(FormObjects, &TFormObjects::BoardWanted, this, listBoard);
    if (FormConfig) {
      connect(FormConfig, &TFormConfig::BoundsChanged, FormObjects, listBoard);
      connect(FormConfig, &TFormConfig::BoundsChanged, FormObjects, followSettings);
      connect(FormConfig->SpinEdit5, &TSpinEdit::TextChanged, FormObjects, followSettings);
    }
    connect(FormObjects, &TFormObjects::OutlineChanged, this,
            [this](const TGridPattern& cells) { SetOutline(cells); });
    connect(FormObjects, &TFormObjects::PlaceWanted, this,
            [this](const TGridPattern& cells) { RunGuarded([&] { PlaceObject(cells); }); });
    // The 探索 page reads the rule when a search starts, as a tick reads it.
    FormObjects->SetRuleSource([this] { return Settings().Bounds; });
    followSettings();
  }
  FormObjects->show();
  FormObjects->raise();
  FormObjects->activateWindow();
}

// The plane opens first with the board's living pattern; later it shows what it was left with.
void TMainForm::C5Click() {
  if (!FormPlane) {
    FormPlane = new TFormPlane(
        this, [this] { return Settings().Bounds; }, [] { return LivingCells(Board); });
    FormPlane->OpenWith(LivingCells(Board));
    return;
  }
  FormPlane->show();
  FormPlane->raise();
  FormPlane->activateWindow();
}

void TMainForm::SetOutline(std::vector<TGridCell> cells) {
  if (cells != OutlineCells) {
    OutlineCells = std::move(cells);
    DrawBoardNow();
  }
}

void TMainForm::ChooseRule(const TRuleBounds& rule) {
  if (FormConfig) {
    FormConfig->SetBounds(rule);
  }
  C2Click();
  // Chosen in the atlas: the settings go beside it, off the squares just clicked.
  if (FormConfig && FormAtlas) {
    KeepBeside(*FormConfig, *FormAtlas, FormAtlas->ChosenSquare());
  }
}

TRuleSettings TMainForm::Settings() const {
  return FormConfig ? FormConfig->Settings() : TRuleSettings{};
}

void TMainForm::SetFormConfig(TFormConfig* config) {
  FormConfig = config;
  // A new bound may make the next generation follow another rule: what was found is void.
  connect(FormConfig, &TFormConfig::BoundsChanged, this, [this] {
    Plot->SetFate({});
    if (FormAtlas) {
      FormAtlas->Map->SetCurrentRule(Settings().Bounds);
    }
  });
}

void TMainForm::DrawBoardNow() {
  RepaintClient(BoardArea);
}

void TMainForm::ShowSession(const TSessionView& view) {
  if (view.BoardChanged) {
    DrawBoardNow();
  }
  // The count lives only in EditGen's text, and this is the one place that reads it. 64 bits:
  // at ten ticks a second a 32-bit count would run out after about seven years.
  const qlonglong generation = EditGen->text().toLongLong() + view.CountChange;
  if (view.CountChange != 0) {
    EditGen->setText(QString::number(generation));
  }
  EditNum->setText(QString::number(view.Population.Living));
  Plot->SetCurrent(view.Population);
  Plot->SetFate(FateHeading(view.Fate, generation));
  E2->setEnabled(view.CanUndo);
  E3->setEnabled(view.CanRedo);
  if (view.BoardChanged) {
    emit BoardChanged();
  }
}

void TMainForm::showEvent(QShowEvent* event) {
  TForm::showEvent(event);
  KeepOnScreen(*this);
}
