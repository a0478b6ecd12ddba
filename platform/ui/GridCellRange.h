/*
 * Rows and columns are zero-based, and -1 means none. A default-made CCellID or CCellRange is
 * therefore invalid. A range orders its corners itself, so callers may pass the two corners in
 * either order.
 */
#pragma once
// Cell coordinates and rectangular cell ranges of the grid kit.
#include <algorithm>

struct CCellID {
  // Both coordinates must be zero or more for IsValid to accept the id.
  int row = -1;
  int col = -1;

  constexpr CCellID() = default;
  constexpr CCellID(int r, int c) : row(r), col(c) {}
  constexpr bool IsValid() const { return row >= 0 && col >= 0; }
  friend constexpr bool operator==(const CCellID&, const CCellID&) = default;
};

// An inclusive range of cells; an invalid range selects nothing.
struct CCellRange {
  int minRow = -1;
  int minCol = -1;
  int maxRow = -1;
  int maxCol = -1;

  constexpr CCellRange() = default;
  // CCellRange(5, 3, 2, 7) covers rows 2 to 5 and columns 3 to 7.
  constexpr CCellRange(int r0, int c0, int r1, int c1)
      : minRow(std::min(r0, r1)), minCol(std::min(c0, c1)), maxRow(std::max(r0, r1)), maxCol(std::max(c0, c1)) {}
  // A default range fails the first test because its minimum row is -1.
  constexpr bool IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol; }
  constexpr bool InRange(int row, int col) const {
    // An invalid range contains no cell, even one whose numbers fall between its bounds.
    return IsValid() && row >= minRow && row <= maxRow && col >= minCol && col <= maxCol;
  }
  constexpr bool InRange(CCellID cell) const { return InRange(cell.row, cell.col); }
  friend constexpr bool operator==(const CCellRange&, const CCellRange&) = default;
};
