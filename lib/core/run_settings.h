#pragma once
// Settings of the run: what the caller chose for the page, the outputs and the messages.
// They may be given before MIRINI and hold for every plot of the run; neither MIRINI nor
// RESALL resets them. Each plot takes what it needs from here when MIRINI opens it.
//
// To add one: a member below with its default (the value a program that never sets it
// gets), a setter that checks the value (JQQLEV for its levels, JQQIND or a range check,
// "Incorrect parameter" otherwise) and stores it here, and the code that needs it reads
// state().run. Nothing else is required: no reset, no first-use value.
#include <string>

namespace miralt::detail {

// Where warning lines go (WRNDST).
enum class WarningDestination { StandardOutput, StandardError, ErrorFile, None };

// Where the run protocol of MIRFIN goes (PROMOD).
enum class ProtocolDestination { Off, Console, ErrorFile };

struct RunSettings {
  // ---- Page (PAGFMT, PAGSIZ, PAGORG)
  std::string pageFormat = "DA4L";   // keyword shown in the protocol; "OWN" for PAGSIZ
  float pageWidth = 2969.f, pageHeight = 2099.f;  // plot units
  int lowerLeftOrigin = 0;

  // ---- Screen window (WINGEO): mode 0 the page's default, 1 position and size, 2 size only
  int windowMode = 0;
  int windowX = 0, windowY = 0, windowWidth = 0, windowHeight = 0;

  // ---- Raster outputs (PIXSIZ, TRUCLR, RASMOD, TRNSPR)
  int pixelWidth = 0, pixelHeight = 0;  // 0: the window's size; else the page fitted in
  int trueColour = 0;                   // 1: 24-bit buffers for every raster output
  int smoothRaster = 0;                 // RASMOD: the window and raster outputs antialiased
  int transparentPage = 0;              // TRNSPR: a smooth PNG keeps the page transparent

  // ---- Plot files (FILVER, PSBGND, HPGINI)
  int versionDigits = 4;
  int versionSeparatorStyle = 0;  // 0 "_", 1 "-", 2 none
  int postScriptBackground = 0;   // 0 black for "PSCL" only, 1 black, 2 none
  int plotterInitialisation = 0;  // 1: HP-GL plotter files start with "IN;SP1;LT;PU;"

  // ---- Messages (WRNMOD, WRNDST, ERRFIL, PROMOD, CHKMOD)
  int warningsOn = 1;
  WarningDestination warnings = WarningDestination::StandardOutput;
  std::string errorFileName;  // blank: "miralt.err"
  int errorFileAppend = 0;    // 1: append to an existing error file, else a new version
  ProtocolDestination protocol = ProtocolDestination::Console;
  int checkScaling = 1;       // 1: CURVE reports each point outside the axis scaling

  // ---- Text (TXTENC, TXTMOD, FONTNM)
  int textEncoding = 0;  // 0 UTF-8, 1 single bytes
  int fontMode = 0;      // 0 stroke fonts, 1 real fonts where the output holds text
  std::string fontName;  // family of the real fonts; empty for "SANS"

  bool operator==(const RunSettings&) const = default;
};

// The plot's page (format, size, origin mode) from the run's page: at first use and MIRINI.
void takeRunPage();

}  // namespace miralt::detail
