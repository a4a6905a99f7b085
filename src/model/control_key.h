#pragma once

#include <string>

// Names a control of the main window: a single control by its designer number
// (Command14, Label11, Line7) or an element of a control array (Labme(7), car(12)).
enum class ControlFamily { Command, Label, Line, Lab, Labme, Car, Image1 };

struct ControlKey {
    ControlFamily family;
    int index;

    // Ordered by family, then index. (No <=>: moc, which meets this header through the
    // windows' headers, stops at <compare> when it is the first standard header it reads.)
    friend constexpr bool operator==(ControlKey, ControlKey) = default;
    friend constexpr bool operator<(ControlKey a, ControlKey b) {
        return a.family != b.family ? a.family < b.family : a.index < b.index;
    }
};

constexpr ControlKey command(int n) { return {ControlFamily::Command, n}; }
constexpr ControlKey label(int n) { return {ControlFamily::Label, n}; }
constexpr ControlKey line(int n) { return {ControlFamily::Line, n}; }
constexpr ControlKey lab(int n) { return {ControlFamily::Lab, n}; }
constexpr ControlKey labme(int n) { return {ControlFamily::Labme, n}; }
constexpr ControlKey car(int n) { return {ControlFamily::Car, n}; }
constexpr ControlKey image1(int n) { return {ControlFamily::Image1, n}; }

constexpr bool isArrayElement(ControlFamily family) {
    return family == ControlFamily::Lab || family == ControlFamily::Labme ||
           family == ControlFamily::Car || family == ControlFamily::Image1;
}

// "Command14", "Labme(7)", "car(12)": the names the window designer gave them.
std::string toString(ControlKey key);
