#pragma once
// Date and time of the run, as the protocol and the file headers show them.
#include <ctime>
#include <string>

namespace miralt::detail {

struct DateTime {
  std::string date;  // dd.mm.yyyy
  std::string time;  // hh:mm:ss
};

// The local date and time of the system clock.
DateTime DATTIM();

// Makes DATTIM report the given moment instead of the clock (nullptr: the clock again),
// so that outputs carrying a date can be compared to the character.
void fixClock(const std::tm* moment);

}  // namespace miralt::detail
