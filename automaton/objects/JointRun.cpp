/*
 * Compares a pattern's joint run with its parts run alone. JointIsUnion checks, word by word in
 * the joint plane's frame, that the parts tile the joint plane exactly. PartsThatMet names, for
 * each cell where they differ, the parts near it the generation before.
 */
#include "automaton/objects/JointRun.h"

#include <algorithm>
#include <map>

// Frames start on whole words, so this goes word by word.
bool JointIsUnion(const TFreePlane& joint, const std::vector<TFreePlane>& parts,
                  std::vector<std::uint64_t>& laid) {
  // The running population test fails early once the parts hold more cells than the joint.
  laid.assign(WordIndex(joint.Rows(), joint.Words()), 0);
  int population = 0;
  for (const TFreePlane& part : parts) {
    if (part.Population() == 0) {
      continue;
    }
    population += part.Population();
    if (population > joint.Population()) {
      return false;
    }
    for (int y = part.FirstRow(); y < part.FirstRow() + part.Rows(); ++y) {
      for (int word = part.FirstWord(); word < part.FirstWord() + part.Words(); ++word) {
        const std::uint64_t bits = part.Word(y, word);
        if (bits == 0) {
          continue;
        }
        const int row = y - joint.FirstRow();
        const int at = word - joint.FirstWord();
        // A part word outside the joint's frame, or a bit another part already laid, means the
        // parts are not the joint.
        if (row < 0 || row >= joint.Rows() || at < 0 || at >= joint.Words()) {
          return false;
        }
        std::uint64_t& spot = laid[WordIndex(row, joint.Words(), at)];
        if ((spot & bits) != 0) {
          return false;
        }
        spot |= bits;
      }
    }
  }
  // Every word must then match, which catches joint cells that no part supplied.
  for (int row = 0; row < joint.Rows(); ++row) {
    for (int at = 0; at < joint.Words(); ++at) {
      if (laid[WordIndex(row, joint.Words(), at)] !=
          joint.Word(joint.FirstRow() + row, joint.FirstWord() + at)) {
        return false;
      }
    }
  }
  return true;
}

std::vector<std::vector<int>> PartsThatMet(const TFreePlane& joint,
                                           const std::vector<TFreePlane>& parts,
                                           const std::vector<TFreePlane>& before) {
  std::map<TGridCell, int> holders;
  for (const TFreePlane& part : parts) {
    for (const TGridCell& cell : part.Cells()) {
      ++holders[cell];
    }
  }
  // Differing cells are joint cells no part holds, and part cells held twice or dead in the joint;
  // the two groups never overlap.
  std::vector<TGridCell> differing;
  for (const TGridCell& cell : joint.Cells()) {
    if (holders.count(cell) == 0) {
      differing.push_back(cell);
    }
  }
  for (const auto& [cell, count] : holders) {
    if (count > 1 || !joint.Alive(cell)) {
      differing.push_back(cell);
    }
  }
  std::vector<std::vector<int>> met;
  for (const TGridCell& cell : differing) {
    std::vector<int> near;
    for (std::size_t at = 0; at < before.size(); ++at) {
      const auto around = GridNeighbours(cell);
      const bool touches =
          before[at].Alive(cell) || std::any_of(around.begin(), around.end(),
                                                [&](TGridCell n) { return before[at].Alive(n); });
      if (touches) {
        near.push_back(static_cast<int>(at));
      }
    }
    // Only cells that two or more parts touched count; sets are not merged, so one set may recur
    // for several cells.
    if (near.size() > 1) {
      met.push_back(std::move(near));
    }
  }
  return met;
}
