#pragma once
// Placeable Windows metafiles: lines, filled boxes and filled polygons on a page whose
// units are twips (1440 to the inch), origin at the upper left corner, y downwards. The
// picture has a window origin (0, 0) and the page size as its extent, so readers keep its
// proportions. Coordinates are 16-bit in the file.
#include <memory>
#include <string>

#include "device/platform/output_stream.h"

namespace miralt::detail {

// One metafile, written from qqwmf1b to qqwmf2; one left unfinished is closed as it stands.
class Metafile {
 public:
  Metafile();
  ~Metafile();
  Metafile(const Metafile&) = delete;
  Metafile& operator=(const Metafile&) = delete;

  // qqwmf1b: starts the metafile of a page width x height twips, written into the stream.
  // False when the stream is not open.
  bool qqwmf1b(OutputStream out, int width, int height);

  // qqwmf2: ends the metafile. Returns why it is not whole (or that none was open); empty
  // when it is.
  std::string qqwmf2();

  // qqwmf31: the colour (components 0 to 255) and width in twips of lines and polygon fills.
  void qqwmf31(int red, int green, int blue, int width);

  // qqwmf4: polylines: pen 3 starts one at the point, 2 continues it, 999 ends it.
  void qqwmf4(int x, int y, int pen);

  // qqwmf5: a box of w x h twips from (x, y) filled in a colour, without outline.
  void qqwmf5(int x, int y, int w, int h, int red, int green, int blue);

  // qqwmf6: polygons filled in the current colour: op 1 opens one of x points, op 2 adds
  // the point (x, y), op 9 closes and draws it. A polygon of any size is drawn: beyond the
  // points of one record it is split into a fan of pieces in one polygon-set record, whose
  // even-odd fill is that of the whole.
  void qqwmf6(int x, int y, int op);

  struct Records;  // what the file holds so far

 private:
  std::unique_ptr<Records> m_;
};

}  // namespace miralt::detail
