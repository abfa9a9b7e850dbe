#pragma once
// Java applet source: a paint method whose lines draw the plot in window pixels; a long
// plot goes on in further methods, each called at the end of the one before.
#include <initializer_list>
#include <string>
#include <string_view>

#include "device/device.h"

namespace miralt::detail {

class JavaDevice : public Device {
 public:
  bool start() override;
  void draw(float x, float y, int pen) override;
  void colour(int value, int index, Rgb rgb) override;
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  void erase() override;
  Ending finish() override;

  // The class name for a plot file: the name after its last "/", "\" or ":" and before
  // its first point, made a Java identifier.
  static std::string className(std::string_view fileName);

 private:
  // One line of the paint method: "  g." and the opening, the values separated by
  // commas, the close.
  void writeCall(std::string_view opening, std::initializer_list<int> values,
                 std::string_view close = ");");

  static constexpr int kCallsPerMethod = 2000;  // about 40 KB of code at most
  int calls_ = 0;              // calls in the current method
  int part_ = 0;               // methods after paint
  int lastX_ = 0, lastY_ = 0;  // last device point
  std::string line_;           // reused for every call
};

}  // namespace miralt::detail
