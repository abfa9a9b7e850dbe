#pragma once
// Environment values and the support files of the library directory.
#include <string>
#include <string_view>

namespace miralt::detail {

// Value of an environment variable, blank-filled to 256 characters; all blanks when unset.
void QQGETENV(std::string_view cname, std::string& cvalue);

// Opens support file number nfile of the library directory ($MIRALT) for reading as
// unit 16 (state().core.supportFile); istat 0 when open.
void SOPNFL(int nfile, int& nunit, int& istat);

}  // namespace miralt::detail
