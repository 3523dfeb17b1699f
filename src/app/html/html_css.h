// The few CSS properties that decide how a copied cell reads: its alignment, whether it is
// hidden, Excel's overflow runs and kept spaces. Read from style attributes and from the simple
// class rules of a <style> block (Excel's `.xl66{…}`, `td.xl66{…}`), and which elements a bare
// element rule hides (Calc's `comment { display:none; }` for a cell's note); anything else is
// ignored.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/table/table_model.h"

namespace app {

struct CssStyle {
  // text-align when it names a side or the centre; general, inherit and the like give none.
  std::optional<CellAlign> align;
  bool hidden = false;          // display:none
  bool ignore_colspan = false;  // mso-ignore:colspan: Excel's text overflowing into empty cells
  bool spacerun = false;        // mso-spacerun:yes: Excel's kept run of spaces
  // Which of them were declared, so a style laid over another changes only those.
  bool align_set = false, hidden_set = false, ignore_colspan_set = false, spacerun_set = false;
};

// Lays `over` on `under`: what `over` declares replaces what `under` has.
void LayOver(const CssStyle& over, CssStyle& under);

// Applies a declaration list (a style attribute's value, a rule's body) over `style`; a later
// declaration wins.
void ApplyDeclarations(std::string_view declarations, CssStyle& style);

class CssClassRules {
 public:
  // Adds the rules of a style sheet, which must outlive this object; later rules win over
  // earlier ones.
  void AddStyleSheet(std::string_view css);
  // Applies the rules of every class named in a class attribute, in the order named.
  void Apply(std::string_view class_attribute, CssStyle& style);
  // Whether a rule naming only this element (any case) hides it, the last such rule deciding.
  bool HidesElement(std::string_view element) const;
  // Changes whenever rules are added, so a style worked out from them can be known stale.
  std::size_t generation() const { return generation_; }

 private:
  void AddRule(std::string_view selectors, std::string_view body);
  void Settle();

  struct Rule {
    std::string name;  // lower case: documents without a doctype match classes without case
    std::string_view body;
  };
  std::vector<Rule> added_;  // in sheet order, until the next Apply settles them
  // Each class's style from all its rules in order, sorted by name.
  std::vector<std::pair<std::string, CssStyle>> styles_;
  // Elements whose display a bare element rule sets: lower-case name, hidden or not. A sheet
  // names a few at most.
  std::vector<std::pair<std::string, bool>> element_display_;
  std::size_t generation_ = 0;
};

}  // namespace app
