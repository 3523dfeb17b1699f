// The frame both console windows are built on: the screen they draw on, the window position the
// behaviour stores and reads back (a terminal has none of its own), and closing.
#pragma once

#include <ostream>

#include "app/window_common.h"
#include "frontend/console/console_screen.h"

namespace console {

// `ViewInterface`: the tool's View, which declares GetPosition, MoveTo and Close.
template <class ViewInterface>
class ConsoleWindow : public ViewInterface {
 public:
  bool closed() const { return closed_; }

  app::WindowPos GetPosition() override { return position_; }
  void MoveTo(app::WindowPos pos) override { position_ = pos; }
  void Close() override { closed_ = true; }

 protected:
  ConsoleWindow(std::ostream& err, bool color) : screen_(err, color) {}

  Screen screen_;
  bool drawn_ = false;  // the whole window has been drawn once

 private:
  app::WindowPos position_;
  bool closed_ = false;
};

}  // namespace console
