// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The page's texts that are not in the shared window tables: its message boxes, its help
// window's frame and the notice at the end of a run. The font subset is cut to these too.
namespace page_text {

inline constexpr std::string_view programTitle = "ロタミナの実験";
inline constexpr std::string_view exitQuestion = "終了していいですか？";
inline constexpr std::string_view yes = "はい";
inline constexpr std::string_view no = "いいえ";
inline constexpr std::string_view ok = "OK";
inline constexpr std::string_view close = "閉じる";
inline constexpr std::string_view closeBox = "×";
inline constexpr std::string_view helpBody = "ヘルプの本文";
inline constexpr std::string_view helpCaptionStart = " ロタミナの実験＿ヘルプ（設問と操作方法）　";
inline constexpr std::string_view ended = "プログラムを終了しました。";
inline constexpr std::string_view startAgain = "もう一度始める";
// The link to the teacher's companion page, beside the window.
inline constexpr std::string_view companionLink = "どかし回数の理論（先生用）";

// The error box: the explanation a pupil understands, then that the experiment goes on.
inline constexpr std::string_view goesOn =
    "ここまでの記録はそのまま残っていて、実験はこのまま続けられます。";
inline constexpr std::string_view unwritable =
    "画面の一部を書きかえられなかったので、この操作は最後までできませんでした。";
inline std::string missingControl(std::string_view name) {
    return "コントロール " + std::string(name) + " がありません。";
}
inline std::string noCaption(std::string_view name) {
    return "コントロール " + std::string(name) + " には表題がありません。";
}

} // namespace page_text
