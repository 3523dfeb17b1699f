// A DrawView that draws nothing and writes down every effect the drawing tool's behaviour has
// on it, in order, as short readable lines ("move 50,50", "ok on", "table ...", ...). The
// options and the position it reports come from fields a test sets.
#pragma once

#include <string>
#include <vector>

#include "app/draw/draw_settings.h"
#include "app/draw/draw_view.h"

namespace testing_support {

class RecordingDrawView : public app::DrawView {
 public:
  std::vector<std::u16string> events;
  std::vector<std::u16string> text_types;
  std::vector<std::u16string> preview;
  std::vector<std::u16string> notices;
  app::DrawOptions options;
  app::WindowPos position;

  void SetTextTypeChoices(const std::vector<std::u16string>& labels) override {
    text_types = labels;
    events.push_back(u"text types");
  }
  void ShowTable(const std::u16string& size_line,
                 const std::vector<std::u16string>& rows) override {
    preview = rows;
    events.push_back(u"table " + size_line);
  }
  void ShowProblem(const std::u16string& message) override {
    events.push_back(u"problem " + message);
  }
  void ShowNotices(const std::vector<std::u16string>& lines) override {
    notices = lines;
    for (const std::u16string& line : lines) events.push_back(u"notice " + line);
  }
  void ShowError(const std::u16string& message) override { events.push_back(u"error " + message); }
  void SetOkEnabled(bool enabled) override { events.push_back(enabled ? u"ok on" : u"ok off"); }
  app::DrawOptions GetOptions() override { return options; }
  void SetOptions(const app::DrawOptions& o) override {
    options = o;
    events.push_back(u"options " + Number(o.text_type) + u" " + DblToTxt(o.row_factor) + u" " +
                     app::AlignmentWord(o.alignment));
  }
  app::WindowPos GetPosition() override { return position; }
  void MoveTo(app::WindowPos pos) override {
    position = pos;
    events.push_back(u"move " + Number(pos.left) + u"," + Number(pos.top));
  }
  void Close() override { events.push_back(u"close"); }

 private:
  static std::u16string Number(std::int32_t v) { return IntToTxt(v); }
};

}  // namespace testing_support
