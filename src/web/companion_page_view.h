// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "ui/companion/companion_view.h"

#include <emscripten/val.h>

#include <vector>

// Numbers as a script's array: each crosses as a double, which holds the counts and the
// figures exactly.
template <class Number> emscripten::val numbers(const std::vector<Number>& values) {
    emscripten::val out = emscripten::val::array();
    for (const Number& value : values)
        out.call<void>("push", static_cast<double>(value));
    return out;
}

// The companion's views as the page's script takes them: each one a plain object handed to
// `send` with the name of the page's method that draws it. The page's program sends them to
// the page; the build sends the first ones into the page itself, so that it can show them
// before its program has started.
class PageView : public companion::CompanionView {
public:
    void showSettings(const companion::SettingsView& v) override;
    void showEntries(const companion::EntriesView& v) override;
    void showCharts(const companion::ChartsView& v) override;
    void showReplay(const companion::ReplayView& v) override;
    void showComparison(const companion::ComparisonView& v) override;
    void showGroups(const companion::GroupsView& v) override;
    void showSimulation(const companion::SimulationView& v) override;

protected:
    virtual void send(const char* method, const emscripten::val& view) = 0;
};
