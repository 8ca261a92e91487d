/*
 * Runs the SAT search for an object in a box and checks every answer. RunSearch builds a CaDiCaL
 * solver and its clauses once per symmetry placement, or once with none, and asks it repeatedly.
 * Verify checks each model's generations on the free plane; the result is then reported and
 * forbidden in every phase and orientation, so the next solve must find a different object. TStop
 * shares the progress record with RunSearch, sends progress callbacks and stops the solver on the
 * cancel flag or the time limit.
 */
#include "automaton/search/Search.h"

#include <algorithm>
#include <cadical.hpp>

#include <chrono>

#include "automaton/board/RuleSettings.h"
#include "automaton/grid/TriangleSymmetry.h"
#include "automaton/objects/FreePlane.h"
#include "automaton/objects/Separation.h"
#include "automaton/search/SearchCnf.h"

namespace {

using TClock = std::chrono::steady_clock;

double SecondsSince(TClock::time_point start) {
  return std::chrono::duration<double>(TClock::now() - start).count();
}

// Asked by the solver, often, whether to stop: on the cancel flag or past the time limit; and
// the moment to tell the caller how the run goes.
class TStop : public CaDiCaL::Terminator {
 public:
  TStop(const TSearchQuery& query, const TSearchCallbacks& callbacks,
        const std::atomic<bool>* cancel, TSearchProgress& progress, TClock::time_point start)
      : Query(query), Callbacks(callbacks), Cancel(cancel), Progress(progress), Start(start) {}

  // Cancel may be null; then only the time limit can stop the run.
  bool Cancelled() const { return Cancel != nullptr && Cancel->load(); }
  // A TimeLimit of 0 or below never runs out.
  bool OutOfTime() const { return Query.TimeLimit > 0 && SecondsSince(Start) >= Query.TimeLimit; }

  bool terminate() override {
    if (Callbacks.Progress) {
      const double now = SecondsSince(Start);
      // NextTick starts at 0, so the first call reports at once; later calls report at most every
      // ProgressInterval seconds, however often the solver asks.
      if (now >= NextTick) {
        NextTick = now + ProgressInterval;
        Progress.Seconds = now;
        Callbacks.Progress(Progress);
      }
    }
    // Returning true makes the solver end the current solve, which then returns 0.
    return Cancelled() || OutOfTime();
  }

 private:
  const TSearchQuery& Query;
  const TSearchCallbacks& Callbacks;
  const std::atomic<bool>* Cancel;
  TSearchProgress& Progress;
  TClock::time_point Start;
  double NextTick = 0;
};

// The message lists generation 0 as x,y pairs, so that the model can be rebuilt: cells (1, 2) and
// (3, 4) give "search: …: cells 1,2 3,4".
[[noreturn]] void Fault(const std::string& what, const TGridPattern& cells) {
  std::string text = "search: ";
  text += what;
  text += ": cells";
  for (const TGridCell& cell : cells) {
    text += ' ';
    text += std::to_string(cell.X);
    text += ',';
    text += std::to_string(cell.Y);
  }
  throw TSearchFault(text);
}

TGridPattern Moved(const TGridPattern& cells, int dx, int dy) {
  TGridPattern moved(cells.size());
  std::transform(cells.begin(), cells.end(), moved.begin(), [&](TGridCell cell) {
    return TGridCell{cell.X + dx, cell.Y + dy};
  });
  return moved;
}

// The solver's generations checked by stepping generation 0 on the free plane, then classified
// there: a model that does either differently from the query is a fault of the encoding.
TSearchResult Verify(const TSearchQuery& query, const std::vector<TGridPattern>& generations) {
  const TCountRule rule = CountRule(query.Rule);
  TFreePlane plane(generations[0]);
  // Generations 1 … Period − 1 must equal the solver's, and generation Period must equal
  // generation 0 shifted by (Dx, Dy). With Period 2 and motion (2, 0), for example, the first step
  // is checked against generations[1] and the second against generations[0] moved two columns.
  for (int g = 1; g <= query.Period; ++g) {
    plane.Step(rule);
    const TGridPattern want = g < query.Period ? generations[static_cast<std::size_t>(g)]
                                               : Moved(generations[0], query.Dx, query.Dy);
    if (plane.Cells() != want) {
      Fault("generation " + std::to_string(g) + " does not step as the solver says",
            generations[0]);
    }
  }
  TSearchResult result;
  result.Rule = query.Rule;
  result.Cells = generations[0];
  result.Class = ClassifyObject(generations[0], query.Rule);
  const bool moves = query.Dx != 0 || query.Dy != 0;
  // Any motion asks for a spaceship; without one, period 1 asks for a still life and a longer
  // period for an oscillator.
  const TObjectKind kind = moves ? okSpaceship : query.Period == 1 ? okStill : okOscillator;
  const TObjectClass& found = result.Class;
  // SettlesAfter must be 0 because generation 0 is already in the cycle; the motion is compared
  // only for ships.
  if (found.Kind != kind || found.Period != query.Period || found.SettlesAfter != 0 ||
      (moves && (found.Dx != query.Dx || found.Dy != query.Dy)) || found.Code.empty()) {
    Fault("the object does not classify as asked", generations[0]);
  }
  result.Range = RuleRangeOf(generations, query.Rule);
  return result;
}

bool Connected(const TSearchQuery& query, const TGridPattern& cells) {
  // Generation 0 counts as connected only when exactly one object is found in it.
  return FindPlaneObjects(cells, query.Rule, {}, query.Period).size() == 1;
}

// Every phase of the object in every orientation, anywhere in the box.
void ForbidObject(TSearchCnf& cnf, const std::vector<TGridPattern>& generations) {
  for (const TGridPattern& phase : generations) {
    // All SymmetryCount transforms of each phase are forbidden, so a rotated, reflected or later
    // phase of a found object is not found again.
    for (int symmetry = 0; symmetry < SymmetryCount; ++symmetry) {
      cnf.ForbidEverywhere(Transform(phase, symmetry));
    }
  }
}

}  // namespace

TSearchReport RunSearch(const TSearchQuery& query, const TSearchCallbacks& callbacks,
                        const std::atomic<bool>* cancel) {
  if (const std::string error = QueryError(query); !error.empty()) {
    throw std::invalid_argument(error);
  }
  if (!RuleMakesObjects(query.Rule)) {
    throw std::invalid_argument("the rule gives births on zero: no objects");
  }
  const TClock::time_point start = TClock::now();
  TSearchReport report;
  TSearchProgress progress;
  TStop stop(query, callbacks, cancel, progress, start);
  // Records the outcome and the time, sends one last progress with Solving false, and returns a
  // copy of the report.
  const auto finish = [&](TSearchOutcome outcome) {
    report.Outcome = outcome;
    report.Seconds = SecondsSince(start);
    progress = {report.Seconds, static_cast<int>(report.Results.size()), report.Solves, false};
    if (callbacks.Progress) {
      callbacks.Progress(progress);
    }
    return report;
  };
  std::vector<std::vector<TGridCell>> placements;
  if (query.Symmetry != NoSymmetry) {
    placements = SymmetryPlacements(query);
  }
  std::vector<std::vector<TGridPattern>> found;  // the generations of each result
  // There is at least one pass: without symmetry, a single solver runs with no placement
  // (nullptr).
  for (std::size_t at = 0; at < std::max<std::size_t>(placements.size(), 1); ++at) {
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);  // the solver's own messages would mix with the command's output
    TSearchCnf cnf(solver, query, ceMinimised, placements.empty() ? nullptr : &placements[at]);
    // A fresh solver knows nothing of earlier passes, so objects found there are forbidden again
    // before it solves.
    for (const auto& generations : found) {
      ForbidObject(cnf, generations);
    }
    solver.connect_terminator(&stop);
    for (;;) {
      ++report.Solves;
      // Set before each solve, so TStop's reports carry the current counts with Solving true.
      progress = {SecondsSince(start), static_cast<int>(report.Results.size()), report.Solves,
                  true};
      // A run already cancelled or out of time skips the solve. CaDiCaL's solve gives 10 for
      // satisfiable, 20 for unsatisfiable and 0 when TStop ended it.
      const int answer = stop.Cancelled() || stop.OutOfTime() ? 0 : solver.solve();
      if (answer == 0) {
        return finish(stop.Cancelled() ? soCancelled : soUnknown);
      }
      // Unsatisfiable means there is no further object with this placement, so the search moves on
      // to the next placement.
      if (answer == 20) {
        break;
      }
      std::vector<TGridPattern> generations;
      generations.reserve(static_cast<std::size_t>(query.Period));
      for (int g = 0; g < query.Period; ++g) {
        generations.push_back(cnf.Generation(g));
      }
      if (query.ConnectedOnly && !Connected(query, generations[0])) {
        // Only this pattern as it stands in generation 0 is forbidden, anywhere in the box, not
        // its other phases or orientations.
        cnf.ForbidEverywhere(generations[0]);
        continue;
      }
      TSearchResult result = Verify(query, generations);
      if (callbacks.Result) {
        callbacks.Result(result);
      }
      report.Results.push_back(std::move(result));
      // With All unset, the first verified result ends the run.
      if (!query.All) {
        return finish(soFound);
      }
      ForbidObject(cnf, generations);
      found.push_back(std::move(generations));
    }
    solver.disconnect_terminator();
  }
  // Every placement was proved free of further objects, so the outcome is soNone, with whatever
  // results All collected.
  return finish(soNone);
}
