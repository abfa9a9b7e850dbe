#pragma once
// Plot files are created here: as files, or through the sinks a test put in the state block.
#include <string>

#include "device/platform/output_stream.h"

namespace miralt::detail {

// The plot file `path` as a stream; when it cannot be created, a stream that is not open
// and carries the system's reason.
OutputStream createPlotStream(const std::string& path);

}  // namespace miralt::detail
