#include "automaton/session/CensusDesk.h"

#include <utility>

#include "automaton/objects/ObjectClass.h"

TCensusDesk::TCensusDesk(TCensusBook& book, int threads, std::size_t rows,
                         std::chrono::milliseconds period)
    : Book(book), Threads(threads), Rows(rows), Period(period) {}

TCensusDesk::~TCensusDesk() = default;

TCensusView TCensusDesk::View(const TCensusOptions& options) const {
  TCensusView view;
  if (Run && CensusKeyOf(Asked.Options) == CensusKeyOf(options)) {
    view.Options = Asked.Options;
    view.Taken = true;
    view.Running = true;
    view.Asked = Asked.SoupsAsked;
    view.Counted = RunCounted();
    view.Summary = Asked.Summary;
  } else if (const TCensusEntry* kept = Book.Find(CensusKeyOf(options))) {
    view.Options = kept->Options;
    view.Taken = true;
    view.Asked = kept->SoupsAsked;
    view.Counted = kept->Census.Soups();
    view.Summary = kept->Summary;
  } else {
    view.Options = options;
  }
  return view;
}

std::uint64_t TCensusDesk::RunCounted() const {
  return Run ? Carried + Run->SoupsDone() : 0;
}

bool TCensusDesk::Start(const TCensusOptions& options, std::uint64_t soups) {
  if (Run || soups == 0 || !RuleMakesObjects(options.Rule)) {
    return false;
  }
  // The census it replaces goes at once, so that two are never kept.
  Book.Remove(CensusKeyOf(options));
  Asked = {options, soups, {}, {}};
  Carried = 0;
  Run = std::make_unique<TCensusRun>(options, 0, soups, Threads);
  Watch = std::make_unique<TCensusWatch>(*Run, Rows, Period);
  return true;
}

bool TCensusDesk::Continue(const TCensusOptions& options) {
  const TCensusEntry* kept = Run ? nullptr : Book.Find(CensusKeyOf(options));
  if (!kept || !kept->Stopped() || !RuleMakesObjects(kept->Options.Rule)) {
    return false;
  }
  // The census goes into the run, which counts on from its last soup: the book keeps it again
  // when the run stops.
  Asked = std::move(*Book.Take(CensusKeyOf(options)));
  Carried = Asked.Census.Soups();
  Run = std::make_unique<TCensusRun>(Asked.Options, std::move(Asked.Census),
                                     Asked.SoupsAsked - Carried, Threads);
  Asked.Census = {};
  Watch = std::make_unique<TCensusWatch>(*Run, Rows, Period);
  return true;
}

void TCensusDesk::Stop() {
  if (!Run) {
    return;
  }
  Run->Cancel();
  Watch->Wake();
  Watch->WaitFinished();
  Finish();
}

void TCensusDesk::Remove(const TCensusOptions& options) {
  if (!Run || CensusKeyOf(Asked.Options) != CensusKeyOf(options)) {
    Book.Remove(CensusKeyOf(options));
  }
}

bool TCensusDesk::Poll() {
  if (!Run) {
    return false;
  }
  if (Watch->Finished()) {
    Finish();
    return true;
  }
  if (std::optional<TCensusSummary> summary = Watch->TakeSummary()) {
    Asked.Summary = std::move(*summary);
    return true;
  }
  return false;
}

void TCensusDesk::Finish() {
  Asked.Summary = Watch->FinalSummary();
  Watch.reset();
  // Moved, not copied: the census of a million soups can be a hundred megabytes.
  Asked.Census = Run->TakeResult();
  Run.reset();
  Book.Keep(std::move(Asked));
  Asked = {};
}
