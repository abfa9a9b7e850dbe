#pragma once
// What the window and the raster outputs share: drawing on a page of pixels, exactly (the
// buffer's own lines and fills on rounded pixels) or, on a smooth buffer, antialiased
// through the smooth painter with lines drawn at their width.
#include <memory>
#include <vector>

#include "device/device.h"
#include "device/platform/cairo_text.h"
#include "device/platform/smooth_painter.h"

namespace miralt::detail {

class PixelDevice : public Device {
 public:
  void draw(float x, float y, int pen) override;
  void polyline(std::span<const float> x, std::span<const float> y, bool continues) override;
  void colour(int value, int index, Rgb rgb) override;
  void colourTable(const int* table, int n) override;
  void lineWidth(int width) override;
  bool drawsWidth() const override { return painter_ != nullptr; }
  bool fillBox(int x, int y, int w, int h, int value, Rgb rgb) override;
  bool fillPolygon(const float* x, const float* y, int n) override;
  // Exact pages draw symbols pixel by pixel; smooth ones leave them to lines and fills.
  bool symbol(std::span<const SymbolPart> parts, float x, float y, float half) override;
  // Real text: antialiased on smooth pages, in whole pixels on exact ones.
  FontSource fontSource() const override { return FontSource::System; }
  bool text(const TextRun& run) override;
  void clip(int x1, int y1, int x2, int y2, bool on) override;
  void erase() override;
  // The page with everything drawn so far.
  RasterBuffer* raster() override;
  // Exact pages only: a smooth painter blends edges.
  bool paintedWhole() const override;

 protected:
  // Draws on this page from now on (null: on none); smoothly when it is a smooth buffer.
  void drawOn(RasterBuffer* page);

 private:
  StrokeStyle strokeStyle() const;

  RasterBuffer* page_ = nullptr;
  std::unique_ptr<SmoothPainter> painter_;
  int width_ = 1;  // LINWID's width, drawn by the smooth painter
  float thinWidth_ = 1.f;  // the thinnest smooth line in plot units
  std::vector<int> polygonX_, polygonY_;
  std::vector<double> polygonXY_;
  int colourValue_ = 0;  // the current colour, as QQSCLR gave it
  CairoFontFaces fonts_;
  std::vector<PixelSpan> spans_;
};

// The depth of the page buffer for the window and the raster outputs: 32 (smooth) when
// the smooth mode is chosen, else the exact depth given.
int pageDepth(int exactDepth);

}  // namespace miralt::detail
