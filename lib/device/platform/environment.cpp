/*
 * Thin wrappers over getenv, remove and stdout that give the C library the zero-terminated strings
 * it needs.
 */
#include "device/platform/environment.h"

#include <cstdio>
#include <cstdlib>

namespace miralt::detail {

std::string qqgenv(std::string_view name) {
  const char* value = std::getenv(std::string(name).c_str());
  return value ? value : "";
}

bool qqrmfl(std::string_view name) { return std::remove(std::string(name).c_str()) == 0; }

void qqwmsg(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  // Flushed so the message appears at once.
  std::fflush(stdout);
}

}  // namespace miralt::detail
