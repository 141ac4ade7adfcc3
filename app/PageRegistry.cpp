/*
 * Keeps page entries in a vector with at most one entry per node, found by linear search. An entry
 * whose selection action has no function to call is refused.
 */
#include "app/PageRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace vr8 {

void PageRegistry::add(PageEntry entry) {
  if ((entry.onSelect == OnSelect::Load && !entry.load) || (entry.onSelect == OnSelect::Refresh && !entry.refresh))
    throw std::invalid_argument("the page of node " + std::to_string(entry.node) +
                                " cannot do what selecting it asks");
  const auto same = [&](const PageEntry &e) { return e.node == entry.node; };
  // A replacement keeps the first entry's position, so `entries()` stays in first-registration
  // order.
  if (auto it = std::find_if(entries_.begin(), entries_.end(), same); it != entries_.end())
    *it = std::move(entry);
  else
    entries_.push_back(std::move(entry));
}

const PageEntry *PageRegistry::find(int node) const {
  const auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const PageEntry &e) { return e.node == node; });
  // The pointer lasts only until the next `add` that appends, which may reallocate `entries_`.
  return it == entries_.end() ? nullptr : &*it;
}

}  // namespace vr8
