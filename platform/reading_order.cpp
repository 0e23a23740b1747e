#include "platform/reading_order.h"

#include <algorithm>
#include <tuple>

namespace porthaven {

namespace {

using Indices = std::vector<std::size_t>;

// The parts of `group` between gaps that run across it (`across`: gaps
// between bands, one above the other) or down it (between columns), in
// their order on the screen. One part when there is no such gap.
std::vector<Indices> Parts(const std::vector<ReadingBox>& boxes, Indices group, bool across) {
  const auto start = [&](std::size_t i) { return across ? boxes[i].top : boxes[i].left; };
  const auto end = [&](std::size_t i) { return across ? boxes[i].bottom : boxes[i].right; };
  std::stable_sort(group.begin(), group.end(),
                   [&](std::size_t a, std::size_t b) { return start(a) < start(b); });
  std::vector<Indices> parts;
  long reached = 0;
  for (const std::size_t i : group) {
    if (parts.empty() || start(i) >= reached) {
      parts.emplace_back();
      reached = end(i);
    }
    parts.back().push_back(i);
    reached = std::max(reached, end(i));
  }
  return parts;
}

void Read(const std::vector<ReadingBox>& boxes, Indices group, Indices& order) {
  for (const bool across : {true, false}) {
    std::vector<Indices> parts = Parts(boxes, group, across);
    if (parts.size() < 2) continue;
    for (Indices& part : parts) Read(boxes, std::move(part), order);
    return;
  }
  std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) {
    return std::tie(boxes[a].top, boxes[a].left) < std::tie(boxes[b].top, boxes[b].left);
  });
  order.insert(order.end(), group.begin(), group.end());
}

}  // namespace

std::vector<std::size_t> ReadingOrder(const std::vector<ReadingBox>& boxes) {
  Indices all(boxes.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  Indices order;
  if (!all.empty()) Read(boxes, std::move(all), order);
  return order;
}

}  // namespace porthaven
