/*
 * Gives the local date and time as strings, taken either from the clock or from a moment fixed in
 * the shared state, and packs such a pair into one string of digits.
 */
#include "core/date_time.h"

#include "core/state.h"

namespace miralt::detail {

void fixClock(const std::tm* moment) {
  std::optional<std::tm>& fixed = state().core.fixedClock;
  if (moment)
    fixed = *moment;
  else
    fixed.reset();
}

void DATTIM(std::string& cdate, std::string& ctime) {
  std::tm local{};
  if (const std::optional<std::tm>& fixed = state().core.fixedClock) {
    local = *fixed;
  } else {
    std::time_t now = std::time(nullptr);
    // localtime_r is the POSIX form that fills the caller's struct instead of a shared one.
    localtime_r(&now, &local);
  }
  char d[16], t[16];
  std::strftime(d, sizeof d, "%d.%m.%Y", &local);
  std::strftime(t, sizeof t, "%H:%M:%S", &local);
  cdate = d;
  ctime = t;
}

std::string dateStamp(const std::string& cdate, const std::string& ctime) {
  // Assumes the DATTIM layout: the year comes from positions 6 to 9, the month from 3 to 4 and the
  // day from 0 to 1; the colons of the time are dropped below.
  std::string s = cdate.substr(6, 4) + cdate.substr(3, 2) + cdate.substr(0, 2);
  for (char c : ctime)
    if (c != ':') s += c;
  return s;
}

}  // namespace miralt::detail
