// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "theory/pasted_line.h"

#include "theory/companion_link.h"
#include "theory/lot_rules.h"
#include "theory/pasted_text.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace theory {

namespace {

constexpr std::array<std::string_view, 22> brackets{
    "(",      ")",      "[",      "]",      "{",      "}",      "\uFF08", "\uFF09",
    "\uFF3B", "\uFF3D", "\uFF5B", "\uFF5D", "\u3010", "\u3011", "\u300C", "\u300D",
    "\u300E", "\u300F", "\u3014", "\u3015", "\u3008", "\u3009"};

std::size_t bracketAt(std::string_view text, std::size_t at) {
    for (std::string_view b : brackets)
        if (text.substr(at).starts_with(b))
            return b.size();
    return 0;
}

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

constexpr std::string_view times = "\u56DE"; // 回

struct Token {
    std::size_t begin = 0, end = 0; // in the normalised line
    std::string text;               // without a 回 of its own
    int commasBefore = 0;
    bool colonAfter = false;
    bool withTimes = false; // a number that carried 回
    bool number() const { return isDigits(text); }
};

struct Tokens {
    std::string line; // the line with ASCII digits and commas
    std::vector<Token> list;
    int trailingCommas = 0;
};

Tokens tokensOf(std::string_view pasted) {
    Tokens tokens;
    tokens.line = asciiDigitsAndCommas(pasted);
    const std::string& line = tokens.line;
    int commas = 0;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ',') {
            ++commas;
            ++at;
        } else if (c == ':') {
            if (!tokens.list.empty())
                tokens.list.back().colonAfter = true;
            ++at;
        } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
            ++at;
        } else if (const std::size_t b = bracketAt(line, at)) {
            at += b;
        } else {
            std::size_t end = at;
            while (end < line.size() && line[end] != ',' && line[end] != ':' && line[end] != ' ' &&
                   line[end] != '\t' && line[end] != '\r' && line[end] != '\n' &&
                   line[end] != ';' && !bracketAt(line, end))
                ++end;
            Token token{at, end, line.substr(at, end - at), commas};
            commas = 0;
            at = end;
            // "16回", or "16 回": the count is the number.
            if (token.text.ends_with(times) &&
                isDigits(
                    std::string_view(token.text).substr(0, token.text.size() - times.size()))) {
                token.text.resize(token.text.size() - times.size());
                token.withTimes = true;
            } else if (token.text == times && !tokens.list.empty() && tokens.list.back().number() &&
                       !tokens.list.back().withTimes) {
                tokens.list.back().withTimes = true;
                tokens.list.back().end = end;
                continue;
            }
            tokens.list.push_back(std::move(token));
        }
    }
    tokens.trailingCommas = commas;
    return tokens;
}

std::string quoted(std::string_view text) { return "「" + std::string(text) + "」"; }

std::string notANumber(std::string_view text) { return quoted(text) + "は数ではありません。"; }

const std::string missingFace = "目が抜けているところがあります（コンマが続いています）。";
const std::string leadingComma = "目が抜けているところがあります（コンマで始まっています）。";

// Faces from tokens [from, to): one comma between faces at most, none before the first face of
// the text; `run` lets a lone string of digits stand for its faces.
std::optional<std::vector<int>> facesOfTokens(const Tokens& tokens, std::size_t from,
                                              std::size_t to, bool run, std::string& error) {
    std::vector<std::string> items;
    for (std::size_t i = from; i < to; ++i) {
        const Token& t = tokens.list[i];
        if (t.commasBefore > (i == from ? (from == 0 ? 0 : 1) : 1)) {
            error = i == 0 ? leadingComma : missingFace;
            return std::nullopt;
        }
        items.push_back(t.text);
    }
    if (to == tokens.list.size() && tokens.trailingCommas > 1) {
        error = missingFace;
        return std::nullopt;
    }
    return facesOfNumbers(items, run, error);
}

// +1 for an opening bracket at `at`, -1 for a closing one, 0 for anything else; `size` its length.
int bracketSide(std::string_view text, std::size_t at, std::size_t& size) {
    for (std::size_t i = 0; i < brackets.size(); ++i)
        if (text.substr(at).starts_with(brackets[i])) {
            size = brackets[i].size();
            return i % 2 == 0 ? 1 : -1;
        }
    size = 0;
    return 0;
}

// The name of tokens [0, end): the text from the first to the last, as typed, with the brackets
// it opens or closes ("1班（佐藤）", "=F(A1)", "（A）組") but not those around it ("［3班］" is
// "3班"). A number with 班 or 組 as a word of its own ("1 班") is written as one ("1班").
std::string nameBefore(const Tokens& tokens, std::size_t end) {
    const std::vector<Token>& list = tokens.list;
    if (end == 0)
        return {};
    if (end == 2 && list[0].number() && !list[0].withTimes &&
        (list[1].text == "班" || list[1].text == "組"))
        return list[0].text + list[1].text;
    const std::string_view line = tokens.line;
    std::size_t begin = list[0].begin, stop = list[end - 1].end, size = 0;
    int open = 0;
    for (std::size_t at = begin; at < stop; ++at)
        open += bracketSide(line, at, size);
    while (open > 0 && stop < line.size() && bracketSide(line, stop, size) < 0) {
        stop += size;
        --open;
    }
    while (open < 0 && begin > 0) {
        std::size_t from = begin - 1;
        while (from > 0 && (static_cast<unsigned char>(line[from]) & 0xC0) == 0x80)
            --from; // the first byte of the character before
        if (bracketSide(line, from, size) <= 0 || from + size != begin)
            break;
        begin = from;
        ++open;
    }
    return std::string(line.substr(begin, stop - begin));
}

// Where a companion link starts in the line and where it ends, or npos.
std::pair<std::size_t, std::size_t> linkIn(std::string_view line) {
    std::size_t begin = std::string_view::npos;
    for (std::string_view scheme : {"https://", "http://", "file://"})
        begin = std::min(begin, line.find(scheme));
    if (begin == std::string_view::npos)
        if (const std::size_t page = line.find("companion.html"); page != std::string_view::npos) {
            begin = line.find_last_of(" \t", page);
            begin = begin == std::string_view::npos ? 0 : begin + 1;
        }
    if (begin == std::string_view::npos)
        begin = line.find("#faces=");
    if (begin == std::string_view::npos)
        return {begin, begin};
    std::size_t end = begin;
    while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
           !line.substr(end).starts_with("\u3000"))
        ++end;
    return {begin, end};
}

// A link's fields as the groups field takes them: the record read like a pasted one, the
// counts and rolls as numbers; a link with neither faces nor counts says nothing of a group.
std::optional<LineReading> readLinkLine(std::string_view link, std::string& error) {
    const LinkFields fields = readLink(link);
    LineReading reading;
    reading.fromSentLine = true;
    if (fields.faces) {
        reading.faces = readRecord(*fields.faces, error);
        if (!reading.faces)
            return std::nullopt;
    }
    for (const auto& [key, value, field] : {std::tuple{"rolls", &fields.rolls, &reading.rolls},
                                            std::tuple{"fixed", &fields.fixed, &reading.fixed},
                                            std::tuple{"free", &fields.free, &reading.free}}) {
        if (!*value)
            continue;
        if (!isDigits(**value)) {
            error = notANumber(std::string(key) + "=" + **value);
            return std::nullopt;
        }
        *field = **value;
    }
    // As a name typed into a line reads: full-width digits as ASCII ones.
    if (fields.group)
        reading.name = asciiDigitsAndCommas(*fields.group);
    if (!reading.faces && !reading.fixed && !reading.free) {
        error = "このリンクにはサイコロの目もどかし回数もありません。";
        return std::nullopt;
    }
    return reading;
}

bool isLabel(const Token& t) {
    return t.text == "固定" || t.text == "固定しない" || t.text == "記録";
}

// A result line as the experiment sends it: [name] "40 回" "固定 16" "固定しない 7" "記録 …".
std::optional<LineReading> readSentLine(const Tokens& tokens, std::string& error) {
    LineReading reading;
    reading.fromSentLine = true;
    const std::vector<Token>& list = tokens.list;
    std::size_t first = 0;
    while (!isLabel(list[first]))
        ++first;
    std::size_t nameEnd = first;
    if (nameEnd > 0 && list[nameEnd - 1].number() && list[nameEnd - 1].withTimes) {
        --nameEnd;
        reading.rolls = list[nameEnd].text;
    }
    reading.name = nameBefore(tokens, nameEnd);
    for (std::size_t i = first; i < list.size();) {
        const Token& label = list[i++];
        if (!isLabel(label)) {
            error = notANumber(label.text);
            return std::nullopt;
        }
        if (label.text == "記録") {
            std::size_t end = i;
            while (end < list.size() && list[end].number())
                ++end;
            reading.faces = facesOfTokens(tokens, i, end, true, error);
            if (!reading.faces)
                return std::nullopt;
            i = end;
            continue;
        }
        if (i == list.size() || !list[i].number()) {
            error = quoted(label.text) + "のあとに数がありません。";
            return std::nullopt;
        }
        (label.text == "固定" ? reading.fixed : reading.free) = list[i++].text;
    }
    return reading;
}

} // namespace

int countValue(std::string_view digits) {
    if (digits.size() > 4)
        return 99999;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<std::vector<int>> facesOfNumbers(const std::vector<std::string>& numbers,
                                               bool runTogether, std::string& error) {
    std::vector<std::string> items = numbers;
    if (runTogether && items.size() == 1 && items[0].size() > 1 && isDigits(items[0])) {
        const std::string digits = items[0];
        items.clear();
        for (char c : digits)
            items.emplace_back(1, c);
    }
    if (items.empty()) {
        error = "サイコロの目がありません。";
        return std::nullopt;
    }
    std::vector<int> faces;
    for (const std::string& item : items) {
        if (item.size() != 1 || item[0] < '1' || item[0] > '0' + cars) {
            error = "サイコロの目は 1 から 6 です（" + std::to_string(faces.size() + 1) +
                    " 番目が" + quoted(item) + "）。";
            return std::nullopt;
        }
        faces.push_back(item[0] - '0');
    }
    if (faces.size() > static_cast<std::size_t>(maxRolls)) {
        error = "サイコロの目は " + std::to_string(maxRolls) + " 個までです（" +
                std::to_string(faces.size()) + " 個あります）。";
        return std::nullopt;
    }
    return faces;
}

std::optional<LineReading> readPastedLine(std::string_view pasted, std::string& error) {
    const std::string ascii = asciiDigitsAndCommas(pasted);
    const auto [linkBegin, linkEnd] = linkIn(ascii);
    std::optional<LineReading> link;
    std::string rest = ascii;
    if (linkBegin != std::string::npos) {
        link = readLinkLine(std::string_view(ascii).substr(linkBegin, linkEnd - linkBegin), error);
        if (!link)
            return std::nullopt;
        rest = ascii.substr(0, linkBegin) + " " + ascii.substr(linkEnd);
    }
    const Tokens tokens = tokensOf(rest);
    const std::vector<Token>& list = tokens.list;

    if (std::any_of(list.begin(), list.end(), isLabel)) {
        std::optional<LineReading> sent = readSentLine(tokens, error);
        if (sent && link) {
            // The line says what the pupils saw; the link fills in what it left out.
            if (sent->name.empty())
                sent->name = link->name;
            for (auto field : {&LineReading::rolls, &LineReading::fixed, &LineReading::free})
                if (!(*sent.*field))
                    *sent.*field = *link.*field;
            if (!sent->faces)
                sent->faces = link->faces;
        }
        return sent;
    }
    if (link) {
        // A link after a name, as a chat shows it: "1班: https://…".
        if (link->name.empty())
            link->name = nameBefore(tokens, list.size());
        return link;
    }

    LineReading reading;
    std::size_t numbersFrom = list.size();
    while (numbersFrom > 0 && list[numbersFrom - 1].number())
        --numbersFrom;
    if (numbersFrom == 0 && !list.empty() && list[0].colonAfter) {
        numbersFrom = 1; // "1: 16 7", a group's number and its counts
    } else if (numbersFrom > 0 && list[0].number() &&
               !(numbersFrom == 2 && (list[1].text == "班" || list[1].text == "組"))) {
        // A name never begins with a bare number: "3,5,x,1" is a record with a typo.
        std::size_t bad = 0;
        while (list[bad].number())
            ++bad;
        error = notANumber(list[bad].text);
        return std::nullopt;
    }
    reading.name = nameBefore(tokens, numbersFrom);
    if (!list.empty())
        reading.lastWord = list.back().text;
    for (std::size_t i = numbersFrom; i < list.size(); ++i) {
        const Token& t = list[i];
        const bool firstOfText = i == 0;
        if (t.commasBefore > (firstOfText ? 0 : 1) ||
            (i == list.size() - 1 && tokens.trailingCommas > 1)) {
            error = list.size() - numbersFrom > 2
                        ? (firstOfText ? leadingComma : missingFace)
                        : "数が抜けているところがあります（コンマが続いています）。";
            return std::nullopt;
        }
        reading.numbers.push_back(t.text);
        reading.plainNumbersHaveUnits = reading.plainNumbersHaveUnits || t.withTimes;
    }
    return reading;
}

std::optional<std::vector<int>> readRecord(std::string_view text, std::string& error) {
    const Tokens tokens = tokensOf(text);
    const bool sent = linkIn(tokens.line).first != std::string::npos ||
                      std::any_of(tokens.list.begin(), tokens.list.end(), isLabel);
    if (sent) {
        std::string joined = tokens.line;
        std::replace(joined.begin(), joined.end(), '\n', ' ');
        const std::optional<LineReading> reading = readPastedLine(joined, error);
        if (!reading)
            return std::nullopt;
        if (!reading->faces) {
            error = "この結果にはサイコロの目の記録がありません。";
            return std::nullopt;
        }
        return reading->faces;
    }
    return facesOfTokens(tokens, 0, tokens.list.size(), true, error);
}

} // namespace theory
