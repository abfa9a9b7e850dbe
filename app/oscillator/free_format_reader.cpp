#include "free_format_reader.h"

#include <charconv>
#include <cmath>

namespace oscillator {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool endsToken(char c) { return isBlank(c) || c == ',' || c == '/'; }

// Numbers as the console accepts them: an optional sign, a mantissa, and an exponent that
// may be written with E, D or Q, or with its sign alone (1.5+3).
bool parseNumber(const std::string& token, double& value) {
  std::string text;
  text.reserve(token.size() + 1);
  for (std::size_t i = 0; i < token.size(); ++i) {
    char c = token[i];
    if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
    const bool signInside = (c == '+' || c == '-') && i > 0;
    if (signInside && text.back() != 'e' && text.back() != 'E') text.push_back('e');
    text.push_back(c);
  }
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  auto [end, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && end == last;
}

// A token as an error line shows it: at most 40 characters, and every byte that is not
// printable ASCII as \xHH, so the line stays one short line of plain text.
std::string shown(const std::string& token) {
  constexpr std::size_t kShown = 40;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(token[i]);
    if (c >= 0x20 && c < 0x7F) {
      text.push_back(static_cast<char>(c));
    } else {
      text += "\\x";
      text.push_back(kHex[c >> 4]);
      text.push_back(kHex[c & 15]);
    }
  }
  if (token.size() > kShown) text += "...";
  return text;
}

InputError endedError(const char* what) {
  return InputError(std::string("input error: the input ended; expected ") + what);
}

}  // namespace

void FreeFormatReader::startStep() {
  haveLine_ = false;
  separatorPending_ = false;
}

FreeFormatReader::Item FreeFormatReader::nextItem(const char* what) {
  for (;;) {
    if (!haveLine_) {
      if (!std::getline(in_, line_)) throw endedError(what);
      haveLine_ = true;
      pos_ = 0;
    }
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    if (pos_ == line_.size()) {
      haveLine_ = false;  // a line end separates like a blank
      continue;
    }
    const char c = line_[pos_];
    if (c == ',') {
      ++pos_;
      if (separatorPending_) {
        separatorPending_ = false;
        continue;
      }
      return Item::Null;  // this comma ends the empty value
    }
    if (c == '/') {
      ++pos_;
      return Item::Slash;
    }
    return Item::Value;
  }
}

std::string FreeFormatReader::unquotedToken() {
  const std::size_t start = pos_;
  while (pos_ < line_.size() && !endsToken(line_[pos_])) ++pos_;
  std::string token = line_.substr(start, pos_ - start);
  consumeSeparator();
  return token;
}

std::string FreeFormatReader::quotedText(const char* what) {
  const char quote = line_[pos_++];
  std::string text;
  for (;;) {
    if (pos_ == line_.size()) {
      // The value goes on on the next line; the line end itself is no part of it.
      if (!std::getline(in_, line_)) throw endedError(what);
      pos_ = 0;
      continue;
    }
    const char c = line_[pos_++];
    if (c != quote) {
      text.push_back(c);
    } else if (pos_ < line_.size() && line_[pos_] == quote) {
      text.push_back(quote);
      ++pos_;
    } else {
      break;
    }
  }
  consumeSeparator();
  return text;
}

void FreeFormatReader::consumeSeparator() {
  while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
  if (pos_ < line_.size() && line_[pos_] == ',') {
    ++pos_;
    separatorPending_ = false;
  } else {
    separatorPending_ = true;
  }
}

void FreeFormatReader::readText(std::string& value, const char* what) {
  startStep();
  const Item item = nextItem(what);
  if (item != Item::Value) return;
  const char c = line_[pos_];
  value = (c == '\'' || c == '"') ? quotedText(what) : unquotedToken();
}

void FreeFormatReader::readNumbers(std::span<const NumberItem> items) {
  startStep();
  for (const NumberItem& item : items) {
    const Item kind = nextItem(item.what);
    if (kind == Item::Slash) return;
    if (kind == Item::Null) continue;
    std::string token = unquotedToken();
    double value = 0.0;
    if (!parseNumber(token, value))
      throw InputError("input error: expected " + std::string(item.what) + " (a number), found \"" +
                       shown(token) + "\"");
    // "inf" and "nan" read as numbers, but no run can be made of them.
    if (!std::isfinite(value))
      throw InputError("input error: expected " + std::string(item.what) +
                       " (a finite number), found \"" + shown(token) + "\"");
    *item.target = value;
  }
}

}  // namespace oscillator
