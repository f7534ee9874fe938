// Looks into a container with an index that may be anything, such as one from the host.
#pragma once

#include <iterator>
#include <type_traits>

template <class Container>
constexpr bool HasIndex(const Container& items, int index) {
  return index >= 0 && index < std::ssize(items);
}

// The item at the index, or the fallback when there is none.
template <class Container, class Item = typename Container::value_type>
Item ItemOr(const Container& items, int index, std::type_identity_t<Item> fallback = {}) {
  return HasIndex(items, index) ? Item(items[index]) : fallback;
}
