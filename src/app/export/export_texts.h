// Every fixed text of the tool's window, shared by the behaviour (form.cpp, table_export.cpp) and
// by each front end that draws the window, so that both show the same characters.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "app/window_common.h"

namespace app {

// Application title: the window caption and the caption of the completion message.
inline constexpr std::u16string_view kAppTitle = u"Tolvik－表作成";

// The explanation at the top of the window (Label1 .. Label3) and the blue hint (Label4).
inline constexpr std::u16string_view kLabel1 =
    u"この外部変形は、Jw_cad で既に作図した表図形を選択し、";
inline constexpr std::u16string_view kLabel2 =
    u"文字をピックアップして「コピー」、表計算ソフト等で「貼り付け」を行い、";
inline constexpr std::u16string_view kLabel3 = u"表計算ソフト等で表を作成するためのツールです";
inline constexpr std::u16string_view kLabel4 = u"ＯＫをクリックすると実行開始します";

// Designed texts of the counters; they stay until the export runs.
inline constexpr std::u16string_view kLabelB1Initial = u"◆水平線数：---";
inline constexpr std::u16string_view kLabelB2Initial = u"◆垂直線数：---";
inline constexpr std::u16string_view kLabelB3Initial = u"◇文字数：---";

// Counter prefixes; the export appends the decimal value.
inline constexpr std::u16string_view kHorizontalCountPrefix = u"◆水平線数：";
inline constexpr std::u16string_view kVerticalCountPrefix = u"◆垂直線数：";
inline constexpr std::u16string_view kTextCountPrefix = u"◇文字数：";

// Status line texts written while the export runs.
inline constexpr std::u16string_view kStatusReadingLines = u"線分データを取得中です";
inline constexpr std::u16string_view kStatusSortingLines = u"線分データの並べ替え処理中です";
inline constexpr std::u16string_view kStatusReadingTexts = u"文字データを取得中です";
inline constexpr std::u16string_view kStatusBuildingClipboard = u"クリップボードデータを作成中です";

// Shown modally after the export and sent to the host as a comment.
inline constexpr std::u16string_view kCompletionMessage =
    u"表計算ソフト等で[貼り付け]を行って下さい";

// Shown with Retry and Cancel when the table could not be placed on the clipboard.
inline constexpr std::u16string_view kClipboardBusyMessage =
    u"クリップボードが他のプログラムで使用中のため、コピーできませんでした。";
// Sent to the host as a comment instead of kCompletionMessage when the user gave up copying.
inline constexpr std::u16string_view kCopyFailedComment = u"クリップボードにコピーできませんでした";

// The check box; the buttons' captions are in window_common.h.
inline constexpr std::u16string_view kQuoteCheckBox = u"各項目の前後に二重引用符を付ける";
// The second check box: the table's shape as "HTML Format" beside the text.
inline constexpr std::u16string_view kShapeCheckBox = u"結合セルとセル内の改行を保つ";

// The read-only explanation memo (Memo1), line by line; continuation lines start with U+3000.
// Its head explains the reading the shape box selects; the note on block figures that ends it
// holds for both.

// Unticked: the plain reading.
inline constexpr std::array<std::u16string_view, 19> kPlainMemoHead = {
    u"※表範囲外の文字は",
    u"　対象外となります。",
    u"※なるべく余分な線分を",
    u"　含めないで下さい。",
    u"※制御文字・特殊文字等",
    u"　はそのまま出力されます",
    u"　ので御注意下さい。",
    u"※同じ項目枠内に複数の",
    u"　文字データがある場合",
    u"　文字結合を行いますが",
    u"　位置関係のチェックは",
    u"　行っていませんので",
    u"　御注意下さい。",
    u"※Excelに貼り付ける際は",
    u"　予めセルの書式設定で",
    u"　表示形式の分類を",
    u"　「文字列」にしておくと",
    u"　良い場合があります。",
    u"",
};

// Ticked: the table is read as drawn, and what that asks of the user.
inline constexpr std::array<std::u16string_view, 20> kShapeMemoHead = {
    u"※表を図面で見たままに",
    u"　読み取ります。",
    u"※結合セル・セル内の改行",
    u"　・文字のない行も保って",
    u"　貼り付けられます。",
    u"※セル内の図や記号は",
    u"　罫線とみなしません。",
    u"※二重線や少しずれた線は",
    u"　一本の罫線とみなします。",
    u"※表の外枠が図面枠の線",
    u"　でも、罫線の端までを",
    u"　表として読みます。",
    u"　表内の文字がすべて入る",
    u"　よう選択して下さい。",
    u"※罫線のない向きは",
    u"　文字の並びで行・列を",
    u"　分けます。",
    u"※貼り付けた後、表を",
    u"　確認して下さい。",
    u"",
};

// The note on block figures that ends both.
inline constexpr std::array<std::u16string_view, 10> kBlockMemoNote = {
    u"◆ブロック図形内のもの",  u"　は処理出来ませんので",
    u"　御注意下さい。",       u"　ブロック編集内で行う",
    u"　場合には、本ソフトを", u"　Jw_cadのインストール・",
    u"　フォルダに配置して",   u"　実行を行う必要がある",
    u"　場合があります。",     u"",
};

template <std::size_t N, std::size_t M>
constexpr std::array<std::u16string_view, N + M> JoinedLines(
    const std::array<std::u16string_view, N>& head,
    const std::array<std::u16string_view, M>& tail) {
  std::array<std::u16string_view, N + M> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = head[i];
  for (std::size_t i = 0; i < M; ++i) all[N + i] = tail[i];
  return all;
}

inline constexpr auto kMemoLines = JoinedLines(kPlainMemoHead, kBlockMemoNote);
inline constexpr auto kShapeMemoLines = JoinedLines(kShapeMemoHead, kBlockMemoNote);

// The memo for the shape box's state.
inline std::span<const std::u16string_view> MemoLinesFor(bool shape_checked) {
  if (shape_checked) return kShapeMemoLines;
  return kMemoLines;
}

}  // namespace app
