// The C runtime's linear congruential generator, as the computer's random
// opening has always used it: never seeded, so every run starts at seed 1
// and the first value is 41.
#pragma once

#include <cstdint>

namespace soribe {

class RuntimeRand {
 public:
  explicit RuntimeRand(std::uint32_t seed = 1) : state_(seed) {}
  int operator()() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7fffu);
  }

 private:
  std::uint32_t state_;
};

}  // namespace soribe
