#pragma once
// Solid lines for marks that must not take the curve's dashes (symbols, bars, error bars):
// the dash walk and the parallel offset are set aside for the lifetime of the object.
#include "core/state.h"
#include "line/pipeline.h"

namespace miralt::detail {

class SolidLines {
 public:
  SolidLines() : saved_(DashWalk::save(state().line)), offset_(state().line.parallelOffset) {
    LineState& l = state().line;
    QQSTRK();
    l.dashCount = 1;
    l.parallelOffset = 0.f;
    restartDash();
  }
  ~SolidLines() {
    LineState& l = state().line;
    QQSTRK();
    l.parallelOffset = offset_;
    saved_.restore(l);
  }
  SolidLines(const SolidLines&) = delete;
  SolidLines& operator=(const SolidLines&) = delete;

 private:
  DashWalk saved_;
  float offset_;
};

}  // namespace miralt::detail
