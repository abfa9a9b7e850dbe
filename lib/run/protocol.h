#pragma once
// The run protocol that MIRFIN prints: a framed block of facts about the run.
// Mode: 1 when a plot file was written, 0 when not; 10 more when the error file is open.
#include <cstdio>
#include <string>
#include <vector>

namespace miralt::detail {

// The protocol records, each starting with two blanks.
std::vector<std::string> protocolRecords(int mode);
// Prints them, one line each, on out.
void DPRCOL(int mode, std::FILE* out);
// Shows the framed records as one message of the device library.
void QQMPRC(int mode);

}  // namespace miralt::detail
