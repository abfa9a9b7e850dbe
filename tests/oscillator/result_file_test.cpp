// The result file's F11.5 fields are the program's own (it sees only the public header);
// they must agree with the library's Fortran fields to the byte.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/fixed_format.h"
#include "oscillator/result_file.h"
#include "support/scratch.h"

namespace {

TEST(ResultFileFields, AgreeWithTheLibrarysFixedFields) {
  const double values[] = {0.0, -0.0, 0.5, -0.5, 1e-6, 0.000005, -0.000005, 0.000015,
                           2.5e-6 * 3, 1.234565, -1.234565, 99999.999994, 99999.999995,
                           -9999.999995, 123456.0, -12345.0, 1e10, 1e300,
                           std::numeric_limits<double>::infinity(), std::nan("")};
  miralt::testing::ScratchDir dir;
  oscillator::ResultFile file;
  file.open("fields.txt");
  for (double v : values) file.writeLine(v, -v);
  file.close();
  const std::string text = miralt::testing::readFile("fields.txt");
  ASSERT_EQ(text.size(), std::size(values) * 25);
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const double v = values[i];
    EXPECT_EQ(text.substr(i * 25, 25),
              " " + miralt::detail::fieldF(v, 11, 5) + miralt::detail::fieldF(-v, 11, 5) + "\r\n")
        << v;
  }
}

}  // namespace
