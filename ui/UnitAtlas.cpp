#include "ui/UnitAtlas.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <thread>

#include "platform/EventHandler.h"
#include "platform/PlaceControl.h"
#include "platform/WindowFont.h"
#include "ui/AtlasMap.h"
#include "ui/KeepOnScreen.h"

namespace {

// Often enough that squares appear as they finish, rarely enough to cost the ticks nothing.
constexpr int PollMilliseconds = 100;

}  // namespace

TSurveyOptions TFormAtlas::WindowOptions() {
  TSurveyOptions options;
  options.Threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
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
  Map->move(8, 8);
  const int bottom = Map->geometry().bottom() + 8;
  const int width = Map->width() + 16;
  Label1 = PlaceControl<QLabel>(this, "Label1", {8, bottom, width - 16, 32},
                                QStringLiteral("各マスは %1 の盤面を最大 %2 世代動かした結果で、"
                                               "色は最も多かった運命です。\n"
                                               "マスをクリックすると、その規則が設定に入ります。")
                                    .arg(Options.Boards)
                                    .arg(Options.Generations));
  const int controls = Label1->geometry().bottom() + 8;
  ProgressBar1 =
      PlaceControl<QProgressBar>(this, "ProgressBar1", {8, controls, width - 16 - 2 * 81, 25});
  ProgressBar1->setRange(0, RuleSetCount);
  Button1 = PlaceControl<QPushButton>(this, "Button1", {width - 8 - 2 * 77, controls, 73, 25},
                                      QStringLiteral("中止"));
  Button2 = PlaceControl<QPushButton>(this, "Button2", {width - 8 - 73, controls, 73, 25},
                                      QStringLiteral("再開"));
  setFixedSize(width, controls + 25 + 8);
  move(mainWindow ? mainWindow->pos() + QPoint(40, 40) : QPoint(0, 0));

  connect(Map, &TAtlasMap::RuleChosen, this, &TFormAtlas::RuleChosen);
  BindHandler(Button1, &QPushButton::clicked, this, &TFormAtlas::Button1Click);
  BindHandler(Button2, &QPushButton::clicked, this, &TFormAtlas::Button2Click);
  Poller.setInterval(PollMilliseconds);
  connect(&Poller, &QTimer::timeout, this, [this] { RunGuarded([this] { Poll(); }); });
  ShowState();
}

TFormAtlas::~TFormAtlas() = default;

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
  Run->Cancel();
  Poll();
}

void TFormAtlas::Button2Click() {
  Start();
}

bool TFormAtlas::Running() const {
  return Run && !Run->Finished();
}

void TFormAtlas::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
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
    Poller.stop();
  }
  ShowState();
}

void TFormAtlas::ShowState() {
  ProgressBar1->setValue(Shown);
  Button1->setEnabled(Running());
  Button2->setEnabled(!Running() && Shown < RuleSetCount);
}
