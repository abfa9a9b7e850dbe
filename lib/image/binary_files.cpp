// Raw byte-stream files by logical unit: argument checks and warnings in front of the
// device library's file access.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "core/warnings.h"
#include "miralt.h"

namespace miralt {

void OPENFL(std::string_view cfile, int nlun, int imode, int& istat) {
  istat = -1;
  detail::JQQLEV(0, 3, "OPENFL");
  const int bad = detail::JQQVAL(nlun, 0, 99) + detail::JQQVAL(imode, 0, 2);
  if (bad != 0) return;
  detail::state().units.c_openfl(detail::trimmed(cfile), nlun, imode, istat);
  if (istat == 1) {
    detail::warnFileError(cfile, std::strerror(errno));
  } else if (istat == 2) {
    detail::QQERROR(163, "File is already open");
  }
}

void CLOSFL(int nlun) {
  detail::JQQLEV(0, 3, "CLOSFL");
  if (detail::JQQVAL(nlun, 0, 99) != 0) return;
  int status = 0;
  detail::state().units.c_closfl(nlun, status);
  if (status == 1) detail::QQERROR(164, "File is not open");
}

void WRITFL(int nlun, const char* cbuf, int nbyt, int& nret) {
  detail::state().units.c_writfl(nlun, cbuf, nbyt, nret);
}

void READFL(int nlun, char* cbuf, int nbyt, int& nret) {
  nret = 0;
  if (nbyt <= 0) return;
  detail::state().units.c_readfl(nlun, cbuf, nbyt, nret);
  // The caller always gets nbyt defined bytes: what was not read is zero.
  std::fill(cbuf + std::max(nret, 0), cbuf + nbyt, '\0');
}

void POSIFL(int nlun, int npos, int& nret) { detail::state().units.c_posifl(nlun, npos, nret); }

void SKIPFL(int nlun, int nskip, int& nret) { detail::state().units.c_skipfl(nlun, nskip, nret); }

void TELLFL(int nlun, int& npos) { detail::state().units.c_tellfl(nlun, npos); }

}  // namespace miralt
