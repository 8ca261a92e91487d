/*
 * Joins the book to the one census that may run. Start or Continue builds a watch, and Poll passes
 * on its summaries. When the watch finishes, Finish moves its census into the book. Stop cancels
 * the watch and then finishes it the same way. While a census runs, Asked holds its options, its
 * soups asked and its latest summary, and the watch holds its counted census.
 */
#include "automaton/session/CensusDesk.h"

#include <tuple>
#include <utility>

#include "automaton/objects/ObjectClass.h"

TCensusDesk::TCensusDesk(TCensusBook& book, int threads, std::size_t rows,
                         std::chrono::milliseconds period)
    : Book(book), Threads(threads), Rows(rows), Period(period) {}

TCensusDesk::~TCensusDesk() = default;

TCensusView TCensusDesk::View(const TCensusOptions& options) const {
  TCensusView view;
  // The running census wins over the book's when the keys match. With neither, the view keeps the
  // given options and Taken stays false.
  if (Watch && CensusKeyOf(Asked.Options) == CensusKeyOf(options)) {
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
  return Watch ? Watch->SoupsDone() : 0;
}

bool TCensusDesk::Start(const TCensusOptions& options, std::uint64_t soups) {
  if (Watch || soups == 0 || !RuleMakesObjects(options.Rule)) {
    return false;
  }
  // The census it replaces goes at once, so that two are never kept.
  Book.Remove(CensusKeyOf(options));
  // The new census and summary start empty, and the watch counts from soup 0.
  Asked = {options, soups, {}, {}};
  Watch = std::make_unique<TCensusWatch>(options, TCensus{}, soups, Threads, Rows, Period);
  return true;
}

bool TCensusDesk::Continue(const TCensusOptions& options) {
  // Continue runs only when nothing runs and the book holds a stopped census with a rule that
  // makes objects.
  const TCensusEntry* kept = Watch ? nullptr : Book.Find(CensusKeyOf(options));
  if (!kept || !kept->Stopped() || !RuleMakesObjects(kept->Options.Rule)) {
    return false;
  }
  // The census goes into the watch, which counts on from its last soup: the book keeps it
  // again when it stops.
  Asked = std::move(*Book.Take(CensusKeyOf(options)));
  Watch = std::make_unique<TCensusWatch>(Asked.Options, std::move(Asked.Census), Asked.SoupsAsked,
                                         Threads, Rows, Period);
  // The census now belongs to the watch, so Asked holds none until Finish takes it back.
  Asked.Census = {};
  return true;
}

void TCensusDesk::Stop() {
  if (Watch) {
    // Cancel returns only once the watch is done, so Finish can take the whole census at once.
    Watch->Cancel();
    Finish();
  }
}

void TCensusDesk::Remove(const TCensusOptions& options) {
  // The running census is not in the book, so removing its key is skipped.
  if (!Watch || CensusKeyOf(Asked.Options) != CensusKeyOf(options)) {
    Book.Remove(CensusKeyOf(options));
  }
}

bool TCensusDesk::Poll() {
  if (!Watch) {
    return false;
  }
  // Finished is checked first, so a finished run goes to the book even when a summary is still
  // waiting.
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
  // Moved, not copied: the census of a million soups can be a hundred megabytes.
  std::tie(Asked.Census, Asked.Summary) = Watch->TakeWhole();
  // Must come after TakeWhole: resetting the watch destroys the census it holds.
  Watch.reset();
  Book.Keep(std::move(Asked));
  // Clears Asked, so RunAsked reads 0 once nothing runs.
  Asked = {};
}
