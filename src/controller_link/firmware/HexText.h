// Bytes written as pairs of hexadecimal digits, in either case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Ignores a last character that has no partner. Nothing when a pair is not hexadecimal.
std::optional<std::vector<std::uint8_t>> ParseHexBytes(std::string_view text);
