// A set of the members of an enumeration whose values lie below 32.
#pragma once

#include <cstdint>
#include <initializer_list>

template <class Enum>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> members) {
    for (Enum member : members) Include(member);
  }

  constexpr bool Contains(Enum member) const { return (FBits & Bit(member)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  constexpr void Include(Enum member) { FBits |= Bit(member); }
  constexpr void Exclude(Enum member) { FBits &= ~Bit(member); }
  constexpr void Set(Enum member, bool present) { present ? Include(member) : Exclude(member); }

  constexpr bool operator==(const TSet&) const = default;

 private:
  static constexpr std::uint32_t Bit(Enum member) { return 1U << static_cast<unsigned>(member); }

  std::uint32_t FBits = 0;
};
