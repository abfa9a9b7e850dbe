#pragma once
// Shared set-up for the plot-file writer tests: the page and device members that MIRINI
// would give, the plot file opened as MIRI02 opens it, and helpers to read it back.
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "support/command.h"
#include "support/scratch.h"

namespace miralt::testing {

class WriterTest : public LibraryTest {
 protected:
  // A4 landscape by default; portrait exchanges the extents.
  void page(int nxp, int nyp, float scale = 1.f) {
    detail::PageState& p = detail::state().page;
    p.nxp = nxp;
    p.nyp = nyp;
    p.scale = scale;
    p.width = static_cast<float>(nxp) * scale;
    p.height = static_cast<float>(nyp) * scale;
    p.windowWidth = nxp > nyp ? 853 : 603;
    p.windowHeight = nxp > nyp ? 603 : 853;
  }

  // Opens the plot file and starts a device of type D on it.
  template <class D, class... Args>
  D& begin(int code, const std::string& file, detail::RecordBuffer::Kind kind, Args... args) {
    detail::State& s = detail::state();
    if (s.page.nxp == 0) page(2969, 2099);
    s.core.deviceCode = code;
    s.device.output = detail::findOutput(code);
    s.device.plotFileName = file;
    EXPECT_TRUE(s.device.records.open(file, kind));
    auto device = std::make_unique<D>(args...);
    D& d = *device;
    s.device.device = std::move(device);
    EXPECT_TRUE(d.start());
    return d;
  }

  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }

  // Runs a shell command; returns its exit status and its output.
  static int run(const std::string& command, std::string& output) {
    CommandResult r = runCommand("(" + command + ") 2>&1");
    output = std::move(r.output);
    return r.status;
  }
};

}  // namespace miralt::testing
