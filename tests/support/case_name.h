// Parameterised cases named by their `name` member: the name shows which case failed, and it is
// the same in every build, where a printed parameter would not be.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

}  // namespace testsupport
