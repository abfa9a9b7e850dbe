#pragma once
// Choice of the output kind and of the plot file before MIRINI.
#include <string>

namespace miralt::detail {

// Default plot-file extension of a device code, lower case, and its length (0: none).
void QQGFXT(int code, std::string& ext, int& n);

}  // namespace miralt::detail
