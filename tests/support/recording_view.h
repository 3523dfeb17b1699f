// A View that draws nothing and writes down every effect the window behaviour has on it, in
// order, as short readable lines ("set LabelM=...", "repaint LabelM", "move 50,50", ...).
// Reads (check box, position) are answered from fields a test sets and are not recorded; the
// outcome of each copy and the user's answer to each question come from queues a test fills.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/export/export_texts.h"
#include "app/export/view.h"

namespace testing_support {

class RecordingView : public app::View {
 public:
  std::vector<std::u16string> events;
  bool quote_checked = false;
  bool shape_checked = true;
  // The HTML of each copy, in call order (empty when the text went alone).
  std::vector<std::string> clipboard_html;
  app::WindowPos position;
  // Runs while the modal message is up, e.g. to look at the files at that moment.
  std::function<void()> on_message;
  // Whether each copy reaches the clipboard, in call order; a copy past the end succeeds.
  std::deque<bool> copy_results;
  // For each failed copy (otherwise false): whether the clipboard had taken the HTML block.
  std::deque<bool> html_taken_on_failure;
  // The user's answer to each Retry/Cancel question (true: Retry); past the end: Cancel.
  std::deque<bool> retry_answers;

  static std::u16string Name(app::Label label) {
    switch (label) {
      case app::Label::LabelM:
        return u"LabelM";
      case app::Label::LabelB1:
        return u"LabelB1";
      case app::Label::LabelB2:
        return u"LabelB2";
      case app::Label::LabelB3:
        return u"LabelB3";
    }
    return u"?";
  }

  void SetLabelText(app::Label label, const std::u16string& text) override {
    events.push_back(u"set " + Name(label) + u"=" + text);
  }
  void RepaintLabel(app::Label label) override { events.push_back(u"repaint " + Name(label)); }
  bool IsQuoteChecked() override { return quote_checked; }
  void SetQuoteChecked(bool checked) override {
    quote_checked = checked;
    events.push_back(checked ? u"check" : u"uncheck");
  }
  bool IsShapeChecked() override { return shape_checked; }
  void SetShapeChecked(bool checked) override {
    shape_checked = checked;
    events.push_back(checked ? u"shape on" : u"shape off");
  }
  // The memo's lines as last set; the event names which of the two texts it was.
  std::vector<std::u16string> memo;
  void SetMemo(std::span<const std::u16string_view> lines) override {
    memo.assign(lines.begin(), lines.end());
    const bool shape = lines.data() == app::kShapeMemoLines.data();
    const bool plain = lines.data() == app::kMemoLines.data();
    events.push_back(shape ? u"memo shape" : plain ? u"memo plain" : u"memo other");
  }
  app::WindowPos GetPosition() override { return position; }
  void MoveTo(app::WindowPos pos) override {
    position = pos;
    events.push_back(u"move " + Number(pos.left) + u"," + Number(pos.top));
  }
  void ShowMessage(const std::u16string& text) override {
    events.push_back(u"message " + text);
    if (on_message) on_message();
  }
  bool AskRetry(const std::u16string& text) override {
    events.push_back(u"ask " + text);
    return Next(retry_answers, false);
  }
  bool CopyToClipboard(const std::u16string& text, platform::ClipboardBlock& html) override {
    events.push_back(u"clipboard " + text);
    clipboard_html.push_back(std::string(html.bytes()));
    const bool copied = Next(copy_results, true);
    // A clipboard keeps the HTML block it placed, also when the text then failed.
    if (copied || Next(html_taken_on_failure, false)) html = platform::ClipboardBlock();
    return copied;
  }
  void Close() override { events.push_back(u"close"); }

 private:
  static bool Next(std::deque<bool>& queue, bool otherwise) {
    if (queue.empty()) return otherwise;
    const bool value = queue.front();
    queue.pop_front();
    return value;
  }
  static std::u16string Number(std::int32_t v) {
    const std::string s = std::to_string(v);
    return {s.begin(), s.end()};
  }
};

}  // namespace testing_support
