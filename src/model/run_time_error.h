#pragma once

#include <stdexcept>
#include <string>

// An error that ends a handler part-way: the steps already done stay done. The handler
// boundary reports it to the user and the program goes on.
class RunTimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class OverflowError : public RunTimeError {
public:
    OverflowError() : RunTimeError("オーバーフローしました。") {}
};

class SubscriptOutOfRange : public RunTimeError {
public:
    explicit SubscriptOutOfRange(int index)
        : RunTimeError("インデックスが有効範囲にありません（" + std::to_string(index) + "）。") {}
};
