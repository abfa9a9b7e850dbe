#pragma once
// The text engine behind MESSAG, NLMESS and DTEXT, and the defaults of the text settings.
#include <cstdint>
#include <string_view>

namespace miralt::detail {

// HEIGHT(36 over the page scale), ANGLE(0) and the default family; called by RESALL.
void resetTextState();

void QQMESS(std::string_view text, int nx, int ny);
void ALFCHA(int code);
void ALFCON(int first, int count, float dx, float dy, float sx, float sy);
void QQGCOD(int code, int alphabet, int& out);
// Codes of the string without trailing blanks in the text encoding (TXTENC); more than
// nmax gives the whole count with only nmax stored.
int JQQUTF(std::string_view text, std::int32_t* codes, int nmax);

}  // namespace miralt::detail
