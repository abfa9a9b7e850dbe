#pragma once
// Numbered warnings: texts, line layouts, the counter, the console and the error file.
#include <string_view>

namespace miralt::detail {

// Message units: where warning lines go.
constexpr int kNoMessages = 0, kConsoleUnit = 6, kStandardErrorUnit = 7, kErrorFileUnit = 17;

// The message unit of the run's warning destination; the error file also while the plot
// data go to the console.
int messageUnitOfRun();

void WARNIN(int n);
void QQERROR(int n, std::string_view text);
void WARNI1(int n, int value);
void WARNC1(int n, std::string_view value);
void QQSERR(std::string_view text);
// Warning 36 for a file that cannot be created or written whole: its name and the reason.
void warnFileError(std::string_view file, std::string_view reason);
// Opens the error file unless it is open: the run's name or "miralt.err", appended to or
// as a new version. False when it cannot be opened.
bool openErrorFile();

// Counts a warning and writes its line where warnings go, when they are shown.
void reportWarning(std::string_view line);
// Writes one record on the message unit (console, standard error or the error file, which
// it opens when needed); nothing for unit 0.
void writeMessageLine(std::string_view line);
// Closes the error file if open; the next line for it opens it again.
void closeErrorFile();

// Range, keyword and date checks; 0 when accepted.
int JQQVAL(int value, int min, int max);
// The same for a real setting: warning 2 without value for one outside [min, max] or NaN.
int checkReal(float value, float min, float max);
int JQQIND(std::string_view list, int n, std::string_view key);
// The keywords "ON" and "OFF" as 1 and 0; -1 after the warning of JQQIND.
int JQQONF(std::string_view key);
int JQQDAT(int day, int month, int year);

}  // namespace miralt::detail
