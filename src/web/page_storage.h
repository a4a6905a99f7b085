// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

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

} // namespace page_storage
