// Public setters of the axis layout: sides, ticks, labels, names, colours, frame, centring.
#include <array>
#include <string>
#include <vector>

#include "axis/axis_parameters.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

namespace {

// This upper bound applies to every tick length and to the label and name distances.
constexpr int kLongest = 10000;  // distances and lengths in plot units

AxisState& axis() { return state().axis; }

// Gives the setting member of every axis that cax selects the value.
void setPerAxis(std::string_view cax, int AxisSettings::*member, int value) {
  // The member pointer lets one helper set any integer field of the chosen axes.
  const auto chosen = namedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) axis().axes[i].*member = value;
}

// A colour number, or -1 for the colour current when the part is drawn.
bool colourOrCurrent(int nclr) { return nclr == -1 || JQQVAL(nclr, 0, -1) == 0; }

}  // namespace

void AXSCRS(std::string_view ckey) {
  if (JQQLEV(1, 1, "AXSCRS") != 0) return;
  const int k = JQQIND("FRAM CROS ", 2, ckey);
  // The stored value is 0 for FRAM and 1 for CROS. LABELX skips labels at zero when it is
  // non-zero.
  if (k != 0) axis().crossed = k - 1;
}

void AXSIDE(int nlow, int nright, int nup, int nleft) {
  if (JQQLEV(1, 1, "AXSIDE") != 0) return;
  const std::array<int, 4> sides = {nlow, nright, nup, nleft};
  // Every side is checked before any is stored, so a single bad value leaves all four sides
  // unchanged.
  for (int s : sides)
    if (JQQVAL(s, 0, 4) != 0) return;
  axis().sides = sides;
}

void NOAXES() {
  if (JQQLEV(1, 1, "NOAXES") != 0) return;
  axis().sides = {0, 0, 0, 0};
}

void TICPOS(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "TICPOS") != 0) return;
  const int k = JQQIND("OUT  IN   CENT ", 3, ckey);
  // The stored value is 0 for OUT, 1 for IN and 2 for CENT.
  if (k != 0) setPerAxis(cax, &AxisSettings::tickPosition, k - 1);
}

void TICLEN(int nmajor, int nminor) {
  if (JQQLEV(1, 1, "TICLEN") != 0 || JQQVAL(nmajor, 0, kLongest) != 0 ||
      JQQVAL(nminor, 0, kLongest) != 0)
    return;
  axis().majorTick = nmajor;
  axis().minorTick = nminor;
}

void LABPOS(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "LABPOS") != 0) return;
  const int k = JQQIND("TICK CENT SHIF ", 3, ckey);
  // The stored value is 0 for TICK, 1 for CENT (labels between ticks) and 2 for SHIF (labels kept
  // within the axis ends), as LABELX reads it.
  if (k != 0) setPerAxis(cax, &AxisSettings::labelPosition, k - 1);
}

void LABROT(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "LABROT") != 0) return;
  const int k = JQQIND("HORI UP   DOWN ", 3, ckey);
  // The stored value is 0 for HORI, 1 for UP (90 degrees) and 2 for DOWN (270 degrees).
  if (k != 0) setPerAxis(cax, &AxisSettings::labelOrientation, k - 1);
}

void LABALN(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "LABALN") != 0) return;
  // The numbers skip 2. LABELX tests for 1, 3 and 4.
  static constexpr int kAlignments[] = {0, 1, 3, 4};
  const int k = JQQIND("RIGH LEFT OUTE INNE ", 4, ckey);
  if (k != 0) setPerAxis(cax, &AxisSettings::labelAlignment, kAlignments[k - 1]);
}

void LABDST(int n, std::string_view cax) {
  if (JQQLEV(1, 1, "LABDST") != 0 || JQQVAL(n, 0, kLongest) != 0) return;
  setPerAxis(cax, &AxisSettings::labelDistance, n);
}

void NAMDST(int n, std::string_view cax) {
  if (JQQLEV(1, 1, "NAMDST") != 0 || JQQVAL(n, 0, kLongest) != 0) return;
  setPerAxis(cax, &AxisSettings::nameDistance, n);
}

void NAMALN(std::string_view ckey, std::string_view cax) {
  if (JQQLEV(1, 1, "NAMALN") != 0) return;
  const int k = JQQIND("CENT STAR END  ", 3, ckey);
  if (k != 0) setPerAxis(cax, &AxisSettings::nameAlignment, k - 1);
}

void NAMHGT(int n) {
  // A name height must be at least 1.
  if (JQQLEV(1, 1, "NAMHGT") != 0 || JQQVAL(n, 1, kLongest) != 0) return;
  axis().nameHeight = n;
}

void AXSCLR(int nclr, std::string_view cpart, std::string_view cax) {
  if (JQQLEV(1, 1, "AXSCLR") != 0 || !colourOrCurrent(nclr)) return;
  const int k = JQQIND("LINE TICK LABE NAME ALL  ", 5, cpart);
  if (k == 0) return;
  const auto chosen = namedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i) {
    if (!chosen[i]) continue;
    auto& colours = axis().axes[i].colours;
    // ALL (k 5) sets all the colours. Otherwise, k - 1 indexes LINE, TICK, LABE or NAME.
    if (k == 5) {
      colours.fill(nclr);
    } else {
      colours[static_cast<std::size_t>(k - 1)] = nclr;
    }
  }
}

void FRMTHK(int n) {
  // Negative thicknesses down to -1000 are accepted as well.
  if (JQQLEV(1, 1, "FRMTHK") != 0 || JQQVAL(n, -1000, 1000) != 0) return;
  axis().frameThickness = n;
}

void FRMCLR(int nclr) {
  if (JQQLEV(1, 1, "FRMCLR") != 0 || !colourOrCurrent(nclr)) return;
  axis().frameColour = nclr;
}

void USRLAB(std::string_view cstr, std::string_view cax) {
  if (JQQLEV(1, 1, "USRLAB") != 0) return;
  std::vector<std::string> texts;
  std::string_view rest = trimmed(cstr);
  // The text is split at each '|': "A|B||C" gives "A", "B", "" and "C". Only the whole string is
  // trimmed, so each part keeps its own blanks. An empty cstr still yields one empty text.
  for (std::size_t bar; (bar = rest.find('|')) != std::string_view::npos;) {
    texts.emplace_back(rest.substr(0, bar));
    rest.remove_prefix(bar + 1);
  }
  texts.emplace_back(rest);
  const auto chosen = namedAxes(cax);
  for (std::size_t i = 0; i < 3; ++i)
    if (chosen[i]) axis().axes[i].userLabels = texts;
}

void CENTRE() {
  if (JQQLEV(1, 1, "CENTRE") != 0) return;
  axis().centring = 1;
}

}  // namespace miralt
