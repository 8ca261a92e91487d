#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "automaton/board/Board.h"
#include "automaton/board/RuleSettings.h"
#include "automaton/objects/ObjectTally.h"

struct TObjectSearchResult {
  std::uint64_t Serial = 0;  // of the board it is for, as Search returned it
  std::vector<TObjectTally> Tallies;
};

// Finds and tallies the objects of a board on a thread of its own, so that whoever hands the
// board in never waits for it. Only the newest board counts: one handed in while another is
// searched replaces any that waits, and the result of a board that has been replaced is
// dropped, never shown late.
class TObjectSearch {
 public:
  // `ready` runs on the search's thread whenever a result is there to take; it should only
  // pass the news on (a queued call), and must not call back into the search.
  explicit TObjectSearch(std::function<void()> ready = {});
  ~TObjectSearch();  // waits for the board under way

  TObjectSearch(const TObjectSearch&) = delete;
  TObjectSearch& operator=(const TObjectSearch&) = delete;

  // Hands in a copy of the board and the rule, which must make objects; returns at once with
  // the board's serial, one more than the last.
  std::uint64_t Search(const TBoard& board, const TRuleBounds& rule);
  // Drops the board that waits and the result of the one under way.
  void Drop();
  // The result for the newest board, once; nothing while it is searched, or once dropped.
  std::optional<TObjectSearchResult> TakeResult();

 private:
  struct TJob {
    std::uint64_t Serial;
    TBoard Board;
    TRuleBounds Rule;
  };

  void Work(const std::stop_token& stop);

  std::function<void()> Ready;
  std::mutex Lock;
  std::condition_variable_any Wake;
  std::uint64_t Newest = 0;  // the serial a result must have to be kept
  std::optional<TJob> Waiting;
  std::optional<TObjectSearchResult> Result;
  std::jthread Thread;  // last, so that it stops before the rest goes
};
