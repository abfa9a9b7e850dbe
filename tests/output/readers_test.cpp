// Real readers judge our files: javac and a paint harness for the Java source, hp2xx for
// HP-GL.
#include <string>

#include "core/state.h"
#include "device/java_device.h"
#include "device/primitives.h"
#include "line/device_shapes.h"
#include "miralt.h"
#include "output_test_support.h"
#include "support/command.h"

namespace miralt::detail {
namespace {

using miralt::testing::printed;
using ReadersTest = miralt::testing::LibraryTest;

using Outcome = miralt::testing::CommandResult;

// A reader's verdict with its messages.
Outcome run(const std::string& command) { return miralt::testing::runCommand(command + " 2>&1"); }

// A red line across the page, a blue box and a green diagonal, on any output.
void drawFixture() {
  QQSCLR(0x010000FF);
  XJDRAW(0.f, 1000.f, 3);
  XJDRAW(2969.f, 1000.f, 2);
  DBOX(1500, 200, 300, 300, 0x01FF0000);
  QQSCLR(0x0100FF00);
  XJDRAW(0.f, 2099.f, 3);
  XJDRAW(2099.f, 0.f, 2);
}

TEST_F(ReadersTest, JavaSourceCompilesAndPaints) {
  // A second run proves that versioned names still compile.
  for (const char* name : {"MIRALT.java", "MIRALT_1.java"}) {
    METAFL("JAVA");
    MIRINI();
    ASSERT_EQ(state().device.plotFileName, name);
    drawFixture();
    printed([] { MIRFIN(); });

    const Outcome javac = run(std::string("javac -d classes ") + name + " " MIRALT_SOURCE_DIR
                          "/tests/output/AppletPainter.java");
    ASSERT_EQ(javac.status, 0) << javac.output;
    // Pixels: the red line (y = 0.2868 * 1000), inside the box, beside it, the diagonal.
    const Outcome paint = run("java -Djava.awt.headless=true -cp classes AppletPainter " +
                          JavaDevice::className(name) + " 853 603 400,287 470,100 400,100 301,301");
    ASSERT_EQ(paint.status, 0) << paint.output;
    EXPECT_EQ(paint.output, "ff0000\n0000ff\nffffff\n00ff00\n");
  }
}

TEST_F(ReadersTest, JavaClassNames) {
  struct Case {
    const char* file;
    const char* name;
  } cases[] = {{"MIRALT.java", "MIRALT"},     {"plots/curve.v2.java", "curve"},
               {"C:\\plots\\a-b.java", "a_b"}, {"3d.java", "_3d"},
               {".java", "_"},                {"dir.x/plot", "plot"}};
  for (const Case& c : cases) EXPECT_EQ(JavaDevice::className(c.file), c.name) << c.file;
}

TEST_F(ReadersTest, HpglReadByHp2xx) {
  METAFL("HPA4");
  MIRINI();
  for (int i = 1; i <= 8; ++i) {
    QQSCLR(i);
    XJDRAW(100.f * static_cast<float>(i), 100.f, 3);
    XJDRAW(100.f * static_cast<float>(i) + 50.f, 2000.f, 2);
  }
  drawFixture();
  printed([] { MIRFIN(); });
  const Outcome hp2xx = run("hp2xx -m png -f plot.png MIRALT.HPG");
  ASSERT_EQ(hp2xx.status, 0) << hp2xx.output;
  EXPECT_NE(hp2xx.output.find("command(s) ignored: 0\n"), std::string::npos) << hp2xx.output;
  EXPECT_EQ(hp2xx.output.find("Illegal"), std::string::npos) << hp2xx.output;
  EXPECT_NE(hp2xx.output.find("Pens used"), std::string::npos) << hp2xx.output;
  EXPECT_GT(miralt::testing::readFile("plot.png").size(), 100u);
}

}  // namespace
}  // namespace miralt::detail
