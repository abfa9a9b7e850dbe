// Setters of the run's message settings: warnings, the error file, the protocol and the
// scaling check. They work at any level and hold until changed.
#include "core/file_names.h"
#include "core/level.h"
#include "core/run_settings.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

using namespace detail;

void WRNMOD(std::string_view ckey) {
  if (JQQLEV(0, 3, "WRNMOD") != 0) return;
  if (const int on = JQQONF(ckey); on >= 0) state().run.warningsOn = on;
}

void WRNDST(std::string_view ckey) {
  if (JQQLEV(0, 3, "WRNDST") != 0) return;
  constexpr WarningDestination kDestinations[] = {
      WarningDestination::StandardOutput, WarningDestination::StandardError,
      WarningDestination::ErrorFile, WarningDestination::None};
  const int i = JQQIND("STDO+STDE+FILE+NONE", 4, ckey);
  if (i == 0) return;
  state().run.warnings = kDestinations[i - 1];
  state().core.messageUnit = messageUnitOfRun();
}

void ERRFIL(std::string_view cfile, std::string_view cmode) {
  if (JQQLEV(0, 3, "ERRFIL") != 0) return;
  const std::string_view name = trimmed(cfile);
  if (name.empty() || name.size() > 256) return WARNC1(2, cfile);
  // Warnings and the protocol written into the plot would spoil it.
  if (isPlotFileName(std::string(name))) return WARNC1(37, name);
  const int i = JQQIND("NEW +APPE", 2, cmode);
  if (i == 0) return;
  state().run.errorFileName = name;
  state().run.errorFileAppend = i == 2 ? 1 : 0;
}

void PROMOD(std::string_view ckey) {
  if (JQQLEV(0, 3, "PROMOD") != 0) return;
  constexpr ProtocolDestination kDestinations[] = {
      ProtocolDestination::Console, ProtocolDestination::Off, ProtocolDestination::ErrorFile};
  if (const int i = JQQIND("ON  +OFF +FILE", 3, ckey); i != 0)
    state().run.protocol = kDestinations[i - 1];
}

void CHKMOD(std::string_view ckey) {
  if (JQQLEV(0, 3, "CHKMOD") != 0) return;
  if (const int on = JQQONF(ckey); on >= 0) state().run.checkScaling = on;
}

void GETWRN(int& n) {
  JQQLEV(0, 3, "GETWRN");
  n = state().core.warningCount;
}

}  // namespace miralt
