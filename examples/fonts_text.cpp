// Fonts and text: the stroke fonts, exponents and indices, Greek and other UTF-8
// characters, rotated text, and real fonts on the outputs that have them (PDF, SVG,
// PostScript, the window and the raster files): the page goes to a smooth PNG and to a PDF.
// Usage: fonts_text [FILE]   (default fonts_text.png; the PDF is fonts_text.pdf)
#include <string>

#include <miralt.h>

namespace {

void page(const char* keyword, const std::string& file) {
  using namespace miralt;
  if (std::string(keyword) == "PNG") {
    RASMOD("SMOOTH");
    PIXSIZ(1600, 1131);
  }
  SCRMOD("REVERS");
  METAFL(keyword);
  SETFIL(file);
  FILMOD("DELETE");
  MIRINI();
  PAGERA();

  HEIGHT(60);
  MIRALF();
  MESSAG("The default stroke font: MIRALF", 150, 150);
  COMPLX();
  MESSAG("The complex stroke font: COMPLX", 150, 300);

  // A text is placed by its upper left corner; TXTEXP makes [ ] $ exponent, index, reset.
  HEIGHT(54);
  TXTEXP("ON");
  MESSAG("Exponents: E = mc[2$,  e[i\xcf\x80$ + 1 = 0,  10[-3$ m", 150, 500);
  MESSAG("Indices: x]1$ + x]2$ = x]max$,  H]2$O", 150, 650);
  TXTEXP("OFF");

  // Texts are UTF-8: Greek letters and other characters come straight from the string.
  MESSAG(
      "Greek: \xce\xb1 \xce\xb2 \xce\xb3 \xce\xb4 \xce\xbb \xce\xbc \xcf\x83 \xcf\x89 "
      "\xce\xa9 \xce\x94 \xce\xa3",
      150, 800);
  MESSAG(
      "UTF-8: 20 \xc2\xb0"
      "C,  \xc2\xb1"
      "0.5 \xc2\xb5m,  Stra\xc3\x9f"
      "e,  na\xc3\xafve",
      150, 950);

  // A rotated text with its own angle and height, and the width of a text for centring.
  DTEXT("rotated 30\xc2\xb0", 2300, 1500, 30, 60);
  const char* centred = "centred on the page";
  MESSAG(centred, (2969 - NLMESS(centred)) / 2, 1150);

  // A real font from the system's fonts where the output can show one.
  TXTMOD("FONT");
  FONTNM("SERIF");
  HEIGHT(60);
  MESSAG("A real serif font: \xce\xb1\xce\xb2\xce\xb3 and 20 \xc2\xb0""C", 150, 1450);
  FONTNM("SANS");
  MESSAG("A real sans-serif font, 60 plot units high", 150, 1600);
  FONTNM("SERIF:bold:italic");
  MESSAG("A style after the family: SERIF:bold:italic", 150, 1750);
  TXTMOD("STROKE");
  MIRFIN();
}

}  // namespace

int main(int argc, char** argv) {
  page("PNG", argc > 1 ? argv[1] : "fonts_text.png");
  page("PDF", "fonts_text.pdf");
  return 0;
}
