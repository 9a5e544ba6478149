// The weighted lottery of the terrain, goods and religion steps: each value
// holds as many tickets as its weight gives, values in ascending order, and
// one ticket is drawn. Only the count per value is kept, so a draw needs no
// list of single tickets and nothing is allocated per province.
#pragma once

#include <array>
#include <cstdint>

#include "random.h"

namespace tarvex {

// Round(weight / 10) with halves to the even neighbour; no tickets below 1.
constexpr int TicketsForWeight(int weight) {
  if (weight <= 0) return 0;
  const int whole = weight / 10;
  const int rest = weight % 10;
  if (rest > 5 || (rest == 5 && whole % 2 == 1)) return whole + 1;
  return whole;
}

// W scaled by percentage P: the integer product divided by 100, truncated
// toward zero, kept in a 16-bit working weight.
constexpr std::int16_t ScaleByPercent(int weight, int percent) {
  return static_cast<std::int16_t>(weight * percent / 100);
}

template <int MaxValue>
class TicketList {
 public:
  void Clear() {
    counts_.fill(0);
    total_ = 0;
  }
  void Add(int value, int tickets) {
    if (tickets <= 0 || value < 0 || value > MaxValue) return;
    counts_[static_cast<std::size_t>(value)] += tickets;
    total_ += tickets;
  }
  int Count() const { return total_; }

  // Draws Random(Count()) and returns the value of that ticket, or `none` when
  // the list is empty (the draw is still made).
  int Draw(RandomGenerator& rng, int none) const {
    int ticket = rng.Random(total_);
    if (total_ == 0) return none;
    for (int value = 0; value <= MaxValue; ++value) {
      ticket -= counts_[static_cast<std::size_t>(value)];
      if (ticket < 0) return value;
    }
    return none;
  }

 private:
  std::array<int, MaxValue + 1> counts_{};
  int total_ = 0;
};

}  // namespace tarvex
