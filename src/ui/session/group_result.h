// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

class Experiment;

// What a group sends the teacher: its name, the rolls so far, both counts and the record, as
// one line a person reads and the companion reads back, and as the companion's address.
struct GroupResult {
    std::string group; // may be empty: no name was given
    int rolls = 0;
    int fixed = 0;
    int free = 0;
    std::string faces; // "3,5,1"

    // The experiment as it stands, under that group's name.
    static GroupResult of(const Experiment& experiment, std::string_view group);
};

// A group's name as it goes into a line: blanks at either end dropped, and every tab, line
// break or ideographic space inside it (a run of them) one plain space: those divide the
// line's fields.
std::string groupNameForLine(std::string_view name);

// "1班　40 回　固定 16　固定しない 7　記録 3,5,1,…", the fields parted by ideographic spaces; the
// name only when there is one, the record only when it has faces, the link after the rest
// when given.
std::string resultLine(const GroupResult& result, std::string_view link = {});

// page#faces=3,5,1&rolls=3&fixed=2&free=1&group=1%E7%8F%AD: the record and the rolls only
// once there are faces, the group only when named.
std::string companionAddress(const GroupResult& result, std::string_view page = "companion.html");

// Every byte but the unreserved ASCII letters, digits and -._~ as %XX.
std::string percentEncoded(std::string_view text);
