#include "automaton/objects/PseudoCuts.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

// One cell of one phase whose next state must come out right for each part alone: the cell
// that stands for it now (−1 when it is empty then), the one that stands for it in the next
// phase (−1 when empty), and those of its living neighbours now.
struct TRuleCheck {
  int Self = -1;
  int Next = -1;
  int NearCount = 0;
  std::array<int, 6> Near{};
};

// The search for two parts. Each living cell of each phase is a variable; a cell that lives on
// into the next phase is the same variable there, and phase `period` is phase 0 moved by
// (dx, dy). The variables are coloured 0 or 1 so that, for each colour alone, every cell of
// every phase comes out of the rule as it does together.
class TTwoParts {
 public:
  TTwoParts(const std::vector<TGridPattern>& phases, const TCountRule& rule, int dx, int dy);

  // Up to `most` ways to cut the cells of phase 0 in two parts that run alone as they run
  // together, added to `found`; fewer when there are no more, or when `budget` runs out first.
  void Split(long& budget, std::size_t most, std::vector<TTwoCuts>& found);

 private:
  int Variable(int phase, TGridCell cell) const;
  // The place in Places of (x, y) from the corner in a phase, in size_t so that no product of
  // ints is widened after it is taken.
  std::size_t Place(int phase, int x, int y) const {
    return (static_cast<std::size_t>(phase) * static_cast<std::size_t>(Height) +
            static_cast<std::size_t>(y)) *
               static_cast<std::size_t>(Width) +
           static_cast<std::size_t>(x);
  }
  int Root(int variable);
  void Join(int a, int b) { Roots[static_cast<std::size_t>(Root(a))] = Root(b); }
  bool Comes(bool alive, int living) const {
    return alive ? Rule.LiveLower <= living && living < Rule.LiveUpper
                 : Rule.EmptyLower <= living && living < Rule.EmptyUpper;
  }
  bool OnlyOneColour(bool self, bool next, int near) const;
  bool CanHold(const TRuleCheck& check) const;
  void Order();

  const std::vector<TGridPattern>& Phases;
  TCountRule Rule;
  int Dx = 0;
  int Dy = 0;
  TGridCell Corner;  // of a box holding every phase with a cell to spare on every side
  int Width = 0;
  int Height = 0;
  std::vector<int> Places;  // the variable of each cell of the box in each phase, or −1
  std::vector<int> Roots;   // for joining variables that must have one colour
  std::vector<TRuleCheck> Checks;
  std::vector<int> Ordered;  // the roots, in the order they are coloured
  // The checks that each step's colour can break: StepChecks[StepChecksFrom[step] …
  // StepChecksFrom[step + 1]).
  std::vector<int> StepChecksFrom;
  std::vector<int> StepChecks;
  std::vector<int> Colours;  // by root: 0, 1, or −1 while not coloured
};

TTwoParts::TTwoParts(const std::vector<TGridPattern>& phases, const TCountRule& rule, int dx,
                     int dy)
    : Phases(phases), Rule(rule), Dx(dx), Dy(dy) {
  TGridBox box;
  for (const TGridPattern& phase : phases) {
    for (const TGridCell& cell : phase) {
      box.Include(cell);
    }
  }
  Corner = {box.MinX - 2, box.MinY - 1};
  Width = box.Width() + 4;
  Height = box.Height() + 2;
  const int period = static_cast<int>(phases.size());
  Places.assign(static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) *
                    static_cast<std::size_t>(period),
                -1);
  int count = 0;
  for (int phase = 0; phase < period; ++phase) {
    for (const TGridCell& cell : phases[static_cast<std::size_t>(phase)]) {
      Places[Place(phase, cell.X - Corner.X, cell.Y - Corner.Y)] = count++;
    }
  }
  Roots.resize(static_cast<std::size_t>(count));
  std::iota(Roots.begin(), Roots.end(), 0);
  for (int phase = 0; phase < period; ++phase) {
    for (const TGridCell& cell : phases[static_cast<std::size_t>(phase)]) {
      if (const int next = Variable(phase + 1, cell); next >= 0) {
        Join(next, Variable(phase, cell));
      }
    }
  }
  for (int phase = 0; phase < period; ++phase) {
    for (int y = Corner.Y; y < Corner.Y + Height; ++y) {
      for (int x = Corner.X; x < Corner.X + Width; ++x) {
        TRuleCheck check;
        check.Self = Variable(phase, {x, y});
        check.Next = Variable(phase + 1, {x, y});
        for (const TGridCell& near : GridNeighbours({x, y})) {
          if (const int v = Variable(phase, near); v >= 0) {
            check.Near[static_cast<std::size_t>(check.NearCount++)] = v;
          }
        }
        if (check.Self < 0 && check.Next < 0 && check.NearCount < Rule.EmptyLower) {
          continue;  // no part of its neighbours can give a birth
        }
        // A check that only one colour can meet joins its cells, which leaves fewer to colour.
        if (OnlyOneColour(check.Self >= 0, check.Next >= 0, check.NearCount)) {
          const int into = check.Next >= 0   ? check.Next
                           : check.Self >= 0 ? check.Self
                                             : check.Near[0];
          for (int at = 0; at < check.NearCount; ++at) {
            Join(check.Near[static_cast<std::size_t>(at)], into);
          }
          if (check.Self >= 0) {
            Join(check.Self, into);
          }
          continue;
        }
        Checks.push_back(check);
      }
    }
  }
}

int TTwoParts::Variable(int phase, TGridCell cell) const {
  if (phase == static_cast<int>(Phases.size())) {
    phase = 0;
    cell = {cell.X - Dx, cell.Y - Dy};
  }
  const int x = cell.X - Corner.X;
  const int y = cell.Y - Corner.Y;
  if (x < 0 || x >= Width || y < 0 || y >= Height) {
    return -1;
  }
  return Places[Place(phase, x, y)];
}

int TTwoParts::Root(int variable) {
  while (Roots[static_cast<std::size_t>(variable)] != variable) {
    variable = Roots[static_cast<std::size_t>(variable)] =
        Roots[static_cast<std::size_t>(Roots[static_cast<std::size_t>(variable)])];
  }
  return variable;
}

// True when no colouring of a check's cells but one colour for all meets it. That depends only
// on the colours of the cell now and next and on how many of its neighbours have each colour.
bool TTwoParts::OnlyOneColour(bool self, bool next, int near) const {
  for (int selfColour = 0; selfColour < (self ? 2 : 1); ++selfColour) {
    for (int nextColour = 0; nextColour < (next ? 2 : 1); ++nextColour) {
      for (int zeros = 0; zeros <= near; ++zeros) {
        const bool allZero =
            zeros == near && (!self || selfColour == 0) && (!next || nextColour == 0);
        const bool allOne = zeros == 0 && (!self || selfColour == 1) && (!next || nextColour == 1);
        if (allZero || allOne) {
          continue;
        }
        const bool holds =
            Comes(self && selfColour == 0, zeros) == (next && nextColour == 0) &&
            Comes(self && selfColour == 1, near - zeros) == (next && nextColour == 1);
        if (holds) {
          return false;
        }
      }
    }
  }
  return true;
}

// Whether the cells not yet coloured can still be coloured so that the check holds for each
// colour: a relaxation that lets both colours count one uncoloured neighbour, so it never
// refuses a colouring that could be completed.
bool TTwoParts::CanHold(const TRuleCheck& check) const {
  const auto colourOf = [&](int v) { return v < 0 ? -2 : Colours[static_cast<std::size_t>(v)]; };
  const int self = colourOf(check.Self);
  const int next = colourOf(check.Next);
  if (self == -1 || next == -1) {
    return true;
  }
  std::array<int, 2> counted{};
  int open = 0;
  for (int at = 0; at < check.NearCount; ++at) {
    const int colour = Colours[static_cast<std::size_t>(check.Near[static_cast<std::size_t>(at)])];
    if (colour < 0) {
      ++open;
    } else {
      ++counted[static_cast<std::size_t>(colour)];
    }
  }
  for (int colour = 0; colour < 2; ++colour) {
    const bool alive = self == colour;
    const int from = alive ? Rule.LiveLower : Rule.EmptyLower;  // it comes when from ≤ n < to
    const int to = alive ? Rule.LiveUpper : Rule.EmptyUpper;
    const int least = counted[static_cast<std::size_t>(colour)];
    const int most = least + open;
    const bool canCome = std::max(least, from) <= std::min(most, to - 1);
    const bool canFail = least < from || most >= to;
    if (next == colour ? !canCome : !canFail) {
      return false;
    }
  }
  return true;
}

// The roots in the order of their cells, phase by phase and row by row, so that a check's
// cells are coloured close together; a check is looked at whenever one of its roots is.
void TTwoParts::Order() {
  std::vector<int> step(Roots.size(), -1);
  for (const int v : Places) {
    if (v >= 0 && step[static_cast<std::size_t>(Root(v))] < 0) {
      step[static_cast<std::size_t>(Root(v))] = static_cast<int>(Ordered.size());
      Ordered.push_back(Root(v));
    }
  }
  if (Ordered.size() < 2) {
    return;  // nothing to cut
  }
  // The checks of each step, counted first and then laid out in one array.
  std::vector<std::pair<int, int>> pairs;  // (step, check)
  for (std::size_t at = 0; at < Checks.size(); ++at) {
    TRuleCheck& check = Checks[at];
    std::array<int, 8> roots{};
    std::size_t count = 0;
    const auto take = [&](int& v) {
      if (v < 0) {
        return;
      }
      v = Root(v);
      if (std::find(roots.begin(), roots.begin() + static_cast<std::ptrdiff_t>(count), v) ==
          roots.begin() + static_cast<std::ptrdiff_t>(count)) {
        roots[count++] = v;
        pairs.emplace_back(step[static_cast<std::size_t>(v)], static_cast<int>(at));
      }
    };
    take(check.Self);
    take(check.Next);
    for (int near = 0; near < check.NearCount; ++near) {
      take(check.Near[static_cast<std::size_t>(near)]);
    }
  }
  StepChecksFrom.assign(Ordered.size() + 1, 0);
  for (const auto& [at, check] : pairs) {
    ++StepChecksFrom[static_cast<std::size_t>(at) + 1];
  }
  std::partial_sum(StepChecksFrom.begin(), StepChecksFrom.end(), StepChecksFrom.begin());
  StepChecks.resize(pairs.size());
  std::vector<int> next(StepChecksFrom.begin(), StepChecksFrom.end() - 1);
  for (const auto& [at, check] : pairs) {
    StepChecks[static_cast<std::size_t>(next[static_cast<std::size_t>(at)]++)] = check;
  }
}

void TTwoParts::Split(long& budget, std::size_t most, std::vector<TTwoCuts>& found) {
  Order();
  const std::size_t count = Ordered.size();
  if (count < 2) {
    return;
  }
  Colours.assign(Roots.size(), -1);
  // Depth first, 0 before 1, the first root always 0; every colouring that holds with some 1
  // is a split.
  std::vector<int> tried(count, -1);
  std::size_t depth = 0;
  int ones = 0;
  for (;;) {
    if (depth == count) {
      if (ones > 0) {
        TTwoCuts cut;
        for (const TGridCell& cell : Phases.front()) {
          const int colour = Colours[static_cast<std::size_t>(Root(Variable(0, cell)))];
          (colour == 0 ? cut.first : cut.second).push_back(cell);
        }
        if (std::find(found.begin(), found.end(), cut) == found.end()) {
          found.push_back(std::move(cut));
          if (found.size() >= most) {
            return;
          }
        }
      }
      --depth;
    }
    const auto root = static_cast<std::size_t>(Ordered[depth]);
    int& colour = tried[depth];
    ones -= Colours[root] == 1 ? 1 : 0;
    if (++colour > (depth == 0 ? 0 : 1)) {
      Colours[root] = -1;
      colour = -1;
      if (depth == 0) {
        return;
      }
      --depth;
      continue;
    }
    if (--budget < 0) {
      return;
    }
    Colours[root] = colour;
    ones += colour;
    const auto checks = StepChecks.begin() + StepChecksFrom[depth];
    const auto checksEnd = StepChecks.begin() + StepChecksFrom[depth + 1];
    if (std::all_of(checks, checksEnd,
                    [&](int c) { return CanHold(Checks[static_cast<std::size_t>(c)]); })) {
      ++depth;
    }
  }
}

}  // namespace

void FindTwoCuts(const std::vector<TGridPattern>& phases, const TCountRule& rule, int dx, int dy,
                 long& budget, std::size_t most, std::vector<TTwoCuts>& found) {
  TTwoParts(phases, rule, dx, dy).Split(budget, most, found);
}
