#pragma once

#include <stdexcept>
#include <string>

// An error that ends a handler part-way: the steps already done stay done. The handler
// boundary reports it to the user and the program goes on. what() is for developers;
// explanation() tells a pupil, in plain words, what could not be done.
class RunTimeError : public std::runtime_error {
public:
    RunTimeError(const std::string& detail, std::string explanation)
        : std::runtime_error(detail), explanation_(std::move(explanation)) {}

    const std::string& explanation() const { return explanation_; }

private:
    std::string explanation_;
};

// A 16-bit number that would go past its limit.
class OverflowError : public RunTimeError {
public:
    explicit OverflowError(bool upwards)
        : RunTimeError("オーバーフローしました。",
                       upwards
                           ? "数がいちばん大きい 32767 になっているので、これ以上増やせません。"
                           : "数がいちばん小さい -32768 になっているので、これ以上減らせません。") {
    }
};

class SubscriptOutOfRange : public RunTimeError {
public:
    explicit SubscriptOutOfRange(int index)
        : RunTimeError("インデックスが有効範囲にありません（" + std::to_string(index) + "）。",
                       "ない番号の場所を使おうとしたので、この操作はできませんでした。") {}
};
