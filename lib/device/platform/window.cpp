#include "device/platform/window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "device/platform/raster_buffer.h"

namespace miralt::detail {

namespace {

// A protocol error (a window destroyed by another client, say) must not end the program.
int ignoreProtocolError(Display*, XErrorEvent*) { return 0; }

// Nor must a lost connection: Xlib's message and exit are replaced by a note in the
// connection, Xlib's calls on the dead connection return at once, and the window is given
// up at the next look.
int reportLostConnection(Display*) { return 0; }

// One colour channel of a true-colour visual.
struct Channel {
  int shift = 0, bits = 8;
  explicit Channel(unsigned long mask = 0xFF)
      : shift(std::countr_zero(mask)), bits(std::popcount(mask)) {}
  unsigned long place(unsigned c) const {
    return (bits >= 8 ? static_cast<unsigned long>(c) << (bits - 8)
                      : static_cast<unsigned long>(c) >> (8 - bits))
           << shift;
  }
};

}  // namespace

struct ScreenWindow::Connection {
  std::unique_ptr<RasterBuffer> page;
  bool stale = true;  // the image lags behind the page

  Display* display = nullptr;
  ::Window id = 0;
  GC gc = nullptr;
  XImage* image = nullptr;
  Atom wmProtocols = 0, wmDelete = 0;
  Channel red, green, blue;
  XErrorHandler previousHandler = nullptr;
  XIOErrorHandler previousIOHandler = nullptr;
  bool lost = false;  // the server is gone
};

namespace {

using Connection = ScreenWindow::Connection;

// Xlib calls this after reportLostConnection in place of ending the program.
void loseConnection(Display*, void* connection) {
  static_cast<Connection*>(connection)->lost = true;
}

// Converts the page into the window's image.
void refreshImage(Connection& s) {
  const RasterBuffer& page = *s.page;
  const int w = page.width(), h = page.height();
  unsigned long pixelOf[256];
  for (int i = 0; i < 256; ++i) {
    const std::uint32_t e = page.table()[i];
    pixelOf[i] = s.red.place(e >> 16 & 0xFF) | s.green.place(e >> 8 & 0xFF) | s.blue.place(e & 0xFF);
  }
  const bool direct = s.image->bits_per_pixel == 32 &&
                      s.image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  std::vector<std::uint8_t> rgb(page.trueColour() ? static_cast<std::size_t>(w) * 3 : 0);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* p = page.trueColour() ? rgb.data() : page.indexRow(y);
    if (page.trueColour()) page.rowRgb(y, rgb.data());
    auto* out = reinterpret_cast<std::uint32_t*>(s.image->data + static_cast<std::size_t>(y) * s.image->bytes_per_line);
    for (int x = 0; x < w; ++x) {
      unsigned long v;
      if (page.trueColour()) {
        v = s.red.place(p[0]) | s.green.place(p[1]) | s.blue.place(p[2]);
        p += 3;
      } else {
        v = pixelOf[*p++];
      }
      if (direct) {
        out[x] = static_cast<std::uint32_t>(v);
      } else {
        XPutPixel(s.image, x, y, v);
      }
    }
  }
  s.stale = false;
}

void paint(Connection& s, int x, int y, int w, int h) {
  if (!s.display || !s.image) return;
  if (s.stale) refreshImage(s);
  XPutImage(s.display, s.id, s.gc, s.image, x, y, x, y, static_cast<unsigned>(w),
            static_cast<unsigned>(h));
}

void paintAll(Connection& s) {
  if (s.page) paint(s, 0, 0, s.page->width(), s.page->height());
}

void closeDisplay(Connection& s) {
  if (!s.display) return;
  if (s.image) XDestroyImage(s.image);  // frees the pixel data too
  // The GC is client memory: it goes even after a lost connection, whose requests Xlib
  // drops instead of sending.
  if (s.gc) XFreeGC(s.display, s.gc);
  if (s.id && !s.lost) XDestroyWindow(s.display, s.id);
  XCloseDisplay(s.display);
  XSetErrorHandler(s.previousHandler);
  XSetIOErrorHandler(s.previousIOHandler);
  s.display = nullptr, s.id = 0, s.gc = nullptr, s.image = nullptr;
}

// Opens the window over the page; false when there is no usable display.
bool openDisplay(Connection& s, int mode, int x, int y, int w, int h) {
  s.display = XOpenDisplay(nullptr);
  if (!s.display) return false;
  s.lost = false;
  XSetIOErrorExitHandler(s.display, loseConnection, &s);
  s.previousIOHandler = XSetIOErrorHandler(reportLostConnection);
  s.previousHandler = XSetErrorHandler(ignoreProtocolError);
  const int number = DefaultScreen(s.display);
  Visual* visual = DefaultVisual(s.display, number);
  const int depth = DefaultDepth(s.display, number);
  char* data = nullptr;
  if (visual->c_class != TrueColor ||
      !(data = static_cast<char*>(std::malloc(static_cast<std::size_t>(w) * h * 4)))) {
    closeDisplay(s);
    return false;
  }
  s.image = XCreateImage(s.display, visual, static_cast<unsigned>(depth), ZPixmap, 0, data,
                         static_cast<unsigned>(w), static_cast<unsigned>(h), 32, 0);
  if (!s.image) {
    std::free(data);
    closeDisplay(s);
    return false;
  }
  s.red = Channel(visual->red_mask), s.green = Channel(visual->green_mask);
  s.blue = Channel(visual->blue_mask);

  const ::Window root = RootWindow(s.display, number);
  s.id = XCreateSimpleWindow(s.display, root, x, y, static_cast<unsigned>(w),
                             static_cast<unsigned>(h), 0, BlackPixel(s.display, number),
                             BlackPixel(s.display, number));
  XStoreName(s.display, s.id, "MIRALT");
  XClassHint classHint{const_cast<char*>("miralt"), const_cast<char*>("MIRALT")};
  XSetClassHint(s.display, s.id, &classHint);
  XSizeHints* hints = XAllocSizeHints();
  if (hints) {
    hints->flags = PSize | (mode == 1 ? USPosition : 0);
    hints->x = x, hints->y = y, hints->width = w, hints->height = h;
    XSetWMNormalHints(s.display, s.id, hints);
    XFree(hints);
  }
  // The process behind the window, for window managers and for tests that look for it.
  const long pid = static_cast<long>(getpid());
  XChangeProperty(s.display, s.id, XInternAtom(s.display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  s.wmProtocols = XInternAtom(s.display, "WM_PROTOCOLS", False);
  s.wmDelete = XInternAtom(s.display, "WM_DELETE_WINDOW", False);
  XSetWMProtocols(s.display, s.id, &s.wmDelete, 1);
  XSelectInput(s.display, s.id, ExposureMask | KeyPressMask | ButtonPressMask | StructureNotifyMask);
  s.gc = XCreateGC(s.display, s.id, 0, nullptr);
  XMapWindow(s.display, s.id);
  XFlush(s.display);
  return true;
}

// True when the event ends the user's look at the window.
bool handle(Connection& s, XEvent& e) {
  switch (e.type) {
    case Expose:
      paint(s, e.xexpose.x, e.xexpose.y, e.xexpose.width, e.xexpose.height);
      return false;
    case KeyPress: {
      const KeySym key = XLookupKeysym(&e.xkey, 0);
      return key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_q;
    }
    case ButtonPress:
      return true;
    case ClientMessage:
      return e.xclient.message_type == s.wmProtocols &&
             static_cast<Atom>(e.xclient.data.l[0]) == s.wmDelete;
    case DestroyNotify:
      if (e.xdestroywindow.window != s.id) return false;
      s.id = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace

ScreenWindow::ScreenWindow() : s_(std::make_unique<Connection>()) {}

ScreenWindow::~ScreenWindow() { qqwfin(false); }

WindowStatus ScreenWindow::qqwini(int mode, int x, int y, int w, int h, int depth, int screenMode,
                                  int& width, int& height) {
  qqwfin(false);
  Connection& s = *s_;
  int status = 0;
  s.page = RasterBuffer::qqvini(w, h, depth, status);
  if (status != 0) return WindowStatus::NoMemory;
  s.page->givePageColour(screenMode == 2);
  s.stale = true;
  width = w, height = h;
  return openDisplay(s, mode, x, y, w, h) ? WindowStatus::Shown : WindowStatus::NoDisplay;
}

void ScreenWindow::qqwsbf() {
  Connection& s = *s_;
  if (!s.display) return;
  s.stale = true;
  // Take the pending events now, so a covered window is repainted while the program works.
  while (!s.lost && XPending(s.display) > 0) {
    XEvent e;
    XNextEvent(s.display, &e);
    if (e.type == Expose || e.type == DestroyNotify) handle(s, e);
  }
  if (!s.lost) {
    paintAll(s);
    XFlush(s.display);
  }
  if (s.lost) closeDisplay(s);
}

RasterBuffer* ScreenWindow::qqwraster() { return s_->page.get(); }

void ScreenWindow::qqwfin(bool wait) {
  Connection& s = *s_;
  if (s.display && wait) {
    s.stale = true;
    paintAll(s);
    XFlush(s.display);
    // Events are read only when they are there, so a dead connection never blocks a read.
    pollfd connection{ConnectionNumber(s.display), POLLIN, 0};
    for (bool done = false; !done && s.id && !s.lost;) {
      if (XPending(s.display) == 0) {
        if (!s.lost && poll(&connection, 1, -1) > 0 &&
            (connection.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
          s.lost = true;
        continue;
      }
      XEvent e;
      XNextEvent(s.display, &e);
      done = handle(s, e);
    }
  }
  closeDisplay(s);
  s.page.reset();
}

}  // namespace miralt::detail
