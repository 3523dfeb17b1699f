// A scratch folder of the running test's own: ctest runs every test case as a process of its own
// and several at once (and a second checkout may run the same tests meanwhile), so a fixed name
// under the shared temporary folder would let two cases write one file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testsupport {

// TempDir()/<stem>_<test name>_<process id>, created empty.
inline std::filesystem::path PrivateTempDir(const std::string& stem) {
  std::string name = stem;
  if (const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("_") + info->test_suite_name() + "_" + info->name();
  }
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  name += "_" + std::to_string(::getpid());
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace testsupport
