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

// What the page says where the program cannot start: scripts off, or no WebAssembly (an old
// browser, or Safari in Lockdown Mode). The page shell shows them; the program never runs.
inline constexpr std::string_view noScript = "このページを使うには JavaScript を有効にしてください。";
inline constexpr std::string_view noWebAssembly =
    "このブラウザーでは、この実験のページを動かせません（WebAssembly が使えません）。\n"
    "新しい版の Chrome、Edge、Firefox、Safari で開いてください。"
    "iPad や iPhone でロックダウンモードを使っているときは、Safari の設定でこのページの"
    "ロックダウンモードをオフにすると動きます。\n"
    "学校の端末で設定を変えられないときは、先生や端末の管理者に相談してください。";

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
