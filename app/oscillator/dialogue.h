#pragma once
// The console dialogue: banners, prompts and the answers they ask for.
#include <cstdio>

#include "free_format_reader.h"

namespace oscillator {

// What the user enters for one run, as entered.
struct RunInput {
  double mass = 0, damping = 0, stiffness = 0, forceAmplitude = 0, angularFrequency = 0;
  double initialDisplacement = 0, initialVelocity = 0, duration = 0;
};

// Shows the opening banner and asks until the answer is 1 or 2; returns that number.
int askMode(FreeFormatReader& reader, std::FILE* out);

// Shows the parameter prompt of run 1 or 2 and reads the two reading steps into input.
// Values not given (null values, a slash) keep what input held before.
void askRunInput(int run, FreeFormatReader& reader, std::FILE* out, RunInput& input);

}  // namespace oscillator
