#pragma once
// Character utilities shared by every subsystem.
#include <string>
#include <string_view>

namespace miralt::detail {

// Text without trailing blanks.
inline std::string_view trimmed(std::string_view s) {
  std::size_t n = s.find_last_not_of(' ');
  return n == std::string_view::npos ? std::string_view{} : s.substr(0, n + 1);
}

// The first n characters of s, never cutting a UTF-8 sequence: a lead byte keeps the
// continuation bytes that follow it; any other byte is one character.
std::string_view firstCharacters(std::string_view s, std::size_t n);

// s cut or blank-filled to exactly n characters.
std::string blankFilled(std::string_view s, std::size_t n);

}  // namespace miralt::detail
