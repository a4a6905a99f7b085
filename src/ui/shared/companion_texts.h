// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Every text the teacher's companion shows or has read out, in its window and in its page
// alike. The companion layer composes its views from them; the page's font subset is cut to
// them (everyText). The two policies are named as the experiment names them.
namespace companion_texts {

inline constexpr std::string_view windowTitle = "どかし回数の理論（先生用）";
inline constexpr std::string_view fixedName = "固定するとき";
inline constexpr std::string_view freeName = "固定しないとき";
// Where the rule of the free lot must be said.
inline constexpr std::string_view freeRuleName = "固定しないとき（奥から詰める）";
inline constexpr std::string_view movesUnit = "回";
inline constexpr std::string_view noCount = "－";

// The settings
inline constexpr std::string_view rollsLabel = "サイコロをふる回数";
inline constexpr std::string_view laneRuleLabel = "固定しないとき、両方の列に空きがあれば";
inline constexpr std::string_view laneRuleName = "固定しないとき（奥から詰める）の列の選び方";
inline constexpr std::string_view laneRuleDescription =
    "来た車を、両方の列に空きがあればどちらに入れるか";
// While the exact figures for a new number of rolls are worked out.
std::string computing(int rolls); // "サイコロ 200 回の確率を計算しています…"

// The charts
inline constexpr std::string_view chartsName = "どかし回数のグラフ";
std::string chartName(bool fixed); // "固定するときのどかし回数のグラフ"
std::string chartTitle(bool fixed, std::string_view rule, int rolls);
inline constexpr std::string_view movesAxis = "どかし回数";
inline constexpr std::string_view shareAxis = "クラスの割合（%）";
inline constexpr std::string_view legendExact = "理論の確率";
inline constexpr std::string_view legendMean = "平均";
inline constexpr std::string_view legendClass = "クラスの回数";
inline constexpr std::string_view legendSimulated = "シミュレーション";
inline constexpr std::string_view legendGroups = "グループ";
inline constexpr std::string_view legendName = "グラフの色";
// The text under a chart, and what a screen reader hears of the chart.
std::string meanOf(std::string_view policy,
                   std::string_view moves); // "固定するとき：平均 15.54 回。"
std::string atMost(int moves, std::string_view percent); // "16 回以下のクラスは 60.18 %"
inline constexpr std::string_view enterCount =
    "クラスの回数を入れると、その回数以下のクラスの割合が出ます。";
std::string countOutOfRange(std::string_view count, int rolls);
std::string countUnreadable(std::string_view count);
std::string rollsOfChart(int rolls); // "サイコロ 40 回。"
std::string simulatedMean(std::string_view classes, std::string_view moves);
std::string groupsMean(int groups, std::string_view moves);
// The table of a chart's numbers
std::string chartTableName(bool fixed); // "固定するときのどかし回数の表"
inline constexpr std::string_view tableMoves = "どかし回数";
inline constexpr std::string_view tableExact = "理論";
inline constexpr std::string_view tableSimulated = "シミュレーション";
inline constexpr std::string_view tableGroups = "グループ";
inline constexpr std::string_view tableMean = "平均";

// The class's counts
inline constexpr std::string_view countsTitle = "クラスのどかし回数";
std::string countName(bool fixed); // "クラスの、固定するときのどかし回数"
inline constexpr std::string_view countDescription = "まだ入れていなければ空けておきます";

// The record and its replay
inline constexpr std::string_view recordTitle = "記録の目をたどる";
inline constexpr std::string_view facesLabel = "サイコロの目";
std::string facesPlaceholder(int most);
inline constexpr std::string_view facesName = "記録したサイコロの目";
std::string facesDescription(int most);
std::string tooManyFaces(int most, std::size_t given);
inline constexpr std::string_view replayName = "1 回ごとのどかし回数";
inline constexpr std::string_view replayRoll = "回";
inline constexpr std::string_view replayFace = "目";
inline constexpr std::string_view replayFixed = "固定する";
inline constexpr std::string_view replayFreeLeast = "固定しない\n最少";
inline constexpr std::string_view replayFreeMost = "固定しない\n最多";
inline constexpr std::string_view enterRecord =
    "記録の目を入れると、1 回ごとのどかし回数をたどれます。";
std::string replayEnd(int roll, int fixed, std::string_view freeRange);
std::string fixedMatches(int count);
std::string fixedDiffers(int count);
std::string freePossible(int count);
std::string freeImpossible(int count);
inline constexpr std::string_view replayReadings =
    "固定しないときの最少と最多は、来た車もどかした車も空きがあればどちらの列へどの順に入れてもよい"
    "として数え、"
    "確率の表は、どかした車を元の列へ元の順に戻すとして計算しています。";

// The comparison
inline constexpr std::string_view comparisonTitle = "同じ目で比べたとき、どかし回数が多いのは";
inline constexpr std::string_view comparisonName =
    "同じ目で比べたとき、固定するときと固定しないとき（奥から詰める）のどちらのどかし回数が多いかの"
    "確率";
inline constexpr std::string_view comparisonRule = "列の選び方";
inline constexpr std::string_view comparisonEqual = "同じ";

// The whole class
inline constexpr std::string_view groupsTitle = "グループの結果";
inline constexpr std::string_view groupsLabel = "グループごとの結果";
inline constexpr std::string_view groupsPlaceholder =
    "1 行に 1 "
    "グループ。固定するときと固定しないときのどかし回数（「16、7」）か、サイコロの目の記録。"
    "「1班: 16 7」のように名前を付けても構いません。";
inline constexpr std::string_view groupsName = "グループごとの結果";
inline constexpr std::string_view groupsDescription =
    "1 行に 1 グループ、固定するときと固定しないときのどかし回数か、サイコロの目の記録を入れます";
inline constexpr std::string_view saveGroups = "グループを CSV で保存";
inline constexpr std::string_view stayHere = "貼り付けた結果は、この端末の外へは送られません。";
inline constexpr std::string_view enterGroups =
    "グループの結果を貼り付けると、まとめてグラフに出ます。";
std::string groupsMeans(int groups, std::string_view fixed, std::string_view exactFixed,
                        std::string_view freePolicy, std::string_view free,
                        std::string_view exactFree);
// How many groups counted more, as many and fewer for fixed bays, of those a count decides.
std::string groupsCompared(int decided, int more, std::string_view exactMore, int equal,
                           std::string_view exactEqual, int fewer, std::string_view exactFewer);
std::string groupsUndecided(int undecided);
inline constexpr std::string_view groupsTableName = "グループごとのどかし回数";
inline constexpr std::string_view groupLine = "行";
inline constexpr std::string_view groupName = "名前";
inline constexpr std::string_view groupMore = "多いのは";
inline constexpr std::string_view groupUndecided = "決まらない";

// The simulation
std::string simulate(std::string_view classes); // "10,000 クラスをシミュレーション"
inline constexpr std::string_view cancel = "中止";
inline constexpr std::string_view cancelName = "シミュレーションを中止";
inline constexpr std::string_view progressName = "シミュレーションの進み具合";
std::string simulating(std::uint64_t seed);
inline constexpr std::string_view simulationCancelled = "シミュレーションを中止しました。";
std::string simulationResult(std::string_view classes, std::uint64_t seed, std::string_view fixed,
                             std::string_view freePolicy, std::string_view free);
std::string meanWithInterval(std::string_view mean, std::string_view low, std::string_view high);

// Saving
inline constexpr std::string_view saveCharts = "グラフを PNG で保存";
inline constexpr std::string_view saveTables = "表を CSV で保存";
inline constexpr std::string_view saveChartsTitle = "グラフを保存";
inline constexpr std::string_view saveTablesTitle = "表を保存";
inline constexpr std::string_view saveGroupsTitle = "グループを保存";
inline constexpr std::string_view pngFiles = "PNG 画像";
inline constexpr std::string_view csvFiles = "CSV ファイル";
std::string notSaved(std::string_view path);

// Every text above, with the templates' fixed parts: what the page's font must cover.
std::vector<std::string> everyText();

} // namespace companion_texts
