// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "ui/shared/companion_texts.h"

namespace companion_texts {

namespace {

// Builds the Japanese sentences whose counts, names or percentages are filled in at run time,
// around the fixed names declared in the header. Integers pass through number as plain digits
// without grouping, and policy turns the fixed/free flag into the name shown, so charts, tables
// and messages agree. The templates keep no state and check nothing: the caller picks the sentence
// that applies and passes fractions and percentages as finished text. everyText gathers the
// constants and runs the templates with blank arguments, so a new text has to be entered there
// too, or the page's font may lack its characters.
std::string number(long long n) { return std::to_string(n); }

std::string policy(bool fixed) { return std::string(fixed ? fixedName : freeName); }

} // namespace

std::string computing(int rolls) {
    return "サイコロ " + number(rolls) + " 回の確率を計算しています…";
}

std::string chartName(bool fixed) { return policy(fixed) + "のどかし回数のグラフ"; }

// The rule appears only for free bays; with fixed true the argument is ignored. For 40 rolls the
// results are "固定するとき（サイコロ 40 回）" and, with the rule "奥から詰める", "固定しないとき（奥から詰める、サイコロ 40 回）".
std::string chartTitle(bool fixed, std::string_view rule, int rolls) {
    if (fixed)
        return policy(true) + "（サイコロ " + number(rolls) + " 回）";
    return policy(false) + "（" + std::string(rule) + "、サイコロ " + number(rolls) + " 回）";
}

// The parameter hides the helper function policy, so the name arrives as text here, which also
// lets a caller pass the longer freeRuleName. moves has to bring its own unit, as in "15.54 回";
// only "平均" and the full stop are added.
std::string meanOf(std::string_view policy, std::string_view moves) {
    return std::string(policy) + "：平均 " + std::string(moves) + "。";
}

// percent carries its own sign, as in "60.18 %", and no full stop is added, unlike in the mean
// sentences.
std::string atMost(int moves, std::string_view percent) {
    return number(moves) + " 回以下のクラスは " + std::string(percent);
}

// count is text, so the entry can be quoted as given, even one too large for an int. The range is
// closed at both ends: with 40 rolls it reads 0 ～ 40, so 40 itself is inside and 41 outside. The
// comparison is up to the caller.
std::string countOutOfRange(std::string_view count, int rolls) {
    return "クラスの " + std::string(count) + " 回は、サイコロ " + number(rolls) +
           " 回のどかし回数（0 ～ " + number(rolls) + " 回）の外です。";
}

std::string countUnreadable(std::string_view count) {
    return "「" + std::string(count) + "」はどかし回数として読めません。";
}

std::string rollsOfChart(int rolls) { return "サイコロ " + number(rolls) + " 回。"; }

// Like meanOf, this expects the unit inside moves. classes is text because number would print
// 10000 where the caller may want "10,000".
std::string simulatedMean(std::string_view classes, std::string_view moves) {
    return std::string(classes) + " クラスのシミュレーションでは平均 " + std::string(moves) + "。";
}

std::string groupsMean(int groups, std::string_view moves) {
    return number(groups) + " グループの平均 " + std::string(moves) + "。";
}

std::string chartTableName(bool fixed) { return policy(fixed) + "のどかし回数の表"; }

std::string countName(bool fixed) { return "クラスの、" + policy(fixed) + "のどかし回数"; }

std::string facesPlaceholder(int most) {
    return "3,5,1,…（実験の画面で Ctrl+C、ここで Ctrl+V。" + number(most) + " 個まで）";
}

std::string facesDescription(int most) {
    return "目をコンマで区切って、" + number(most) + " 個まで入れます";
}

// number takes a signed long long, so the size_t is converted explicitly. The limit comes first in
// the sentence, then the count found.
std::string tooManyFaces(int most, std::size_t given) {
    return "サイコロの目は " + number(most) + " 個までです（" +
           number(static_cast<long long>(given)) + " 個あります）。";
}

// freeRange is text because free bays may allow a span of counts; the unit is added here. Roll 12,
// fixed 5 and a range "3 ～ 6" give "12 回の目では、固定するとき 5 回、固定しないとき 3 ～ 6 回です。"
std::string replayEnd(int roll, int fixed, std::string_view freeRange) {
    return number(roll) + " 回の目では、" + policy(true) + " " + number(fixed) + " 回、" +
           policy(false) + " " + std::string(freeRange) + " 回です。";
}

// fixedMatches and fixedDiffers state a plain match or mismatch, since a record yields one count
// for fixed bays. The two free sentences below speak of possible and impossible counts instead,
// because there the choice of lane matters.
std::string fixedMatches(int count) {
    return policy(true) + "の " + number(count) + " 回は記録の目と合っています。";
}

std::string fixedDiffers(int count) {
    return policy(true) + "の " + number(count) + " 回は記録の目と合いません。";
}

std::string freePossible(int count) {
    return policy(false) + "の " + number(count) + " 回は、ありうる回数です。";
}

// Uses the long name with the filling rule, as the claim that no choice of lanes gives this count
// holds only under that rule.
std::string freeImpossible(int count) {
    return std::string(freeRuleName) + "は、どのように列を選んでも " + number(count) +
           " 回にはなりません。";
}

// The text arguments run in pairs, a measured mean and then its theoretical value, with the free
// policy's name between the pairs. They share one type, so the compiler won't notice a swap. No
// unit is added to any of the figures.
std::string groupsMeans(int groups, std::string_view fixed, std::string_view exactFixed,
                        std::string_view freePolicy, std::string_view free,
                        std::string_view exactFree) {
    return number(groups) + " グループの平均：" + policy(true) + " " + std::string(fixed) +
           "（理論 " + std::string(exactFixed) + "）、" + std::string(freePolicy) + " " +
           std::string(free) + "（理論 " + std::string(exactFree) + "）。";
}

// The order is more, equal, fewer, seen from fixed bays, each count followed by its probability;
// only the first bracket says that the figure is theoretical. decided is the base of all three, so
// 6, 1 and 3 groups go with 10. Nothing here checks that sum.
std::string groupsCompared(int decided, int more, std::string_view exactMore, int equal,
                           std::string_view exactEqual, int fewer, std::string_view exactFewer) {
    return policy(true) + "のほうがどかし回数が多かったのは " + number(decided) + " グループ中 " +
           number(more) + " グループ（理論上の確率は " + std::string(exactMore) +
           "）、同じだったのは " + number(equal) + " グループ（" + std::string(exactEqual) +
           "）、少なかったのは " + number(fewer) + " グループ（" + std::string(exactFewer) + "）。";
}

// Accounts for the groups left out of decided in groupsCompared, so that the two sentences
// together cover the whole class.
std::string groupsUndecided(int undecided) {
    return "記録だけではどちらが多いか決まらない " + number(undecided) +
           " グループは、この比べ方に入れていません。";
}

std::string simulate(std::string_view classes) {
    return std::string(classes) + " クラスをシミュレーション";
}

// The seed bypasses number: an unsigned 64-bit value above the signed range would come out
// negative there, 18446744073709551615 as -1, and the seed shown could not be used to repeat the
// run.
std::string simulating(std::uint64_t seed) {
    return "シミュレーション中…（乱数の種 " + std::to_string(seed) + "）";
}

std::string simulationResult(std::string_view classes, std::uint64_t seed, std::string_view fixed,
                             std::string_view freePolicy, std::string_view free) {
    return std::string(classes) + " クラスのシミュレーション（乱数の種 " + std::to_string(seed) +
           "）：" + policy(true) + " " + std::string(fixed) + "、" + std::string(freePolicy) + " " +
           std::string(free);
}

// Takes bare figures and adds the unit itself, the opposite of meanOf; a figure that already ends
// in "回" would show it twice.
std::string meanWithInterval(std::string_view mean, std::string_view low, std::string_view high) {
    return "平均 " + std::string(mean) + " 回（95 % 信頼区間 " + std::string(low) + " ～ " +
           std::string(high) + " 回）";
}

std::string notSaved(std::string_view path) {
    return "「" + std::string(path) + "」に保存できませんでした。";
}

std::vector<std::string> everyText() {
    std::vector<std::string> texts;
    // The constants are listed by hand, so one added to the header is missed until it is entered
    // here. Repeated texts do no harm where only the characters count.
    for (std::string_view text : {windowTitle,
                                  fixedName,
                                  freeName,
                                  freeRuleName,
                                  movesUnit,
                                  noCount,
                                  rollsLabel,
                                  laneRuleLabel,
                                  laneRuleName,
                                  laneRuleDescription,
                                  chartsName,
                                  movesAxis,
                                  shareAxis,
                                  legendExact,
                                  legendMean,
                                  legendClass,
                                  legendSimulated,
                                  legendGroups,
                                  legendName,
                                  enterCount,
                                  tableMoves,
                                  tableExact,
                                  tableSimulated,
                                  tableGroups,
                                  tableMean,
                                  countsTitle,
                                  countDescription,
                                  recordTitle,
                                  facesLabel,
                                  facesName,
                                  replayName,
                                  replayRoll,
                                  replayFace,
                                  replayFixed,
                                  replayFreeLeast,
                                  replayFreeMost,
                                  enterRecord,
                                  replayReadings,
                                  comparisonTitle,
                                  comparisonName,
                                  comparisonRule,
                                  comparisonEqual,
                                  groupsTitle,
                                  groupsLabel,
                                  groupsPlaceholder,
                                  groupsName,
                                  groupsDescription,
                                  saveGroups,
                                  stayHere,
                                  enterGroups,
                                  groupsTableName,
                                  groupLine,
                                  groupName,
                                  groupMore,
                                  groupUndecided,
                                  cancel,
                                  cancelName,
                                  progressName,
                                  simulationCancelled,
                                  saveCharts,
                                  saveTables,
                                  saveChartsTitle,
                                  saveTablesTitle,
                                  saveGroupsTitle,
                                  pngFiles,
                                  csvFiles})
        texts.emplace_back(text);
    // These templates depend on the policy, and chartTitle also takes a different branch for free
    // bays, so both values of the flag are run.
    for (bool fixed : {true, false}) {
        texts.push_back(chartName(fixed));
        texts.push_back(chartTitle(fixed, "", 0));
        texts.push_back(chartTableName(fixed));
        texts.push_back(countName(fixed));
    }
    // Zeros and empty strings stand in for the arguments, which leaves the fixed wording.
    // Characters that arrive only through arguments, such as those of a file path, are therefore
    // not in the list.
    for (const std::string& text : {computing(0),
                                    meanOf("", ""),
                                    atMost(0, ""),
                                    countOutOfRange("", 0),
                                    countUnreadable(""),
                                    rollsOfChart(0),
                                    simulatedMean("", ""),
                                    groupsMean(0, ""),
                                    facesPlaceholder(0),
                                    facesDescription(0),
                                    tooManyFaces(0, 0),
                                    replayEnd(0, 0, ""),
                                    fixedMatches(0),
                                    fixedDiffers(0),
                                    freePossible(0),
                                    freeImpossible(0),
                                    groupsMeans(0, "", "", "", "", ""),
                                    groupsCompared(0, 0, "", 0, "", 0, ""),
                                    groupsUndecided(0),
                                    simulate(""),
                                    simulating(0),
                                    simulationResult("", 0, "", "", ""),
                                    meanWithInterval("", "", ""),
                                    notSaved("")})
        texts.push_back(text);
    return texts;
}

} // namespace companion_texts
