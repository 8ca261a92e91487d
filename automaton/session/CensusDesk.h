#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "automaton/census/Census.h"
#include "automaton/census/CensusSummary.h"
#include "automaton/session/CensusBook.h"
#include "automaton/session/CensusWatch.h"

// What a page shows of one census: its options, the soups asked and counted, and its summary.
struct TCensusView {
  TCensusOptions Options;
  bool Taken = false;    // the book has it, or it runs
  bool Running = false;  // it is the census that runs
  std::uint64_t Asked = 0;
  std::uint64_t Counted = 0;
  TCensusSummary Summary;

  // Stopped before all its soups were counted, and not running: it can go on.
  bool CanContinue() const { return Taken && !Running && Counted < Asked; }
};

// The censuses of the session as a page works with them: the book, and the one census that
// runs on threads of its own while the page shows any census, its own or another. Whatever
// the page asks for, a census is kept once: a census carried on is taken out of the book until
// it stops, and a finished run's census is moved into the book, not copied.
class TCensusDesk {
 public:
  TCensusDesk(TCensusBook& book, int threads, std::size_t rows, std::chrono::milliseconds period);
  ~TCensusDesk();  // stops the census that runs; what it counted is dropped

  TCensusDesk(const TCensusDesk&) = delete;
  TCensusDesk& operator=(const TCensusDesk&) = delete;

  // The census of these options as it stands: the one running, the book's, or none taken.
  TCensusView View(const TCensusOptions& options) const;

  bool Running() const { return Watch != nullptr; }
  // The census that runs; valid while it runs.
  const TCensusOptions& RunningOptions() const { return Asked.Options; }
  // The soups the census that runs has counted, those it was carried on from included, and
  // the soups asked of it.
  std::uint64_t RunCounted() const;
  std::uint64_t RunAsked() const { return Asked.SoupsAsked; }

  // A census of soups 0 … soups − 1, in place of any the book has of these options; nothing
  // while one runs or when the rule makes no objects.
  bool Start(const TCensusOptions& options, std::uint64_t soups);
  // The book's census of these options carried on from its last soup to the soups it was
  // asked for; nothing while one runs or when it has counted them all.
  bool Continue(const TCensusOptions& options);
  // Stops the census that runs within a moment and keeps what it counted in the book.
  void Stop();
  // Takes the book's census of these options out; nothing while it runs.
  void Remove(const TCensusOptions& options);

  // Takes the newest summary of the census that runs and, once it has finished, keeps it in
  // the book. True when anything changed.
  bool Poll();

 private:
  void Finish();

  TCensusBook& Book;
  int Threads;
  std::size_t Rows;
  std::chrono::milliseconds Period;
  TCensusEntry Asked;  // the census that runs, with its summary now; its census is the watch's
  std::unique_ptr<TCensusWatch> Watch;
};
