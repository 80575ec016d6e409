// The repeats of each axis are chosen by dynamic programming over the lines: how many output
// lines each source line fills (one or two), with every line's start at most one output line
// from where exact scaling puts it, at the least cost, where repeating a line costs its pixels
// that differ from both neighbouring lines (the pixels of features one line thick).
#include "ScaleArt.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace pictures {
namespace {

constexpr char Outside = '.';  // beyond the edges the picture is transparent

long ThinPixels(const Art& lines, std::size_t i) {
  long thin = 0;
  for (std::size_t x = 0; x < lines[i].size(); ++x) {
    const char before = i > 0 ? lines[i - 1][x] : Outside;
    const char after = i + 1 < lines.size() ? lines[i + 1][x] : Outside;
    thin += lines[i][x] != before && lines[i][x] != after;
  }
  return thin;
}

// How many times each line is repeated to make `target` lines.
std::vector<int> Repeats(const Art& lines, int target) {
  const int n = static_cast<int>(lines.size());
  constexpr long Unreached = std::numeric_limits<long>::max();
  // A thin pixel repeated weighs more than any sum of the distances from exact scaling.
  const long thinWeight = static_cast<long>(n) * n * target + 1;
  // cost[i][p]: the least cost of lines 0..i-1 filling p output lines; came[i][p] the repeat
  // of line i-1 on that way.
  std::vector<std::vector<long>> cost(n + 1, std::vector<long>(target + 1, Unreached));
  std::vector<std::vector<int>> came(n + 1, std::vector<int>(target + 1, 0));
  cost[0][0] = 0;
  for (int i = 0; i < n; ++i) {
    const long thin = ThinPixels(lines, static_cast<std::size_t>(i));
    for (int p = 0; p <= target; ++p) {
      if (cost[i][p] == Unreached) continue;
      for (int repeat = 1; repeat <= 2 && p + repeat <= target; ++repeat) {
        const int next = p + repeat;
        const long off = std::labs(static_cast<long>(next) * n - static_cast<long>(i + 1) * target);
        if (off > n) continue;  // more than one output line from exact scaling
        const long total = cost[i][p] + (repeat - 1) * thin * thinWeight + off;
        if (total < cost[i + 1][next]) {
          cost[i + 1][next] = total;
          came[i + 1][next] = repeat;
        }
      }
    }
  }
  std::vector<int> repeats(static_cast<std::size_t>(n));
  for (int i = n, p = target; i > 0; --i) {
    repeats[static_cast<std::size_t>(i - 1)] = came[i][p];
    p -= came[i][p];
  }
  return repeats;
}

Art RepeatArt(const Art& lines, int target) {
  const std::vector<int> repeats = Repeats(lines, target);
  Art grown;
  for (std::size_t i = 0; i < lines.size(); ++i) grown.insert(grown.end(), repeats[i], lines[i]);
  return grown;
}

}  // namespace

Art Transposed(const Art& lines) {
  Art columns(lines.front().size(), std::string(lines.size(), ' '));
  for (std::size_t y = 0; y < lines.size(); ++y)
    for (std::size_t x = 0; x < lines[y].size(); ++x) columns[x][y] = lines[y][x];
  return columns;
}

Art ScaleArt(const Art& art, int side) {
  const int drawn = static_cast<int>(art.size());
  if (drawn == 0 || static_cast<int>(art.front().size()) != drawn)
    throw std::invalid_argument("only square art is scaled");
  if (side < drawn || side > 2 * drawn)
    throw std::invalid_argument("art of " + std::to_string(drawn) + " pixels grows to at most twice that");
  const Art rows = RepeatArt(art, side);
  return Transposed(RepeatArt(Transposed(rows), side));
}

}  // namespace pictures
