#pragma once

#include <functional>
#include <string_view>

// A handler that stopped part-way: which one, what went wrong in a developer's words, and
// the same in words a pupil understands.
struct HandlerError {
    std::string_view handler;     // "Command11_Click"
    std::string_view detail;      // for standard error
    std::string_view explanation; // for the message box
};

// Tells the user that a handler stopped part-way.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void reportHandlerError(const HandlerError& error) = 0;
};

// Runs one event handler's steps. A run-time error thrown by a step ends the handler there:
// the earlier steps stay, the user is told, and nothing escapes into the event loop.
// Returns false when the handler stopped on an error.
bool runHandler(std::string_view handler, const std::function<void()>& steps,
                ErrorReporter& reporter);
