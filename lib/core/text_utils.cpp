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

}  // namespace miralt::detail
