#pragma once
// The system clock as the run protocol and the file headers show it.
#include <ctime>
#include <string>

namespace miralt::detail {

// date "dd.mm.yyyy", time "hh:mm:ss" in local time.
void DATTIM(std::string& cdate, std::string& ctime);

// The fourteen digits yyyymmddhhmmss of a DATTIM date and time.
std::string dateStamp(const std::string& cdate, const std::string& ctime);

// Makes DATTIM report the given moment instead of the clock (nullptr: the clock again),
// so that outputs carrying a date can be compared to the character.
void fixClock(const std::tm* moment);

}  // namespace miralt::detail
