#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "automaton/objects/ObjectKind.h"

// How many soups a census keeps of each object: the smallest numbers of those that left it.
inline constexpr std::size_t SampleSoups = 10;

// One distinct object of a census.
struct TCensusObject {
  TObjectKind Kind = okStill;
  int Period = 1;
  int Dx = 0;  // per period, in grid units, for a spaceship
  int Dy = 0;
  int Cells = 0;  // the fewest living cells over its cycle
  std::uint64_t Count = 0;
  // The smallest numbers of the soups that left it, ascending, each once, at most SampleSoups:
  // a census of the union of two soup ranges keeps the smallest of both.
  std::vector<std::uint64_t> Samples;

  friend bool operator==(const TCensusObject&, const TCensusObject&) = default;
};

// The sample soups of both, as one census of their soups keeps them.
std::vector<std::uint64_t> MergedSamples(const std::vector<std::uint64_t>& a,
                                         const std::vector<std::uint64_t>& b);

// A census's objects by code, kept compactly, since a rule whose every soup leaves an object of
// its own makes as many codes as soups: each code packed three characters to two bytes in large
// shared blocks, and its object in a small record with its first sample soup, the others apart.
// Codes are made of digits, lowercase letters and '_'.
class TCensusObjects {
 public:
  std::size_t size() const { return Records.size(); }
  bool empty() const { return Records.empty(); }

  // Counts `object` under `code`: its count is added and its samples merged; the first object
  // of a code gives its kind, period, displacement and cells. Throws std::invalid_argument for
  // a code with other characters, or a period or displacement past 32,767.
  void Add(std::string_view code, const TCensusObject& object);
  std::optional<TCensusObject> Find(std::string_view code) const;

  // The objects in the order they were first added, by their place 0 … size() − 1.
  std::string CodeAt(std::size_t at) const;
  TCensusObject ObjectAt(std::size_t at) const;
  std::uint64_t CountAt(std::size_t at) const { return Records[at].Count; }

  template <class TVisit>
  void ForEach(const TVisit& visit) const {
    for (std::size_t at = 0; at < Records.size(); ++at) {
      visit(CodeAt(at), ObjectAt(at));
    }
  }

  // The same codes with the same objects, in whatever order they came.
  friend bool operator==(const TCensusObjects& a, const TCensusObjects& b);

 private:
  struct TRecord {
    std::uint32_t Block = 0;
    std::uint32_t Offset = 0;
    std::uint32_t Chars = 0;
    std::int32_t Cells = 0;
    std::uint64_t Count = 0;
    std::uint64_t FirstSample = 0;
    std::uint32_t MoreSamples = 0;  // 1 + the place of the others in More, or 0 for none
    std::int16_t Period = 0;
    std::int16_t Dx = 0;
    std::int16_t Dy = 0;
    std::uint8_t Kind = 0;
    std::uint8_t Kept = 0;  // sample soups kept
  };
  using TMore = std::array<std::uint64_t, SampleSoups - 1>;

  std::optional<std::size_t> Place(const std::vector<std::uint8_t>& packed) const;
  bool Holds(const TRecord& record, const std::vector<std::uint8_t>& packed) const;
  std::uint64_t HashAt(std::size_t at) const;
  void Grow();
  std::vector<std::uint64_t> SamplesOf(const TRecord& record) const;
  void SetSamples(TRecord& record, const std::vector<std::uint64_t>& samples);

  std::vector<std::vector<std::uint8_t>> Blocks;  // packed codes
  std::deque<TRecord> Records;
  std::deque<TMore> More;
  std::vector<std::uint32_t> Index;  // open addressing: 1 + a record's place, or 0 for empty
};
