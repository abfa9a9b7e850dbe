#pragma once
// MIRALT: the public interface. One routine per operation; all settings live in one
// state block. Character arguments ignore trailing blanks; keyword arguments count their
// first four characters, case-insensitive. Reals are single precision.
#include <cstdint>
#include <string>
#include <string_view>

// The library exports what this header declares and nothing else.
#pragma GCC visibility push(default)

namespace miralt {

// ---- Library core: versions, warnings, character utilities -----------------------------
void GETVER(float& x);  // version number, 10.2
void GETPLV(int& n);    // patch level of the version
void ERRMES(int n);     // puts the text of warning n in the message buffer
void UPSTR(std::string& s);
int TRMLEN(std::string_view s);
void DSBLNK(std::string& s);

// ---- Output selection, initialisation and termination -----------------------------------
void METAFL(std::string_view cfmt);  // the output: "CONS", "XWIN", "PNG", "PDF", "SVG", ...
void SCRMOD(std::string_view cmode);  // "AUTO", "REVERS", "NOREVERS", "ERASE", "NOERASE"
void SETFIL(std::string_view cfile);  // name of the plot file
void FILMOD(std::string_view cmode);  // existing plot file: "VERS", "DELE", "BREA"
void MIRINI();  // opens the output: level 0 to 1
void MIRFIN();  // closes the output and the plot file: back to level 0
void RESALL();  // every parameter back to its default
void PAGERA();  // a border round the page
void ERASE();
void SENDBF();  // shows or writes what is buffered

// ---- Page and output: settings of the run, before MIRINI; MIRINI keeps them --------------
// Page format: "DA4L" (A4 landscape, default), "DA4P", "DA3L", "DA3P", "DA5L", "DA5P",
// "USAL", "USAP" (US letter); portrait pages come out portrait on every output.
void PAGFMT(std::string_view ckey);
void PAGSIZ(int nw, int nh);  // an own page size in plot units (0.1 mm), 2 to 49999
void PAGORG(std::string_view ckey);  // "UPPER" (default) or "LOWER": y measured upwards
// Screen window position and size in pixels; (-1, -1, nw, nh) gives the size only.
void WINGEO(int nx, int ny, int nw, int nh);
void FILVER(int ndig, std::string_view csep);  // version digits (1-6), separator "_", "-", "NONE"
void PSBGND(std::string_view ckey);  // PostScript page: "BLACK" filled or "NONE"
void HPGINI(std::string_view ckey);  // "ON": HP-GL plotter files start with "IN;SP1;LT;PU;"
void PIXSIZ(int nw, int nh);  // pixel size of raster outputs; the page is fitted into it
void TRUCLR(std::string_view ckey);  // "ON": 24-bit buffers for every raster output; "OFF"
void RASMOD(std::string_view ckey);  // window and raster outputs: "EXACT" pixels or "SMOOTH"
void TRNSPR(std::string_view ckey);  // "ON": a smooth PNG has a transparent page; "OFF"

// ---- Messages: settings of the run, at any level; MIRINI keeps them -----------------------
void WRNMOD(std::string_view ckey);  // warning lines "ON" (default) or "OFF" (still counted)
void WRNDST(std::string_view ckey);  // warning lines to "STDOUT", "STDERR", "FILE" or "NONE"
// The error file: its name and "NEW" (a new version each time) or "APPEND".
void ERRFIL(std::string_view cfile, std::string_view cmode);
void PROMOD(std::string_view ckey);  // run protocol at MIRFIN: "ON", "OFF", "FILE" (error file)
void CHKMOD(std::string_view ckey);  // "OFF" silences CURVE's lines of points off the scaling
void GETWRN(int& n);  // number of warnings since MIRINI

// ---- Scaling and clipping of the axis system: before GRAF ---------------------------------
// "LIN" (default) or "LOG" for the axes in cax ("X", "Y", "XY", ...). On a log axis GRAF takes
// exponents (0 to 3 for 1 to 1000, step 1 for decades) and its labels get LABDIG(-1); CURVE,
// NXPOSN and NYPOSN take plain values.
void AXSTYP(std::string_view ckey, std::string_view cax);
// Labels of log axes: "EXPO" (the exponent), "POWER" (10 raised, default), "VALUE".
void LOGLAB(std::string_view ckey, std::string_view cax);
void LOGSUB(float x);  // non-positive values on log axes are drawn as the value x > 0
// Records the extremes of the data (further calls widen them); GRAF then chooses range,
// first label and step of the axes AUTAXS names (default "XY") and ignores its own.
void AUTSCL(const float* xray, const float* yray, int n);
void AUTSCL(const double* xray, const double* yray, int n);
void AUTAXS(std::string_view cax);
// The range, first label and step GRAF used on the axis "X" or "Y" (levels 2 and 3).
void GETSCL(float& xa, float& xe, float& xor_, float& xstp, std::string_view cax);
void CLPMOD(std::string_view ckey);  // clipping to the axis system: "RECT", "NONE", "CIRCLE"
void CLPCIR(int nx, int ny, int nr);  // the circle of "CIRCLE"; default: inside the axes
void CLPMRG(int n);  // clipping margin around the axis rectangle, default -1 (just inside)

// ---- Axis parameters and systems ----------------------------------------------------------
void AXSPOS(int nxa, int nya);
void AXSLEN(int nxl, int nyl);
void LABDIG(int ndig, std::string_view cax);
void TICKS(int ntic, std::string_view cax);
void NAME(std::string_view cname, std::string_view cax);
void TITLIN(std::string_view ctitle, int nlin);
void AXSBGD(int nclr);  // background colour of the axis systems
// Axis system from xa to xe, first label xor_, step xstp (likewise y): level 1 to 2.
void GRAF(float xa, float xe, float xor_, float xstp, float ya, float ye, float yor, float ystp);
void ENDGRF();  // leaves the axis system: back to level 1
void GRID(int ix, int iy);
void TITLE();  // draws the lines given by TITLIN above the axis system
int NXPOSN(float x);  // plot coordinate of an axis value
int NYPOSN(float y);
// Label kind: "NONE", "FLOAT", "EXP", "FEXP", "DATE", "USER" (texts of USRLAB).
void LABELS(std::string_view ckey, std::string_view cax);
void LABHGT(int nhchar, std::string_view cax);  // height of the number labels of some axes
void FCHA(float x, int ndig, int& nl, std::string& cstr);  // x with ndig decimals; nl its length
void INTCHA(int n, int& nl, std::string& cstr);

// ---- Plot settings: lines, curves and text (levels 1 to 3; back to defaults at MIRINI) ----
void LINCAP(std::string_view ckey);  // ends of software wide lines: "BUTT", "ROUND", "SQUARE"
void MITLIM(float x);  // joins whose mitre exceeds x times the width are cut; x >= 1, default 5
void LINHRD(std::string_view ckey);  // "ON": wide lines drawn by outputs that can; "OFF"
void CRVTHK(int n);  // curve thickness: parallel passes 1 to 100
// What the automatic attribute cycle changes from curve to curve: "NONE", "COLOR", "DASH", "ALL".
void ATTMOD(std::string_view ckey);
void ATTPER(int n);  // the attribute cycle advances after every n curves
void TXTWID(float x);  // width factor of characters, 0.01 to 100, default 1
void TXTSPC(float x);  // extra gap after characters as a fraction of the height, -1 to 100
void TXTEXP(std::string_view ckey);  // "ON": exponent, index and reset characters act in texts
void EXPCHR(std::string_view cexp, std::string_view cidx, std::string_view creset);
void EXPFAC(float xsize, float xshift);  // exponent height and raise as fractions of the height

// ---- Plot settings: title (levels 1 and 2) ------------------------------------------------
void TITHGT(int n);  // title height; 0 the current character height
void TITJUS(std::string_view ckey);  // "CENT", "LEFT", "RIGHT" on the x axis
void TITPOS(std::string_view ckey);  // "ABOVE" or "BELOW" the axis system
void TITDST(int n);  // extra distance between axis system and title
void TITSPC(float x);  // line spacing as a factor of the title height, default 1.5

// ---- Plot settings: axis layout (level 1) ---------------------------------------------------
void AXSCRS(std::string_view ckey);  // "FRAME", or "CROSS": the axes cross at the user origin
// What each side draws: 0 nothing, 1 line, 2 and ticks, 3 and labels, 4 and the name.
void AXSIDE(int nlow, int nright, int nup, int nleft);
void NOAXES();  // AXSIDE(0, 0, 0, 0)
void TICPOS(std::string_view ckey, std::string_view cax);  // ticks "OUT", "IN", "CENT"
void TICLEN(int nmajor, int nminor);  // tick lengths at and between labels, default 24, 16
void LABPOS(std::string_view ckey, std::string_view cax);  // "TICKS", "CENT" between, "SHIFT"
void LABROT(std::string_view ckey, std::string_view cax);  // "HORI", "UP", "DOWN"
// Horizontal y labels flush "RIGHT" (default), "LEFT", to the "OUTER" edge or the "INNER" axis.
void LABALN(std::string_view ckey, std::string_view cax);
void LABDST(int n, std::string_view cax);  // distance of labels from ticks, default 24
void NAMDST(int n, std::string_view cax);  // distance of the name from labels, default 30
void NAMALN(std::string_view ckey, std::string_view cax);  // name "CENT", "START", "END"
void NAMHGT(int n);  // height of the axis names, default 36
// Colour of an axis part "LINE", "TICKS", "LABELS", "NAME" or "ALL"; -1 the current colour.
void AXSCLR(int nclr, std::string_view cpart, std::string_view cax);
void FRMTHK(int n);  // frame thickness; 0 no frame, negative grows inwards
void FRMCLR(int nclr);  // frame colour; -1 the current colour
void USRLAB(std::string_view cstr, std::string_view cax);  // label texts "a|b|c" for "USER"
void CENTRE();  // centres the next axis system on the page

// ---- Plot settings: date labels (level 1) -----------------------------------------------------
// Day "NUMBER", "2DIGITS", "SHORT", "LONG" (weekday), "NONE"; month "SHORT", "LONG", "NUMBER",
// "2DIGITS", "INITIAL", "NONE"; year "4DIGITS", "2DIGITS", "NONE".
void DATFMT(std::string_view cday, std::string_view cmonth, std::string_view cyear,
            std::string_view cax);
void DATORD(std::string_view ckey, std::string_view cax);  // "DMY", "DYM", "MDY", ... "YDM"
void DATSEP(std::string_view c, std::string_view cax);  // one separator character
void DATLNG(std::string_view ckey);  // names in "ENGLISH", "GERMAN" or "SPANISH"
void DATCAS(std::string_view ckey);  // names "MIXED" or "UPPER" case
// Labels and ticks every 0 (regular steps) or 1, 3, 6, 12, 2, 24, 48 months (codes 1 to 7).
void DATINT(int nlabel, int ntick, std::string_view cax);

// ---- Plot settings: images (levels 1 to 3) -----------------------------------------------------
void IMGTRU(std::string_view ckey);  // "ON": pixel arrays hold R, G, B bytes; "OFF" indices
void IMGBOX(int nx, int ny, int nw, int nh);  // the pixel rectangle that IMGFIN embeds
void IMGCRP(std::string_view ckey);  // "ON": IMGFIN embeds the box of the drawn pixels
void IMGTRN(std::string_view ckey);  // "ON": white pixels of embedded images stay transparent

// ---- Lines and curves -------------------------------------------------------------------------
void LINE(int nx1, int ny1, int nx2, int ny2);
void XMOVE(float x, float y);  // plot coordinates
void XDRAW(float x, float y);
void CURVE(const float* xray, const float* yray, int n);
void CURVE(const double* xray, const double* yray, int n);  // narrowed to single precision
void RESATT();  // restarts the automatic attribute cycle of curves
void LINTYP(int ntyp);  // dash pattern 0 (solid) to 7
void MYLINE(const int* nray, int n);  // own pattern: lengths of pen down and up in turn
void LINWID(int nwidth);

// ---- Marker symbols ------------------------------------------------------------------------
// Symbols 0 to 27: open and filled circle, square, triangles, diamond, star, hexagon,
// pentagon; plus, cross, asterisk, dot, bars (tools/symbol_page shows them all).
void SYMBOL(int nsym, int nx, int ny);  // symbol nsym centred at a plot coordinate
void SYMSIZ(int nsize);  // symbol size in plot units (default: the default character height)
void CRVMOD(std::string_view ckey);  // curves as "LINE" (default), "SYMBOL" or "BOTH"
void CRVSYM(int nsym);  // symbol of the next curves
void SYMINC(int n);     // a symbol on every n-th point of a curve

// ---- Legends ------------------------------------------------------------------------------
// Every CURVE records an entry (1 to 100) with its colour, dashes, width and symbol.
void LEGTXT(std::string_view cstr, int n);  // text of entry n; entries without text stay out
void LEGTIT(std::string_view cstr);  // title line above the entries
void LEGPOS(std::string_view ckey);  // "UR" (default), "UL", "LR", "LL" inside, "RIGHT" outside
void LEGXY(int nx, int ny);  // upper left corner of the legend at a plot coordinate
void LEGFRM(int nthk);  // frame thickness; 0 no frame
void LEGBGD(int nclr);  // background colour; -1 none
void LEGEND();  // draws the legend into the axis system
void LEGRES();  // forgets the entries and their texts

// ---- Error bars and bar graphs ------------------------------------------------------------
// Vertical error bars from y - elow to y + ehigh with caps and the curve symbol; ERRBRX
// the same horizontally, from x - elow to x + ehigh.
void ERRBAR(const float* xray, const float* yray, const float* elow, const float* ehigh, int n);
void ERRBRX(const float* xray, const float* yray, const float* elow, const float* ehigh, int n);
// Bars from y1 to y2 centred at x, filled with the current pattern and outlined.
void BARS(const float* xray, const float* y1ray, const float* y2ray, int n);
void BARWTH(float xwidth);  // bar width in user units; 0: 0.8 of the smallest spacing
void BARDIR(std::string_view ckey);  // "VERT" (default) or "HORI": bars along the x axis

// ---- Panels ---------------------------------------------------------------------------------
// Axis position and length for panel k (1 to nrows * ncols, row by row from the upper
// left) so that the grid of axis systems with labels, names and titles fits the page.
void PANEL(int nrows, int ncols, int k);
void PANMRG(int nleft, int nright, int ntop, int nbottom);  // page margins of the panel grid

// ---- Area fill ------------------------------------------------------------------------------
void SHDPAT(int ipat);  // fill pattern: 0 to 17 built in (16 solid), or a coded hatch
void AREAF(const int* nx, const int* ny, int n);

// ---- Colour -------------------------------------------------------------------------------------
void COLOR(std::string_view cname);
void SETCLR(int nclr);
void SETRGB(float xr, float xg, float xb);
int INTRGB(float xr, float xg, float xb);  // explicit colour value for SETCLR
void SETVLT(std::string_view cvlt);  // a built-in colour table: "RAIN", "GREY", ...
void MYVLT(const float* xr, const float* xg, const float* xb, int n);  // own colour table

// ---- Text and fonts -----------------------------------------------------------------------------
void MIRALF();  // the default stroke font
void COMPLX();  // the complex stroke font
void HEIGHT(int nhchar);
void ANGLE(int nang);
void MESSAG(std::string_view cstr, int nx, int ny);
int NLMESS(std::string_view cstr);  // length of a text in plot coordinates
// A text with its own angle and height, leaving ANGLE and HEIGHT as they are.
void DTEXT(std::string_view cstr, int nx, int ny, int nang, int nh);
void TXTENC(std::string_view ckey);  // characters of texts: "UTF8" (default) or "BYTES"
void TXTMOD(std::string_view ckey);  // "STROKE" fonts (default) or real "FONT" where it can
void FONTNM(std::string_view cname);  // real font family: "SANS", "SERIF", "MONO" or a name

// ---- Raster images --------------------------------------------------------------------------
// Pixel arrays hold one colour-table index per pixel, or three bytes R, G, B with the
// true-colour flag on; rectangles row by row from the top.
void IMGINI();
void IMGFIN();
void RPIXEL(int ix, int iy, int& iclr);
void WPIXEL(int ix, int iy, int iclr);
void RPIXLS(char* iray, int ix, int iy, int nw, int nh);
void WPIXLS(const char* iray, int ix, int iy, int nw, int nh);
void RPXROW(char* iray, int ix, int iy, int n);
void WPXROW(const char* iray, int ix, int iy, int n);
void RIMAGE(std::string_view cfile);
void WIMAGE(std::string_view cfile);

// ---- Dates: day numbers counted from the base date ----------------------------------------------
void BASDAT(int id, int im, int iy);  // the base date: day, month, year
int INCDAT(int id, int im, int iy);
void TRFDAT(int n, int& id, int& im, int& iy);
int NWKDAY(int id, int im, int iy);  // weekday, 1 Monday to 7 Sunday

// ---- Binary file access and byte order -------------------------------------------------------
// Units 0 to 99; modes 0 read, 1 write (created or emptied), 2 read and write (created when
// missing). Positions and counts are bytes; a failed transfer returns -1 in nret.
void OPENFL(std::string_view cfile, int nlun, int imode, int& istat);
void CLOSFL(int nlun);
void WRITFL(int nlun, const char* cbuf, int nbyt, int& nret);
void READFL(int nlun, char* cbuf, int nbyt, int& nret);
void POSIFL(int nlun, int npos, int& nret);
void SKIPFL(int nlun, int nskip, int& nret);
void TELLFL(int nlun, int& npos);
void SWAPI4(std::int32_t* iray, int n);
void SWAPI2(std::int16_t* iray, int n);

}  // namespace miralt

#pragma GCC visibility pop
