#include "core/date_time.h"

#include <optional>

#include "core/fixed_format.h"

namespace miralt::detail {

namespace {

std::optional<std::tm> fixedMoment;

std::string twoDigits(int v) {
  return {static_cast<char>('0' + v / 10 % 10), static_cast<char>('0' + v % 10)};
}

}  // namespace

void fixClock(const std::tm* moment) {
  if (moment)
    fixedMoment = *moment;
  else
    fixedMoment.reset();
}

DateTime DATTIM() {
  std::tm t{};
  if (fixedMoment) {
    t = *fixedMoment;
  } else {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &t);
  }
  DateTime dt;
  dt.date = twoDigits(t.tm_mday) + "." + twoDigits(t.tm_mon + 1) + "." + fieldI(t.tm_year + 1900, 4);
  dt.time = twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":" + twoDigits(t.tm_sec);
  return dt;
}

}  // namespace miralt::detail
