#include "device/record_buffer.h"

namespace miralt::detail {

bool RecordBuffer::open(OutputStream stream, Kind kind) {
  out_ = std::move(stream);
  kind_ = kind;
  pending_.clear();
  pending_.reserve(kCapacity);
  return out_.isOpen();
}

void RecordBuffer::writeRecord(std::string_view a, std::string_view b) {
  out_.write(a);
  out_.write(b);
  if (kind_ != Kind::BinaryRecords) out_.put('\n');
}

void RecordBuffer::append(std::string_view item) {
  const std::size_t fill = pending_.size();
  if (fill + item.size() <= kCapacity) {
    pending_.append(item);
    return;
  }
  if (kind_ != Kind::TextLines && fill != kCapacity) {
    // Split the item: complete this record, carry the rest into the next ones.
    const std::size_t room = kCapacity - fill;
    writeRecord(pending_, item.substr(0, room));
    pending_.clear();
    item.remove_prefix(room);
    while (item.size() > kCapacity) {
      writeRecord(item.substr(0, kCapacity));
      item.remove_prefix(kCapacity);
    }
    pending_.assign(item);
    return;
  }
  writeRecord(pending_);
  pending_.clear();
  if (item.size() > kCapacity && kind_ != Kind::TextLines) {
    append(item);
    return;
  }
  pending_.append(item);
}

void RecordBuffer::appendPostScript(std::string_view text) {
  // Words end after their blank; a plain loop, as every point of a path passes here.
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* q = p;
    while (q < end && *q != ' ') ++q;
    if (q < end) ++q;
    const std::size_t len = static_cast<std::size_t>(q - p);
    // A lone blank is dropped, so runs of blanks collapse to one; the last piece stays.
    if (!(len == 1 && *p == ' ' && q < end)) {
      if (pending_.size() + len > kCapacity) {
        writeRecord(pending_);
        pending_.clear();
      }
      pending_.append(p, len);
    }
    p = q;
  }
}

void RecordBuffer::appendPostScriptWords(std::string_view words) {
  constexpr std::size_t npos = std::string_view::npos;
  if (pending_.size() + words.size() <= kCapacity) {
    pending_.append(words);
    return;
  }
  // The pending record goes out with the words that fit: they end at the last blank within
  // the room left (empty or not, as word by word).
  const std::size_t room = pending_.size() < kCapacity ? kCapacity - pending_.size() : 0;
  const std::size_t cut = words.substr(0, room).rfind(' ');
  const std::size_t taken = cut == npos ? 0 : cut + 1;
  writeRecord(pending_, words.substr(0, taken));
  pending_.clear();
  words.remove_prefix(taken);
  // Each record now starts with a word that did not fit the one before, however long, and
  // takes the words after it that fit; they go out straight from the text.
  while (words.size() > kCapacity) {
    const std::size_t blank = words.find(' ');
    if (blank == npos || blank + 1 == words.size()) break;  // a last word stays pending
    const std::size_t end = blank + 1 > kCapacity ? blank : words.substr(0, kCapacity).rfind(' ');
    writeRecord(words.substr(0, end + 1));
    words.remove_prefix(end + 1);
  }
  pending_.assign(words);
}

void RecordBuffer::flushPostScript() {
  writeRecord(pending_);
  pending_.clear();
}

void RecordBuffer::writeLine(std::string_view line) {
  if (!pending_.empty()) {
    writeRecord(pending_);
    pending_.clear();
  }
  writeRecord(line);
}

std::string RecordBuffer::close(bool padLast) {
  if (!pending_.empty()) {
    if (padLast) pending_.resize(kCapacity, ' ');
    writeRecord(pending_);
    pending_.clear();
  }
  return out_.close();
}

}  // namespace miralt::detail
