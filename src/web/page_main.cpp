// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
// The browser edition's entry point: builds the main window and hands the page shell the
// entry points it forwards the DOM's events to.
#include "web/page_form1.h"

#include <emscripten/bind.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<PageForm1> form1;

void clicked(const std::string& control) {
    if (form1)
        form1->clicked(control);
}
void helpClosed() {
    if (form1)
        form1->helpClosed();
}
void keptRecordChanged() {
    if (form1)
        form1->keptRecordChanged();
}
void touched(const std::string& window) {
    if (form1)
        form1->touched(window);
}
void pageFocused() {
    if (form1)
        form1->pageFocused();
}
void answered(const std::string& answer) {
    if (!form1)
        return;
    if (answer == "ended:continue") {
        // A new run of the window over the record the ended one left, whether or not the
        // browser could keep it.
        const ExperimentSnapshot record = form1->experimentNow();
        form1.reset();
        form1 = std::make_unique<PageForm1>(record);
        // Built at a click, not at start-up: what waits for the first paint is done at once.
        while (form1->afterFirstPaint())
            continue;
        return;
    }
    form1->answered(answer);
}
void undo() {
    if (form1)
        form1->undo();
}
bool undoKey(bool redo) { return form1 && form1->undoKey(redo); }

bool afterFirstPaint() { return form1 && form1->afterFirstPaint(); }

bool keyPressed(const std::string& key, bool repeat) {
    return form1 && form1->keyPressed(key, repeat);
}
bool keyReleased(const std::string& key, bool repeat) {
    return form1 && form1->keyReleased(key, repeat);
}
void keyboardLost() {
    if (form1)
        form1->keyboardLost();
}
emscripten::val copyRecord() { return form1 ? form1->copyRecord() : emscripten::val::null(); }

// Where the companion's link leads just now, `page` being the companion's own address: with
// the group's result so far.
std::string companionAddress(const std::string& page) {
    return form1 ? form1->companionAddress(page) : page;
}

// What 結果を送る sends: the group's result as one line, the companion's address after it.
std::string resultLine(const std::string& companionPage) {
    return form1 ? form1->resultLine(companionPage) : std::string();
}

// The group's name, null until it was asked.
emscripten::val groupName() {
    if (!form1 || !form1->groupName())
        return emscripten::val::null();
    return emscripten::val(*form1->groupName());
}
void setGroupName(const std::string& name) {
    if (form1)
        form1->setGroupName(name);
}

} // namespace

EMSCRIPTEN_BINDINGS(page) {
    emscripten::function("clicked", &clicked);
    emscripten::function("helpClosed", &helpClosed);
    emscripten::function("keptRecordChanged", &keptRecordChanged);
    emscripten::function("touched", &touched);
    emscripten::function("pageFocused", &pageFocused);
    emscripten::function("answered", &answered);
    emscripten::function("undo", &undo);
    emscripten::function("undoKey", &undoKey);
    emscripten::function("afterFirstPaint", &afterFirstPaint);
    emscripten::function("companionAddress", &companionAddress);
    emscripten::function("resultLine", &resultLine);
    emscripten::function("groupName", &groupName);
    emscripten::function("setGroupName", &setGroupName);
    emscripten::function("keyPressed", &keyPressed);
    emscripten::function("keyReleased", &keyReleased);
    emscripten::function("keyboardLost", &keyboardLost);
    emscripten::function("copyRecord", &copyRecord);
}

int main() {
    form1 = std::make_unique<PageForm1>();
    return 0;
}
