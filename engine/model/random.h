// The program's one random sequence. The generator and its mapping onto 0..n-1
// are written out here, so a seed gives the same world on every platform.
#pragma once

#include <cstdint>

namespace tarvex {

class RandomGenerator {
 public:
  // Seeds from the time of day, to the millisecond.
  void Randomize();
  void SetSeed(std::uint32_t seed);
  std::uint32_t Seed() const { return seed_; }

  // A uniform integer 0..n-1; 0 when n <= 0. Each call advances the sequence.
  std::int32_t Random(std::int32_t n);

 private:
  std::uint32_t Next();

  std::uint32_t seed_ = 0;
  std::uint64_t state_ = 0;
};

}  // namespace tarvex
