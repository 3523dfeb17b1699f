// A scratch folder of the running test's own: ctest runs every test case as a process of its own
// and several at once (and a second checkout may run the same tests meanwhile), so a fixed name
// under the shared temporary folder would let two cases write one file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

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

// A file's bytes, as they are on disk; empty when it cannot be read.
inline std::string ReadFileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes `bytes` to `p` as they are, replacing what was there.
inline void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A test case working on real files in `dir_`, a private scratch folder made empty before the
// case and removed after it.
class ScratchDirTest : public testing::Test {
 protected:
  explicit ScratchDirTest(std::string stem) : stem_(std::move(stem)) {}
  void SetUp() override { dir_ = PrivateTempDir(stem_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  static std::string Read(const std::filesystem::path& p) { return ReadFileBytes(p); }
  static void Write(const std::filesystem::path& p, const std::string& bytes) {
    WriteFileBytes(p, bytes);
  }

  std::filesystem::path dir_;

 private:
  std::string stem_;
};

}  // namespace testsupport
