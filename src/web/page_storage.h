// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The browser's storage for the experiment's text: one entry of the page's origin, kept across
// reloads, Back and a closed tab, and shared by every copy of the page open in the browser. A
// storage that is missing, full or refused (private modes, a blocked site) changes nothing
// else: reading then finds nothing, writing and forgetting keep nothing and say so. Nothing
// here throws.
namespace page_storage {

std::string read();
// Whether the storage took the text, or let it go.
bool write(std::string_view text);
bool forget();

// The group's name, in an entry of its own beside the experiment: asked once, it stays through
// 初期化 (the same group plays again) and goes when the run is ended. Empty when the group
// gave none; nullopt when it was never asked.
std::optional<std::string> readGroupName();
void writeGroupName(std::string_view name);
void forgetGroupName();

} // namespace page_storage
