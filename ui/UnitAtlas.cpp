/*
 * The rule atlas window: a TAtlasMap of squares, one per rule set, with a note, a progress bar, 中止
 * and 再開. Its first showing starts a TSurveyRun, and a 100 ms timer copies each finished rule's
 * summary onto a map square that has none yet. It also counts how many squares hold a result,
 * which feeds the progress bar and the two buttons. When shown, the window picks the largest
 * square size whose framed window fits the screen. Esc only closes the window; the run and the map
 * are left as they are.
 */
#include "ui/UnitAtlas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "automaton/kernels/Cores.h"
#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/WindowFont.h"
#include "ui/AtlasMap.h"
#include "ui/KeepOnScreen.h"

namespace {

// Often enough that squares appear as they finish, rarely enough to cost the ticks nothing.
constexpr int PollMilliseconds = 100;

}  // namespace

// Four packs of boards per rule, where the command's default is one: the vector paths make the
// whole atlas of 64 boards about as quick as one of 16 was.
TSurveyOptions TFormAtlas::WindowOptions() {
  // The other survey options keep their defaults; the generation count is quoted in the note.
  TSurveyOptions options;
  options.Boards = 64;
  options.Threads = EveryCoreButOne();
  return options;
}

TFormAtlas::TFormAtlas(QWidget* mainWindow, const TSurveyOptions& options)
    : QWidget(mainWindow, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      Options(options) {
  setObjectName(QStringLiteral("FormAtlas"));
  setWindowTitle(QStringLiteral("ルール地図"));
  setFont(WindowFont(12));

  Map = new TAtlasMap(this);
  Map->setObjectName(QStringLiteral("Map"));
  // The {8, 8, 8, 8} rectangles are placeholders; LayOut gives every control its real place.
  Label1 = PlaceControl<QLabel>(this, "Label1", {8, 8, 8, 8},
                                QStringLiteral("各マスは %1 の盤面を最大 %2 世代動かした結果で、"
                                               "色は最も多かった運命です。\n"
                                               "マスをクリックすると、その規則が設定に入ります。")
                                    .arg(Options.Boards)
                                    .arg(Options.Generations));
  Label1->setWordWrap(true);  // on a small screen the map, and the note with it, are narrower
  ProgressBar1 = PlaceControl<QProgressBar>(this, "ProgressBar1", {8, 8, 8, 8});
  // One step per rule set, so a full bar means every square has a result.
  ProgressBar1->setRange(0, RuleSetCount);
  Button1 = PlaceControl<QPushButton>(this, "Button1", {8, 8, 8, 8}, QStringLiteral("中止"));
  Button2 = PlaceControl<QPushButton>(this, "Button2", {8, 8, 8, 8}, QStringLiteral("再開"));
  setTabOrder(Map, Button1);
  setTabOrder(Button1, Button2);
  // Starts at the largest square size; showEvent shrinks it if the window would not fit the
  // screen.
  LayOut(AtlasLargestSquare);
  move(mainWindow ? mainWindow->pos() + QPoint(40, 40) : QPoint(0, 0));

  connect(Map, &TAtlasMap::RuleChosen, this, &TFormAtlas::RuleChosen);
  BindHandler(Button1, &QPushButton::clicked, this, &TFormAtlas::Button1Click);
  BindHandler(Button2, &QPushButton::clicked, this, &TFormAtlas::Button2Click);
  Poller.setInterval(PollMilliseconds);
  connect(&Poller, &QTimer::timeout, this, [this] { RunGuarded([this] { Poll(); }); });
  ShowState();
}

TFormAtlas::~TFormAtlas() = default;

// Does nothing while a run is in progress. A finished run is replaced by a fresh one, while the
// map keeps the squares it already has.
void TFormAtlas::Start() {
  if (Running()) {
    return;
  }
  Run = std::make_unique<TSurveyRun>(Options);
  Poller.start();
  ShowState();
}

void TFormAtlas::Button1Click() {
  if (!Run) {
    return;
  }
  // Cancel, then poll at once so the progress bar and buttons reflect the stop without waiting for
  // the timer.
  Run->Cancel();
  Poll();
}

void TFormAtlas::Button2Click() {
  Start();
}

// A run that is still held but has finished counts as not running, which is what lets 再開 start a
// new one.
bool TFormAtlas::Running() const {
  return Run && !Run->Finished();
}

TAtlasWindowLayout TFormAtlas::LayoutFor(int square) const {
  const QSize map = Map->SizeFor(square);
  // The note's height is measured for the map's width, because the note wraps and needs more lines
  // on a narrower map.
  return AtlasWindowLayout(map.width(), map.height(), Label1->heightForWidth(map.width()));
}

void TFormAtlas::LayOut(int square) {
  const TAtlasWindowLayout layout = LayoutFor(square);
  Map->SetSquare(square);
  Map->move(layout.Map.Left, layout.Map.Top);
  const auto place = [](QWidget* control, const TPixelRect& rect) {
    control->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
  };
  place(Label1, layout.Note);
  place(ProgressBar1, layout.Progress);
  place(Button1, layout.StopButton);
  place(Button2, layout.RestartButton);
  setFixedSize(layout.Width, layout.Height);
}

void TFormAtlas::FitToScreen() {
  const QScreen* screen = ScreenOf(*this);
  if (screen == nullptr) {
    return;
  }
  const QMargins frame = FrameMargins(*this);
  const QRect available = screen->availableGeometry();
  const int square = AtlasSquareToFit(
      {available.x(), available.y(), available.width(), available.height()}, [&](int side) {
        const TAtlasWindowLayout layout = LayoutFor(side);
        return TPixelPoint{layout.Width + frame.left() + frame.right(),
                           layout.Height + frame.top() + frame.bottom()};
      });
  // The window is laid out again only when the fitted size differs from the current one.
  if (square != Map->Geometry().Square) {
    LayOut(square);
  }
}

void TFormAtlas::keyPressEvent(QKeyEvent* event) {
  // As in the settings window, Esc closes it; the survey and its squares stay.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The map square under the cursor, in global screen coordinates.
QRect TFormAtlas::ChosenSquare() const {
  const TPixelRect square = Map->Geometry().SquareRect(Map->CursorSquare());
  return {Map->mapToGlobal(QPoint(square.Left, square.Top)), QSize(square.Width, square.Height)};
}

void TFormAtlas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window is resized to fit before it is kept on screen, so the position check uses the final
  // size.
  FitToScreen();
  KeepOnScreen(*this);
  // The first showing starts the survey; later ones show what it found.
  if (!Run) {
    Start();
  }
}

void TFormAtlas::Poll() {
  if (!Run) {
    return;
  }
  const bool finished = Run->Finished();
  int shown = 0;
  for (int index = 0; index < RuleSetCount; ++index) {
    // A summary from this run is placed only on squares the map has no result for. Squares filled
    // earlier count toward the total either way; after a stop at 300 squares and a restart, those
    // 300 count from the start.
    if (const std::optional<TRuleSummary> summary = Run->Result(index)) {
      if (!Map->Result(index)) {
        Map->SetResult(index, *summary);
      }
      ++shown;
    } else if (Map->Result(index)) {
      ++shown;  // from an earlier survey, until this one redoes it
    }
  }
  Shown = shown;
  if (finished) {
    // Once finished, the timer stops; Run is kept, and Running then reports false.
    Poller.stop();
  }
  ShowState();
}

void TFormAtlas::ShowState() {
  ProgressBar1->setValue(Shown);
  Button1->setEnabled(Running());
  // 再開 is offered only when nothing is running and some square still lacks a result.
  Button2->setEnabled(!Running() && Shown < RuleSetCount);
}
