#pragma once
// Plot-file and error-file naming with version numbers.
#include <string>

namespace miralt::detail {

// Settles name according to fileMode (0 new version, 1 delete and reuse, 2 refuse an
// existing file). Returns 0, or the warning number: 169, 170 or 37.
int settleFileName(std::string& name, int fileMode);

bool fileExists(const std::string& name);

// Whether name is the plot file's: the name SETFIL gave or MIRINI settled, spelt alike or
// the same file on disk.
bool isPlotFileName(const std::string& name);

}  // namespace miralt::detail
