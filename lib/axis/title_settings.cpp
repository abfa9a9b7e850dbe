// Public setters of the title block: height, justification, position, distance, spacing.
#include "core/level.h"
#include "core/state.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

void TITHGT(int n) {
  if (JQQLEV(1, 2, "TITHGT") != 0 || JQQVAL(n, 0, 10000) != 0) return;
  // 0 keeps the current character height for titles.
  state().axis.titleHeight = n;
}

void TITJUS(std::string_view ckey) {
  if (JQQLEV(1, 2, "TITJUS") != 0) return;
  const int k = JQQIND("CENT LEFT RIGH ", 3, ckey);
  // CENT, LEFT and RIGH give 0, 1 and 2, the justifications TITLE reads.
  if (k != 0) state().axis.titleJustification = k - 1;
}

void TITPOS(std::string_view ckey) {
  if (JQQLEV(1, 2, "TITPOS") != 0) return;
  const int k = JQQIND("ABOV BELO ", 2, ckey);
  // ABOV gives 0 and BELO 1.
  if (k != 0) state().axis.titlePosition = k - 1;
}

void TITDST(int n) {
  // Negative distances are accepted and move the titles toward the axis area.
  if (JQQLEV(1, 2, "TITDST") != 0 || JQQVAL(n, -10000, 10000) != 0) return;
  state().axis.titleDistance = n;
}

void TITSPC(float x) {
  if (JQQLEV(1, 2, "TITSPC") != 0 || checkReal(x, 0.01f, 100.f) != 0) return;
  state().axis.titleSpacing = x;
}

}  // namespace miralt
