/*
 * Records the output choices that MIRINI reads later from the shared state. METAFL sets the device
 * code and its four-letter keyword, SCRMOD the screen mode, SETFIL the requested plot-file name
 * and FILMOD the file mode. QQGFXT derives a device's file extension from its default file name.
 */
#include "run/output_selection.h"

#include <cctype>
#include <string_view>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/outputs.h"
#include "miralt.h"

namespace miralt::detail {

void QQGFXT(int code, std::string& ext, int& n) {
  ext.clear();
  if (const Output* out = findOutput(code)) {
    // Takes the text after the first dot, so a default name "x.EPS" gives "eps" and n = 3; an
    // unknown code or a name without a dot gives n = 0.
    const std::size_t dot = out->defaultName.find('.');
    if (dot != std::string_view::npos) ext = out->defaultName.substr(dot + 1);
  }
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  n = static_cast<int>(ext.size());
}

}  // namespace miralt::detail

namespace miralt {

using namespace detail;

void METAFL(std::string_view cfmt) {
  if (JQQLEV(0, 0, "METAFL") != 0) return;
  const int i = JQQIND(outputKeywords(), outputKeywordCount(), cfmt);
  if (i == 0) return;
  CoreState& c = state().core;
  const Output& out = outputOfKeyword(i);
  c.deviceCode = out.code;
  // Keywords sit 5 characters apart, four letters and a separator, so i = 3 takes characters 10 to
  // 13.
  c.formatKeyword = std::string(outputKeywords().substr(static_cast<std::size_t>(i - 1) * 5, 4));
  // An output this build does not have: another stands in.
  if (out.substitute != 0) {
    QQERROR(181, "OPENGL is not supported");
    c.deviceCode = out.substitute;
  }
}

void SCRMOD(std::string_view cmode) {
  if (JQQLEV(0, 0, "SCRMOD") != 0) return;
  const int i = JQQIND("ERAS+NOER+REVE+NORE+AUTO", 5, cmode);
  // AUTO, the fifth keyword, stores 4, which MIRINI resolves to 2 or 0 from the output's default.
  if (i == 0) return;
  // "NORE" means normal colours, as "ERAS" does.
  state().core.screenMode = i == 4 ? 0 : i - 1;
}

void SETFIL(std::string_view cfile) {
  if (JQQLEV(0, 0, "SETFIL") != 0) return;
  DeviceState& d = state().device;
  d.requestedFileName = std::string(trimmed(cfile.substr(0, 256)));
}

void FILMOD(std::string_view cmode) {
  JQQLEV(0, 3, "FILMOD");
  const int i = JQQIND("VERS+DELE+BREA", 3, cmode);
  if (i > 0) state().core.fileMode = i - 1;
}

}  // namespace miralt
