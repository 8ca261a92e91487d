#include "automaton/session/CensusWatch.h"

#include <algorithm>

namespace {

// A chunk's soups: enough that its threads seldom wait for each other at its end, few enough
// that the first rows come soon.
constexpr std::uint64_t FirstChunk = 64;
constexpr std::uint64_t LargestChunk = 1'000'000;
// How often the thread looks whether its chunk has finished or it was cancelled.
constexpr std::chrono::milliseconds Glance{2};

}  // namespace

TCensusWatch::TCensusWatch(const TCensusOptions& options, TCensus start, std::uint64_t end,
                           int threads, std::size_t rows, std::chrono::milliseconds period)
    : Options(options),
      End(end),
      Threads(threads),
      Rows(rows),
      Period(period),
      Whole(std::move(start)) {
  Counted = Whole.Soups();
  Thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

TCensusWatch::~TCensusWatch() {
  Thread.request_stop();
  Changed.notify_all();
}

std::optional<TCensusSummary> TCensusWatch::TakeSummary() {
  const std::lock_guard lock(Lock);
  return std::exchange(Newest, std::nullopt);
}

std::uint64_t TCensusWatch::SoupsDone() const {
  const std::lock_guard lock(Lock);
  return Counted + (Chunk ? Chunk->SoupsDone() : 0);
}

void TCensusWatch::Cancel() {
  {
    const std::lock_guard lock(Lock);
    Cancelled = true;
    Changed.notify_all();
  }
  WaitFinished();
}

void TCensusWatch::WaitFinished() {
  std::unique_lock lock(Lock);
  Changed.wait(lock, [this] { return Done; });
}

bool TCensusWatch::Finished() const {
  const std::lock_guard lock(Lock);
  return Done;
}

std::pair<TCensus, TCensusSummary> TCensusWatch::TakeWhole() {
  const std::lock_guard lock(Lock);
  return {std::move(Whole), std::move(WholeSummary)};
}

void TCensusWatch::StartChunk(std::uint64_t first, std::uint64_t count) {
  const std::lock_guard lock(Lock);
  Chunk = count == 0 ? nullptr : std::make_unique<TCensusRun>(Options, first, count, Threads);
}

TCensus TCensusWatch::FinishChunk(const std::stop_token& stop) {
  std::unique_ptr<TCensusRun> run;
  {
    std::unique_lock lock(Lock);
    while (!Chunk->Finished() && !Cancelled && !stop.stop_requested()) {
      Changed.wait_for(lock, stop, Glance, [this] { return Cancelled; });
    }
  }
  // Cancel waits for the soups in flight, and the chunk keeps those from its first.
  Chunk->Cancel();
  TCensus counted = Chunk->TakeResult();
  const std::lock_guard lock(Lock);
  Counted = Whole.Soups() + counted.Soups();
  run = std::move(Chunk);
  return counted;
}

void TCensusWatch::Work(const std::stop_token& stop) {
  std::uint64_t chunk = FirstChunk;
  std::uint64_t asked = std::min(chunk, End - Whole.End());
  StartChunk(Whole.End(), asked);
  TCensusSummary latest = SummariseCensus(Whole, Rows);
  while (Chunk) {
    const auto start = std::chrono::steady_clock::now();
    const TCensus counted = FinishChunk(stop);
    if (stop.stop_requested()) {
      return;  // the watch is going, and what it counted with it
    }
    bool cancelled = counted.Soups() < asked;
    {
      const std::lock_guard lock(Lock);
      cancelled = cancelled || Cancelled;
    }
    // The next chunk runs while this one is added and summarised.
    const std::uint64_t next = counted.End();
    asked = cancelled ? 0 : std::min(chunk, End - next);
    StartChunk(next, asked);
    const auto ran = std::chrono::steady_clock::now() - start;
    // Only this thread changes Whole, and the others read it only once Done.
    Whole.Add(counted);
    latest = SummariseCensus(Whole, Rows);
    const auto cost = std::chrono::steady_clock::now() - start - ran;
    // A chunk lasts about as long as summaries are apart: `period`, or four times their cost.
    const double aim = std::chrono::duration<double>(
                           std::max<std::chrono::steady_clock::duration>(Period, 4 * cost))
                           .count();
    const double took = std::max(1e-3, std::chrono::duration<double>(ran).count());
    chunk = std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(static_cast<double>(chunk) * std::clamp(aim / took, 0.5, 4.0)),
        FirstChunk, LargestChunk);
    const std::lock_guard lock(Lock);
    Newest = latest;
  }
  const std::lock_guard lock(Lock);
  WholeSummary = std::move(latest);
  Done = true;
  Changed.notify_all();
}
