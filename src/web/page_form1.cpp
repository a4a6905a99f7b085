// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#include "web/page_form1.h"

#include "model/run_time_error.h"
#include "ui/session/group_result.h"
#include "ui/session/record_keeping.h"
#include "ui/shared/announcements.h"
#include "ui/shared/bitmaps.h"
#include "ui/shared/form1_accessibility.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/texts.h"
#include "ui/shared/twips.h"
#include "web/dom.h"
#include "web/page_markup.h"
#include "web/page_pictures.h"
#include "web/page_storage.h"

#include <emscripten/eventloop.h>

#include <utility>

using emscripten::val;

namespace {

// Setting the text removes every child of the node, an earlier unseen span included, so the span
// is added again for each blank caption and never piles up.
void setLabelText(val& node, ControlKey key, std::string_view caption) {
    dom::setText(node, caption);
    const std::string blank = caption.empty() ? blankCaptionName(key) : std::string();
    if (!blank.empty()) {
        val unseen = dom::create("span", "unseen");
        dom::setText(unseen, blank);
        node.call<void>("appendChild", unseen);
    }
}

// An aria-label takes precedence over a button's text for assistive technology, so it has to go
// once there is a caption, or the old blank name would still be read.
void setButtonText(val& node, ControlKey key, std::string_view caption) {
    dom::setText(node, caption);
    if (caption.empty())
        dom::setAttribute(node, "aria-label", blankCaptionName(key));
    else
        node.call<void>("removeAttribute", std::string("aria-label"));
}

} // namespace

PageForm1::PageForm1(std::optional<ExperimentSnapshot> resume) : session_(*this, clock_, random_) {
    buildWindow();
    undoControls_.emplace();
    session_.afterEachHandler(
        [this](const Session::HandlerRun& run, const Experiment&) { afterHandler(run); });
    session_.load();
    restoreKeptExperiment(resume);
    // The start-up window is the active one: its first Activate fills the move counters.
    activate("Form1");
}

PageForm1::~PageForm1() {
    setTimerEnabled(false);
    if (!endedNotice_.isNull())
        endedNotice_.call<void>("remove");
}

void PageForm1::buildWindow() {
    val document = dom::document();
    document.set("title", form1Window().caption);
    // The page as built holds the window already, drawn before the program ran; written here
    // where it does not (a page put together without it).
    form_ = document.call<val>("getElementById", std::string("Form1"));
    if (form_.isNull()) {
        document["body"].call<void>("insertAdjacentHTML", std::string("beforeend"),
                                    page_markup::windowMarkup(false));
        form_ = document.call<val>("getElementById", std::string("Form1"));
        val::module_property("placeCaptions")(form_);
    }
    dom::setAttribute(form_, "tabindex", "-1"); // the focus can rest on the window itself
    const std::vector<const ControlDef*>& order = page_markup::windowOrder();
    const val nodes = form_["children"];
    for (std::size_t i = 0; i < order.size(); ++i) {
        val node = nodes[i];
        if (order[i]->kind() == ControlKind::Picture) {
            if (order[i]->visible)
                drawPicture(node, assets::pixels::bitmapOf(order[i]->picture));
            else
                hiddenPictures_.push_back(order[i]);
        }
        controls_.emplace(order[i]->key, Element{order[i], node});
        keys_.emplace(toString(order[i]->key), order[i]->key);
    }
}

bool PageForm1::afterFirstPaint() {
    if (session_.hasEnded())
        return false;
    // One piece of work a call, each short, so that a tap that comes meanwhile waits for no
    // more than one of them.
    switch (afterPaintStep_++) {
    case 0: {
        // The first button takes the focus unless the user has put it somewhere already.
        // Given before the first paint, it made the browser lay out the page one extra time.
        const val focused = dom::document()["activeElement"];
        if (focused.isNull() || focused.equals(dom::document()["body"]))
            element(form1TabOrder().front()->key).node.call<void>("focus");
        return true;
    }
    case 1:
        dom::document()
            .call<val>("querySelector", std::string("link[rel=icon]"))
            .set("href", pngDataUrl(assets::pixels::windowIconBitmap()));
        return true;
    case 2: mmControl1_.prepare({}); return true; // the sound output alone
    case 3: mmControl1_.prepare({"pinpon.wav"}); return true;
    case 4: mmControl1_.prepare({"endpinpon.wav"}); return true;
    case 5:
        // A picture shown before its turn here is drawn when it is shown (setVisible).
        if (!hiddenPictures_.empty()) {
            drawUnseen(hiddenPictures_.front()->key);
            --afterPaintStep_; // the next picture at the next call
        }
        return !hiddenPictures_.empty();
    default: return false;
    }
}

void PageForm1::drawUnseen(std::optional<ControlKey> only) {
    // The predicate draws as it selects: a picture leaves the list in the same step as it is
    // drawn, so none is drawn twice. Given a key, it leaves all other pictures waiting; a key not
    // in the list does nothing.
    std::erase_if(hiddenPictures_, [this, only](const ControlDef* def) {
        if (only && def->key != *only)
            return false;
        drawPicture(controls_.at(def->key).node, assets::pixels::bitmapOf(def->picture));
        return true;
    });
}

// An unknown key ends in a run-time error rather than an empty entry, which indexing the map would
// need to create.
PageForm1::Element& PageForm1::element(ControlKey key) {
    const auto found = controls_.find(key);
    if (found == controls_.end())
        throw RunTimeError(ui_texts::missingControl(toString(key)),
                           std::string(ui_texts::unwritable));
    return found->second;
}

void PageForm1::setCaption(ControlKey key, std::string_view caption) {
    Element& target = element(key);
    const ControlKind kind = target.def->kind();
    if (kind != ControlKind::Label && kind != ControlKind::CommandButton)
        throw RunTimeError(ui_texts::noCaption(toString(key)), std::string(ui_texts::unwritable));
    if (kind == ControlKind::Label) {
        setLabelText(target.node, key, caption);
        // The shell places a caption by its glyphs' ink, as it placed the window's first ones.
        val::module_property("placeCaption")(target.node);
    } else
        setButtonText(target.node, key, caption);
}

void PageForm1::setVisible(ControlKey key, bool visible) {
    Element& target = element(key);
    // Drawn before the style changes, so the canvas does not appear blank.
    if (visible && !hiddenPictures_.empty())
        drawUnseen(key); // shown before the page had time to draw it
    // An empty value removes the inline property and leaves visibility to the style sheet and the
    // parent.
    dom::setStyle(target.node, "visibility", visible ? "" : "hidden");
}

// Only form elements such as buttons have a working disabled property; for the rest the state is
// just told to assistive technology.
void PageForm1::setEnabled(ControlKey key, bool enabled) {
    Element& target = element(key);
    if (target.def->kind() == ControlKind::CommandButton)
        target.node.set("disabled", !enabled);
    else
        dom::setAttribute(target.node, "aria-disabled", enabled ? "false" : "true");
}

void PageForm1::setTimerEnabled(bool enabled) {
    // A running interval is always cleared first, so there is at most one, and enabling the timer
    // again starts a full new period.
    if (timerId_ != 0) {
        emscripten_clear_interval(timerId_);
        timerId_ = 0;
    }
    if (enabled)
        timerId_ =
            static_cast<int>(emscripten_set_interval(&PageForm1::onTimer, timer1IntervalMs, this));
}

// The browser callback is a plain C function, so the object travels as the pointer given to
// emscripten_set_interval.
void PageForm1::onTimer(void* self) {
    auto* form = static_cast<PageForm1*>(self);
    form->session_.timerTick();
}

std::optional<ControlKey> PageForm1::focusedControl() const {
    const val focused = dom::document()["activeElement"];
    // The active element can be null, which must be ruled out before contains is asked. Focus in
    // the help window or a message box lies outside form_ and counts as no control.
    if (!focused.as<bool>() || !form_.call<bool>("contains", focused))
        return std::nullopt;
    const val name = focused["dataset"]["control"];
    // An element without the data-control attribute gives undefined here, not a string.
    if (!name.isString())
        return std::nullopt;
    const auto found = keys_.find(name.as<std::string>());
    return found == keys_.end() ? std::nullopt : std::optional<ControlKey>(found->second);
}

void PageForm1::afterHandler(const Session::HandlerRun& run) {
    // A handler stopped part-way changed the experiment all the same.
    keepExperiment(run.handler);
    if (run.completed) {
        const std::string said = announcementAfter(run.handler, session_.experiment().snapshot());
        if (!said.empty())
            liveRegion_.say(said);
    }
    undoControls_->setAvailable(session_.canUndo());
    // The notice's 元に戻す takes back that 初期化 only while nothing has changed since.
    if (run.handler == "Command2_Click" && run.changed && session_.canUndo())
        undoControls_->showInitialized();
    else if (run.changed && run.handler != "Timer1_Timer")
        undoControls_->hideNotice();
}

void PageForm1::restoreKeptExperiment(const std::optional<ExperimentSnapshot>& resume) {
    startSnapshot_ = session_.experiment().snapshot();
    keptSnapshot_ = startSnapshot_;
    keeping_ = Keeping::InBrowser;
    takeOverKeptRecord();
    // Going on with a run just ended: its own record, kept again should another copy of the
    // page have kept another meanwhile.
    if (resume && session_.experiment().snapshot() != *resume) {
        session_.restore(*resume);
        keepExperiment("Form1_Load");
    }
}

bool PageForm1::takeOverKeptRecord() {
    if (keeping_ != Keeping::InBrowser)
        return false;
    const std::string found = page_storage::read();
    const FoundRecord record = recordFound(found, keptText_, startSnapshot_);
    switch (record.step) {
    case FoundRecord::Step::Nothing: keptText_ = found; return false;
    case FoundRecord::Step::KeepInMemory:
        keeping_ = Keeping::InMemoryOnly;
        notes_.say("otherVersionKept", ui_texts::otherVersionKept);
        return false;
    case FoundRecord::Step::Show: break;
    }
    keptText_ = found;
    keptSnapshot_ = record.snapshot; // so that showing it does not write it again
    if (session_.experiment().snapshot() == record.snapshot)
        return false;
    session_.restore(record.snapshot);
    return true;
}

void PageForm1::keptRecordChanged() {
    if (!session_.hasEnded())
        takeOverKeptRecord();
}

void PageForm1::keepExperiment(std::string_view handler) {
    if (keeping_ != Keeping::InBrowser)
        return;
    const ExperimentSnapshot now = session_.experiment().snapshot();
    const KeepStep step = keepStepAfter(handler, now, keptSnapshot_, startSnapshot_);
    if (step == KeepStep::Nothing)
        return;
    keptSnapshot_ = now;
    const std::string text = step == KeepStep::Write ? experimentText(now) : std::string();
    if (step == KeepStep::Write ? page_storage::write(text) : page_storage::forget())
        keptText_ = text;
    else
        notKept();
}

void PageForm1::notKept() {
    if (std::exchange(saidNotKept_, true))
        return;
    notes_.say("notKept", ui_texts::notKept);
}

void PageForm1::focus(ControlKey key) { element(key).node.call<void>("focus"); }

void PageForm1::tellDeveloper(std::string_view note) {
    val::global("console").call<void>("error", std::string(note));
}

void PageForm1::showError(std::string_view title, std::string_view text,
                          std::function<void()> closed) {
    // The answer is ignored: OK and Escape both run closed.
    errorBox_.open(title, text, {{std::string(ui_texts::ok), "ok"}}, 0,
                   [closed = std::move(closed)](std::string_view) { closed(); });
}

// Only holds the text; copyRecord clears it, has the session fill it through this call and returns
// it to the page shell.
void PageForm1::copyToClipboard(std::string_view text) { copied_ = text; }

void PageForm1::setGroupName(std::string_view name) {
    groupName_ = groupNameForLine(name);
    page_storage::writeGroupName(*groupName_);
}

std::string PageForm1::resultLine(std::string_view companionPage) const {
    const GroupResult result = GroupResult::of(session_.experiment(), groupName_.value_or(""));
    return ::resultLine(result, ::companionAddress(result, companionPage));
}

std::string PageForm1::companionAddress(std::string_view companionPage) const {
    return ::companionAddress(GroupResult::of(session_.experiment(), groupName_.value_or("")),
                              companionPage);
}

namespace {

Session::Key sessionKey(std::string_view key) {
    return key == "Enter"   ? Session::Key::Enter
           : key == "Space" ? Session::Key::Space
                            : Session::Key::Other;
}

} // namespace

bool PageForm1::keyPressed(std::string_view key, bool repeat) {
    return session_.keyPressed(sessionKey(key), repeat);
}

bool PageForm1::keyReleased(std::string_view key, bool repeat) {
    return session_.keyReleased(sessionKey(key), repeat);
}

val PageForm1::copyRecord() {
    // Null tells the shell to leave the copy to the browser, whereas an empty string would mean
    // the record itself is empty.
    if (session_.hasEnded() || activeWindow_ != "Form1")
        return val::null();
    copied_.clear();
    session_.copyRecord();
    return val(copied_);
}

void PageForm1::clicked(std::string_view control) {
    if (session_.hasEnded())
        return;
    // Another copy changed the record and this one has not heard yet (its page was frozen in
    // the background): the click was aimed at an older record, so the newer one is shown
    // instead, never written over.
    if (takeOverKeptRecord())
        return;
    const auto found = keys_.find(control);
    if (found != keys_.end())
        session_.click(found->second);
}

void PageForm1::undo() { session_.undo(); }

bool PageForm1::undoKey(bool redo) {
    if (session_.hasEnded() || activeWindow_ != "Form1")
        return false;
    if (redo)
        session_.redo();
    else
        session_.undo();
    return true;
}

void PageForm1::helpClosed() {
    if (session_.hasEnded())
        return;
    helpWindow_.unload();
    session_.helpClosed();
}

void PageForm1::touched(std::string_view window) {
    // Clicks and focus changes inside the window that is already active do not count as a new
    // activation.
    if (session_.hasEnded() || window == activeWindow_)
        return;
    activate(window);
}

void PageForm1::pageFocused() {
    if (session_.hasEnded() || activeWindow_.empty())
        return;
    // Unlike touched, this activates the same window again. The name is copied because activate
    // assigns to activeWindow_, which a view of it would alias.
    activate(std::string(activeWindow_));
}

// Both windows draw their zIndex from one rising counter, so the latest activated lies in front.
// It starts at 1: Form1 first gets 2, then opening help uses 3 in show and 4 here.
void PageForm1::activate(std::string_view window) {
    activeWindow_ = window;
    if (window == "Form1") {
        dom::setStyle(form_, "zIndex", std::to_string(++frontmost_));
        session_.activated();
    } else if (window == "Form2" && helpWindow_.isLoaded()) {
        helpWindow_.raise(++frontmost_);
        helpWindow_.printHelpText();
    }
}

void PageForm1::answered(std::string_view answer) {
    if (answer == "ended:new") {
        if (keeping_ == Keeping::InBrowser) // another version's record stays
            page_storage::forget();
        val::global("location").call<void>("reload");
        return;
    }
    if (!errorBox_.deliver(answer))
        question_.deliver(answer);
}

void PageForm1::showHelpWindow() {
    // Read before the help window takes the focus, and only when coming from Form1; otherwise a
    // second request would overwrite it with an element of the help window.
    if (activeWindow_ == "Form1")
        focusBeforeHelp_ = dom::document()["activeElement"];
    helpWindow_.show(++frontmost_);
    // Comes after show, because activate passes over a help window that is not loaded.
    activate("Form2");
    helpWindow_.focusFirst();
}

void PageForm1::activateMainWindow() {
    activate("Form1");
    // The main window gets its focus back, as when a window manager reactivates it: on the
    // control that had it, or, where the focus was outside the window or nowhere, on the
    // window itself, so that its keys (Ctrl+C, Ctrl+Z) reach it and no control is pressed.
    if (!focusBeforeHelp_.isNull() && form_.call<bool>("contains", focusBeforeHelp_))
        focusBeforeHelp_.call<void>("focus");
    else
        form_.call<void>("focus");
}

void PageForm1::ask(const Question& question, std::function<void(bool yes)> answered) {
    question_.open(
        question.title, question.prompt,
        {{std::string(ui_texts::yes), "yes"}, {std::string(ui_texts::no), "no"}}, 0,
        [answered = std::move(answered)](std::string_view answer) { answered(answer == "yes"); });
}

void PageForm1::endRun() {
    // A page has no program to end and a tab it cannot close: the run ends, the record stays
    // kept, and the notice offers to go on with it (a slip on 終了 costs nothing) or to start
    // a new one.
    liveRegion_.remove();
    setTimerEnabled(false);
    helpWindow_.unload();
    errorBox_.close();
    undoControls_.reset();
    form_.call<void>("remove");

    endedNotice_ = dom::create("div", "ended");
    dom::setAttribute(endedNotice_, "data-control", "ended");
    dom::setAttribute(endedNotice_, "role", "status");
    val text = dom::create("div");
    dom::setText(text, ui_texts::ended);
    endedNotice_.call<void>("appendChild", text);
    val goOn = val::null();
    for (const auto& [caption, answer] : {std::pair{ui_texts::goOnWithTheRecord, "ended:continue"},
                                          std::pair{ui_texts::startNew, "ended:new"}}) {
        val button = dom::create("button");
        button.set("type", std::string("button"));
        dom::setAttribute(button, "data-answer", answer);
        dom::setText(button, caption);
        endedNotice_.call<void>("appendChild", button);
        if (goOn.isNull())
            goOn = button;
    }
    dom::document()["body"].call<void>("appendChild", endedNotice_);
    goOn.call<void>("focus");
}
