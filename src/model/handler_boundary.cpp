#include "model/handler_boundary.h"

#include <exception>

bool runHandler(std::string_view handler, const std::function<void()>& steps,
                ErrorReporter& reporter) {
    try {
        steps();
        return true;
    } catch (const std::exception& error) {
        reporter.reportHandlerError(handler, error.what());
    } catch (...) {
        reporter.reportHandlerError(handler, "予期しないエラーが発生しました。");
    }
    return false;
}
