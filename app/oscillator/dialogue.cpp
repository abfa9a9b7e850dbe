/*
 * Prints the framed console prompts and drives the reader: askMode repeats one text step until it
 * gets a 1 or 2, and askRunInput prints the run's banner, then makes one number step for the five
 * parameters and one for the initial state and time.
 */
#include "dialogue.h"

#include <string>
#include <string_view>

namespace oscillator {

namespace {

constexpr const char* kSlashes = "////////////////////////////////////////////////////////";

// Console lines start with one blank.
void say(std::FILE* out, std::string_view text) {
  std::fputc(' ', out);
  std::fwrite(text.data(), 1, text.size(), out);
  std::fputc('\n', out);
}

void sayModeChoices(std::FILE* out) {
  say(out, "/\t\t(1) Plotting 1 graph\t\t\t/");
  say(out, "/\t\t(2) Plotting 2 graphs\t\t\t/");
  say(out, kSlashes);
  // Flushed so the choices are visible before the reader waits for input.
  std::fflush(out);
}

}  // namespace

int askMode(FreeFormatReader& reader, std::FILE* out) {
  say(out, kSlashes);
  say(out, "/ Damping model for testing the stablity of the system /");
  sayModeChoices(out);
  std::string answer;
  for (;;) {
    // A null value or slash leaves answer as it was: empty on the first pass, the last rejected
    // text later. Either way the answer is rejected and the menu is shown again.
    reader.readText(answer, "the plotting mode (1 or 2)");
    // Trailing blanks do not count.
    const std::size_t last = answer.find_last_not_of(' ');
    // Only a quoted value can end in blanks: '2  ' gives last 0 and mode "2"; an empty answer
    // gives npos and an empty mode.
    const std::string_view mode(answer.data(), last == std::string::npos ? 0 : last + 1);
    if (mode == "1") return 1;
    if (mode == "2") return 2;
    say(out, kSlashes);
    say(out, "/\t\tError, reset the mode\t\t\t/");
    sayModeChoices(out);
  }
}

void askRunInput(int run, FreeFormatReader& reader, std::FILE* out, RunInput& input) {
  const bool first = run == 1;
  say(out, kSlashes);
  say(out, "/\t\tM y'' + b y' + k y = F(t)\t\t/");
  say(out, "/\tF(t) = Fo Cos(wt)\t\t\t\t/");
  say(out, first ? "/\tSet the values M, b, k, Fo, and w, respectively\t/"
                 : "/\tSet the values M, b, k, Fo, and w, respectively /");
  say(out, "/\tSet the initial condition, y(0), y'(0),\t\t/");
  say(out, "/\tand damping time\t\t\t\t/");
  say(out, first ? "/\tRed curve\t\t\t\t\t/" : "/\tBlue curve\t\t\t\t\t/");
  say(out, kSlashes);
  std::fflush(out);

  const NumberItem parameters[] = {{&input.mass, "the mass M"},
                                   {&input.damping, "the damping b"},
                                   {&input.stiffness, "the stiffness k"},
                                   {&input.forceAmplitude, "the force amplitude Fo"},
                                   {&input.angularFrequency, "the angular frequency w"}};
  // Each readNumbers call is its own step that starts on a fresh line. So the initial values must
  // start on a new line, and anything after the fifth parameter on its line is dropped.
  reader.readNumbers(parameters);
  const NumberItem start[] = {{&input.initialDisplacement, "the initial displacement y(0)"},
                              {&input.initialVelocity, "the initial velocity y'(0)"},
                              {&input.duration, "the damping time T"}};
  reader.readNumbers(start);
}

}  // namespace oscillator
