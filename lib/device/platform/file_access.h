#pragma once
// Raw byte-stream files addressed by a logical unit 0 to 99. Positions and counts are in
// bytes from the start of the file; no operation buffers, so reads and writes on one unit
// may alternate.
//
// Open modes:
//   0  read: the file must exist
//   1  write: the file is created, or emptied when it exists
//   2  read and write: the file is created when missing, kept as it is otherwise
// Every unit starts at position 0.
#include <array>
#include <string_view>

namespace miralt::detail {

// The open file of each unit; the files still open close with their owner.
class FileUnits {
 public:
  FileUnits() = default;
  FileUnits(FileUnits&& other) noexcept;
  FileUnits& operator=(FileUnits&& other) noexcept;
  ~FileUnits();

  // status: 0 opened; 1 the file could not be opened (or unit or mode out of range);
  // 2 the unit is in use.
  void c_openfl(std::string_view name, int unit, int mode, int& status);
  // status: 0 closed; 1 the unit is not open.
  void c_closfl(int unit, int& status);
  // count: the bytes written, or -1 when the unit is not open or the file refuses them.
  void c_writfl(int unit, const char* buffer, int nbyt, int& count);
  // count: the bytes read (fewer than nbyt at the end of the file), or -1 when the unit is
  // not open or the read fails.
  void c_readfl(int unit, char* buffer, int nbyt, int& count);
  // Moves to byte position from the start; status 0, or -1 on failure.
  void c_posifl(int unit, int position, int& status);
  // Moves nskip bytes on (back when negative); status 0, or -1 on failure.
  void c_skipfl(int unit, int nskip, int& status);
  // position: the current byte position, or -1 when the unit is not open or the position
  // does not fit an integer.
  void c_tellfl(int unit, int& position);

 private:
  static constexpr int kUnits = 100;
  int descriptor(int unit) const;
  void closeAll();

  // Descriptor + 1 per unit, so that a zeroed table means no unit is open.
  std::array<int, kUnits> descriptorPlusOne_{};
};

}  // namespace miralt::detail
