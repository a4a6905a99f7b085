// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A modal message box inside the page: a <dialog> with a title bar, a text and its buttons.
// While it is open nothing else in the page takes input. The page shell reports a button
// click as "<name>:<answer>" and the Escape key as "<name>:escape".
class MessageBox {
public:
    struct Button {
        std::string caption;
        std::string answer;
    };
    using AnswerHandler = std::function<void(std::string_view answer)>;

    explicit MessageBox(std::string name) : name_(std::move(name)) {}

    // Opens the box with the focus on button `focused`; `onAnswer` runs once, after it closes.
    void open(std::string_view title, std::string_view text, const std::vector<Button>& buttons,
              std::size_t focused, AnswerHandler onAnswer);
    bool isOpen() const { return !dialog_.isNull(); }
    // Takes an answer from the page shell; false when it is not addressed to this box.
    bool deliver(std::string_view reported);
    // Closes the box without an answer.
    void close();

private:
    std::string name_;
    emscripten::val dialog_ = emscripten::val::null();
    AnswerHandler onAnswer_;
};
