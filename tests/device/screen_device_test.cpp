#include "device/screen_device.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "device/device_fixture.h"
#include "device/platform/raster_buffer.h"
#include "miralt.h"
#include "support/command.h"
#include "text/font_faces.h"

// Last: Xlib's macros must not meet the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace miralt::detail {
namespace {

using namespace std::chrono_literals;
using testing::runCommand;

// The test's own connection to the X server: finds the window, reads its pixels and
// closes it as a user would.
class Observer {
 public:
  Observer() : display_(XOpenDisplay(nullptr)) {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // the window may be gone
  }
  ~Observer() {
    if (display_) XCloseDisplay(display_);
  }
  Display* display() const { return display_; }

  ::Window find(const char* title) {
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(20ms)) {
      ::Window root, parent, *children = nullptr;
      unsigned n = 0;
      XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &n);
      ::Window found = 0;
      for (unsigned i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        XWindowAttributes a;
        if (XFetchName(display_, children[i], &name) && name && std::string(name) == title &&
            XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
            ownerOf(children[i]) == getpid())
          found = children[i];
        if (name) XFree(name);
      }
      if (children) XFree(children);
      if (found) return found;
    }
    return 0;
  }

  // The process that says it owns the window, or 0.
  long ownerOf(::Window w) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display_, w, XInternAtom(display_, "_NET_WM_PID", False), 0, 1, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
      pid = *reinterpret_cast<long*>(data);
    if (data) XFree(data);
    return pid;
  }

  // The pixel as 0xRRGGBB, as soon as it is `expected` (the window paints when it
  // waits), or as it is after 10 seconds.
  unsigned long pixel(::Window w, int x, int y, unsigned long expected) {
    unsigned long rgb = ~expected;
    for (auto until = std::chrono::steady_clock::now() + 10s;
         rgb != expected && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
      XImage* image = XGetImage(display_, w, x, y, 1, 1, AllPlanes, ZPixmap);
      if (!image) continue;
      const unsigned long v = XGetPixel(image, 0, 0);
      rgb = ((v & image->red_mask) >> 16) << 16 | ((v & image->green_mask) >> 8) << 8 | (v & image->blue_mask);
      XDestroyImage(image);
    }
    return rgb;
  }

  // The pixels of a w x h region from (x, y) as 0xRRGGBB, row by row, once they equal
  // `expected` (the window paints when it waits), or as they are after 10 seconds.
  std::vector<unsigned long> region(::Window w, int x, int y, int width, int height,
                                    const std::vector<unsigned long>& expected) {
    std::vector<unsigned long> rgb;
    for (auto until = std::chrono::steady_clock::now() + 10s;
         rgb != expected && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
      XImage* image = XGetImage(display_, w, x, y, static_cast<unsigned>(width),
                                static_cast<unsigned>(height), AllPlanes, ZPixmap);
      if (!image) continue;
      rgb.clear();
      for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i) {
          const unsigned long v = XGetPixel(image, i, j);
          rgb.push_back(((v & image->red_mask) >> 16) << 16 | ((v & image->green_mask) >> 8) << 8 |
                        (v & image->blue_mask));
        }
      XDestroyImage(image);
    }
    return rgb;
  }

  // Covers the window with another one and takes it away again: the window must paint
  // the uncovered page afresh.
  void coverAndUncover(::Window w) {
    XWindowAttributes a;
    XGetWindowAttributes(display_, w, &a);
    const ::Window cover = XCreateSimpleWindow(display_, DefaultRootWindow(display_), a.x, a.y,
                                               static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), 0,
                                               0, 0x00FF00);
    XMapRaised(display_, cover);
    XSync(display_, False);
    pixel(cover, 400, 287, 0x00FF00);  // the cover is shown
    XDestroyWindow(display_, cover);
    XSync(display_, False);
  }

  // True as soon as the window is no longer shown; false when it still is after 10 seconds.
  bool gone(::Window w) {
    for (auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(20ms)) {
      XWindowAttributes a;
      if (!XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable) return true;
    }
    return false;
  }

  void sendDelete(::Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    XSendEvent(display_, w, False, NoEventMask, &e);
    XSync(display_, False);
  }

 private:
  Display* display_;
};

class ScreenDeviceTest : public testing::DeviceTest {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs an X server (./test starts one)";
  }
};

TEST_F(ScreenDeviceTest, WindowShowsThePageAndClosesAsTheUserClosesIt) {
  const struct {
    const char* how;  // "wm" or xdotool arguments after the window id
    int screenMode;
    unsigned long page;
  } closes[] = {{"wm", 0, 0x000000},          {"key Escape", 2, 0xFFFFFF}, {"key q", 0, 0x000000},
                {"key Return", 0, 0x000000}, {"click 1", 0, 0x000000}};
  Observer observer;
  ASSERT_NE(observer.display(), nullptr);
  for (const auto& c : closes) {
    SCOPED_TRACE(c.how);
    state().core.effectiveScreenMode = c.screenMode;
    ScreenDevice screen;
    ASSERT_TRUE(screen.start());
    EXPECT_FLOAT_EQ(state().device.scale, 602.f / 2099.f);
    screen.colour(0x010000FF, -1, {255, 0, 0});
    screen.draw(0.f, 1000.f, 3);
    screen.draw(2969.f, 1000.f, 2);  // row 287 across the window
    screen.fillBox(1000, 1500, 500, 300, 0x01FF0000, {0, 0, 255});

    auto finished = std::async(std::launch::async, [&] { return screen.finish(); });
    const ::Window w = observer.find("MIRALT");
    ASSERT_NE(w, 0u);
    XWindowAttributes a;
    XGetWindowAttributes(observer.display(), w, &a);
    EXPECT_EQ(a.width, 853);
    EXPECT_EQ(a.height, 603);
    EXPECT_EQ(observer.pixel(w, 400, 287, 0xFF0000), 0xFF0000u);
    EXPECT_EQ(observer.pixel(w, 400, 286, c.page), c.page);
    EXPECT_EQ(observer.pixel(w, 350, 480, 0x0000FF), 0x0000FFu);  // inside the box
    EXPECT_EQ(finished.wait_for(200ms), std::future_status::timeout) << "returned before the close";
    if (c.screenMode == 2) {
      observer.coverAndUncover(w);
      EXPECT_EQ(observer.pixel(w, 400, 287, 0xFF0000), 0xFF0000u);
      EXPECT_EQ(observer.pixel(w, 400, 286, c.page), c.page);
    }

    // xdotool sends the event, then fails on the window that the event closed: its exit
    // status tells nothing; the window's going does.
    std::string how = c.how;
    if (how == "wm") {
      observer.sendDelete(w);
    } else {
      runCommand("xdotool " + how.insert(how.find(' '), " --window " + std::to_string(w)) + " 2>&1");
    }
    ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(finished.get().written);  // no plot file
  }
}

// A test's fresh state block closes the window of the run before it, without waiting, and
// the next MIRINI opens its own.
TEST_F(ScreenDeviceTest, AFreshStateBlockClosesTheWindowOfTheRunBefore) {
  Observer observer;
  ASSERT_NE(observer.display(), nullptr);
  state() = State{};
  METAFL("XWIN");
  MIRINI();
  const ::Window first = observer.find("MIRALT");
  ASSERT_NE(first, 0u);
  state() = State{};
  ASSERT_TRUE(observer.gone(first));

  METAFL("XWIN");
  MIRINI();
  const ::Window second = observer.find("MIRALT");
  EXPECT_NE(second, 0u);
  state() = State{};
  EXPECT_TRUE(observer.gone(second));
}

// A smooth window shows its antialiased page, real text included, and paints it afresh
// when uncovered.
TEST_F(ScreenDeviceTest, SmoothWindowShowsItsAntialiasedPage) {
  Observer observer;
  ASSERT_NE(observer.display(), nullptr);
  state().run.smoothRaster = 1;
  ScreenDevice screen;
  ASSERT_TRUE(screen.start());
  screen.colour(0x010000FF, -1, {255, 0, 0});
  screen.draw(0.f, 1000.f, 3);
  screen.draw(2969.f, 1000.f, 2);  // from y = 286.8 to 287.8: row 286 gets a fifth
  const int edge = screen.raster()->qqvrpx(400, 286, 1) & 0xFF;
  EXPECT_GT(edge, 20);
  EXPECT_LT(edge, 235);
  const unsigned long shown = static_cast<unsigned long>(edge) << 16;

  ASSERT_EQ(screen.fontSource(), FontSource::System);
  const FontFace* face = fontFaces().find("sans-serif");
  ASSERT_NE(face, nullptr);
  screen.colour(0x01FFFFFF, -1, {255, 255, 255});
  // About 23 pixels to the em, the baseline from pixel (86, 115).
  ASSERT_TRUE(screen.text({"Damped \xCE\xB1", &face->font(), 300.f, 400.f, 80.f, 0.f}));
  const int x = 80, y = 80, width = 200, height = 50;
  std::vector<unsigned long> text;
  int ink = 0;
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const unsigned long v = static_cast<unsigned long>(screen.raster()->qqvrpx(x + i, y + j, 1));
      text.push_back((v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF));  // from 0x01BBGGRR
      ink += (v & 0xFF) > 128;
    }
  EXPECT_GT(ink, 150);

  auto finished = std::async(std::launch::async, [&] { return screen.finish(); });
  const ::Window w = observer.find("MIRALT");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(observer.pixel(w, 400, 286, shown), shown);
  EXPECT_TRUE(observer.region(w, x, y, width, height, text) == text);
  observer.coverAndUncover(w);
  EXPECT_EQ(observer.pixel(w, 400, 286, shown), shown);
  observer.sendDelete(w);
  ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
}

// A private X server that the test can take away; its display name, or empty.
std::string startServer(pid_t& pid) {
  int fds[2];
  if (pipe(fds) != 0) return "";
  pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "900x700x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  // The server may write its number in pieces: read up to the end of the line, so the
  // pipe stays open until it is done.
  std::string name = ":";
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') name += c;
  close(fds[0]);
  return name.size() > 1 ? name : "";
}

TEST_F(ScreenDeviceTest, ALostServerEndsTheWaitAndKeepsNoMemory) {
  pid_t server = 0;
  const std::string name = startServer(server);
  ASSERT_FALSE(name.empty());
  // Xlib's tables of the first connection stay for good: warm them up before measuring.
  if (Display* d = XOpenDisplay(nullptr)) XCloseDisplay(d);
  const std::size_t before = mallinfo2().uordblks;
  const std::string display = std::getenv("DISPLAY");
  setenv("DISPLAY", name.c_str(), 1);
  ScreenDevice screen;
  const bool started = screen.start();
  setenv("DISPLAY", display.c_str(), 1);
  ASSERT_TRUE(started);
  auto finished = std::async(std::launch::async, [&] { return screen.finish(); });
  EXPECT_EQ(finished.wait_for(300ms), std::future_status::timeout);
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
  EXPECT_FALSE(finished.get().written);
  // The window's image alone is 2 MB.
  EXPECT_LT(mallinfo2().uordblks, before + 256 * 1024);
}

TEST_F(ScreenDeviceTest, WithoutADisplayThePageBecomesAPngFile) {
  const std::string display = std::getenv("DISPLAY");
  for (const char* none : {"", ":987"}) {
    SCOPED_TRACE(none);
    if (*none) {
      setenv("DISPLAY", none, 1);
    } else {
      unsetenv("DISPLAY");
    }
    ::testing::internal::CaptureStdout();
    ScreenDevice screen;
    ASSERT_TRUE(screen.start());
    screen.colour(0x010000FF, -1, {255, 0, 0});
    screen.draw(0.f, 1500.f, 3);
    screen.draw(2969.f, 1500.f, 2);
    screen.newPage();  // the first line goes
    screen.draw(0.f, 1000.f, 3);
    screen.draw(2969.f, 1000.f, 2);
    EXPECT_TRUE(screen.finish().written);
    const std::string out = ::testing::internal::GetCapturedStdout();
    setenv("DISPLAY", display.c_str(), 1);
    const std::string file = *none ? "MIRALT_1.PNG" : "MIRALT.PNG";
    EXPECT_EQ(out, " <<<< No X display: the page is written to the file " + file + "\n");
    EXPECT_EQ(state().device.plotFileName, file);
    const auto r = runCommand("convert " + file + " -format '%wx%h %[pixel:p{400,287}] %[pixel:p{400,286}] %[pixel:p{400,430}]' info:");
    EXPECT_EQ(r.output, "853x603 srgb(255,0,0) srgb(0,0,0) srgb(0,0,0)");
    EXPECT_EQ(runCommand("pngcheck -q " + file).status, 0);
  }
}

}  // namespace
}  // namespace miralt::detail
