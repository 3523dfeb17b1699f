// The platform `jwc call` runs on after an `EscAt` line: the platform it replaced, except that
// the Escape key reads as held exactly at the listed polls. It makes no OS call of its own, so
// abort paths can be scripted and give the same result on every machine.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "platform/platform.h"

namespace jwc {

class ScriptedEscape : public platform::Platform {
 public:
  explicit ScriptedEscape(platform::Platform& base) : base_(base) {}

  // From now on the key reads as held at exactly these polls, counted from 0 at this call.
  void HoldAt(std::set<std::int64_t> polls) {
    held_ = std::move(polls);
    polls_ = 0;
  }

  bool EscapeHeld() override { return held_.count(polls_++) > 0; }

  bool FileExists(const std::u16string& path) override { return base_.FileExists(path); }
  bool IsDirectory(const std::u16string& path) override { return base_.IsDirectory(path); }
  bool RemoveFile(const std::u16string& path) override { return base_.RemoveFile(path); }
  bool ReadWholeFile(const std::u16string& path, std::string& bytes) override {
    return base_.ReadWholeFile(path, bytes);
  }
  bool WriteNewFile(const std::u16string& path, const std::string& bytes) override {
    return base_.WriteNewFile(path, bytes);
  }
  bool ReplaceFile(const std::u16string& from, const std::u16string& to) override {
    return base_.ReplaceFile(from, to);
  }
  std::u16string DecodeAnsi(const std::string& bytes) override { return base_.DecodeAnsi(bytes); }
  std::string EncodeAnsi(const std::u16string& text) override { return base_.EncodeAnsi(text); }
  std::u16string ToUpperLocale(const std::u16string& text) override {
    return base_.ToUpperLocale(text);
  }
  std::u16string ExecutablePath() override { return base_.ExecutablePath(); }
  bool CopyToClipboard(const std::u16string& text) override { return base_.CopyToClipboard(text); }
  bool ReadClipboardText(std::u16string& text) override { return base_.ReadClipboardText(text); }

 private:
  platform::Platform& base_;
  std::set<std::int64_t> held_;
  std::int64_t polls_ = 0;
};

}  // namespace jwc
