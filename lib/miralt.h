#pragma once
// MIRALT: the public interface. One routine per operation; all settings live in one
// state block. Character arguments ignore trailing blanks; keyword arguments count their
// first four characters, case-insensitive. Reals are single precision.
#include <cstdint>
#include <string>
#include <string_view>

namespace miralt {

// ---- Library core: versions, warnings, character utilities -----------------------------
void GETVER(float& x);
void GETPLV(int& n);
void ERRMES(int n);
void UPSTR(std::string& s);
int TRMLEN(std::string_view s);
void DSBLNK(std::string& s);

// ---- Output selection, initialisation and termination -----------------------------------
void METAFL(std::string_view cfmt);
void SCRMOD(std::string_view cmode);
void SETFIL(std::string_view cfile);
void FILMOD(std::string_view cmode);
void MIRINI();
void MIRFIN();
void RESALL();
void PAGERA();
void ERASE();
void SENDBF();

// ---- Axis parameters and systems ----------------------------------------------------------
void AXSPOS(int nxa, int nya);
void AXSLEN(int nxl, int nyl);
void LABDIG(int ndig, std::string_view cax);
void TICKS(int ntic, std::string_view cax);
void NAME(std::string_view cname, std::string_view cax);
void TITLIN(std::string_view ctitle, int nlin);
void AXSBGD(int nclr);
void GRAF(float xa, float xe, float xor_, float xstp, float ya, float ye, float yor, float ystp);
void ENDGRF();
void GRID(int ix, int iy);
void TITLE();
int NXPOSN(float x);
int NYPOSN(float y);
void LABELS(std::string_view ckey, std::string_view cax);
void FCHA(float x, int ndig, int& nl, std::string& cstr);
void INTCHA(int n, int& nl, std::string& cstr);

// ---- Lines and curves -------------------------------------------------------------------------
void LINE(int nx1, int ny1, int nx2, int ny2);
void XMOVE(float x, float y);
void XDRAW(float x, float y);
void CURVE(const float* xray, const float* yray, int n);
void LINTYP(int ntyp);
void MYLINE(const int* nray, int n);
void LINWID(int nwidth);

// ---- Area fill ------------------------------------------------------------------------------
void SHDPAT(int ipat);
void AREAF(const int* nx, const int* ny, int n);

// ---- Colour -------------------------------------------------------------------------------------
void COLOR(std::string_view cname);
void SETCLR(int nclr);
void SETRGB(float xr, float xg, float xb);
int INTRGB(float xr, float xg, float xb);
void SETVLT(std::string_view cvlt);
void MYVLT(const float* xr, const float* xg, const float* xb, int n);

// ---- Text and fonts -----------------------------------------------------------------------------
void MIRALF();
void COMPLX();
void HEIGHT(int nhchar);
void ANGLE(int nang);
void MESSAG(std::string_view cstr, int nx, int ny);
int NLMESS(std::string_view cstr);
void DTEXT(std::string_view cstr, int nx, int ny, int nang, int nh);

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
void BASDAT(int id, int im, int iy);
int INCDAT(int id, int im, int iy);
void TRFDAT(int n, int& id, int& im, int& iy);
int NWKDAY(int id, int im, int iy);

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
