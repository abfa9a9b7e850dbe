#pragma once
// The level discipline every public routine starts with.
#include <string_view>

namespace miralt::detail {

// 0 when the level lies in [min, max]; otherwise warning 3 with the level, and 1.
int JQQLEV(int min, int max, std::string_view name);
// The same for levels 1 to 3, for setters that report a wrong level and carry on.
void CHKINI(std::string_view name);
// The version and patch level that GETVER, GETPLV and the run protocol give.
constexpr float kVersion = 10.2f;
constexpr int kPatchLevel = 7;

// First-use values, given once by the first level check.
void giveFirstUseValues();

}  // namespace miralt::detail
