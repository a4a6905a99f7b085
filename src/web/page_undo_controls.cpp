// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_undo_controls.h"

#include "ui/shared/texts.h"
#include "web/dom.h"
#include "web/page_view_controls.h"

#include <emscripten/eventloop.h>

#include <string>

using emscripten::val;

namespace {

val undoButton(const char* className) {
    val button = dom::create("button", className);
    button.set("type", std::string("button"));
    dom::setAttribute(button, "data-undo", "");
    dom::setText(button, ui_texts::undo);
    return button;
}

} // namespace

PageUndoControls::PageUndoControls()
    : button_(undoButton("undo")), notice_(dom::create("div", "initialized")) {
    dom::setAttribute(button_, "data-control", "undo");
    button_.set("disabled", true);
    dom::setAttribute(notice_, "data-control", "initialized");
    // Said by a screen reader when it appears, without taking the focus from the window.
    dom::setAttribute(notice_, "role", "status");
    notice_.set("hidden", true);
    val row = page_view_controls::row();
    row.call<void>("append", button_);
    row.call<void>("append", notice_);
}

PageUndoControls::~PageUndoControls() {
    if (timeout_ != 0)
        emscripten_clear_timeout(timeout_);
    button_.call<void>("remove");
    notice_.call<void>("remove");
}

void PageUndoControls::setAvailable(bool available) { button_.set("disabled", !available); }

void PageUndoControls::showInitialized() {
    // Made anew, so that a screen reader says it again after a second 初期化.
    dom::setText(notice_, "");
    val text = dom::create("span");
    dom::setText(text, ui_texts::initialized);
    notice_.call<void>("append", text);
    notice_.call<void>("append", undoButton("notice-undo"));
    notice_.set("hidden", false);
    if (timeout_ != 0)
        emscripten_clear_timeout(timeout_);
    timeout_ = emscripten_set_timeout(&PageUndoControls::noticeTimeOut, noticeMilliseconds, this);
}

void PageUndoControls::hideNotice() {
    if (timeout_ != 0)
        emscripten_clear_timeout(timeout_);
    timeout_ = 0;
    // The focus on the notice's own button stays beside it, on the other 元に戻す.
    const bool focused = notice_.call<bool>("contains", dom::document()["activeElement"]);
    notice_.set("hidden", true);
    if (focused)
        button_.call<void>("focus");
}

void PageUndoControls::noticeTimeOut(void* self) {
    auto* controls = static_cast<PageUndoControls*>(self);
    controls->timeout_ = 0;
    controls->hideNotice();
}
