#pragma once
// The screen window: an X11 window showing a retained page raster. All drawing goes into
// the raster (qqwraster); the window shows it whenever the server asks (so covering or
// resizing loses nothing), on qqwsbf and while qqwfin waits.
#include <memory>

namespace miralt::detail {

class RasterBuffer;

enum class WindowStatus {
  Shown,      // the window is open on the display
  NoDisplay,  // no display could be opened: the page lives in the raster only
  NoMemory,   // the raster could not be allocated; nothing was opened
};

// A window and its page; one still open when its owner goes is closed without waiting.
class ScreenWindow {
 public:
  ScreenWindow();
  ~ScreenWindow();
  ScreenWindow(const ScreenWindow&) = delete;
  ScreenWindow& operator=(const ScreenWindow&) = delete;

  // qqwini: opens a window of w by h pixels (mode 1: at x, y; otherwise placed by the
  // window manager) with a page raster of depth 8 (indexed), 24 or 32 (smooth). screenMode 2
  // gives a white page, others black. Returns the drawable size in width and height. A
  // window still open is closed first, without waiting.
  WindowStatus qqwini(int mode, int x, int y, int w, int h, int depth, int screenMode,
                      int& width, int& height);

  void qqwsbf();  // shows what was drawn

  // The page raster of the open window (also without a display), for the image routines
  // and the file written in place of a window; null when no window was opened.
  RasterBuffer* qqwraster();

  // qqwfin: shows the page and returns when the user closes the window (window manager
  // close, Return, Escape, q, or a mouse click) or the window is destroyed; then closes
  // the window and frees the raster. Without a display it only frees the raster. With
  // wait false the window closes at once.
  void qqwfin(bool wait = true);

  struct Connection;  // the page, and the display and window that show it

 private:
  std::unique_ptr<Connection> s_;
};

}  // namespace miralt::detail
