// The exchange file of one fuzz input, held in memory: the tests' fake platform installed for
// the lifetime of the object, so loading and saving make no disk I/O.
#pragma once

#include <string>

#include "support/fake_platform.h"

namespace fuzz {

inline const std::u16string kExchangePath = u"/fuzz/JWC_TEMP.TXT";
inline const std::u16string kSavedPath = u"/fuzz/saved/JWC_TEMP.TXT";

class MemoryFiles {
 public:
  MemoryFiles() {
    fake_.folders.insert(u"/fuzz");
    fake_.folders.insert(u"/fuzz/saved");
  }
  platform::FakePlatform& fake() { return fake_; }
  void Put(const std::u16string& path, std::string bytes) { fake_.files[path] = std::move(bytes); }
  // The bytes at `path`; empty when there is no such file.
  const std::string& Get(const std::u16string& path) {
    static const std::string kNone;
    const auto it = fake_.files.find(path);
    return it == fake_.files.end() ? kNone : it->second;
  }

 private:
  platform::FakePlatform fake_;
  platform::ScopedPlatform use_{fake_};
};

}  // namespace fuzz
