#pragma once
// Real text: the characters of a text measured with a real font and sent to the output as
// runs of text, on outputs that hold text while the font mode is on.
#include <cstdint>

namespace miralt::detail {

class FontFace;

// The faces of the current output: its text font and, for PostScript, the Symbol font.
struct RealFonts {
  const FontFace* main = nullptr;  // nullptr: the text is stroked
  const FontFace* symbol = nullptr;
};
RealFonts realFonts();

// One character at the pen: measured, collected into the current run unless measuring, and
// the pen advanced by its width. A character no face has is noted as missing.
void realCharacter(const RealFonts& fonts, std::int32_t c);
// Sends the collected run to the output.
void flushRun(const RealFonts& fonts);

}  // namespace miralt::detail
