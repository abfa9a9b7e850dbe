#pragma once
// Test support: what a piece of code writes on the console.
#include <gtest/gtest.h>

#include <string>

namespace miralt::testing {

template <class Action>
std::string printed(Action action) {
  ::testing::internal::CaptureStdout();
  action();
  return ::testing::internal::GetCapturedStdout();
}

}  // namespace miralt::testing
