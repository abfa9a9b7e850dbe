#pragma once
// Numbered warnings: texts, line layouts, the counter, the console and the error file.
#include <string_view>

namespace miralt::detail {

void WARNIN(int n);
void QQERROR(int n, std::string_view text);
void WARNI1(int n, int value);
void WARNC1(int n, std::string_view value);
void QQSERR(std::string_view text);
void QQERRFIL();

// Counts a warning and writes its line where warnings go, when they are shown.
void reportWarning(std::string_view line);
// Writes one record on the message unit (console or error file); nothing for unit 0.
void writeMessageLine(std::string_view line);
// Closes the error file if open and returns the message unit from 17 to 6.
void closeErrorFile();

// Range, keyword and date checks; 0 when accepted.
int JQQVAL(int value, int min, int max);
// The same for a real setting: warning 2 without value for one outside [min, max] or NaN.
int checkReal(float value, float min, float max);
int JQQIND(std::string_view list, int n, std::string_view key);
// A switch keyword: 1 for "ON", 0 for "OFF", -1 after the keyword warning.
int onOffKeyword(std::string_view key);
int JQQDAT(int day, int month, int year);

}  // namespace miralt::detail
