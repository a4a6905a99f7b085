/*
 * Runs a handler's steps and turns whatever they throw into one report to the ErrorReporter and a
 * false result.
 */
#include "model/handler_boundary.h"

#include "model/run_time_error.h"

#include <exception>

namespace {

constexpr std::string_view unexpected =
    "思いがけない不具合が起きたので、この操作はできませんでした。";

} // namespace

bool runHandler(std::string_view handler, const std::function<void()>& steps,
                ErrorReporter& reporter) {
    try {
        steps();
        return true;
    } catch (const RunTimeError& error) {
        // RunTimeError derives from std::exception, so it must be caught first or its own
        // explanation would be lost.
        reporter.reportHandlerError({handler, error.what(), error.explanation()});
    } catch (const std::exception& error) {
        reporter.reportHandlerError({handler, error.what(), unexpected});
    } catch (...) {
        reporter.reportHandlerError({handler, "unknown exception", unexpected});
    }
    return false;
}
