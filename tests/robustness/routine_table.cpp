// The public routines with random arguments: one line per routine, grouped as in
// lib/miralt.h. A new routine gets its line here.
#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "miralt.h"
#include "robustness/random_calls.h"

namespace miralt::fuzz {

namespace {

using A = CallArgs;

// Pixel rectangles of at most 4 million pixels, so a whole screen fits but memory does not run out.
void rectangle(A& a, int& nw, int& nh) {
  // 90 times in 100 each side falls in -2 to 300; otherwise it is any integer().
  nw = a.chance(90) ? a.uniform(-2, 300) : a.integer();
  nh = a.chance(90) ? a.uniform(-2, 300) : a.integer();
  // The product is taken in long long so two large sides cannot overflow int. For example, 3000 ×
  // 2000 = 6,000,000 exceeds the limit, so both sides become 2000, which gives exactly 4,000,000
  // pixels. A side of zero or less is passed on unchanged.
  if (nw > 0 && nh > 0 && static_cast<long long>(nw) * nh > 4000000) nw = nh = 2000;
}
// Three bytes per pixel, computed in size_t; 2000 × 2000 gives 12,000,000 bytes. If either side is
// zero or negative the result is 1, so bytes() still makes a buffer.
std::size_t pixelBytes(int nw, int nh) {
  return nw > 0 && nh > 0 ? 3 * static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh) : 1;
}

// Mostly a value from lo to hi, sometimes any int.
int near(A& a, int lo, int hi) { return a.chance(80) ? a.uniform(lo, hi) : a.integer(); }
// Two four-character entries in the format keyword() expects: "ON  " and "OFF ".
constexpr const char* kOnOff = "ON  +OFF ";

// Each entry draws its own arguments from the shared CallArgs. C++ leaves the order of argument
// evaluation in one call to the compiler, so the draws inside a single argument list, and with
// them what a seed replays, depend on the build. Any pointer taken from the arguments lasts only
// until runRandomProgram calls release after the entry returns.
constexpr Routine kRoutines[] = {
    // Library core
    {"GETVER", [](A&) { float x; GETVER(x); }},
    {"GETPLV", [](A&) { int n; GETPLV(n); }},
    {"ERRMES", [](A& a) { ERRMES(a.integer()); }},
    {"UPSTR", [](A& a) { std::string s = a.text(); UPSTR(s); }},
    {"TRMLEN", [](A& a) { TRMLEN(a.text()); }},
    {"DSBLNK", [](A& a) { std::string s = a.text(); DSBLNK(s); }},
    // Output selection, initialisation and termination
    {"METAFL", [](A& a) { METAFL(a.chance(80) ? a.pick(fileOutputs()) : a.text().c_str()); }},
    {"SCRMOD", [](A& a) { SCRMOD(a.keyword("AUTO+REVE+NORE+ERAS+NOER")); }},
    {"SETFIL", [](A& a) { SETFIL(a.fileName()); }},
    {"FILMOD", [](A& a) { FILMOD(a.keyword("VERS+DELE+BREA")); }},
    {"MIRINI", [](A&) { MIRINI(); }},
    {"MIRFIN", [](A&) { MIRFIN(); }},
    {"RESALL", [](A&) { RESALL(); }},
    {"PAGERA", [](A&) { PAGERA(); }},
    {"ERASE", [](A&) { ERASE(); }},
    {"SENDBF", [](A&) { SENDBF(); }},
    // Settings of the run: page, pixels, warnings, protocol
    {"PAGFMT", [](A& a) { PAGFMT(a.keyword("DA4L+DA4P+DA3L+DA3P+DA5L+DA5P+USAL+USAP")); }},
    {"PAGSIZ", [](A& a) { PAGSIZ(a.chance(80) ? a.uniform(-1, 6000) : a.integer(), a.chance(80) ? a.uniform(-1, 6000) : a.integer()); }},
    {"PIXSIZ", [](A& a) { PIXSIZ(a.chance(80) ? a.uniform(-1, 3000) : a.integer(), a.chance(80) ? a.uniform(-1, 3000) : a.integer()); }},
    {"TRUCLR", [](A& a) { TRUCLR(a.keyword("ON  +OFF ")); }},
    {"WRNMOD", [](A& a) { WRNMOD(a.keyword("ON  +OFF ")); }},
    {"WRNDST", [](A& a) { WRNDST(a.keyword("STDO+STDE+FILE+NONE")); }},
    // An error file may be named like a plot file: the current one is refused, an earlier
    // run's gets the lines appended as the caller asked, so the name is listed as not a plot.
    {"ERRFIL",
     [](A& a) {
       // Moving this draw after the name would shift every later value in the random stream, so
       // each existing seed would replay a different program.
       const std::string mode = a.keyword("NEW +APPE");  // drawn first, as seeds always had it
       // Half the time the fixed name is used, so the same error file is reopened across calls in
       // both NEW and APPE modes.
       const std::string name = a.chance(50) ? "miralt.err" : a.fileName();
       // The name is appended to the list in the current directory before ERRFIL runs. The test's
       // errorFilesOf reads that list, so the file is left unjudged even if the call then crashes.
       std::ofstream(kErrorFileList, std::ios::app) << name << '\n';
       ERRFIL(name, mode);
     }},
    {"PROMOD", [](A& a) { PROMOD(a.keyword("ON  +OFF +FILE")); }},
    {"CHKMOD", [](A& a) { CHKMOD(a.keyword("ON  +OFF ")); }},
    {"GETWRN", [](A&) { int n; GETWRN(n); }},
    // Page and window settings of the run
    {"PAGORG", [](A& a) { PAGORG(a.keyword("UPPE+LOWE")); }},
    {"WINGEO",
     [](A& a) {
       int nw, nh;
       rectangle(a, nw, nh);
       // Each position is -1 half the time and a coordinate otherwise; the size is the capped
       // rectangle.
       WINGEO(a.chance(50) ? -1 : a.coordinate(), a.chance(50) ? -1 : a.coordinate(), nw, nh);
     }},
    {"FILVER", [](A& a) { FILVER(a.uniform(-1, 8), a.keyword("_   +-   +NONE")); }},
    {"PSBGND", [](A& a) { PSBGND(a.keyword("BLAC+NONE")); }},
    {"HPGINI", [](A& a) { HPGINI(a.keyword("ON  +OFF ")); }},
    {"RASMOD", [](A& a) { RASMOD(a.keyword("EXAC+SMOO")); }},
    {"TRNSPR", [](A& a) { TRNSPR(a.keyword(kOnOff)); }},
    // Scaling and clipping
    {"AXSTYP", [](A& a) { AXSTYP(a.keyword("LIN +LOG "), a.axes()); }},
    {"LOGLAB", [](A& a) { LOGLAB(a.keyword("EXPO+POWE+VALU"), a.axes()); }},
    {"LOGSUB", [](A& a) { LOGSUB(a.real()); }},
    {"AUTSCL",
     [](A& a) {
       // Both arrays take the same count. If the count is zero or negative, each array holds one
       // element while n states the count as drawn.
       const int n = a.count();
       AUTSCL(a.reals(n), a.reals(n), n);
     }},
    {"AUTAXS", [](A& a) { AUTAXS(a.axes()); }},
    {"GETSCL", [](A& a) { float x[4]; GETSCL(x[0], x[1], x[2], x[3], a.axes()); }},
    {"CLPMOD", [](A& a) { CLPMOD(a.keyword("RECT+NONE+CIRC")); }},
    {"CLPCIR", [](A& a) { CLPCIR(a.coordinate(), a.coordinate(), a.coordinate()); }},
    {"CLPMRG", [](A& a) { CLPMRG(a.chance(80) ? a.uniform(-50, 200) : a.integer()); }},
    // Axis parameters and systems
    {"AXSPOS", [](A& a) { AXSPOS(a.coordinate(), a.coordinate()); }},
    {"AXSLEN", [](A& a) { AXSLEN(a.coordinate(), a.coordinate()); }},
    {"LABDIG", [](A& a) { LABDIG(a.chance(80) ? a.uniform(-3, 8) : a.integer(), a.axes()); }},
    {"TICKS", [](A& a) { TICKS(a.chance(80) ? a.uniform(-1, 10) : a.integer(), a.axes()); }},
    {"NAME", [](A& a) { NAME(a.text(), a.axes()); }},
    {"TITLIN", [](A& a) { TITLIN(a.text(), a.chance(80) ? a.uniform(-5, 5) : a.integer()); }},
    {"AXSBGD", [](A& a) { AXSBGD(a.colour()); }},
    {"GRAF",
     [](A& a) {
       // The four range ends are drawn before the rest. Half the time the first label equals the
       // start and the step is a fifth (y: a quarter) of the range; for example xa = 0 and xe = 10
       // give a step of 2. With a non-finite end, the step becomes non-finite as well.
       const float xa = a.real(), xe = a.real(), ya = a.real(), ye = a.real();
       GRAF(xa, xe, a.chance(50) ? xa : a.real(), a.chance(50) ? (xe - xa) / 5.f : a.real(), ya,
            ye, a.chance(50) ? ya : a.real(), a.chance(50) ? (ye - ya) / 4.f : a.real());
     }},
    {"ENDGRF", [](A&) { ENDGRF(); }},
    {"GRID", [](A& a) { GRID(a.chance(80) ? a.uniform(-1, 5) : a.integer(), a.chance(80) ? a.uniform(-1, 5) : a.integer()); }},
    {"TITLE", [](A&) { TITLE(); }},
    {"NXPOSN", [](A& a) { NXPOSN(a.real()); }},
    {"NYPOSN", [](A& a) { NYPOSN(a.real()); }},
    {"LABELS", [](A& a) { LABELS(a.keyword("NONE+FLOA+EXP +FEXP+DATE+USER"), a.axes()); }},
    {"LABHGT", [](A& a) { LABHGT(near(a, -1, 200), a.axes()); }},
    {"FCHA", [](A& a) { int nl; std::string s; FCHA(a.real(), a.chance(80) ? a.uniform(-3, 10) : a.integer(), nl, s); }},
    {"INTCHA", [](A& a) { int nl; std::string s; INTCHA(a.integer(), nl, s); }},
    // Plot settings: lines, curves and text
    {"LINCAP", [](A& a) { LINCAP(a.keyword("BUTT+ROUN+SQUA")); }},
    {"MITLIM", [](A& a) { MITLIM(a.chance(70) ? a.unit() * 20.f : a.real()); }},
    {"LINHRD", [](A& a) { LINHRD(a.keyword(kOnOff)); }},
    {"CRVTHK", [](A& a) { CRVTHK(near(a, -1, 101)); }},
    {"ATTMOD", [](A& a) { ATTMOD(a.keyword("NONE+COLO+DASH+ALL ")); }},
    {"ATTPER", [](A& a) { ATTPER(near(a, -1, 5)); }},
    {"TXTWID", [](A& a) { TXTWID(a.chance(70) ? a.unit() * 3.f : a.real()); }},
    {"TXTSPC", [](A& a) { TXTSPC(a.chance(70) ? a.unit() - 0.5f : a.real()); }},
    {"TXTEXP", [](A& a) { TXTEXP(a.keyword(kOnOff)); }},
    {"EXPCHR",
     [](A& a) {
       // 80 times in 100 it returns a single character from the five listed, chosen by an index
       // from 0 to 4 that never reaches the terminator; otherwise it returns any text().
       const auto one = [&a] { return a.chance(80) ? std::string(1, "^_$#@"[a.uniform(0, 4)]) : a.text(); };
       EXPCHR(one(), one(), one());
     }},
    {"EXPFAC", [](A& a) { EXPFAC(a.chance(70) ? a.unit() : a.real(), a.chance(70) ? a.unit() : a.real()); }},
    // Plot settings: title
    {"TITHGT", [](A& a) { TITHGT(near(a, -1, 200)); }},
    {"TITJUS", [](A& a) { TITJUS(a.keyword("CENT+LEFT+RIGH")); }},
    {"TITPOS", [](A& a) { TITPOS(a.keyword("ABOV+BELO")); }},
    {"TITDST", [](A& a) { TITDST(near(a, -100, 300)); }},
    {"TITSPC", [](A& a) { TITSPC(a.chance(70) ? a.unit() * 3.f : a.real()); }},
    // Plot settings: axis layout
    {"AXSCRS", [](A& a) { AXSCRS(a.keyword("FRAM+CROS")); }},
    {"AXSIDE", [](A& a) { AXSIDE(near(a, -1, 5), near(a, -1, 5), near(a, -1, 5), near(a, -1, 5)); }},
    {"NOAXES", [](A&) { NOAXES(); }},
    {"TICPOS", [](A& a) { TICPOS(a.keyword("OUT +IN  +CENT"), a.axes()); }},
    {"TICLEN", [](A& a) { TICLEN(near(a, -1, 100), near(a, -1, 100)); }},
    {"LABPOS", [](A& a) { LABPOS(a.keyword("TICK+CENT+SHIF"), a.axes()); }},
    {"LABROT", [](A& a) { LABROT(a.keyword("HORI+UP  +DOWN"), a.axes()); }},
    {"LABALN", [](A& a) { LABALN(a.keyword("RIGH+LEFT+OUTE+INNE"), a.axes()); }},
    {"LABDST", [](A& a) { LABDST(near(a, -1, 200), a.axes()); }},
    {"NAMDST", [](A& a) { NAMDST(near(a, -1, 200), a.axes()); }},
    {"NAMALN", [](A& a) { NAMALN(a.keyword("CENT+STAR+END "), a.axes()); }},
    {"NAMHGT", [](A& a) { NAMHGT(near(a, -1, 200)); }},
    {"AXSCLR", [](A& a) { AXSCLR(a.colour(), a.keyword("LINE+TICK+LABE+NAME+ALL "), a.axes()); }},
    {"FRMTHK", [](A& a) { FRMTHK(near(a, -20, 20)); }},
    {"FRMCLR", [](A& a) { FRMCLR(a.colour()); }},
    {"USRLAB",
     [](A& a) {
       // 60 times in 100 the text is built from '|'-separated fields, one of them empty through
       // "||", with random text in the last two fields.
       USRLAB(a.chance(60) ? "a|b||" + a.text() + "|" + a.text() : a.text(), a.axes());
     }},
    {"CENTRE", [](A&) { CENTRE(); }},
    // Plot settings: date labels
    {"DATFMT",
     [](A& a) {
       // The three keywords are drawn in the order written here only if the compiler evaluates the
       // arguments left to right.
       DATFMT(a.keyword("NUMB+2DIG+SHOR+LONG+NONE"), a.keyword("SHOR+LONG+NUMB+2DIG+INIT+NONE"),
              a.keyword("4DIG+2DIG+NONE"), a.axes());
     }},
    {"DATORD", [](A& a) { DATORD(a.keyword("DMY +DYM +MDY +MYD +YMD +YDM "), a.axes()); }},
    {"DATSEP", [](A& a) { DATSEP(a.chance(80) ? std::string(1, "-/. "[a.uniform(0, 3)]) : a.text(), a.axes()); }},
    {"DATLNG", [](A& a) { DATLNG(a.keyword("ENGL+GERM+SPAN")); }},
    {"DATCAS", [](A& a) { DATCAS(a.keyword("MIXE+UPPE")); }},
    {"DATINT", [](A& a) { DATINT(near(a, -1, 8), near(a, -1, 8), a.axes()); }},
    // Plot settings: images
    {"IMGTRU", [](A& a) { IMGTRU(a.keyword(kOnOff)); }},
    {"IMGBOX", [](A& a) { IMGBOX(a.coordinate(), a.coordinate(), a.coordinate(), a.coordinate()); }},
    {"IMGCRP", [](A& a) { IMGCRP(a.keyword(kOnOff)); }},
    {"IMGTRN", [](A& a) { IMGTRN(a.keyword(kOnOff)); }},
    // Lines and curves
    {"LINE", [](A& a) { LINE(a.coordinate(), a.coordinate(), a.coordinate(), a.coordinate()); }},
    {"XMOVE", [](A& a) { XMOVE(a.real() * 300.f, a.real() * 200.f); }},
    {"XDRAW", [](A& a) { XDRAW(a.real() * 300.f, a.real() * 200.f); }},
    {"CURVE",
     [](A& a) {
       const int n = a.count();
       CURVE(a.reals(n), a.reals(n), n);
     }},
    {"CURVE",
     [](A& a) {
       // The same call as the entry above, but through double arrays: the floats are drawn first
       // and then widened.
       const int n = a.count();
       const float* x = a.reals(n);
       const float* y = a.reals(n);
       // Copies max(n, 1) values, which is exactly how many elements reals() made, so the copy
       // never reads past them; n itself is passed on unchanged.
       const std::vector<double> dx(x, x + std::max(n, 1)), dy(y, y + std::max(n, 1));
       CURVE(dx.data(), dy.data(), n);
     }},
    {"RESATT", [](A&) { RESATT(); }},
    {"LINTYP", [](A& a) { LINTYP(a.chance(80) ? a.uniform(-1, 8) : a.integer()); }},
    {"MYLINE",
     [](A& a) {
       // Mostly -1 to 11 pattern entries; otherwise any count(), up to 200000.
       const int n = a.chance(80) ? a.uniform(-1, 11) : a.count();
       MYLINE(a.integers(n), n);
     }},
    {"LINWID", [](A& a) { LINWID(a.chance(70) ? a.uniform(0, 40) : a.integer()); }},
    // Symbols, legends, error bars, bars, panels
    {"SYMBOL", [](A& a) { SYMBOL(a.chance(80) ? a.uniform(-1, 25) : a.integer(), a.coordinate(), a.coordinate()); }},
    {"SYMSIZ", [](A& a) { SYMSIZ(a.chance(80) ? a.uniform(-1, 200) : a.integer()); }},
    {"CRVMOD", [](A& a) { CRVMOD(a.keyword("LINE+SYMB+BOTH")); }},
    {"CRVSYM", [](A& a) { CRVSYM(a.chance(80) ? a.uniform(-1, 25) : a.integer()); }},
    {"SYMINC", [](A& a) { SYMINC(a.chance(80) ? a.uniform(-1, 10) : a.integer()); }},
    {"LEGTXT", [](A& a) { LEGTXT(a.text(), a.chance(80) ? a.uniform(-1, 40) : a.integer()); }},
    {"LEGTIT", [](A& a) { LEGTIT(a.text()); }},
    {"LEGPOS", [](A& a) { LEGPOS(a.keyword("UR  +UL  +LR  +LL  +RIGH")); }},
    {"LEGXY", [](A& a) { LEGXY(a.coordinate(), a.coordinate()); }},
    {"LEGFRM", [](A& a) { LEGFRM(a.chance(80) ? a.uniform(-1, 10) : a.integer()); }},
    {"LEGBGD", [](A& a) { LEGBGD(a.colour()); }},
    {"LEGEND", [](A&) { LEGEND(); }},
    {"LEGRES", [](A&) { LEGRES(); }},
    {"ERRBAR",
     [](A& a) {
       // All four arrays have the same length n, including the one-element arrays made for a count
       // of zero or less.
       const int n = a.count();
       ERRBAR(a.reals(n), a.reals(n), a.reals(n), a.reals(n), n);
     }},
    {"ERRBRX",
     [](A& a) {
       const int n = a.count();
       ERRBRX(a.reals(n), a.reals(n), a.reals(n), a.reals(n), n);
     }},
    {"BARS",
     [](A& a) {
       const int n = a.count();
       BARS(a.reals(n), a.reals(n), a.reals(n), n);
     }},
    {"BARWTH", [](A& a) { BARWTH(a.real()); }},
    {"BARDIR", [](A& a) { BARDIR(a.keyword("VERT+HORI")); }},
    {"PANEL", [](A& a) { PANEL(a.chance(80) ? a.uniform(-1, 5) : a.integer(), a.chance(80) ? a.uniform(-1, 5) : a.integer(), a.chance(80) ? a.uniform(-1, 26) : a.integer()); }},
    {"PANMRG", [](A& a) { PANMRG(a.coordinate(), a.coordinate(), a.coordinate(), a.coordinate()); }},
    // Area fill
    {"SHDPAT", [](A& a) { SHDPAT(a.chance(70) ? a.uniform(-1, 18) : a.integer()); }},
    {"AREAF",
     [](A& a) {
       // Integer coordinates, mostly -200 to 3200; 1 time in 5 the whole array is wild integer()
       // values.
       const int n = a.count();
       AREAF(a.integers(n), a.integers(n), n);
     }},
    // Colour
    {"COLOR", [](A& a) { COLOR(a.keyword("WHIT+BLAC+RED +GREE+BLUE+YELL+ORAN+CYAN+MAGE+FORE+BACK")); }},
    {"SETCLR", [](A& a) { SETCLR(a.colour()); }},
    {"SETRGB", [](A& a) { SETRGB(a.unit(), a.unit(), a.unit()); }},
    {"INTRGB", [](A& a) { INTRGB(a.unit(), a.unit(), a.unit()); }},
    {"SETVLT", [](A& a) { SETVLT(a.keyword("SMAL+VGA +RAIN+RRAI+GREY+RGRE+TEMP+SPEC+RSPE")); }},
    {"MYVLT",
     [](A& a) {
       // Mostly -1 to 300 table entries; otherwise any count().
       const int n = a.chance(80) ? a.uniform(-1, 300) : a.count();
       MYVLT(a.reals(n), a.reals(n), a.reals(n), n);
     }},
    // Text and fonts
    {"MIRALF", [](A&) { MIRALF(); }},
    {"COMPLX", [](A&) { COMPLX(); }},
    {"HEIGHT", [](A& a) { HEIGHT(a.chance(80) ? a.uniform(-1, 200) : a.integer()); }},
    {"ANGLE", [](A& a) { ANGLE(a.chance(70) ? a.uniform(-360, 360) : a.integer()); }},
    {"MESSAG", [](A& a) { MESSAG(a.text(), a.coordinate(), a.coordinate()); }},
    {"NLMESS", [](A& a) { NLMESS(a.text()); }},
    {"DTEXT",
     [](A& a) {
       DTEXT(a.text(), a.coordinate(), a.coordinate(), a.chance(70) ? a.uniform(-360, 360) : a.integer(),
             a.chance(70) ? a.uniform(-1, 300) : a.integer());
     }},
    {"TXTENC", [](A& a) { TXTENC(a.keyword("UTF8+BYTE")); }},
    {"TXTMOD", [](A& a) { TXTMOD(a.keyword("STRO+FONT")); }},
    {"FONTNM", [](A& a) { FONTNM(a.chance(70) ? a.keyword("SANS+SERI+MONO") : a.text()); }},
    // Raster images
    {"IMGINI", [](A&) { IMGINI(); }},
    {"IMGFIN", [](A&) { IMGFIN(); }},
    {"RPIXEL", [](A& a) { int c; RPIXEL(a.coordinate(), a.coordinate(), c); }},
    {"WPIXEL", [](A& a) { WPIXEL(a.coordinate(), a.coordinate(), a.colour()); }},
    {"RPIXLS",
     [](A& a) {
       int nw, nh;
       rectangle(a, nw, nh);
       // The buffer fits the capped rectangle at three bytes per pixel. If either side is zero or
       // negative, the buffer is one byte while the sides are passed on as drawn.
       RPIXLS(a.bytes(pixelBytes(nw, nh)), a.coordinate(), a.coordinate(), nw, nh);
     }},
    {"WPIXLS",
     [](A& a) {
       int nw, nh;
       rectangle(a, nw, nh);
       WPIXLS(a.bytes(pixelBytes(nw, nh)), a.coordinate(), a.coordinate(), nw, nh);
     }},
    {"RPXROW",
     [](A& a) {
       // A row of count() pixels: up to 200000 pixels, which is 600000 bytes, or a one-byte buffer
       // if n is zero or negative.
       const int n = a.count();
       RPXROW(a.bytes(pixelBytes(n, 1)), a.coordinate(), a.coordinate(), n);
     }},
    {"WPXROW",
     [](A& a) {
       const int n = a.count();
       WPXROW(a.bytes(pixelBytes(n, 1)), a.coordinate(), a.coordinate(), n);
     }},
    // RIMAGE writes the page to a file: never to a name that another routine writes (an
    // error file appended to an image spoils it, as the caller asked).
    {"RIMAGE", [](A& a) { RIMAGE(a.chance(50) ? std::string("img_written") : "img_" + a.fileName()); }},
    {"WIMAGE",
     [](A& a) {
       // 70 times in 100 it reads a known file: img_random, which the test writes before the child
       // starts, or img_written, which exists only if RIMAGE ran earlier. The img_ prefix keeps
       // both files out of the plot files the test judges.
       WIMAGE(a.chance(70) ? std::string(a.pick<const char*>(std::array{"img_random", "img_written"}))
                           : a.fileName());
     }},
    // Dates
    {"BASDAT", [](A& a) { BASDAT(a.uniform(-1, 32), a.uniform(-1, 13), a.chance(80) ? a.uniform(1000, 2100) : a.integer()); }},
    {"INCDAT", [](A& a) { INCDAT(a.uniform(-1, 32), a.uniform(-1, 13), a.chance(80) ? a.uniform(1000, 2100) : a.integer()); }},
    {"TRFDAT", [](A& a) { int d, m, y; TRFDAT(a.integer(), d, m, y); }},
    {"NWKDAY", [](A& a) { NWKDAY(a.uniform(-1, 32), a.uniform(-1, 13), a.chance(80) ? a.uniform(1000, 2100) : a.integer()); }},
    // Binary file access and byte order
    {"OPENFL",
     [](A& a) {
       int stat;
       // The bin_ prefix of "bin_data" keeps the data file out of the plot files the test judges;
       // the unit number is mostly -1 to 100.
       OPENFL(a.chance(70) ? "bin_data" : a.fileName(), a.chance(80) ? a.uniform(-1, 100) : a.integer(),
              a.uniform(-1, 3), stat);
     }},
    {"CLOSFL", [](A& a) { CLOSFL(a.chance(80) ? a.uniform(-1, 100) : a.integer()); }},
    {"WRITFL",
     [](A& a) {
       const int n = a.count();
       int ret;
       // The buffer holds at least max(n, 1) bytes, so for a positive n the routine has n random
       // bytes to write.
       WRITFL(a.uniform(-1, 100), a.bytes(static_cast<std::size_t>(std::max(n, 1))), n, ret);
     }},
    {"READFL",
     [](A& a) {
       const int n = a.count();
       int ret;
       READFL(a.uniform(-1, 100), a.bytes(static_cast<std::size_t>(std::max(n, 1))), n, ret);
     }},
    {"POSIFL", [](A& a) { int ret; POSIFL(a.uniform(-1, 100), a.integer(), ret); }},
    {"SKIPFL", [](A& a) { int ret; SKIPFL(a.uniform(-1, 100), a.integer(), ret); }},
    {"TELLFL", [](A& a) { int pos; TELLFL(a.uniform(-1, 100), pos); }},
    {"SWAPI4",
     [](A& a) {
       const int n = a.count();
       // Four random bytes per element, read as 32-bit integers; a count of zero or less still
       // gets one element's worth of bytes.
       SWAPI4(reinterpret_cast<std::int32_t*>(a.bytes(4 * static_cast<std::size_t>(std::max(n, 1)))), n);
     }},
    {"SWAPI2",
     [](A& a) {
       const int n = a.count();
       SWAPI2(reinterpret_cast<std::int16_t*>(a.bytes(2 * static_cast<std::size_t>(std::max(n, 1)))), n);
     }},
};

}  // namespace

// Covers the whole table; its size comes from the initializer, so a new line is picked up without
// any other change.
std::span<const Routine> routineTable() { return kRoutines; }

}  // namespace miralt::fuzz
