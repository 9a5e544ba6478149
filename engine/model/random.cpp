#include "random.h"

#include <chrono>

namespace tarvex {

namespace {
// PCG-XSH-RR 32: small state, good statistical quality, fully specified.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void RandomGenerator::Randomize() {
  using namespace std::chrono;
  const auto now = system_clock::now().time_since_epoch();
  const auto msOfDay = duration_cast<milliseconds>(now).count() % (24LL * 60 * 60 * 1000);
  SetSeed(static_cast<std::uint32_t>(msOfDay));
}

void RandomGenerator::SetSeed(std::uint32_t seed) {
  seed_ = seed;
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

std::uint32_t RandomGenerator::Next() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::int32_t RandomGenerator::Random(std::int32_t n) {
  // Every call is one draw of the sequence, even an empty range, so the draws
  // that follow do not depend on whether a range happened to be empty.
  const std::uint32_t bits = Next();
  if (n <= 0) return 0;
  // Multiply-shift maps 32 random bits onto 0..n-1 without division.
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(bits) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace tarvex
