#pragma once
// Free-format console reading: values separated by blanks, commas or line ends; every
// reading step starts on a fresh line and drops what is left of its last line; a slash ends
// a step early, and a null value (two commas) leaves its variable as it was.
#include <istream>
#include <span>
#include <stdexcept>
#include <string>

namespace oscillator {

// The input ended, or a token was not what the reading step expected.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One number a reading step asks for, and how to name it when the input fails.
struct NumberItem {
  double* target;
  const char* what;
};

class FreeFormatReader {
 public:
  explicit FreeFormatReader(std::istream& in) : in_(in) {}

  // One step reading a character value; an unquoted value ends at a blank, comma or slash.
  void readText(std::string& value, const char* what);
  // One step reading the given numbers in order.
  void readNumbers(std::span<const NumberItem> items);

 private:
  enum class Item { Value, Null, Slash };

  void startStep();
  Item nextItem(const char* what);
  std::string unquotedToken();
  std::string quotedText(const char* what);
  void consumeSeparator();

  std::istream& in_;
  std::string line_;
  std::size_t pos_ = 0;
  bool haveLine_ = false;
  // A comma met after a value (across blanks and line ends) separates, it is no null value.
  bool separatorPending_ = false;
};

}  // namespace oscillator
