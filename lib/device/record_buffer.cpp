#include "device/record_buffer.h"

namespace miralt::detail {

RecordBuffer::~RecordBuffer() {
  if (file_) std::fclose(file_);
}

RecordBuffer& RecordBuffer::operator=(RecordBuffer&& other) noexcept {
  if (this != &other) {
    if (file_) std::fclose(file_);
    file_ = std::exchange(other.file_, nullptr);
    kind_ = other.kind_;
    pending_ = std::move(other.pending_);
  }
  return *this;
}

bool RecordBuffer::open(const std::string& path, Kind kind) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "wb");
  kind_ = kind;
  pending_.clear();
  pending_.reserve(kCapacity);
  if (file_) std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
  return file_ != nullptr;
}

void RecordBuffer::writeRecord(std::string_view a, std::string_view b) {
  if (!file_) return;
  // An empty view may carry no pointer, which fwrite must not get even for 0 bytes.
  if (!a.empty()) std::fwrite(a.data(), 1, a.size(), file_);
  if (!b.empty()) std::fwrite(b.data(), 1, b.size(), file_);
  if (kind_ != Kind::BinaryRecords) std::fputc('\n', file_);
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
  if (pending_.size() + words.size() <= kCapacity) {
    pending_.append(words);
  } else {
    appendPostScript(words);
  }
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

void RecordBuffer::close(bool padLast) {
  if (!pending_.empty()) {
    if (padLast) pending_.resize(kCapacity, ' ');
    writeRecord(pending_);
    pending_.clear();
  }
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

}  // namespace miralt::detail
