// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every text the program shows or has read out that is not in a window table: the message
// boxes, the error report, the names of what has no caption, the page's own frame and its
// notice at the end of a run. Both editions take them from here, and the page's font subset
// is cut to them (everyText).
namespace ui_texts {

// The title of every message box.
inline constexpr std::string_view programTitle = "ロタミナの実験";
inline constexpr std::string_view exitQuestion = "終了していいですか？";

// The buttons of the page's own boxes; the desktop's come from the toolkit's translations.
inline constexpr std::string_view yes = "はい";
inline constexpr std::string_view no = "いいえ";
inline constexpr std::string_view ok = "OK";

// The page's help window frame: its close box, and the name it is read by.
inline constexpr std::string_view closeBox = "×";
inline constexpr std::string_view closeBoxName = "閉じる";

// What assistive technology reads for controls without a caption of their own.
inline constexpr std::string_view helpBodyName = "ヘルプの本文";
inline constexpr std::string_view lineName = "線";

// The page once the run has ended: it cannot close its tab, so it says so and offers to go on
// with the same record or to start a new one.
inline constexpr std::string_view ended = "プログラムを終了しました。";
inline constexpr std::string_view goOnWithTheRecord = "この記録で続ける";
inline constexpr std::string_view startNew = "新しく始める";
// The page's undo outside the window, and its notice after 初期化.
inline constexpr std::string_view undo = "元に戻す";
inline constexpr std::string_view initialized = "初期化しました";
// The page's notes beside its window when the browser will not keep the experiment: its storage
// cannot be written, or it holds a record of another version of the page, which is left as it
// is while this run is kept only as long as the page stays open.
inline constexpr std::string_view notKept =
    "このブラウザーには記録を保存できません。ページを閉じたり再読み込みしたりすると、"
    "ここでの実験は消えます。";
inline constexpr std::string_view otherVersionKept =
    "このブラウザーには、別の版のこのページが保存した記録があります。その記録を消さないように、"
    "ここでの実験は保存しません。ページを閉じたり再読み込みしたりすると消えます。";
// The page's link to the teacher's companion page, beside the window.
inline constexpr std::string_view companionLink = "どかし回数の理論（先生用）";
// The page's row of view controls outside the windows: its name, the zoom buttons with the
// names they are read by, and the switch to the colours for a projector in a bright room.
inline constexpr std::string_view viewControlsName = "表示";
inline constexpr std::string_view zoomIn = "＋";
inline constexpr std::string_view zoomInName = "拡大";
inline constexpr std::string_view zoomOut = "−";
inline constexpr std::string_view zoomOutName = "縮小";
inline constexpr std::string_view projectorColours = "プロジェクター用の色";
// A group's result as one line for the teacher: "1班　40 回　固定 16　固定しない 7　記録 3,5,1".
inline constexpr std::string_view resultRolls = "回";
inline constexpr std::string_view resultFixed = "固定";
inline constexpr std::string_view resultFree = "固定しない";
inline constexpr std::string_view resultRecord = "記録";
// The page's controls outside the window that send that line, and what they say.
inline constexpr std::string_view sendResult = "結果を送る";
inline constexpr std::string_view groupNameQuestion =
    "グループの名前を入れてください（なくてもかまいません）。";
inline constexpr std::string_view groupNameLabel = "グループの名前";
inline constexpr std::string_view resultCopied =
    "結果をクリップボードにコピーしました。貼り付けて先生に送ってください。";
inline constexpr std::string_view resultNotCopied =
    "コピーできませんでした。次の行を選んでコピーしてください。";
inline constexpr std::string_view cancel = "キャンセル";
// The experiment's address as a QR code, for a class to open it from the large screen.
inline constexpr std::string_view showAddress = "QRコード";
inline constexpr std::string_view addressCode = "この実験のアドレス";

// What the page says where the program cannot start: scripts off, or no WebAssembly (an old
// browser, or Safari in Lockdown Mode). The page shell shows them; the program never runs.
inline constexpr std::string_view noScript = "このページを使うには JavaScript を有効にしてください。";
inline constexpr std::string_view noWebAssembly =
    "このブラウザーでは、この実験のページを動かせません（WebAssembly が使えません）。\n"
    "新しい版の Chrome、Edge、Firefox、Safari で開いてください。"
    "iPad や iPhone でロックダウンモードを使っているときは、Safari の設定でこのページの"
    "ロックダウンモードをオフにすると動きます。\n"
    "学校の端末で設定を変えられないときは、先生や端末の管理者に相談してください。";

// What the page's live region says after a stop of the die and after a counter's button.
std::string rollAnnouncement(int roll, int face);          // "3 回目：サイコロの目は 5"
std::string counterAnnouncement(bool fixedLot, int count); // "固定するとき：どかし回数 2"

// The error report: the explanation a pupil understands, then that the experiment goes on.
inline constexpr std::string_view goesOn =
    "ここまでの記録はそのまま残っていて、実験はこのまま続けられます。";
// A window that could not be written as a handler asked.
inline constexpr std::string_view unwritable =
    "画面の一部を書きかえられなかったので、この操作は最後までできませんでした。";
// For developers: the control a handler wrote is missing, or has no caption.
std::string missingControl(std::string_view name);
std::string noCaption(std::string_view name);

// The error box's text for an explanation.
std::string errorReport(std::string_view explanation);

// Every text above, with the templates' fixed parts: what the page's font must cover.
std::vector<std::string> everyText();

} // namespace ui_texts
