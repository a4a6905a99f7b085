/*
 * Describes the main window as data: constexpr tables of controls, joined at compile time into
 * form1Table, and the accessors that serve it. The free lot is written in the fixed lot's
 * coordinates and shifted by movedRight during the join. Static assertions then test keys, ranks
 * and pixel alignment on the joined table, so a row that breaks one of these rules fails the
 * build. The stacking and tab orders are sorted lists of pointers into that table, built on first
 * use by sortedBy and kept until the program ends.
 */
#include "ui/shared/form1_definition.h"

#include "ui/shared/attribution.h"
#include "ui/shared/twips.h"

#include <algorithm>
#include <array>

namespace {

// Background of the cells that show results: the forty face cells and the two move counters. In
// the rows below, the designated initialisers have to follow the order in which ControlDef
// declares its members, as C++20 demands, so a new field goes into a row at its declared place and
// not at the end. In the roll record, cells are 495 wide but stand 480 apart, so each overlaps its
// neighbour by 15 and their borders fall together instead of doubling.
constexpr Colour white = rgb(0xFFFFFF);
using enum LineStyle;
using enum assets::pixels::PictureAsset;

// One control a row; a row names only what differs from ControlDef's defaults.
// clang-format off
constexpr ControlDef aboveTheLots[] = {
    // The command bar.
    {.key = command(3), .rect = {0, 0, 855, 375}, .caption = "終了", .points = 9, .tabIndex = 16},
    {.key = label(1), .rect = {1920, 0, 3495, 375}, .caption = "ロタミナの実験", .points = 15.75, .bold = true, .back = rgb(0xFFFF00), .fore = rgb(0x000000), .centred = true, .border = true, .stackRank = 133},
    {.key = command(21), .rect = {5640, 0, 855, 375}, .caption = "HELP", .points = 9, .tabIndex = 20},
    {.key = command(2), .rect = {6480, 0, 855, 375}, .caption = "初期化", .points = 9, .tabIndex = 17},
    {.key = line(1), .ends = {0, 360, 7320, 360}, .stackRank = 88},

    // The roll record: four bands of ten rolls, each a row of number cells over a row of face
    // cells. The number cells of the last two bands run right to left.
    {.key = label(2), .rect = {360, 480, 1815, 375}, .caption = "回　　数", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 112},
    {.key = lab(0), .rect = {2160, 480, 495, 375}, .caption = "1", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 132},
    {.key = lab(1), .rect = {2640, 480, 495, 375}, .caption = "2", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 131},
    {.key = lab(2), .rect = {3120, 480, 495, 375}, .caption = "3", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 130},
    {.key = lab(3), .rect = {3600, 480, 495, 375}, .caption = "4", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 129},
    {.key = lab(4), .rect = {4080, 480, 495, 375}, .caption = "5", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 128},
    {.key = lab(5), .rect = {4560, 480, 495, 375}, .caption = "6", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 127},
    {.key = lab(6), .rect = {5040, 480, 495, 375}, .caption = "7", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 126},
    {.key = lab(7), .rect = {5520, 480, 495, 375}, .caption = "8", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 125},
    {.key = lab(8), .rect = {6000, 480, 495, 375}, .caption = "9", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 124},
    {.key = lab(9), .rect = {6480, 480, 495, 375}, .caption = "10", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 123},
    {.key = label(4), .rect = {360, 840, 1815, 375}, .caption = "サイコロの目", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 110},
    {.key = labme(1), .rect = {2160, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 108},
    {.key = labme(2), .rect = {2640, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 107},
    {.key = labme(3), .rect = {3120, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 106},
    {.key = labme(4), .rect = {3600, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 105},
    {.key = labme(5), .rect = {4080, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 104},
    {.key = labme(6), .rect = {4560, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 103},
    {.key = labme(7), .rect = {5040, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 102},
    {.key = labme(8), .rect = {5520, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 101},
    {.key = labme(9), .rect = {6000, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 100},
    {.key = labme(10), .rect = {6480, 840, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 99},

    {.key = label(3), .rect = {360, 1320, 1815, 375}, .caption = "回　　数", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 111},
    {.key = lab(10), .rect = {2160, 1320, 495, 375}, .caption = "11", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 122},
    {.key = lab(11), .rect = {2640, 1320, 495, 375}, .caption = "12", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 121},
    {.key = lab(12), .rect = {3120, 1320, 495, 375}, .caption = "13", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 120},
    {.key = lab(13), .rect = {3600, 1320, 495, 375}, .caption = "14", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 119},
    {.key = lab(14), .rect = {4080, 1320, 495, 375}, .caption = "15", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 118},
    {.key = lab(15), .rect = {4560, 1320, 495, 375}, .caption = "16", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 117},
    {.key = lab(16), .rect = {5040, 1320, 495, 375}, .caption = "17", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 116},
    {.key = lab(17), .rect = {5520, 1320, 495, 375}, .caption = "18", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 115},
    {.key = lab(18), .rect = {6000, 1320, 495, 375}, .caption = "19", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 114},
    {.key = lab(19), .rect = {6480, 1320, 495, 375}, .caption = "20", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 113},
    {.key = label(5), .rect = {360, 1680, 1815, 375}, .caption = "サイコロの目", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 109},
    {.key = labme(11), .rect = {2160, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 98},
    {.key = labme(12), .rect = {2640, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 97},
    {.key = labme(13), .rect = {3120, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 96},
    {.key = labme(14), .rect = {3600, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 95},
    {.key = labme(15), .rect = {4080, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 94},
    {.key = labme(16), .rect = {4560, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 93},
    {.key = labme(17), .rect = {5040, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 92},
    {.key = labme(18), .rect = {5520, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 91},
    {.key = labme(19), .rect = {6000, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 90},
    {.key = labme(20), .rect = {6480, 1680, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 89},

    {.key = label(6), .rect = {360, 2160, 1815, 375}, .caption = "回　　数", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 81},
    {.key = lab(29), .rect = {2160, 2160, 495, 375}, .caption = "21", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 71},
    {.key = lab(28), .rect = {2640, 2160, 495, 375}, .caption = "22", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 72},
    {.key = lab(27), .rect = {3120, 2160, 495, 375}, .caption = "23", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 73},
    {.key = lab(26), .rect = {3600, 2160, 495, 375}, .caption = "24", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 74},
    {.key = lab(25), .rect = {4080, 2160, 495, 375}, .caption = "25", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 75},
    {.key = lab(24), .rect = {4560, 2160, 495, 375}, .caption = "26", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 76},
    {.key = lab(23), .rect = {5040, 2160, 495, 375}, .caption = "27", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 77},
    {.key = lab(22), .rect = {5520, 2160, 495, 375}, .caption = "28", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 78},
    {.key = lab(21), .rect = {6000, 2160, 495, 375}, .caption = "29", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 79},
    {.key = lab(20), .rect = {6480, 2160, 495, 375}, .caption = "30", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 80},
    {.key = label(7), .rect = {360, 2520, 1815, 375}, .caption = "サイコロの目", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 70},
    {.key = labme(21), .rect = {2160, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 69},
    {.key = labme(22), .rect = {2640, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 68},
    {.key = labme(23), .rect = {3120, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 67},
    {.key = labme(24), .rect = {3600, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 66},
    {.key = labme(25), .rect = {4080, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 65},
    {.key = labme(26), .rect = {4560, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 64},
    {.key = labme(27), .rect = {5040, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 63},
    {.key = labme(28), .rect = {5520, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 62},
    {.key = labme(29), .rect = {6000, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 61},
    {.key = labme(30), .rect = {6480, 2520, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 60},

    {.key = label(8), .rect = {360, 3000, 1815, 375}, .caption = "回　　数", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 59},
    {.key = lab(39), .rect = {2160, 3000, 495, 375}, .caption = "31", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 49},
    {.key = lab(38), .rect = {2640, 3000, 495, 375}, .caption = "32", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 50},
    {.key = lab(37), .rect = {3120, 3000, 495, 375}, .caption = "33", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 51},
    {.key = lab(36), .rect = {3600, 3000, 495, 375}, .caption = "34", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 52},
    {.key = lab(35), .rect = {4080, 3000, 495, 375}, .caption = "35", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 53},
    {.key = lab(34), .rect = {4560, 3000, 495, 375}, .caption = "36", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 54},
    {.key = lab(33), .rect = {5040, 3000, 495, 375}, .caption = "37", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 55},
    {.key = lab(32), .rect = {5520, 3000, 495, 375}, .caption = "38", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 56},
    {.key = lab(31), .rect = {6000, 3000, 495, 375}, .caption = "39", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 57},
    {.key = lab(30), .rect = {6480, 3000, 495, 375}, .caption = "40", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 58},
    {.key = label(9), .rect = {360, 3360, 1815, 375}, .caption = "サイコロの目", .points = 15, .bold = true, .centred = true, .border = true, .stackRank = 48},
    {.key = labme(31), .rect = {2160, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 47},
    {.key = labme(32), .rect = {2640, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 46},
    {.key = labme(33), .rect = {3120, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 45},
    {.key = labme(34), .rect = {3600, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 44},
    {.key = labme(35), .rect = {4080, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 43},
    {.key = labme(36), .rect = {4560, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 42},
    {.key = labme(37), .rect = {5040, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 41},
    {.key = labme(38), .rect = {5520, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 40},
    {.key = labme(39), .rect = {6000, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 39},
    {.key = labme(40), .rect = {6480, 3360, 495, 375}, .points = 15, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 38},

    // The die row.
    {.key = command(4), .rect = {1080, 3840, 2175, 495}, .caption = "サイコロころがる", .points = 12, .bold = true, .tabIndex = 15},
    {.key = command(1), .rect = {3360, 3840, 2175, 495}, .caption = "サイコロ止まる", .points = 12, .bold = true, .enabled = false, .tabIndex = 18},
    {.key = image1(1), .rect = {5760, 3840, 480, 480}, .picture = DieFace1, .stackRank = 87},
    {.key = image1(2), .rect = {5760, 3840, 465, 465}, .visible = false, .picture = DieFace2, .stackRank = 86},
    {.key = image1(3), .rect = {5760, 3840, 465, 465}, .visible = false, .picture = DieFace3, .stackRank = 85},
    {.key = image1(4), .rect = {5760, 3840, 465, 465}, .visible = false, .picture = DieFace4, .stackRank = 84},
    {.key = image1(5), .rect = {5760, 3840, 465, 465}, .visible = false, .picture = DieFace5, .stackRank = 83},
    {.key = image1(6), .rect = {5760, 3840, 480, 495}, .visible = false, .picture = DieFace6, .stackRank = 82},
    {.key = line(7), .ends = {120, 4440, 7200, 4440}, .stackRank = 25},
};

// Positions count upwards from the road: 1 and 2 have top 7080, 3 and 4 have 6360, 5 and 6 have
// 5640, a step of 720. Odd positions are left of the dotted middle line at x 1800 and even ones
// right of it. Button n + 4 belongs to car n, so command 7 sits beside car 3. The cars start
// hidden. The heading's top, 4560, is repeated as lotsTop in form1_accessibility.cpp, where partOf
// uses it to tell the lots from the die row; moving the heading means changing both.
constexpr ControlDef fixedLot[] = {
    {.key = label(18), .rect = {360, 4560, 1455, 255}, .caption = "【固定するとき】", .points = 9.75, .bold = true, .fore = rgb(0xFF0000), .stackRank = 11},
    {.key = label(12), .rect = {2040, 4560, 1095, 255}, .caption = "どかし回数", .points = 9.75, .bold = true, .stackRank = 23},
    {.key = label(11), .rect = {2160, 4800, 735, 495}, .points = 18, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 24},
    {.key = command(11), .rect = {1320, 4800, 615, 495}, .caption = "↑", .points = 12, .bold = true, .tabIndex = 8},
    {.key = command(12), .rect = {720, 4920, 375, 375}, .caption = "↓", .points = 9.75, .bold = true, .tabIndex = 10},
    {.key = line(4), .ends = {1200, 5400, 1200, 7800}, .lineStyle = Thick5, .stackRank = 29},
    {.key = line(5), .ends = {2400, 5400, 2400, 7800}, .lineStyle = Thick5, .stackRank = 28},
    {.key = line(6), .ends = {1200, 5400, 2400, 5400}, .lineStyle = Thick5, .stackRank = 27},
    {.key = line(3), .ends = {1800, 5400, 1800, 7800}, .lineStyle = Dotted, .stackRank = 30},
    {.key = line(14), .ends = {1200, 6240, 2400, 6240}, .lineStyle = Dotted, .stackRank = 3},
    {.key = line(15), .ends = {1200, 6960, 2400, 6960}, .lineStyle = Dotted, .stackRank = 2},
    {.key = line(2), .ends = {360, 7800, 3240, 7800}, .stackRank = 31},
    {.key = label(10), .rect = {1560, 7920, 495, 255}, .caption = "道路", .points = 12, .stackRank = 26},
    {.key = command(5), .rect = {480, 7080, 615, 495}, .caption = "①", .points = 12, .tabIndex = 7},
    {.key = car(1), .rect = {1320, 7080, 330, 480}, .visible = false, .picture = Car, .stackRank = 37},
    {.key = command(6), .rect = {2520, 7080, 615, 495}, .caption = "②", .points = 12, .tabIndex = 9},
    {.key = car(2), .rect = {1920, 7080, 330, 480}, .visible = false, .picture = Car, .stackRank = 36},
    {.key = command(7), .rect = {480, 6360, 615, 495}, .caption = "③", .points = 12, .tabIndex = 11},
    {.key = car(3), .rect = {1320, 6360, 330, 480}, .visible = false, .picture = Car, .stackRank = 35},
    {.key = command(8), .rect = {2520, 6360, 615, 495}, .caption = "④", .points = 12, .tabIndex = 12},
    {.key = car(4), .rect = {1920, 6360, 330, 480}, .visible = false, .picture = Car, .stackRank = 34},
    {.key = command(9), .rect = {480, 5640, 615, 495}, .caption = "⑤", .points = 12, .tabIndex = 13},
    {.key = car(5), .rect = {1320, 5640, 330, 480}, .visible = false, .picture = Car, .stackRank = 33},
    {.key = command(10), .rect = {2520, 5640, 615, 495}, .caption = "⑥", .points = 12, .tabIndex = 14},
    {.key = car(6), .rect = {1920, 5640, 330, 480}, .visible = false, .picture = Car, .stackRank = 32},
};

// The free lot's rows stand where their fixed-lot twins stand (only the heading is wider);
// form1Table moves them right by freeLotOffset.
constexpr ControlDef freeLot[] = {
    {.key = label(19), .rect = {360, 4560, 1575, 255}, .caption = "【固定しないとき】", .points = 9.75, .bold = true, .fore = rgb(0xFF0000), .stackRank = 10},
    {.key = label(14), .rect = {2040, 4560, 1095, 255}, .caption = "どかし回数", .points = 9.75, .bold = true, .stackRank = 20},
    {.key = label(15), .rect = {2160, 4800, 735, 495}, .points = 18, .bold = true, .back = white, .centred = true, .border = true, .stackRank = 19},
    {.key = command(14), .rect = {1320, 4800, 615, 495}, .caption = "↑", .points = 12, .bold = true, .tabIndex = 0},
    {.key = command(13), .rect = {720, 4920, 375, 375}, .caption = "↓", .points = 9.75, .bold = true, .tabIndex = 19},
    {.key = line(9), .ends = {1200, 5400, 1200, 7800}, .lineStyle = Thick5, .stackRank = 18},
    {.key = line(11), .ends = {2400, 5400, 2400, 7800}, .lineStyle = Thick5, .stackRank = 16},
    {.key = line(10), .ends = {1200, 5400, 2400, 5400}, .lineStyle = Thick5, .stackRank = 17},
    {.key = line(13), .ends = {1800, 5400, 1800, 7800}, .lineStyle = Dotted, .stackRank = 13},
    {.key = line(16), .ends = {1200, 6240, 2400, 6240}, .lineStyle = Dotted, .stackRank = 1},
    {.key = line(17), .ends = {1200, 6960, 2400, 6960}, .lineStyle = Dotted, .stackRank = 0},
    {.key = line(12), .ends = {360, 7800, 3240, 7800}, .stackRank = 15},
    {.key = label(16), .rect = {1560, 7920, 495, 255}, .caption = "道路", .points = 12, .stackRank = 14},
    {.key = command(15), .rect = {480, 7080, 615, 495}, .points = 12, .tabIndex = 1},
    {.key = car(7), .rect = {1320, 7080, 330, 480}, .visible = false, .picture = Car, .stackRank = 9},
    {.key = command(16), .rect = {2520, 7080, 615, 495}, .points = 12, .tabIndex = 2},
    {.key = car(8), .rect = {1920, 7080, 330, 480}, .visible = false, .picture = Car, .stackRank = 8},
    {.key = command(17), .rect = {480, 6360, 615, 495}, .points = 12, .tabIndex = 3},
    {.key = car(9), .rect = {1320, 6360, 330, 480}, .visible = false, .picture = Car, .stackRank = 7},
    {.key = command(18), .rect = {2520, 6360, 615, 495}, .points = 12, .tabIndex = 4},
    {.key = car(10), .rect = {1920, 6360, 330, 480}, .visible = false, .picture = Car, .stackRank = 6},
    {.key = command(19), .rect = {480, 5640, 615, 495}, .points = 12, .tabIndex = 5},
    {.key = car(11), .rect = {1320, 5640, 330, 480}, .visible = false, .picture = Car, .stackRank = 5},
    {.key = command(20), .rect = {2520, 5640, 615, 495}, .points = 12, .tabIndex = 6},
    {.key = car(12), .rect = {1920, 5640, 330, 480}, .visible = false, .picture = Car, .stackRank = 4},
};

// These rows span both lots and are joined unshifted. The line's height, 8280, is repeated as
// lotsBottom in form1_accessibility.cpp: a control whose top is at or below that height is read
// after both lots, as the two rules at 8400 and 8760 are. The road labels at 7920 stay above it
// and so still belong to their lots. Move the line and that constant together.
constexpr ControlDef belowTheLots[] = {
    {.key = line(8), .ends = {120, 8280, 7200, 8280}, .stackRank = 22},
    {.key = label(13), .rect = {240, 8400, 6975, 255}, .caption = "ルール：一度に２台の自動車をどかす場合も１回と数えることとする。", .stackRank = 21},
    {.key = label(17), .rect = {240, 8760, 6975, 255}, .caption = "ルール： 駐車場位置を固定しないときは車を奥から詰めることとする。", .stackRank = 12},
};
// clang-format on

constexpr ControlDef movedRight(ControlDef def, int offset) {
    // A line is placed by its two end points and any other control by its rect, so the kind
    // decides which of them has to move. The parameter is a copy, which leaves the row in freeLot
    // as written.
    if (def.kind() == ControlKind::Line) {
        // Both ends shift by the same amount, so a line keeps its length and slope: the lot's back
        // wall, from 1200 to 2400, is still 1200 long afterwards. Heights are untouched, because
        // the lots stand side by side.
        def.ends.x1 += offset;
        def.ends.x2 += offset;
    } else {
        // Only the left edge changes; the rect holds a width and not a right edge, so the size
        // stays as it is.
        def.rect.left += offset;
    }
    return def;
}

// The lambda is called on the spot, and constexpr makes the compiler run it. The static assertions
// below need that, since they can only read a table whose content is known during the build. As a
// constant at namespace scope the table lives as long as the program, which lets the sorted lists
// here and form1ReadingOrder hold plain pointers to its rows.
constexpr auto form1Table = [] {
    // The size is the sum of the source tables, so a row added to one of them needs no count
    // changed here. A further table needs both a term in this sum and a copying loop below: with
    // the loop alone, the write past the end is no constant expression and stops the build; with
    // the term alone, default rows are left at the end.
    std::array<ControlDef, std::size(aboveTheLots) + std::size(fixedLot) + std::size(freeLot) +
                               std::size(belowTheLots)>
        table{};
    // Runs on through all the loops, so the rows keep their written order: above the lots, fixed
    // lot, free lot, below the lots. The position in the table means nothing for stacking or
    // tabbing, which go by the rank fields.
    std::size_t n = 0;
    for (const ControlDef& def : aboveTheLots)
        table[n++] = def;
    for (const ControlDef& def : fixedLot)
        table[n++] = def;
    // The only rows altered on the way in. The heading's left of 360 becomes freeLotOffset + 360,
    // the very limit that partOf compares with, so changing the offset keeps both in step.
    for (const ControlDef& def : freeLot)
        table[n++] = movedRight(def, freeLotOffset);
    for (const ControlDef& def : belowTheLots)
        table[n++] = def;
    return table;
}();

// A malformed row stops the build: a key used twice, a rank missing, given twice or of the
// wrong kind, a length off the pixel grid.
constexpr bool ranksFitKinds() {
    for (const ControlDef& def : form1Table) {
        // Buttons are ordered by tabIndex and all other kinds by stackRank, and the field that
        // does not apply must stay at -1, the mark for no rank. A button given a stackRank by
        // mistake, or a label without one, fails here. This check puts each control into exactly
        // one of the two sorted lists.
        const bool button = def.kind() == ControlKind::CommandButton;
        if (button ? def.stackRank != -1 || def.tabIndex < 0
                   : def.tabIndex != -1 || def.stackRank < 0)
            return false;
    }
    return true;
}

// The ranks that rows hold are 0, 1, 2 and so on, each held once.
constexpr bool ranksAreConsecutive(int ControlDef::*rank) {
    // Counts the rows that take part, which fixes the ranks to expect: 21 buttons must hold tab
    // indices 0 to 20, and the 134 other controls stack ranks 0 to 133. Adding or removing a
    // control therefore means renumbering the ranks after it.
    int ranked = 0;
    for (const ControlDef& def : form1Table)
        if (def.*rank >= 0)
            ++ranked;
    // Looks for each expected rank in turn. Ranks 0, 1, 3 make ranked 3 and fail at r = 2, which
    // nobody holds. No separate test for ranks that are too high is needed: if each of the
    // expected ranks has its one holder, no ranked row is left over to hold another.
    for (int r = 0; r < ranked; ++r) {
        int holders = 0;
        for (const ControlDef& def : form1Table)
            if (def.*rank == r)
                ++holders;
        // Zero holders means a gap, two or more a duplicate: ranks 0, 1, 1 fail at r = 1 with two
        // holders.
        if (holders != 1)
            return false;
    }
    return true;
}

constexpr bool keysAreUnique() {
    // Starting j after i compares each pair once and no row with itself. The scan covers the
    // joined table, so it also finds a row that was copied from one lot to the other and kept its
    // old index. The quadratic cost, 11,935 pairs for 155 rows, falls on the compiler and not on
    // the running program.
    for (std::size_t i = 0; i < form1Table.size(); ++i)
        for (std::size_t j = i + 1; j < form1Table.size(); ++j)
            if (form1Table[i].key == form1Table[j].key)
                return false;
    return true;
}

constexpr bool onThePixelGrid() {
    // Tests rect and ends of every row, whatever its kind, so the pair a control does not use has
    // to pass too. Because the free lot's rows are already shifted here, the check covers
    // freeLotOffset as well: an offset that is not a whole number of pixels would push their left
    // edges off the grid. The picture rows show the scale: 480 twips for the 32 pixels of face 1
    // and 465 for the 31 of face 2, 15 to a pixel.
    for (const ControlDef& def : form1Table)
        for (int length : {def.rect.left, def.rect.top, def.rect.width, def.rect.height,
                           def.ends.x1, def.ends.y1, def.ends.x2, def.ends.y2})
            if (length % twipsPerPixel != 0)
                return false;
    return true;
}

static_assert(keysAreUnique());
// Works together with the next two checks: this one settles which field a control is ranked by,
// and those make the ranks in each field run without gaps or repeats. Only with both does the
// position in a sorted list equal the rank.
static_assert(ranksFitKinds());
// The pointer to member chooses the field, so one function checks both numberings; sortedBy takes
// its argument in the same way.
static_assert(ranksAreConsecutive(&ControlDef::stackRank));
static_assert(ranksAreConsecutive(&ControlDef::tabIndex));
static_assert(onThePixelGrid());

// Collects pointers to the rows that hold the given rank and sorts them upwards. Rows with -1 in
// that field are skipped, which is how buttons stay out of the stacking order and everything else
// out of the tab order. The result holds addresses inside form1Table and no copies, so a row found
// through either list is the same object that form1Controls hands out.
std::vector<const ControlDef*> sortedBy(int ControlDef::*rank) {
    std::vector<const ControlDef*> rows;
    for (const ControlDef& def : form1Table)
        if (def.*rank >= 0)
            rows.push_back(&def);
    // An unstable sort is enough, because the assertions above rule out equal ranks. The outcome
    // is therefore fully determined, and element i is the control with rank i.
    std::sort(rows.begin(), rows.end(),
              [rank](const ControlDef* a, const ControlDef* b) { return a->*rank < b->*rank; });
    return rows;
}

} // namespace

const WindowDef& form1Window() {
    // The first literal is wrapped in std::string because two character arrays cannot be joined
    // with +. It already ends with the wide space that separates the title from the attribution.
    // The rect is not part of form1Table, so onThePixelGrid does not look at it, and a new size
    // has to be checked by hand. The content needs a width of 7320, where the line under the
    // command bar ends, and a height of 9015, the lower edge of the last rule.
    static const WindowDef window{.caption = std::string(" 簡単なロタミナとシミュレーション　") +
                                             attribution,
                                  .rect = {3855, 1485, 7350, 9120},
                                  .points = 11.25};
    return window;
}

// A view of the constant table, lines included, in the order in which the rows are written. It
// owns nothing and copies nothing, and callers may keep pointers to the rows, as form1ReadingOrder
// does.
std::span<const ControlDef> form1Controls() { return form1Table; }

const std::vector<const ControlDef*>& form1StackingOrder() {
    // Sorted on the first call only; later calls return the same vector, so the reference stays
    // valid.
    static const std::vector<const ControlDef*> order = sortedBy(&ControlDef::stackRank);
    return order;
}

// Covers the buttons only. It begins in the free lot with command 14, its count-up button, goes on
// through the position buttons 15 to 20, and then reaches command 5 of the fixed lot with tab
// index 7. A disabled button, as command 1 is at the start, keeps its place in the list.
const std::vector<const ControlDef*>& form1TabOrder() {
    static const std::vector<const ControlDef*> order = sortedBy(&ControlDef::tabIndex);
    return order;
}
