/*
 * Stores a census's objects compactly: each code is packed three symbols to two bytes and appended
 * to a shared block, each object lives in a small record, and an open-addressing index of record
 * places finds a code by a hash of its packed bytes. Add packs the code and looks it up with
 * Place, then either merges into the found record or appends the bytes, grows the index and probes
 * a free slot for the new record. Sample soups past a record's first sit in a shared deque of
 * fixed arrays that the record points to. CodeAt and ObjectAt unpack a record again.
 */
#include "automaton/census/CensusObjects.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "automaton/board/SplitMix.h"

namespace {

// A block is filled only up to this many bytes before another is started, so one code's bytes
// never span two blocks.
constexpr std::size_t BlockBytes = std::size_t{1} << 20;
constexpr unsigned Symbols = 37;  // 0–9, a–z, _

unsigned SymbolOf(char c) {
  if (c >= '0' && c <= '9') {
    return static_cast<unsigned>(c - '0');
  }
  if (c >= 'a' && c <= 'z') {
    return static_cast<unsigned>(c - 'a') + 10;
  }
  if (c == '_') {
    return 36;
  }
  throw std::invalid_argument("a census code holds only digits, lowercase letters and '_'");
}

char CharOf(unsigned symbol) {
  if (symbol < 10) {
    return static_cast<char>('0' + symbol);
  }
  return symbol < 36 ? static_cast<char>('a' + (symbol - 10)) : '_';
}

// Two bytes for each started group of three characters: 7 characters take (7 + 2) / 3 × 2 = 6
// bytes.
std::size_t PackedBytes(std::size_t chars) {
  return (chars + 2) / 3 * 2;
}

// Three symbols to a number below 37³ < 2¹⁶, written as two bytes.
std::vector<std::uint8_t> Packed(std::string_view code) {
  std::vector<std::uint8_t> packed;
  packed.reserve(PackedBytes(code.size()));
  for (std::size_t at = 0; at < code.size(); at += 3) {
    unsigned value = 0;
    for (std::size_t k = at; k < at + 3; ++k) {
      // A short last group is padded with symbol 0: "ab" gives 10 × 37² + 11 × 37 + 0 = 14097,
      // written low byte first. The record's Chars lets CodeAt cut the padding off again.
      value = value * Symbols + (k < code.size() ? SymbolOf(code[k]) : 0);
    }
    packed.push_back(static_cast<std::uint8_t>(value & 0xff));
    packed.push_back(static_cast<std::uint8_t>(value >> 8));
  }
  return packed;
}

// Seeded with the byte count, the bytes are folded eight at a time into a word, and each full or
// final partial word is mixed into the hash.
std::uint64_t HashOf(const std::uint8_t* bytes, std::size_t count) {
  std::uint64_t hash = count;
  std::uint64_t word = 0;
  for (std::size_t at = 0; at < count; ++at) {
    word = word << 8 | bytes[at];
    if (at % 8 == 7 || at + 1 == count) {
      hash = SplitMixFinalise(hash + GoldenGamma + word);
      word = 0;
    }
  }
  return hash;
}

std::int16_t Small(int value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw std::invalid_argument("a census object's period or displacement is past 32,767");
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace

// set_union merges the two ascending lists, unique drops a number repeated within one list, and
// the cut keeps the SampleSoups smallest: {1, 4} and {2, 4} give {1, 2, 4}.
std::vector<std::uint64_t> MergedSamples(const std::vector<std::uint64_t>& a,
                                         const std::vector<std::uint64_t>& b) {
  std::vector<std::uint64_t> merged;
  merged.reserve(std::min(a.size() + b.size(), SampleSoups));
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(merged));
  merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
  if (merged.size() > SampleSoups) {
    merged.resize(SampleSoups);
  }
  return merged;
}

bool TCensusObjects::Holds(const TRecord& record, const std::vector<std::uint8_t>& packed) const {
  // The packed length is compared first, so the byte comparison never reads past the stored code.
  if (PackedBytes(record.Chars) != packed.size()) {
    return false;
  }
  const std::uint8_t* bytes = Blocks[record.Block].data() + record.Offset;
  return std::equal(packed.begin(), packed.end(), bytes);
}

std::uint64_t TCensusObjects::HashAt(std::size_t at) const {
  const TRecord& record = Records[at];
  // No hash is stored per record; Grow recomputes each from the stored bytes.
  return HashOf(Blocks[record.Block].data() + record.Offset, PackedBytes(record.Chars));
}

std::optional<std::size_t> TCensusObjects::Place(const std::vector<std::uint8_t>& packed) const {
  if (Index.empty()) {
    return std::nullopt;
  }
  const std::size_t mask = Index.size() - 1;
  // The table size is a power of two, so the mask wraps the probe; the loop ends because Grow
  // keeps at least half the slots empty.
  for (std::size_t slot = HashOf(packed.data(), packed.size()) & mask;; slot = (slot + 1) & mask) {
    if (Index[slot] == 0) {
      return std::nullopt;
    }
    if (Holds(Records[Index[slot] - 1], packed)) {
      return Index[slot] - 1;
    }
  }
}

// Keeps the table at most half full, so that a look-up probes few slots.
void TCensusObjects::Grow() {
  // Sized for one more record: with 16 slots, 7 records stay (2 × 8 ≤ 16), and at 8 records the
  // table grows to 32.
  if (2 * (Records.size() + 1) <= Index.size()) {
    return;
  }
  std::vector<std::uint32_t> index(std::max<std::size_t>(16, 2 * Index.size()), 0);
  const std::size_t mask = index.size() - 1;
  for (std::size_t at = 0; at < Records.size(); ++at) {
    std::size_t slot = HashAt(at) & mask;
    while (index[slot] != 0) {
      slot = (slot + 1) & mask;
    }
    // Places are stored plus one, so that 0 keeps meaning empty.
    index[slot] = static_cast<std::uint32_t>(at + 1);
  }
  Index = std::move(index);
}

std::vector<std::uint64_t> TCensusObjects::SamplesOf(const TRecord& record) const {
  std::vector<std::uint64_t> samples;
  if (record.Kept == 0) {
    return samples;
  }
  samples.push_back(record.FirstSample);
  if (record.MoreSamples != 0) {
    const TMore& more = More[record.MoreSamples - 1];
    // Only the first Kept − 1 entries of the array are in use.
    samples.insert(samples.end(), more.begin(), more.begin() + (record.Kept - 1));
  }
  return samples;
}

void TCensusObjects::SetSamples(TRecord& record, const std::vector<std::uint64_t>& samples) {
  record.Kept = static_cast<std::uint8_t>(samples.size());
  if (samples.empty()) {
    return;
  }
  record.FirstSample = samples.front();
  if (samples.size() > 1) {
    // Once allocated, a record's array is reused for every later list.
    if (record.MoreSamples == 0) {
      More.emplace_back();
      record.MoreSamples = static_cast<std::uint32_t>(More.size());
    }
    std::copy(samples.begin() + 1, samples.end(), More[record.MoreSamples - 1].begin());
  }
}

void TCensusObjects::Add(std::string_view code, const TCensusObject& object) {
  const std::vector<std::uint8_t> packed = Packed(code);
  if (const auto at = Place(packed)) {
    TRecord& record = Records[*at];
    record.Count += object.Count;
    // A full list keeps its samples when the new ones all come later, as a census's do.
    const bool later = record.Kept == SampleSoups && !object.Samples.empty() &&
                       object.Samples.front() > More[record.MoreSamples - 1].back();
    // Kept == SampleSoups is tested first, so More is read only when the record has a full array,
    // whose last entry is then its largest sample; a new list starting above it cannot enter the
    // smallest ten, and only the count grows.
    if (!object.Samples.empty() && !later) {
      SetSamples(record, MergedSamples(SamplesOf(record), object.Samples));
    }
    return;
  }
  TRecord record;
  record.Chars = static_cast<std::uint32_t>(code.size());
  record.Cells = object.Cells;
  record.Count = object.Count;
  // Small throws here, before any bytes are appended, so a rejected object leaves the table
  // unchanged.
  record.Period = Small(object.Period);
  record.Dx = Small(object.Dx);
  record.Dy = Small(object.Dy);
  record.Kind = static_cast<std::uint8_t>(object.Kind);
  // Merging with an empty list drops repeats and cuts the object's samples to SampleSoups.
  SetSamples(record, MergedSamples(object.Samples, {}));
  if (Blocks.empty() || Blocks.back().size() + packed.size() > BlockBytes) {
    Blocks.emplace_back();
    // The first block is not reserved, so a small census does not take a whole block; later ones
    // reserve at least BlockBytes, or the code's size when that is larger.
    if (Blocks.size() > 1) {
      Blocks.back().reserve(std::max(BlockBytes, packed.size()));
    }
  }
  record.Block = static_cast<std::uint32_t>(Blocks.size() - 1);
  record.Offset = static_cast<std::uint32_t>(Blocks.back().size());
  Blocks.back().insert(Blocks.back().end(), packed.begin(), packed.end());
  // Grow runs before the push, since it rehashes only the existing records; the new one is placed
  // by the probe below.
  Grow();
  Records.push_back(record);
  const std::size_t mask = Index.size() - 1;
  std::size_t slot = HashOf(packed.data(), packed.size()) & mask;
  while (Index[slot] != 0) {
    slot = (slot + 1) & mask;
  }
  Index[slot] = static_cast<std::uint32_t>(Records.size());
}

std::optional<TCensusObject> TCensusObjects::Find(std::string_view code) const {
  const auto other = [](char c) {
    return !(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && c != '_';
  };
  // Characters are checked here so that a foreign code returns nothing instead of throwing from
  // SymbolOf.
  if (std::any_of(code.begin(), code.end(), other)) {
    return std::nullopt;
  }
  if (const auto at = Place(Packed(code))) {
    return ObjectAt(*at);
  }
  return std::nullopt;
}

std::string TCensusObjects::CodeAt(std::size_t at) const {
  const TRecord& record = Records[at];
  const std::uint8_t* bytes = Blocks[record.Block].data() + record.Offset;
  std::string code;
  code.reserve(record.Chars + 2);
  for (std::size_t pair = 0; pair < PackedBytes(record.Chars); pair += 2) {
    // Each little-endian pair is split by repeated division by 37, the most significant symbol
    // first; the final resize drops the padding of a short last group.
    unsigned value = bytes[pair] | static_cast<unsigned>(bytes[pair + 1]) << 8;
    const char third = CharOf(value % Symbols);
    value /= Symbols;
    const char second = CharOf(value % Symbols);
    code += CharOf(value / Symbols);
    code += second;
    code += third;
  }
  code.resize(record.Chars);
  return code;
}

TCensusObject TCensusObjects::ObjectAt(std::size_t at) const {
  const TRecord& record = Records[at];
  return {static_cast<TObjectKind>(record.Kind),
          record.Period,
          record.Dx,
          record.Dy,
          record.Cells,
          record.Count,
          SamplesOf(record)};
}

bool operator==(const TCensusObjects& a, const TCensusObjects& b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t at = 0; at < a.size(); ++at) {
    // Each of a's codes is looked up in b, so the two tables may hold them in any order.
    if (b.Find(a.CodeAt(at)) != a.ObjectAt(at)) {
      return false;
    }
  }
  return true;
}
