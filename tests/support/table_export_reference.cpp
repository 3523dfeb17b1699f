/*
 * Rebuilds a table as tab-separated text from drawn lines and texts. Horizontal and vertical lines
 * are merged into sorted row and column boundaries, each text is placed in the cell holding its
 * start point, and the cells are then written row by row. Counts of lines and texts are recorded
 * on the way.
 */
#include "support/table_export_reference.h"

#include <cmath>
#include <vector>

#include "app/export/export_texts.h"
#include "myfunc/myfunc.h"

namespace reference {
namespace {

constexpr double kEps = 1e-10;
constexpr double kDelta = 0.1;

// A placed text: column x, row y, content m, and f, true until the text is written out.
struct TMojiMoji {
  Integer x = 0;
  Integer y = 0;
  std::u16string m;
  bool f = false;
};

// Appends v unless a kept value lies within kDelta, searching in order.
void Merge(std::vector<double>& kept, double v) {
  // Compares with kept values only, so input order matters: 0, 0.08, 0.16 keeps 0 and 0.16, while
  // 0.08 first keeps only itself.
  for (double k : kept) {
    if (std::fabs(k - v) <= kDelta) return;
  }
  kept.push_back(v);
}

// Selection sort: element i swapped with the strictly best of i+1..n-1.
void SelectionSort(std::vector<double>& a, bool descending) {
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < a.size(); ++j) {
      if (descending ? a[j] > a[best] : a[j] < a[best]) best = j;
    }
    if (best != i) SwapDbl(a[i], a[best]);
  }
}

}  // namespace

app::TableExport ExportTablePlain(std::span<const TJwwEntLine> lines,
                                  std::span<const TJwwEntText> texts, bool quote) {
  app::TableExport out;
  std::vector<double> h_lines;
  std::vector<double> v_lines;
  for (const TJwwEntLine& l : lines) {
    double dx = std::fabs(l.x2 - l.x1);
    double dy = std::fabs(l.y2 - l.y1);
    // Slanted lines and lines without length fit neither branch and are ignored.
    if (dy < kEps && dx > kEps) {
      Merge(h_lines, l.y1);
    } else if (dx < kEps && dy > kEps) {
      Merge(v_lines, l.x1);
    }
  }
  const Integer hn = static_cast<Integer>(h_lines.size());
  const Integer vn = static_cast<Integer>(v_lines.size());
  out.counts.horizontal_lines = h_lines.size();
  out.counts.vertical_lines = v_lines.size();

  // Largest y first, so row 0 is the top row.
  SelectionSort(h_lines, true);
  SelectionSort(v_lines, false);

  out.counts.texts_loaded = texts.size();
  std::vector<TMojiMoji> moji_list(texts.size());
  Integer mn = 0;
  for (const TJwwEntText& t : texts) {
    if (TxtStripBlanks(t.st).empty()) continue;
    Integer col = -1;
    for (Integer c = 0; c <= vn - 2; ++c) {
      // A text on a boundary belongs to the column at its right: with boundaries 0, 10, 20, x 10
      // gives column 1 and x 20 none.
      if (v_lines[c] - kEps <= t.x1 && t.x1 < v_lines[c + 1] - kEps) {
        col = c;
        break;
      }
    }
    if (col < 0) continue;
    Integer row = -1;
    for (Integer r = 0; r <= hn - 2; ++r) {
      // Both edges count and the first match wins, so a text on a shared line goes to the upper
      // row.
      if (h_lines[r + 1] - kEps <= t.y1 && t.y1 <= h_lines[r] + kEps) {
        row = r;
        break;
      }
    }
    if (row < 0) continue;
    moji_list[mn] = {col, row, t.st, true};
    ++mn;
  }
  out.counts.texts_placed = static_cast<std::size_t>(mn);

  std::u16string memo;
  for (Integer r = 0; r <= hn - 2; ++r) {
    std::u16string line;
    for (Integer c = 0; c <= vn - 2; ++c) {
      std::u16string cell;
      for (Integer k = 0; k < mn; ++k) {
        TMojiMoji& m = moji_list[k];
        if (m.f && m.x == c && m.y == r) {
          cell += m.m;
          m.f = false;
        }
      }
      if (!cell.empty()) {
        if (quote) {
          // Inner quotes are doubled: a"b becomes "a""b". Empty cells stay unquoted.
          std::u16string quoted = u"\"";
          for (char16_t ch : cell) {
            quoted += ch;
            if (ch == u'"') quoted += u'"';
          }
          cell = quoted + u"\"";
        }
        line += cell + u"\t";
      } else {
        line += u"\t";
      }
    }
    // Every cell, the last included, ends in a tab; a row left empty by TxtStripBlanks is dropped.
    if (!TxtStripBlanks(line).empty()) memo += line + u"\r\n";
  }
  if (!memo.empty()) out.clipboard = memo;
  return out;
}

}  // namespace reference
