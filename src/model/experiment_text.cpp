// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "model/experiment_snapshot.h"

#include <charconv>
#include <vector>

// The text is one line per field, "name value value ...", in a fixed order, between a heading
// that names the format and its version and a closing "end", every line ended by a newline:
//
//   parking-experiment 1
//   diceFace 3
//   rollCount 4
//   animFace 2
//   fixedSlotState -1 1 -1 -1 -1 -1
//   freeSlotPos 0 3 0 0 0 0
//   fixedMoveCount 1
//   freeMoveCount 0
//   recordedFaces 3 5 1 0 ... (40 values)
//   carShown 0 1 0 0 0 0 0 1 0 0 0 0
//   bayNumbers 0 3 0 0 0 0
//   end
//
// A text cut off anywhere lacks its "end", so a shortened last number is never taken for a
// whole one.

namespace {

constexpr std::string_view formatName = "parking-experiment ";
constexpr std::string_view heading = "parking-experiment 1";
constexpr std::string_view closing = "end";

class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    template <typename Values> void line(std::string_view name, const Values& values) {
        out_.append(name);
        for (int i = Values::first; i <= Values::last; ++i)
            out_.append(" ").append(std::to_string(static_cast<int>(values(i))));
        out_.append("\n");
    }
    void line(std::string_view name, Int16 value) {
        out_.append(name).append(" ").append(std::to_string(value)).append("\n");
    }

private:
    std::string& out_;
};

// Takes the text apart line by line; the first thing that does not fit makes it fail, and
// every later call then fails too.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    bool ok() const { return ok_; }

    // A line that must read exactly so.
    void expect(std::string_view whole) {
        if (nextLine() != whole)
            ok_ = false;
    }

    // The line "name v1 ... vn": n numbers, each one of the allowed values.
    template <typename Allowed>
    std::vector<int> numbers(std::string_view name, int count, Allowed allowed) {
        std::vector<int> values;
        std::string_view line = nextLine();
        if (!ok_ || !line.starts_with(name)) {
            ok_ = false;
            return values;
        }
        line.remove_prefix(name.size());
        while (ok_ && !line.empty()) {
            if (line.front() != ' ') {
                ok_ = false;
                break;
            }
            line.remove_prefix(1);
            int value = 0;
            const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
            if (error != std::errc{} || end == line.data() || !allowed(value)) {
                ok_ = false;
                break;
            }
            values.push_back(value);
            line.remove_prefix(static_cast<std::size_t>(end - line.data()));
        }
        if (static_cast<int>(values.size()) != count)
            ok_ = false;
        return values;
    }

    Int16 number(std::string_view name, int low, int high) {
        const std::vector<int> values =
            numbers(name, 1, [=](int v) { return v >= low && v <= high; });
        return ok_ ? static_cast<Int16>(values.front()) : Int16{0};
    }

    template <typename T, int First, int Last, typename Allowed>
    void array(std::string_view name, IndexedArray<T, First, Last>& out, Allowed allowed) {
        const std::vector<int> values = numbers(name, Last - First + 1, allowed);
        if (ok_)
            for (int i = First; i <= Last; ++i)
                out(i) = static_cast<T>(values[static_cast<std::size_t>(i - First)]);
    }

    bool atEnd() const { return rest_.empty(); }

private:
    // The next line without its newline; a last line without one is a text cut short.
    std::string_view nextLine() {
        const std::size_t newline = rest_.find('\n');
        if (newline == std::string_view::npos) {
            ok_ = false;
            rest_ = {};
            return {};
        }
        const std::string_view line = rest_.substr(0, newline);
        rest_.remove_prefix(newline + 1);
        return line;
    }

    std::string_view rest_;
    bool ok_ = true;
};

constexpr auto between(int low, int high) {
    return [=](int v) { return v >= low && v <= high; };
}

} // namespace

std::string experimentText(const ExperimentSnapshot& snapshot) {
    const ExperimentState& s = snapshot.state;
    std::string text;
    text.append(heading).append("\n");
    Writer out(text);
    out.line("diceFace", s.diceFace);
    out.line("rollCount", s.rollCount);
    out.line("animFace", s.animFace);
    out.line("fixedSlotState", s.fixedSlotState);
    out.line("freeSlotPos", s.freeSlotPos);
    out.line("fixedMoveCount", s.fixedMoveCount);
    out.line("freeMoveCount", s.freeMoveCount);
    out.line("recordedFaces", snapshot.recordedFaces);
    out.line("carShown", snapshot.carShown);
    out.line("bayNumbers", snapshot.bayNumbers);
    text.append(closing).append("\n");
    return text;
}

std::optional<ExperimentSnapshot> readExperimentText(std::string_view text) {
    ExperimentSnapshot snapshot;
    ExperimentState& s = snapshot.state;
    Reader in(text);
    in.expect(heading);
    s.diceFace = in.number("diceFace", 1, 6);
    s.rollCount = in.number("rollCount", 1, 40);
    s.animFace = in.number("animFace", 1, 6);
    in.array("fixedSlotState", s.fixedSlotState, [](int v) { return v == -1 || v == 1; });
    in.array("freeSlotPos", s.freeSlotPos, between(0, 7));
    s.fixedMoveCount = in.number("fixedMoveCount", 0, 32767);
    s.freeMoveCount = in.number("freeMoveCount", 0, 32767);
    in.array("recordedFaces", snapshot.recordedFaces, between(0, 6));
    in.array("carShown", snapshot.carShown, between(0, 1));
    in.array("bayNumbers", snapshot.bayNumbers, between(0, 6));
    in.expect(closing);
    if (!in.ok() || !in.atEnd())
        return std::nullopt;
    for (int j = 1; j <= 6; ++j)
        s.slotLabels(j) = circledDigits[j - 1];
    return snapshot;
}

bool isExperimentTextOfOtherVersion(std::string_view text) {
    const std::string_view firstLine = text.substr(0, text.find('\n'));
    if (!firstLine.starts_with(formatName) || firstLine == heading)
        return false;
    const std::string_view version = firstLine.substr(formatName.size());
    return !version.empty() && version.find_first_not_of("0123456789") == std::string_view::npos;
}
