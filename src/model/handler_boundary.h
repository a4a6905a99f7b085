#pragma once

#include <functional>
#include <string>
#include <string_view>

// Tells the user that a handler stopped part-way.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void reportHandlerError(std::string_view handler, std::string_view message) = 0;
};

// Runs one event handler's steps. A run-time error thrown by a step ends the handler there:
// the earlier steps stay, the user is told, and nothing escapes into the event loop.
// Returns false when the handler stopped on an error.
bool runHandler(std::string_view handler, const std::function<void()>& steps,
                ErrorReporter& reporter);
