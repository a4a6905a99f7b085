// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory_app/command_line.h"

#include "theory/exact.h"
#include "theory/tables.h"

#include <charconv>
#include <ostream>
#include <set>

namespace {

// Turns an argument list into a CommandLine and then into tables on one stream and messages on
// another. runCommandLine first calls parseCommandLine, which stops at the first error and hands
// back only its text. Help and version are answered next, before anything is computed. The tables
// asked for then follow in a fixed order: exact results, replay, simulation, whatever order the
// options had. Paths that write to `out` end by checking that the stream took the text.
constexpr const char* usage =
    "使い方: parking-theory [--rolls N] [--compare] [--replay 3,5,1,…]\n"
    "                      [--simulate N [--seed S]] [--csv]\n"
    "       parking-theory --help | --version\n"
    "  --rolls N      サイコロをふる回数（1 から 200、省略時は 40）\n"
    "  --compare      同じ目で比べたとき、固定するときと固定しないとき（奥から詰める）の\n"
    "                 どちらのどかし回数が多いかの確率\n"
    "  --replay 目    記録の目をたどって、1 回ごとのどかし回数\n"
    "  --simulate N   N 回のクラスをシミュレーションした平均と 95 % 信頼区間\n"
    "                 （--seed S で乱数の種、省略時は 1）\n"
    "  --csv          表を CSV で（数は 17 けた）\n"
    "  --version      版を表示\n"
    "  オプションなしで起動すると、ウィンドウが開きます。\n";

// Accepts the text only if all of it is a number within both bounds. from_chars stops at the first
// character it can't use, so "12x" parses as 12 but leaves `stop` short of `end` and is refused.
// Refusing a leading '-' also rules out "-0", which would otherwise pass as 0.
template <class Number>
std::optional<Number> wholeNumber(const std::string& text, Number lowest, Number highest) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (text.empty() || text[0] == '-' || text[0] == '+' || failure != std::errc{} || stop != end ||
        value < lowest || value > highest)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments,
                                            std::string& error) {
    CommandLine line;
    bool seedGiven = false;
    // Option names seen so far, without their values: the duplicate test and the --help/--version
    // test after the loop both use them.
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> inlineValue;
        // "--rolls=20" becomes option "--rolls" with value "20". "--rolls=" gives an empty value
        // rather than none, so the next argument is not taken in its place.
        if (const std::size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        // Renamed before the duplicate test, so "-h --help" counts as the same option given twice.
        if (option == "-h")
            option = "--help";
        // A second value would silently win over the first; say so instead.
        if (option.starts_with("--") && !given.insert(option).second) {
            error = option + " が二度あります。";
            return std::nullopt;
        }
        // Taking the following argument moves `i`, so the loop does not read it again as an
        // option. It is taken whatever it looks like: "--rolls --csv" fails because "--csv" is not
        // a number.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 < arguments.size())
                return arguments[++i];
            error = option + " のあとに値がありません。";
            return std::nullopt;
        };
        auto flag = [&](bool& target) {
            if (inlineValue) {
                error = option + " は値をとりません。";
                return false;
            }
            target = true;
            return true;
        };

        // A whole number in [lowest, highest]; `range` says so in the message.
        auto number = [&]<class Number>(Number lowest, Number highest,
                                        const std::string& range) -> std::optional<Number> {
            const auto text = value();
            // value() has already set the error here.
            if (!text)
                return std::nullopt;
            const auto parsed = wholeNumber<Number>(*text, lowest, highest);
            if (!parsed)
                error = option + " は" + range + "の整数です（「" + *text + "」）。";
            return parsed;
        };

        if (option == "--rolls") {
            // Both bounds must have the same type, since `Number` is deduced from the two
            // together; the template argument also fixes the type that is parsed.
            const auto rolls = number(theory::minRolls, theory::maxRolls, " 1 から 200 ");
            if (!rolls)
                return std::nullopt;
            line.rolls = *rolls;
        } else if (option == "--replay") {
            const auto text = value();
            if (!text)
                return std::nullopt;
            std::string why;
            const auto faces = theory::parseFaces(*text, why);
            if (!faces) {
                error = "--replay: " + why;
                return std::nullopt;
            }
            line.replayFaces = *faces;
        } else if (option == "--simulate") {
            line.experiments =
                number(std::int64_t{2}, theory::maxExperiments, " 2 から 1000000000 ");
            if (!line.experiments)
                return std::nullopt;
        } else if (option == "--seed") {
            const auto seed = number(std::uint64_t{0}, UINT64_MAX, " 0 以上");
            if (!seed)
                return std::nullopt;
            line.seed = *seed;
            seedGiven = true;
        } else if (option == "--compare") {
            if (!flag(line.compare))
                return std::nullopt;
        } else if (option == "--csv") {
            if (!flag(line.csv))
                return std::nullopt;
        } else if (option == "--help") {
            if (!flag(line.help))
                return std::nullopt;
        } else if (option == "--version") {
            if (!flag(line.version))
                return std::nullopt;
        } else {
            error = "不明なオプションです: " + arguments[i];
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the options makes no difference. Duplicates were
    // refused above, so a size over 1 means another option is present.
    for (const char* alone : {"--help", "--version"})
        if (given.contains(alone) && given.size() > 1) {
            error = std::string(alone) + " はほかのオプションといっしょには使えません。";
            return std::nullopt;
        }
    // Also waits for the whole list: "--seed 3 --simulate 100" is as good as the reverse.
    if (seedGiven && !line.experiments) {
        error = "--seed は --simulate といっしょに使います。";
        return std::nullopt;
    }
    return line;
}

int runCommandLine(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    std::string error;
    const std::optional<CommandLine> line = parseCommandLine(arguments, error);
    if (!line) {
        err << "parking-theory: " << error << "\n（使い方は parking-theory --help）\n";
        return badInputStatus;
    }
    // Output that cannot be written (a full disk, a closed pipe) must not pass for a result.
    auto written = [&] {
        // A buffered stream may report a failed write only when it is flushed, so the state is
        // tested afterwards.
        out.flush();
        if (out)
            return 0;
        err << "parking-theory: "
               "結果を書き出せませんでした（ディスクがいっぱいか、出力先が閉じています）。\n";
        return writeFailedStatus;
    };
    if (line->help) {
        out << usage;
        return written();
    }
    if (line->version) {
        out << "parking-theory " PARKING_VERSION "\n";
        return written();
    }

    using namespace theory;
    // `first` lives in the closure and changes with each call, hence `mutable`; it puts a blank
    // line between tables but none before the first. Both forms are built by the caller and one is
    // printed.
    auto print = [&, first = true](const Table& csv, const Table& readable) mutable {
        if (!first)
            out << '\n';
        first = false;
        out << (line->csv ? csvText(csv) : readableText(readable));
    };
    // The default table appears only when no other is asked for. --rolls and --csv don't count as
    // asking, so "--rolls 20 --csv" still prints the distributions.
    const bool distributions = !line->compare && line->replayFaces.empty() && !line->experiments;
    // The exact results are skipped when only a replay or a simulation is wanted.
    if (distributions || line->compare) {
        const ExactResults results = exactResults(line->rolls);
        if (distributions)
            print(distributionsCsv(results), distributionsReadable(results));
        if (line->compare)
            print(comparisonsCsv(results), comparisonsReadable(results));
    }
    if (!line->replayFaces.empty()) {
        const std::vector<ReplayRow> rows = replay(line->replayFaces);
        print(replayCsv(rows), replayReadable(rows));
    }
    if (line->experiments) {
        const SimulationResult result = simulate({line->rolls, *line->experiments, line->seed});
        print(simulationCsv(result), simulationReadable(result, line->seed));
    }
    return written();
}
