/*
 * Turns numbered warnings into text lines, counts them and sends them to the console, standard
 * error or an error file. ERRMES copies a warning's text from the table into the 80-character
 * message buffer. WARNIN and WARNC1 then build the line from that buffer and the current routine
 * name, and hand it to reportWarning. reportWarning counts every warning, but writes it only when
 * a message unit is set and warnings are on. The range, keyword and date checks return 0 when the
 * input is accepted, and 1 after sending warning 2 with the rejected value.
 */
#include "core/warnings.h"

#include <array>
#include <cstdio>

#include "core/file_names.h"
#include "core/fixed_format.h"
#include "core/level.h"
#include "core/state.h"
#include "core/text_utils.h"
#include "miralt.h"

namespace miralt::detail {

namespace {

// Entry k is the text of warning k+1. ERRMES treats numbers above the table size as incorrect
// parameters.
constexpr std::array<std::string_view, 58> kTexts = {
    "Negative parameter",
    "Incorrect parameter",
    "Incorrect level",
    "X coordinate out of page",
    "Y coordinate out of page",
    "Same tick number as in a call before",
    "First radius greater than second radius",
    "Start angle greater/equal end angle",
    "Step equal zero",
    "Begin and end of scaling are equal",
    "Axis length < 2",
    "Startlabel out of scaling",
    "Linear scaling must be used",
    "Linear interpolation must be used",
    "No call to LEGINI before",
    "String too long for legend line",
    "Not enough store for the legend buffer",
    "Incorrect character after the EUSHFT operator",
    "The basealphabet cannot be used",
    "No metafile",
    "The routine must be called after MIRFIN",
    "The metafile is deleted before",
    "Non positive minimum for log scaling (set to 0.1)",
    "Non positive maximum for log scaling (set to 1.0)",
    "Minimum equal maximum (added -1 and +1)",
    "Too many intersections",
    "Non positive values for log scaling",
    "Number of bars unequal number of main ticks",
    "Sum of data is zero",
    "Incorrect number of points",
    "Incorrect number of points for spline interpolation",
    "No increasing X coordinates for spline interpolation",
    "Incorrect viewpoint",
    "No call to GRFINI before",
    "Confusion of GRAF3D and GRAF3",
    "File error",
    "Incorrect filename",
    "Singular matrix",
    "Too many pages for CGM-File (max. length * 327 cm)",
    "Fileformat and output device are incompatible",
    "Incorrect device for HPGL file",
    "More legend lines than calls to curve",
    "Instruction code: incorrect parameter",
    "Instruction code: incorrect tabulator index",
    "Instruction code: no integer value",
    "Instruction code: unknown command",
    "Blanking buffer overflow",
    "No call to PSFONT",
    "Fileformat is not PostScript",
    "Incorrect sign for step",
    "Non positive parameter",
    "Hiddenline overflow",
    "Not enough memory",
    "No call to IMGFIN",
    "No call to IMGINI",
    "Incorrect file format",
    "Control characters must be different",
    "Array is out of screen",
};

// The first warning of a program gives the first-use values, even before MIRINI.
void ensureFirstUse() {
  // A zero firstUse means the first-use values have not been given yet.
  if (state().core.firstUse == 0) giveFirstUseValues();
}

// Both conditions must hold. When warnings are off, or the unit is kNoMessages, warnings are still
// counted but never written.
bool printing() { return state().core.messageUnit != kNoMessages && state().run.warningsOn != 0; }

// " <<<< Warning   3: Incorrect level in CURVE!"
std::string warningLine(int n, std::string_view text) {
  std::string line = " <<<< Warning";
  appendI(line, n, 4);
  line += ": ";
  line += trimmed(text);
  line += " in ";
  line += trimmed(state().core.routineName);
  line += '!';
  return line;
}

}  // namespace

int messageUnitOfRun() {
  // StandardOutput, and any other value, falls through to the console unit.
  switch (state().run.warnings) {
    case WarningDestination::StandardError:
      return kStandardErrorUnit;
    case WarningDestination::ErrorFile:
      return kErrorFileUnit;
    case WarningDestination::None:
      return kNoMessages;
    case WarningDestination::StandardOutput:
      break;
  }
  return kConsoleUnit;
}

void writeMessageLine(std::string_view line) {
  CoreState& c = state().core;
  // Unit kNoMessages drops the line before the error file is opened, so a silent run never creates
  // the file.
  if (c.messageUnit == kNoMessages) return;
  // Every line bound for the error file opens it, whoever writes the line.
  if (c.messageUnit == kErrorFileUnit && !c.errorFile) openErrorFile();
  // If the error file could not be opened, lines meant for it go to stdout instead of being lost.
  std::FILE* out = c.messageUnit == kStandardErrorUnit                  ? stderr
                   : (c.messageUnit == kErrorFileUnit && c.errorFile) ? c.errorFile
                                                                        : stdout;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  // Console and standard error are flushed after each line so they interleave with other output;
  // the error file is left buffered.
  if (out != c.errorFile) std::fflush(out);
}

// The buffer always holds exactly 80 characters, the same width ERRMES writes.
void QQSERR(std::string_view text) { state().core.messageBuffer = blankFilled(text, 80); }

bool openErrorFile() {
  CoreState& c = state().core;
  // Repeated calls reuse the open stream, so a name set later has no effect until closeErrorFile.
  if (c.errorFile) return true;
  const RunSettings& run = state().run;
  std::string name(trimmed(run.errorFileName));
  if (name.empty()) name = "miralt.err";
  if (isPlotFileName(name)) return false;  // named so by SETFIL after ERRFIL: keep the plot whole
  const char* how = "w";
  // In append mode an existing file is opened with "a" and a missing one with "w". Otherwise
  // settleFileName must return 0, or nothing is opened.
  if (run.errorFileAppend == 1) {
    if (fileExists(name)) how = "a";
  } else if (settleFileName(name, 0) != 0) {
    return false;
  }
  c.errorFile = std::fopen(name.c_str(), how);
  if (!c.errorFile) return false;
  // The settled name is kept only once the stream is open.
  c.errorFileName = name;
  return true;
}

void closeErrorFile() {
  CoreState& c = state().core;
  if (c.errorFile) std::fclose(c.errorFile);
  c.errorFile = nullptr;
  // The unit goes back to the run's destination, so the next error-file line reopens the file
  // through writeMessageLine.
  c.messageUnit = messageUnitOfRun();
}

void reportWarning(std::string_view line) {
  // Counting happens before the printing test, so warningCount includes warnings that are never
  // shown.
  ensureFirstUse();
  ++state().core.warningCount;
  if (!printing()) return;
  writeMessageLine(line);
}

void QQERROR(int n, std::string_view text) { reportWarning(warningLine(n, text)); }

void WARNIN(int n) {
  ERRMES(n);
  QQERROR(n, state().core.messageBuffer);
}

void WARNI1(int n, int value) {
  std::string text;
  // Values of five or more digits, or below -999, take the 8-wide field; for example, 123 takes 4
  // and 12345 takes 8.
  appendI(text, value, (value >= 10000 || value < -999) ? 8 : 4);
  WARNC1(n, text);
}

void WARNC1(int n, std::string_view value) {
  ERRMES(n);  // sets the text only where warnings are shown; the line is dropped elsewhere
  std::string line = warningLine(n, state().core.messageBuffer);
  line += "   (";
  line += trimmed(value);
  line += ')';
  reportWarning(line);
}

void warnFileError(std::string_view file, std::string_view reason) {
  std::string value(trimmed(file));
  value += ": ";
  value += reason;
  WARNC1(36, value);
}

int JQQVAL(int value, int min, int max) {
  // A max below min means there is no upper bound. For example, JQQVAL(500, 1, 0) accepts any
  // value of at least 1.
  if (value >= min && (max < min || value <= max)) return 0;
  WARNI1(2, value);
  return 1;
}

int checkReal(float value, float min, float max) {
  // A NaN value fails both comparisons and so draws the warning.
  if (value >= min && value <= max) return 0;
  WARNIN(2);
  return 1;
}

int JQQIND(std::string_view list, int n, std::string_view key) {
  // The key is blank-filled to 4 characters and upper-cased, so "on" matches the list entry "ON
  // ".
  std::string k = blankFilled(key, 4);
  UPSTR(k);
  for (int i = 0; i < n; ++i) {
    // List entries sit 5 characters apart: 4 for the keyword and 1 separator. The bounds test
    // skips entries beyond the end of the list.
    const std::size_t at = static_cast<std::size_t>(i) * 5;
    if (at + 4 <= list.size() && list.substr(at, 4) == k) return i + 1;
  }
  WARNC1(2, key);
  return 0;
}

int JQQONF(std::string_view key) {
  const int i = JQQIND("ON  +OFF ", 2, key);
  // Index 1 ("ON") gives 1 and index 2 ("OFF") gives 0. An unknown key, index 0, gives -1.
  return i == 0 ? -1 : 2 - i;
}

int JQQDAT(int day, int month, int year) {
  int bad = 0;
  bool wrong = false;
  // The day is checked first, then the month, then the year, and only the first failing value is
  // reported. For example, day 40 of month 13 reports 40.
  if (day < 1 || day > 31) {
    wrong = true, bad = day;
  } else if (month < 1 || month > 12 || year < 1000) {
    wrong = true, bad = (month < 1 || month > 12) ? month : year;
  } else {
    // The last day of every month, not only of February: 31 April is no date.
    static constexpr int kLastDay[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years: 2000 is one but 1900 is not, so 29 February 1900 is rejected with
    // value 29.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kLastDay[month - 1] + (month == 2 && leap ? 1 : 0)) wrong = true, bad = day;
  }
  if (!wrong) return 0;
  WARNI1(2, bad);
  return 1;
}

}  // namespace miralt::detail

namespace miralt {

void ERRMES(int n) {
  using namespace detail;
  // Like the warnings, ERRMES gives the first-use values before anything else.
  if (state().core.firstUse == 0) giveFirstUseValues();
  CoreState& c = state().core;
  // Numbers above 100 are ignored without a line. When warnings are hidden, the buffer keeps its
  // old text.
  if (state().run.warningsOn == 0 || c.messageUnit == kNoMessages || n > 100) return;
  // Numbers from 1 to the table size select a text. Zero, negative numbers and 59 to 100 write an
  // error line and blank the buffer instead.
  if (n <= 0 || n > static_cast<int>(kTexts.size())) {
    std::string line = " <<<< Incorrect parameter in ERRMES!";
    appendI(line, n, 4);
    writeMessageLine(line);
    c.messageBuffer.assign(80, ' ');
    return;
  }
  c.messageBuffer = blankFilled(kTexts[static_cast<std::size_t>(n - 1)], 80);
}

}  // namespace miralt
