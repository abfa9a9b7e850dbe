#pragma once
// Axis selection and the axis subsystem's defaults.
#include <array>
#include <string_view>

namespace miralt::detail {

// Axes x, y, z selected by the letters X, Y, Z among the first three characters of cax.
std::array<bool, 3> selectedAxes(std::string_view cax);

// The same for the setters that must not pass a string silently: when cax names no axis,
// warning 2 with the string, and none.
std::array<bool, 3> namedAxes(std::string_view cax);

// DEFVAR's axis part: default position and lengths derived from the page extent.
void setDefaultAxisLayout();

// Every axis setting to its default (RESALL).
void resetAxisState();

}  // namespace miralt::detail
