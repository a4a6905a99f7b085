// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

// 元に戻す in the row of controls outside the windows, where a finger finds it without a
// keyboard, and the notice that 初期化 has cleared the experiment, with 元に戻す beside it.
// Both are buttons the page shell reports as an undo (data-undo); what undo does is the
// session's.
class PageUndoControls {
public:
    // How long the notice stays when nothing else happens, in milliseconds.
    static constexpr int noticeMilliseconds = 20000;

    PageUndoControls();
    ~PageUndoControls();
    PageUndoControls(const PageUndoControls&) = delete;
    PageUndoControls& operator=(const PageUndoControls&) = delete;

    // Whether there is a change to take back: the button is off when there is none.
    void setAvailable(bool available);
    // 初期化しました, with 元に戻す beside it.
    void showInitialized();
    // Takes the notice away: its 元に戻す would no longer take back that 初期化.
    void hideNotice();

private:
    static void noticeTimeOut(void* self);

    emscripten::val button_;
    emscripten::val notice_;
    long timeout_ = 0;
};
