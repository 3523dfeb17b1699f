/*
 * Judges the counts of a range against the table limits and words the result for the user.
 * StatusOfCounts decides, PassesLimits reduces its answer to whether a limit is exceeded, and
 * TableStatusMessage puts the count and the limit concerned into a sentence. No state is kept, so
 * the counts can be tested again at any point while they grow.
 */
#include "app/table/table_status.h"

#include <algorithm>

#include "myfunc/myfunc.h"

namespace app {
namespace {

std::u16string Number(std::size_t n) {
  // Decimal digits are ASCII, so widening them one by one gives valid UTF-16.
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// "R行×C列": the range's size.
std::u16string Range(const TableCounts& p) {
  return Number(p.rows) + u"行×" + Number(p.columns) + u"列";
}

}  // namespace

TableStatus StatusOfCounts(const TableCounts& counts) {
  // Exactly 1000 columns still pass; 1001 columns with 10001 rows report the columns, as the first
  // test that holds returns.
  if (counts.columns > kMaxTableColumns) return TableStatus::kTooManyColumns;
  if (counts.rows > kMaxTableRows) return TableStatus::kTooManyRows;
  if (counts.cells > kMaxTableCells) return TableStatus::kTooManyCells;
  if (counts.texts > kMaxTableTexts) return TableStatus::kTooManyLines;
  return counts.cells == 0 ? TableStatus::kNoText : TableStatus::kOk;
}

bool PassesLimits(const TableCounts& counts) {
  const TableStatus status = StatusOfCounts(counts);
  // kNoText is no refusal: a range that starts with blank cells may still reach text.
  return status != TableStatus::kOk && status != TableStatus::kNoText;
}

bool HasVisibleText(std::u16string_view text) {
  // Empty text gives false.
  return std::any_of(text.begin(), text.end(), [](char16_t c) { return !IsStrippedBlank(c); });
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
