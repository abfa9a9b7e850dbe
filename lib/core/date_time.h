#pragma once
// The system clock as the run protocol and the file headers show it.
#include <string>

namespace miralt::detail {

// date "dd.mm.yyyy", time "hh:mm:ss" in local time.
void DATTIM(std::string& cdate, std::string& ctime);

// The fourteen digits yyyymmddhhmmss of a DATTIM date and time.
std::string dateStamp(const std::string& cdate, const std::string& ctime);

}  // namespace miralt::detail
