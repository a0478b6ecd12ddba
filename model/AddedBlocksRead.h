#pragma once
// Which of the blocks a read of a program asks for beyond the processor's own protocol came back:
// the two music inputs and the input route. A processor that does not know those reads leaves
// them unanswered; the window then keeps its own, and still sends what it changed of them.
#include <array>

struct AddedBlocksRead {
  static constexpr int kMusicInputs = 2;

  std::array<bool, kMusicInputs> music{};
  bool route = false;

  // Every one of them came back.
  static constexpr AddedBlocksRead All() { return {{true, true}, true}; }
};
