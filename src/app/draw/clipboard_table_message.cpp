// The line the drawing window shows when a pasted range cannot be drawn. It must fit a one-line
// label about 39 full-width characters wide, so the counts are given without separators.
#include <string>

#include "app/draw/clipboard_table.h"

namespace app {
namespace {

std::u16string Number(std::size_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// "R行×C列": the range's size.
std::u16string Range(const TableCounts& p) {
  return Number(p.rows) + u"行×" + Number(p.columns) + u"列";
}

}  // namespace

std::u16string TableStatusMessage(const ParsedTable& parsed) {
  return TableStatusMessage(parsed.status,
                            {parsed.rows, parsed.columns, parsed.cells, parsed.texts});
}

std::u16string TableStatusMessage(TableStatus status, const TableCounts& parsed) {
  switch (status) {
    case TableStatus::kOk:
      return u"";
    case TableStatus::kNoText:
      return u"クリップボードに表がありません。表計算ソフトで範囲をコピーして下さい";
    case TableStatus::kTooManyColumns:
      return u"列が多すぎます（" + Number(parsed.columns) + u"列、" + Number(kMaxTableColumns) +
             u"列まで）。範囲を分けてコピーして下さい";
    case TableStatus::kTooManyRows:
      return u"行が多すぎます（" + Number(parsed.rows) + u"行、" + Number(kMaxTableRows) +
             u"行まで）。範囲を分けてコピーして下さい";
    case TableStatus::kTooManyCells:
      return u"文字のあるセルが多すぎます（" + Range(parsed) + u"に" + Number(parsed.cells) +
             u"個、" + Number(kMaxTableCells) + u"個まで）";
    case TableStatus::kTooManyLines:
      return u"文字の行が多すぎます（" + Range(parsed) + u"に" + Number(parsed.texts) + u"行、" +
             Number(kMaxTableTexts) + u"行まで）";
  }
  return u"";
}

}  // namespace app
