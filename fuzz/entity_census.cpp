/*
 * Tallies entities by kind in two ways, from the arrays of a loaded object and from the command
 * lines queued in it, into the same Census layout so the results can be compared. The queue side
 * splits each line into words and picks the kind from the first word, the number of values and
 * whether a quote follows. Dimension and polyline-group state carries over between lines, so the
 * queue has to be read in order.
 */
#include "entity_census.h"

#include <set>
#include <string_view>
#include <vector>

#include "jwwgaibu/entity_kinds.h"
#include "jwwgaibu/entity_rules.h"

namespace fuzz {

Census CountModel(const TJGdata& jg) {
  Census c;
  jwwgaibu::ForEachEntityKind(jg, [&c](const auto& kind, Integer count, const auto&) {
    c.kind[static_cast<std::size_t>(kind.code)] = count;
  });
  std::set<Integer> groups;
  for (Integer i = 0; i < jg.EntLineN; ++i) {
    // Lines sharing a positive CrvNo are one group: numbers 1, 1, 2, 0 give three grouped lines
    // and two groups.
    const Integer g = jg.EntLine[static_cast<std::size_t>(i)].CrvNo;
    if (g > 0) {
      ++c.grouped_lines;
      groups.insert(g);
    }
  }
  c.groups = static_cast<long long>(groups.size());
  return c;
}

namespace {

// The blank-separated words before the first double quote, and whether there is one.
std::vector<std::u16string_view> Words(std::u16string_view line, bool& quoted) {
  const std::size_t quote = line.find(u'"');
  quoted = quote != std::u16string_view::npos;
  // Cutting here keeps blanks and digits inside a quoted text from being counted as values.
  if (quoted) line = line.substr(0, quote);
  std::vector<std::u16string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == u' ') ++i;
    const std::size_t from = i;
    while (i < line.size() && line[i] != u' ') ++i;
    if (i > from) words.push_back(line.substr(from, i - from));
  }
  return words;
}

bool IsTextKeyword(std::u16string_view w) {
  for (std::u16string_view k : jwwgaibu::kTextKeywords)
    if (w == k) return true;
  return false;
}

// The kind whose command keyword `w` is, when no other kind shares it ("sc", "se", ...); else 0.
Integer SoleKindOf(std::u16string_view w) {
  Integer kind = 0;
  int rows = 0;
  jwwgaibu::ForEachKindRow([&](const auto& k) {
    if (!w.empty() && k.keyword == w) {
      kind = k.code;
      ++rows;
    }
  });
  // A keyword found in several rows yields 0, so CountQueue needs a branch of its own to tell its
  // kinds apart.
  return rows == 1 ? kind : 0;
}

// A value as the writer spells numbers: digits, sign, point, exponent, or INF / NAN.
bool IsNumber(std::u16string_view w) {
  if (w == u"INF" || w == u"-INF" || w == u"NAN") return true;
  if (w.empty()) return false;
  for (char16_t ch : w)
    if (!((ch >= u'0' && ch <= u'9') || ch == u'-' || ch == u'.' || ch == u'E')) return false;
  return true;
}

}  // namespace

Census CountQueue(const TJGdata& jg) {
  Census c;
  bool in_group = false;
  bool group_has_line = false;
  int dimension_lines = 0;  // lines of a dimension still to come after its "msg"
  for (Integer k = 0; k < jg.t_MemN; ++k) {
    const std::u16string& line = jg.t_Mem[static_cast<std::size_t>(k)];
    bool quoted = false;
    const std::vector<std::u16string_view> w = Words(line, quoted);
    // Skipped before the dimension countdown, so a line without words does not use up one of its
    // two steps.
    if (w.empty()) continue;
    const std::size_t values = w.size() - 1;
    auto count = [&c](Integer kind) { ++c.kind[static_cast<std::size_t>(kind)]; };
    if (dimension_lines > 0) {
      --dimension_lines;
      continue;
    }
    if (w[0] == u"msg") {
      count(kKindDim);
      dimension_lines = 2;
    } else if (w[0] == u"pl") {
      in_group = true;
      group_has_line = false;
    } else if (w[0] == u"#") {
      // Counted at the closing "#" and only with a line inside, since CountModel sees a group only
      // through its lines.
      if (in_group && group_has_line) ++c.groups;
      in_group = false;
    } else if (w.size() == 4 && !quoted && IsNumber(w[0])) {
      // "ci 0 0 5" has four words too, but its first is no number, so it falls through to the
      // circle branch.
      count(kKindLine);
      if (in_group) {
        ++c.grouped_lines;
        group_has_line = true;
      }
    } else if (w[0] == u"ci") {
      count(values == 3 ? kKindCircle : kKindArc);
    } else if (IsTextKeyword(w[0]) && quoted) {
      count(kKindText);
    } else if (w[0] == u"pt") {
      count(values == 2 ? kKindPoint : kKindMark);
    } else if (w[0] == u"sl") {
      count(values == 4 ? kKindSolid2 : values == 6 ? kKindSolid3 : kKindSolid4);
    } else if (const Integer kind = SoleKindOf(w[0]); kind != 0) {
      count(kind);
    }
  }
  return c;
}

}  // namespace fuzz
