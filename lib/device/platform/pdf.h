#pragma once
// PDF output (vector, through cairo).
//
// Points arrive in PostScript units (1/72 inch) on a sheet with the origin at its lower
// left corner and y upwards. A turned sheet is a landscape page drawn on its side: the
// page is sheetHeight wide and sheetWidth high, and the point (x, y) lies y points from
// its left edge and x points below its top edge.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "device/platform/output_stream.h"

namespace miralt::detail {

// Pen codes of qqpdf2.
enum PdfPen : int {
  kPdfDraw = 2,        // line to the point
  kPdfMove = 3,        // start a new piece of path at the point
  kPdfFill = 5,        // fill the piece of path begun by the last move, closed
  kPdfWidth = 6,       // line width := x points
  kPdfClipFrom = 16,   // first corner of a clip rectangle
  kPdfClipTo = 17,     // second corner
  kPdfClip = 18,       // clip to the two corners given, or, without them, clip no more
  kPdfEnd = 99,        // stroke what is pending and finish the document
  kPdfStroke = 999,    // stroke the pending path
};

// One document, from qqpdf1 to its end; one left unfinished is closed as cairo leaves it.
class PdfDocument {
 public:
  PdfDocument();
  ~PdfDocument();
  PdfDocument(const PdfDocument&) = delete;
  PdfDocument& operator=(const PdfDocument&) = delete;

  // qqpdf1: starts the document of one page, written into the stream. Returns why it could
  // not be started; empty when it was.
  std::string qqpdf1(OutputStream out, double sheetWidth, double sheetHeight, bool turned);

  // qqpdf2: one point with a pen code. Returns 0, or 1 when the document could not be
  // written completely (known at kPdfEnd) or no document is open.
  int qqpdf2(double x, double y, int pen);

  // qqpdf9: kPdfEnd of qqpdf2; returns why the file is not whole, empty when it is.
  std::string qqpdf9();

  // qqpdf3: the colour of lines (which 0) or of fills (which 1), components 0 to 255.
  void qqpdf3(int red, int green, int blue, int which);

  // qqpdf4: the rectangle between two corners filled in the fill colour.
  void qqpdf4(double x1, double y1, double x2, double y2);

  // qqpdf7: an image of w x h pixels (rows from the top, R, G, B bytes) placed with its
  // upper left corner at (x1, y1) and its lower right corner at (x2, y2), as the page shows
  // them; pixels stay sharp. With maskWhite the white pixels leave the page beneath visible.
  void qqpdf7(const std::uint8_t* rgb, int w, int h, double x1, double y1, double x2, double y2,
               bool maskWhite);

  // qqpdf8: UTF-8 text in the line colour, in face `index` of the font file, `size` points
  // high, its baseline starting at the point (x, y) and running towards (tx, ty). The font is
  // embedded as the subset that the document uses.
  void qqpdf8(std::string_view utf8, const std::string& file, int index, double size, double x,
              double y, double tx, double ty);

  struct Content;  // the cairo surface and what is pending on it

 private:
  std::unique_ptr<Content> d_;
};

}  // namespace miralt::detail
