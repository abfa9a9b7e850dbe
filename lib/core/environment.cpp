/*
 * Reads environment variables into blank-filled strings and opens numbered support files below the
 * directory that the MIRALT variable names. The open file is kept in the shared core state and
 * reported as unit 16.
 */
#include "core/environment.h"

#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "device/platform/environment.h"

namespace miralt::detail {

namespace {

// Support file names below the library directory; empty for an unknown number.
std::string supportFileName(int nfile) {
  static constexpr const char* kCoastLines[] = {"/MAP/GSHHS_L.B", "/MAP/GSHHS_I.B",
                                                "/MAP/GSHHS_H.B", "/MAP/GSHHS_F.B"};
  // Numbers 10 to 17 name map files by their number, e.g. 11 gives "/MAP/MAP11.DAT"; 21 to 24
  // index the coast-line table.
  if (nfile >= 10 && nfile <= 17) return "/MAP/MAP" + std::to_string(nfile) + ".DAT";
  if (nfile >= 21 && nfile <= 24) return kCoastLines[nfile - 21];
  return {};
}

}  // namespace

void QQGETENV(std::string_view cname, std::string& cvalue) {
  cvalue = blankFilled(qqgenv(trimmed(cname.substr(0, 256))), 256);
}

void SOPNFL(int nfile, int& nunit, int& istat) {
  nunit = 16;
  CoreState& c = state().core;
  // A file left open by an earlier call is closed first, so the state holds at most one support
  // file.
  if (c.supportFile) std::fclose(c.supportFile);
  c.supportFile = nullptr;
  std::string directory;
  QQGETENV("MIRALT", directory);
  const std::string suffix = supportFileName(nfile);
  const std::string file = std::string(trimmed(directory)) + suffix;
  // An unknown number opens nothing, so istat becomes 1 and the message names only the directory.
  if (!suffix.empty()) c.supportFile = std::fopen(file.c_str(), "rb");
  istat = c.supportFile ? 0 : 1;
  if (istat != 0) writeMessageLine(" <<<< Open error: " + file);
}

}  // namespace miralt::detail
