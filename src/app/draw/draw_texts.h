// Every fixed text of the drawing tool's window, shared by the behaviour and the front ends.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace app {

inline constexpr std::u16string_view kDrawAppTitle = u"Tolvik－表の作図";

inline constexpr std::u16string_view kDrawLabel1 =
    u"この外部変形は、表計算ソフト等でコピーした範囲を、";
inline constexpr std::u16string_view kDrawLabel2 =
    u"指示した位置を左上として線と文字で作図するツールです";

inline constexpr std::u16string_view kDrawSizePrefix = u"◆表の大きさ：";
inline constexpr std::u16string_view kDrawPreviewCaption = u"◇内容（先頭の行）";
inline constexpr std::u16string_view kDrawTextTypeCaption = u"文字種";
inline constexpr std::u16string_view kDrawRowFactorCaption = u"行の高さ（文字高さの倍率 1.2～5.0）";
inline constexpr std::u16string_view kDrawAlignmentCaption = u"文字の位置";
inline constexpr std::array<std::u16string_view, 4> kDrawAlignmentLabels = {
    u"自動（数値は右、他は左）", u"左", u"中央", u"右"};

// Why nothing can be drawn when the exchange file is missing, empty or unreadable: the tool was
// not started by the host (a launcher without `#cd` starts it in another folder).
inline constexpr std::u16string_view kDrawNoExchangeFile =
    u"JWC_TEMP.TXTがありません。Jw_cadの外部変形から起動して下さい";
// A table file named on the command line that cannot be read; the file's name follows.
inline constexpr std::u16string_view kDrawTableFileUnreadable = u"表のファイルを読めません：";
// Notices shown with the table.
inline constexpr std::u16string_view kDrawAtOrigin =
    u"※位置の指示がないため、原点(0,0)を左上に作図します";
// A range whose cells are all blank (a form to fill in): only its lines are drawn.
inline constexpr std::u16string_view kDrawNoTextNotice = u"※文字のない表です。罫線だけを作図します";
inline constexpr std::u16string_view kDrawMissingPrefix = u"※図面の文字コードにない文字";
inline constexpr std::u16string_view kDrawMissingSuffix = u"は「?」で作図します：";
// Marks a character of the preview that will be drawn as `?` (the geta mark stands for a
// character that cannot be set).
inline constexpr char16_t kDrawMissingMark = u'〓';
// The message box after OK when the drawing could not be written; the reason follows.
inline constexpr std::u16string_view kDrawSaveFailed =
    u"作図できませんでした。JWC_TEMP.TXTに書き込めません";

// Characters shown of each row of the preview (its rows: kPreviewRows, table_status.h).
inline constexpr std::size_t kPreviewWidth = 60;

}  // namespace app
