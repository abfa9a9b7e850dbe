/*
 * Helpers for padded text. TRMLEN and UPSTR work only up to trimmed's length, and DSBLNK removes
 * every blank. blankFilled cuts or pads a name to n characters, and firstCharacters takes n UTF-8
 * characters.
 */
#include "core/text_utils.h"

#include "miralt.h"

namespace miralt {

int TRMLEN(std::string_view s) { return static_cast<int>(detail::trimmed(s).size()); }

void UPSTR(std::string& s) {
  const std::size_t n = detail::trimmed(s).size();
  for (std::size_t i = 0; i < n; ++i)
    if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
}

void DSBLNK(std::string& s) { std::erase(s, ' '); }

}  // namespace miralt

namespace miralt::detail {

std::string blankFilled(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

std::string_view firstCharacters(std::string_view s, std::size_t n) {
  std::size_t end = 0;
  for (std::size_t count = 0; end < s.size() && count < n; ++count) {
    const auto lead = static_cast<unsigned char>(s[end++]);
    // A lead byte of 0xF0 or above takes three continuation bytes, 0xE0 two and 0xC0 one. Example:
    // "é!" with n 1 stops after the two bytes of "é".
    const std::size_t continuations = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    for (std::size_t k = 0;
         k < continuations && end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80; ++k)
      ++end;
  }
  return s.substr(0, end);
}

}  // namespace miralt::detail
