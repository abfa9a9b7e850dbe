#pragma once
// Members of the state block owned by the axis subsystem.
#include <array>
#include <string>
#include <vector>

#include "axis/legend_state.h"

namespace miralt::detail {

// Settings of one axis (x, y, z). Distances and tick lengths are magnitudes except while
// one axis is drawn, when SETTIC gives them the sign of the side being drawn.
struct AxisSettings {
  int digits = 0;           // label digits, -2 to 100
  int autoDigits = 0;       // 1: digits chosen from the first label and the step
  int ticks = 0;            // tick intervals between two labels
  std::string name;         // 132 characters, blank-padded
  int scaling = 0;          // 0 linear, 1 logarithmic
  int labelType = 0;        // 0 none, 1 decimal, 2 raised exponent, 12 user, 13 E-form, 14 date
  int kind = 0;             // 0 ordinary, 1 time, 2 geographic, 3 date (ticks)
  int logLabelForm = 0;     // 0 exponent as number, 1 "10" raised, 2 value 10^exponent
  int labelRange = 0;       // ENDPAR mode
  int labelPosition = 0;    // 0 at ticks, 1 between ticks, 2 kept inside the axis
  int labelOrientation = 0; // 0 horizontal, 1 vertical upwards, 2 vertical downwards
  int labelAlignment = 0;
  int labelDistance = 0;
  int labelHeight = 0;      // height of the number labels; 0 the current character height
  int nameDistance = 0;
  int nameAlignment = 0;    // 0 centred, 1 at the start, 2 at the end
  int tickPosition = 0;     // 0 outside, 1 inside, 2 centred
  int axisLine = 0;         // 1 draws the axis line
  std::array<int, 4> colours{};  // axis line, ticks, labels, name; -1 current colour
  std::vector<std::string> userLabels;  // texts of label type 12, label 0 first
};

// The mapping of one axis (x or y) from user to plot coordinates, fixed by GRAF.
struct AxisScale {
  float first = 0.f, last = 0.f;  // XA, XE as given (exponents on logarithmic axes)
  float factor = 0.f;             // plot units per scaled unit, negative when backwards
  float origin = 0.f;             // NXA or NYA as float
  float minimum = 0.f, maximum = 0.f;  // user extremes, minimum <= maximum
  float firstLabel = 0.f, step = 0.f;
  int automatic = 0;              // 1 when the range comes from recorded data
  float dataMinimum = 0.f, dataMaximum = 0.f;
  int recorded = 0;               // 1 once AUTSCL recorded extremes for this axis
};

// ---- Date labels (dates.h) ----------------------------------------------------------------
// The form of the date labels of one axis; the initial values are the defaults.
struct DateLabelForm {
  int dayForm = 1;     // 0 short weekday, 1 day number, 2 none, 3 weekday, 4 two-digit day
  int monthForm = 0;   // 0 short name, 1 number, 2 none, 3 name, 4 two-digit number, 5 initial
  int yearForm = 0;    // 0 four digits, 1 two digits, other none
  int language = 0;    // 0 English, 1 German, 2 Spanish
  int order = 0;       // 0 DMY, 1 DYM, 2 MDY, 3 MYD, 4 YMD, 5 YDM; other: no label
  char separator = '-';
  int upperCase = 0;   // 1: names in upper case
  int labelInterval = 0;  // 0 regular steps; 1 to 7 every 1, 3, 6, 12, 2, 24, 48 months
  int tickInterval = 0;   // the same for the tick marks
};

struct BaseDate {
  int day = 0, month = 0, year = 0;
  int dayOfYear = 0;   // 1 for 1 January
  int defined = 0;     // 1 once BASDAT has set it
};

struct AxisState {
  // ---- Axis parameters
  int nxa = 0, nya = 0;           // lower left corner of the axis system
  int originAnchored = 0;
  int nxl = 0, nyl = 0;           // axis lengths
  std::array<AxisSettings, 3> axes;
  int barDigits = 0, contourDigits = 0, pieValueDigits = 0, piePercentDigits = 0;
  std::array<std::string, 4> titleLines;  // 132 characters each
  std::array<char, 4> titleUnderline{};   // '1' underlined, '0' not, ' ' never set
  int background = -1;            // colour number, -1 none

  // ---- Scaling and transformation
  std::array<AxisScale, 2> scale;
  std::array<bool, 2> automaticAxes{true, true};  // the axes AUTSCL scales (AUTAXS)
  int recordingUsed = 0;          // 1 once GRAF scaled from the recorded extremes: the
                                  // next AUTSCL starts a new record
  float eps = 0.f;                // tolerance of the "equal" and "zero" tests
  int logSubstitute = 0;          // 1: non-positive values on log axes map to the substitute
  float substituteValue = 0.f;
  int polar = 0;
  int polarQuadrants = 0;         // start quadrant count of a polar system
  int polarClockwise = 0;
  int projectedInto3d = 0;        // 2-D plotting projected into a 3-D plane

  // Clipping window of the axis system
  int clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
  float circleX = 0.f, circleY = 0.f, circleRadius = 0.f;
  int circleGiven = 0;            // 1: CLPCIR's circle instead of the one inside the axes
  int givenCircleX = 0, givenCircleY = 0, givenCircleRadius = 0;
  int clipMargin = 0;
  int clipMode = 0;               // 0 rectangle, 1 none, 2 circle
  int clipHold = 0;               // axis-system clipping held until ENDGRF
  std::array<int, 4> savedClip{}; // window in force before SCLPAX(0)

  // ---- Axis system
  int crossed = 0;                // axes cross at the user origin
  int userOriginX = 0, userOriginY = 0;
  std::array<int, 4> sides{};     // lower x, right y, upper x, left y: 0 nothing .. 4 all
  int secondaryAxesOff = 0;
  int majorTick = 0, minorTick = 0;  // tick lengths, signed while an axis is drawn
  int nameHeight = 0;
  int yNameDirection = 0;         // 0: a right y name reads downwards
  int frameThickness = 0;
  int frameColour = -1;
  int noAxes = 0;
  int centring = 0;               // 1 requested, 2 done
  int sendAfterAxisSystem = 0;    // 1: ENDGRF shows the buffered screen output
  int lineAlternation = 0;        // RVLINE's direction flag
  struct SideSave {               // what SGRAFP replaced for one side
    std::string name;
    int labelType = 0, ticks = 0, axisLine = 0;
  } sideSave;

  // ---- Title
  int titleHeight = 0;            // 0: the current character height
  int titleJustification = 0;     // 0 centred, 1 left, other right
  int titlePosition = 0;          // 0 above the axis system
  int titleDistance = 0;
  float titleSpacing = 0.f;

  // ---- Legend (legend.cpp) and panels (panels.cpp)
  LegendState legend;
  std::array<int, 4> panelMargins{60, 60, 60, 60};  // left, right, top, bottom, PANEL
  std::array<int, 3> panel{};  // rows, columns, number of the panel GRAF lays out; 0 none

  // ---- Date labels (dates.h)
  BaseDate baseDate;
  std::array<DateLabelForm, 3> dateForms;  // x, y, z
};

}  // namespace miralt::detail
