#pragma once

#include <cstdint>
#include <string_view>

// The letter-drawn pictures: each letter is one colour of `palette`, each run gives the
// pixels (x = 0 at the left) of the rows `first` to `last`. Nothing but data lives here, so
// a picture can be checked against its drawing row by row.
namespace assets::pixels {

struct PaletteEntry {
    char letter;
    std::uint32_t rgb; // 0xRRGGBB
};

// clang-format off
inline constexpr PaletteEntry palette[] = {
    {'W', 0xFFFFFF}, // white
    {'B', 0x0000FF}, // blue
    {'C', 0x00FFFF}, // cyan
    {'N', 0x000080}, // navy
    {'R', 0xFF0000}, // red
    {'K', 0x000000}, // black
};
// clang-format on

struct RowRun {
    int first;
    int last;
    std::string_view pixels;
};

// A car seen from above, lamps at the top, symmetric about its vertical centre line.
inline constexpr int carWidth = 22;
inline constexpr int carHeight = 32;

// clang-format off
inline constexpr RowRun carRows[] = {
    // rows     x = 0 .. 21
    { 0,  0, "WWWWWWWWWWWWWWWWWWWWWW"},
    { 1,  1, "WWWWRRRRRWWWWRRRRRWWWW"},
    { 2,  2, "WWWWBBBBBWWWWBBBBBWWWW"},
    { 3,  3, "WWWBBBBBBBBBBBBBBBBWWW"},
    { 4,  4, "WWBBBBCCCCCCCCCCBBBBWW"},
    { 5,  5, "WBBBBCCCCCCCCCCCCBBBBW"},
    { 6,  6, "WNBBBCCCCCCCCCCCCBBBNW"},
    { 7,  7, "WNBBBBNNNNNNNNNNBBBBNW"},
    { 8,  8, "WNBCCNNBBBBBBBBNNCCBNW"},
    { 9, 11, "WNCCCNBBBBBBBBBBNCCCNW"},
    {12, 13, "WBCCCNBBBBBBBBBBNCCCBW"},
    {14, 14, "WBBCCNBBBBBBBBBBNCCBBW"},
    {15, 16, "WBBBBNBBBBBBBBBBNBBBBW"},
    {17, 17, "WBBCCNBBBBBBBBBBNCCBBW"},
    {18, 19, "WBCCCNBBBBBBBBBBNCCCBW"},
    {20, 22, "WNCCCNBBBBBBBBBBNCCCNW"},
    {23, 23, "WNBCCNNBBBBBBBBNNCCBNW"},
    {24, 24, "WNBBBBNNNNNNNNNNBBBBNW"},
    {25, 25, "WNBBBCCCCCCCCCCCCBBBNW"},
    {26, 26, "WBBBBCCCCCCCCCCCCBBBBW"},
    {27, 27, "WWBBBBCCCCCCCCCCBBBBWW"},
    {28, 28, "WWBBBNNNNNNNNNNNNBBBWW"},
    {29, 29, "WWWBBBNNNNNNNNNNBBBWWW"},
    {30, 30, "WWWWWBBNNNNNNNNBBWWWWW"},
    {31, 31, "WWWWWWWWWWWWWWWWWWWWWW"},
};
// clang-format on

// The same car drawn wider on a white square; deliberately not quite symmetric.
inline constexpr int iconWidth = 32;
inline constexpr int iconHeight = 32;

// clang-format off
inline constexpr RowRun iconRows[] = {
    // rows     x = 0 .. 31
    { 0,  0, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
    { 1,  1, "WWWWWWRRRRRRRRWWWWWWRRRRRRRWWWWW"},
    { 2,  2, "WWWWWWBBBBBBBBWWWWWWBBBBBBBWWWWW"},
    { 3,  3, "WWWWWBBBBBBBBBBBBBBBBBBBBBBBBWWW"},
    { 4,  4, "WWWBBBBBBCCCCCCCCCCCCCCCBBBBBBWW"},
    { 5,  5, "WWBBBBBBCCCCCCCCCCCCCCCCCCBBBBBW"},
    { 6,  6, "WWNBBBBBCCCCCCCCCCCCCCCCCCBBBBNW"},
    { 7,  7, "WWNBBBBBBNNNNNNNNNNNNNNNBBBBBBNW"},
    { 8,  8, "WWNBBCCCNNNBBBBBBBBBBBBNNNCCCBNW"},
    { 9, 11, "WWNCCCCCNBBBBBBBBBBBBBBBNNCCCCNW"},
    {12, 13, "WWBCCCCCNBBBBBBBBBBBBBBBNNCCCCBW"},
    {14, 14, "WWBBBCCCNBBBBBBBBBBBBBBBNNCCCBBW"},
    {15, 16, "WWBBBBBBNBBBBBBBBBBBBBBBNNBBBBBW"},
    {17, 17, "WWBBBCCCNBBBBBBBBBBBBBBBNNCCCBBW"},
    {18, 19, "WWBCCCCCNBBBBBBBBBBBBBBBNNCCCCBW"},
    {20, 22, "WWNCCCCCNBBBBBBBBBBBBBBBNNCCCCNW"},
    {23, 23, "WWNBBCCCNNNBBBBBBBBBBBBNNNCCCBNW"},
    {24, 24, "WWNBBBBBBNNNNNNNNNNNNNNNBBBBBBNW"},
    {25, 25, "WWNBBBBBCCCCCCCCCCCCCCCCCCBBBBNW"},
    {26, 26, "WWBBBBBBCCCCCCCCCCCCCCCCCCBBBBBW"},
    {27, 27, "WWWBBBBBBCCCCCCCCCCCCCCCBBBBBBWW"},
    {28, 28, "WWWBBBBBNNNNNNNNNNNNNNNNNNBBBBWW"},
    {29, 29, "WWWWWBBBBNNNNNNNNNNNNNNNBBBBBWWW"},
    {30, 30, "WWWWWWWWBBBNNNNNNNNNNNNBBBWWWWWW"},
    {31, 31, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"},
};
// clang-format on

} // namespace assets::pixels
