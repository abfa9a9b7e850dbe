#pragma once
// The device library's links to the process environment.
#include <string>
#include <string_view>

namespace miralt::detail {

// qqgenv: the value of an environment variable; empty when unset.
std::string qqgenv(std::string_view name);

// qqrmfl: deletes a file; false when there was nothing to delete or it cannot be deleted.
bool qqrmfl(std::string_view name);

// qqwmsg: a message for the user; on this platform the text on standard output, ended by
// a new line.
void qqwmsg(std::string_view text);

}  // namespace miralt::detail
