// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/message_box.h"

#include "web/dom.h"

#include <utility>

using emscripten::val;

// Builds a dialog element afresh for each opening and throws it away on closing, so a non-null
// dialog_ is what marks the box as open. The answer comes back later through deliver, which
// matches the box's name, closes the box and only then runs the stored handler.
void MessageBox::open(std::string_view title, std::string_view text,
                      const std::vector<Button>& buttons, std::size_t focused,
                      AnswerHandler onAnswer) {
    // A box still open is dropped without its handler being run, so the new one takes its place.
    close();
    dialog_ = dom::create("dialog");
    dom::setAttribute(dialog_, "data-box", name_);
    dom::setAttribute(dialog_, "aria-labelledby", name_ + "-title");
    dom::setAttribute(dialog_, "aria-describedby", name_ + "-text");

    val bar = dom::create("div", "titlebar");
    val caption = dom::create("span", "caption");
    caption.set("id", name_ + "-title");
    dom::setText(caption, title);
    bar.call<void>("appendChild", caption);
    dialog_.call<void>("appendChild", bar);

    val message = dom::create("div", "message");
    message.set("id", name_ + "-text");
    dom::setText(message, text);
    dialog_.call<void>("appendChild", message);

    val row = dom::create("div", "answers");
    val focusedButton = val::null();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        val button = dom::create("button");
        button.set("type", std::string("button"));
        dom::setAttribute(button, "data-answer", name_ + ":" + buttons[i].answer);
        dom::setText(button, buttons[i].caption);
        row.call<void>("appendChild", button);
        if (i == focused)
            focusedButton = button;
    }
    dialog_.call<void>("appendChild", row);
    dom::document()["body"].call<void>("appendChild", dialog_);
    onAnswer_ = std::move(onAnswer);
    // showModal throws on a dialog that is not in the document, so the append has to come first.
    dialog_.call<void>("showModal");
    if (!focusedButton.isNull())
        focusedButton.call<void>("focus");
}

bool MessageBox::deliver(std::string_view reported) {
    const std::string prefix = name_ + ":";
    if (!isOpen() || !reported.starts_with(prefix))
        return false;
    // The handler is taken out before close, which would clear it, and runs after it, so it may
    // open this same box again.
    AnswerHandler handler = std::exchange(onAnswer_, nullptr);
    close();
    // With the name "question", "question:yes" hands over "yes".
    if (handler)
        handler(reported.substr(prefix.size()));
    return true;
}

void MessageBox::close() {
    if (dialog_.isNull())
        return;
    dialog_.call<void>("close");
    dialog_.call<void>("remove");
    dialog_ = val::null();
    onAnswer_ = nullptr;
}
