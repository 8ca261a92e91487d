// How late the main window's ticks come while the rule atlas surveys on its other threads,
// while the objects window finds the board's objects on its own thread after every tick, and
// while its 図鑑 page takes a census, and while its 探索 page searches.
//
//   build/bench/bench_tick_lateness [SECONDS]      (default 10; offscreen unless
//                                                    QT_QPA_PLATFORM says otherwise)
//
// The window runs at the shortest interval, 100 ms. For SECONDS it runs alone, then for
// SECONDS with the atlas open and its survey started again each time it finishes, then for
// SECONDS with the atlas closed and the objects window open, then for SECONDS with a census of
// the rule 0, 5, 3, 6 running on its 図鑑 page (a rule whose soups settle into a different
// object nearly every time, so that the page's list grows fastest), started again when it
// ends, then for SECONDS with a search on its 探索 page (ships of period 6 moving (2, 0) in a
// box of 40 × 30 under 2, 3, 2, 3, which runs far longer), where the search engine is built.
// A tick's lateness is how much longer than the interval it came after the one before.
// Prints the ticks, the median and the largest lateness of each stretch, the surveys
// completed, the lists of objects shown, the soups of the censuses and the searches started.

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/SpinEdit.h"
#include "platform/Timer.h"
#include "ui/CensusPage.h"
#ifdef TRILIFE_SEARCH_PAGE
#include "ui/SearchPage.h"
#endif
#include "ui/Daruzive.h"
#include "ui/UnitAtlas.h"
#include "ui/UnitConfig.h"
#include "ui/UnitObjects.h"

namespace {

struct TStretch {
  std::vector<double> Lateness;  // ms
  int Surveys = 0;
  int Lists = 0;
  std::uint64_t Soups = 0;
  int Searches = 0;
};

void Report(const char* name, TStretch stretch) {
  std::vector<double>& late = stretch.Lateness;
  if (late.empty()) {
    std::printf("%-14s no ticks\n", name);
    return;
  }
  std::sort(late.begin(), late.end());
  std::printf(
      "%-16s %4zu ticks, lateness median %6.2f ms, largest %6.2f ms, surveys %d, lists %d, "
      "soups %llu, searches %d\n",
      name, late.size(), late[late.size() / 2], late.back(), stretch.Surveys, stretch.Lists,
      static_cast<unsigned long long>(stretch.Soups), stretch.Searches);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  TMainForm form;
  TFormConfig config(*form.Timer1, &form);
  form.SetFormConfig(&config);
  form.show();
  form.Timer1->SetInterval(100);
  TStretch alone;
  TStretch surveying;
  TStretch listing;
  TStretch census;
  TStretch* stretch = &alone;
  QElapsedTimer clock;
  clock.start();
  qint64 last = -1;
  form.Timer1->OnTimer = [&] {
    const qint64 now = clock.nsecsElapsed();
    if (last >= 0) {
      stretch->Lateness.push_back(static_cast<double>(now - last) / 1e6 - 100);
    }
    last = now;
    form.Timer1Timer();
  };
  form.N2Click();

  const auto runFor = [&](int milliseconds, auto&& each) {
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < milliseconds) {
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
      each();
    }
  };
  runFor(seconds * 1000, [] {});
  stretch = &surveying;
  form.C3Click();
  TFormAtlas* atlas = form.Atlas();
  runFor(seconds * 1000, [&] {
    if (!atlas->Running()) {
      ++surveying.Surveys;
      atlas->Start();
    }
  });
  atlas->Button1Click();
  atlas->hide();
  stretch = &listing;
  form.C4Click();
  TFormObjects* objects = form.Objects();
  bool searching = false;
  runFor(seconds * 1000, [&] {
    if (searching && !objects->Searching()) {
      ++listing.Lists;
    }
    searching = objects->Searching();
  });
  stretch = &census;
  config.SetBounds({0, 5, 3, 6});
  objects->PageControl1->setCurrentIndex(1);
  TCensusPage* page = objects->TabSheet2;
  page->SpinEdit1->SetValue(CensusSoupsRange.Max);
  std::uint64_t before = 0;
  runFor(seconds * 1000, [&] {
    if (!page->Running()) {
      census.Soups += before;
      page->Button4Click();  // 削除 first, so that 開始 does not ask
      page->Button1Click();
    }
    before = page->ShownSummary().Soups();
  });
  census.Soups += page->ShownSummary().Soups();
  page->Button2Click();
#ifdef TRILIFE_SEARCH_PAGE
  TStretch search;
  stretch = &search;
  config.SetBounds({2, 3, 2, 3});
  objects->PageControl1->setCurrentWidget(objects->TabSheet3);
  TSearchPage* searchPage = objects->TabSheet3;
  searchPage->SpinEdit2->SetValue(6);
  searchPage->SpinEdit3->SetValue(2);
  searchPage->SpinEdit4->SetValue(0);
  searchPage->SpinEdit5->SetValue(40);
  searchPage->SpinEdit6->SetValue(30);
  runFor(seconds * 1000, [&] {
    if (!searchPage->Running()) {
      ++search.Searches;
      searchPage->Button3Click();
    }
  });
  searchPage->Button4Click();
#endif
  form.N3Click();
  Report("alone", alone);
  Report("with the atlas", surveying);
  Report("with the objects", listing);
  Report("with the census", census);
#ifdef TRILIFE_SEARCH_PAGE
  Report("with the search", search);
#endif
  return 0;
}
