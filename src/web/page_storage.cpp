// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_storage.h"

#include <emscripten/emscripten.h>
#include <emscripten/val.h>

// In JavaScript, where a storage that fails throws: just reaching localStorage can.
EM_JS(emscripten::EM_VAL, storedExperiment, (), {
    let text = "";
    try {
        // An absent entry gives null, which becomes "" here, so read() cannot tell it from a
        // stored empty text.
        text = window.localStorage.getItem("parking-experiment") || "";
    } catch (e) {
    }
    return Emval.toHandle(text);
});

EM_JS(bool, storeExperiment, (const char* text, int length), {
    try {
        // A string_view need not end in a zero byte, so the length in bytes bounds the read; a
        // zero byte inside the text still ends it early.
        window.localStorage.setItem("parking-experiment", UTF8ToString(text, length));
        return true;
    } catch (e) {
        return false;
    }
});

EM_JS(bool, forgetExperiment, (), {
    try {
        // Removing an absent entry does not throw, so forgetting twice returns true both times.
        window.localStorage.removeItem("parking-experiment");
        return true;
    } catch (e) {
        return false;
    }
});

EM_JS(emscripten::EM_VAL, storedGroupName, (), {
    let name = null;
    try {
        // Null is kept, not turned into "", because readGroupName() tells an absent name from an
        // empty one by it.
        name = window.localStorage.getItem("parking-experiment-group");
    } catch (e) {
    }
    return Emval.toHandle(name);
});

EM_JS(void, storeGroupName, (const char* text, int length), {
    try {
        // A failed write leaves the earlier entry, if any, and the caller is not told.
        window.localStorage.setItem("parking-experiment-group", UTF8ToString(text, length));
    } catch (e) {
    }
});

EM_JS(void, forgetStoredGroupName, (), {
    try {
        window.localStorage.removeItem("parking-experiment-group");
    } catch (e) {
    }
});

namespace page_storage {

std::string read() {
    // Adopts the reference that toHandle made, so it is released when text goes out of scope.
    const emscripten::val text = emscripten::val::take_ownership(storedExperiment());
    return text.isString() ? text.as<std::string>() : std::string();
}

bool write(std::string_view text) {
    return storeExperiment(text.data(), static_cast<int>(text.size()));
}

bool forget() { return forgetExperiment(); }

std::optional<std::string> readGroupName() {
    const emscripten::val name = emscripten::val::take_ownership(storedGroupName());
    if (!name.isString())
        return std::nullopt;
    return name.as<std::string>();
}

void writeGroupName(std::string_view name) {
    storeGroupName(name.data(), static_cast<int>(name.size()));
}

void forgetGroupName() { forgetStoredGroupName(); }

} // namespace page_storage
