// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace theory {

// The counts after each roll of a recorded sequence of faces. The fixed lot's count is
// determined; for the free lot, the least and the greatest count that any play the rules
// allow could have reached by that roll: an arriving car into either lane with room, the
// cars moved aside back in any order, each into either lane with room. (The distributions
// read the rules more narrowly: the cars moved aside return to their lane in their order.)
struct ReplayRow {
    int roll = 0;
    int face = 0;
    int fixed = 0;
    int freeLeast = 0;
    int freeMost = 0;
    bool operator==(const ReplayRow&) const = default;
};

std::vector<ReplayRow> replay(const std::vector<int>& faces);

// The two readings in one sentence, for a window to show beside the replay.
inline constexpr std::string_view replayReadingText =
    "記録の最少と最多は、来た車もどかした車も空きがあればどちらの列へどの順に入れてもよいとして数え、"
    "確率の表は、どかした車を元の列へ元の順に戻すとして計算しています。";

// Faces as the experiment's record copies them ("3,5,1"), or as a sheet or a chat holds them
// ("3 5 1", "351", a group's result line or link): readRecord in pasted_line.h. On failure
// returns nothing and says why in `error`.
std::optional<std::vector<int>> parseFaces(std::string_view text, std::string& error);

} // namespace theory
