// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/chance.h"
#include "ui/session/session.h"
#include "web/message_box.h"
#include "web/page_help_window.h"
#include "web/page_live_region.h"
#include "web/page_notes.h"
#include "web/page_storage.h"
#include "web/page_undo_controls.h"
#include "web/web_audio_control.h"

#include <emscripten/val.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ControlDef;

// The main window in the page: every control an element built from the window table, the
// timer an interval, the multimedia control Web Audio. The page shell forwards the DOM's
// events to it, and it hands them to the session, which runs the same handlers as on the
// desktop and tells the page what to do (SessionView).
class PageForm1 final : private SessionView {
public:
    // A new run of the window: with the experiment the browser keeps, or with `resume` (the
    // record of a run just ended, to go on with) where one is given.
    explicit PageForm1(std::optional<ExperimentSnapshot> resume = std::nullopt);
    ~PageForm1() override;
    PageForm1(const PageForm1&) = delete;
    PageForm1& operator=(const PageForm1&) = delete;

    // A click on the main window's control with that data-control name.
    void clicked(std::string_view control);
    // The help window's 閉じる or its close box.
    void helpClosed();
    // The kept record may have changed under this copy of the page: another copy (a tab, a
    // window, the installed app) wrote it, or the page comes back from the back-forward cache.
    void keptRecordChanged();
    // The pointer went down or the focus went into that window.
    void touched(std::string_view window);
    // The browser window got the focus back.
    void pageFocused();
    // A message box was answered ("question:yes", "error:ok", "ended:new", ...).
    void answered(std::string_view answer);
    // 元に戻す outside the window, and Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z (`redo`) in the page;
    // a key is the main window's only while it is the active one: false where the key is left
    // to the browser.
    void undo();
    bool undoKey(bool redo);
    // The experiment as the run left it: what going on with the record starts from.
    ExperimentSnapshot experimentNow() const { return session_.experiment().snapshot(); }
    // The window has been painted and the page is idle: what no one sees yet is done now, to
    // keep it off the way to the first paint. The hidden pictures are drawn, the icon set, the
    // sound output made and the cues decoded (making the output takes longer than the rest of
    // the start-up, about 0.1 s in Chromium, and done at the first press it would hold up that
    // press's cue). Done a piece at a time: true while there is more to do.
    bool afterFirstPaint();
    // The faces rolled so far, "3,5,1", as Ctrl+C copies them.
    std::string rollRecordText() const { return session_.experiment().rollRecordText(); }
    // Enter or Space went down or up ("Enter", "Space"); true when the page is to drop the
    // press: a held key acts once (Session::keyPressed).
    bool keyPressed(std::string_view key, bool repeat);
    bool keyReleased(std::string_view key, bool repeat);
    // The group's name for its result (結果を送る), kept in the browser: nullopt until the group
    // was asked, empty when it gave none.
    const std::optional<std::string>& groupName() const { return groupName_; }
    void setGroupName(std::string_view name);
    // The group's result as one line, the companion's address on `companionPage` after it.
    std::string resultLine(std::string_view companionPage) const;
    // The companion's address on `companionPage` with the group's whole result.
    std::string companionAddress(std::string_view companionPage) const;
    // The page lost the keyboard to another window (Session::keyboardLost).
    void keyboardLost() { session_.keyboardLost(); }
    // Ctrl+C in the main window: the roll record, "3,5,1", for the clipboard; null where the
    // main window is not the active one (the browser then copies what is selected).
    emscripten::val copyRecord();

private:
    // Controls
    void setCaption(ControlKey control, std::string_view caption) override;
    void setVisible(ControlKey control, bool visible) override;
    void setEnabled(ControlKey control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    MultimediaControl& multimediaControl() override { return mmControl1_; }
    // SessionView
    std::optional<ControlKey> focusedControl() const override;
    void focus(ControlKey control) override;
    void showHelpWindow() override;
    void activateMainWindow() override;
    void ask(const Question& question, std::function<void(bool yes)> answered) override;
    void showError(std::string_view title, std::string_view text,
                   std::function<void()> closed) override;
    void tellDeveloper(std::string_view note) override;
    void endRun() override;
    void copyToClipboard(std::string_view text) override;

    struct Element {
        const ControlDef* def;
        emscripten::val node;
    };

    void buildWindow();
    Element& element(ControlKey key);
    void activate(std::string_view window);
    static void onTimer(void* self);
    // Draws the hidden pictures not drawn yet, or just that one of them.
    void drawUnseen(std::optional<ControlKey> only = std::nullopt);

    // The experiment kept in the browser's storage by an earlier visit, or the one to resume,
    // put back at Load.
    void restoreKeptExperiment(const std::optional<ExperimentSnapshot>& resume);
    // Shows the record another copy of the page kept since this one last wrote or read it;
    // true when it did. A record of another version turns keeping off instead.
    bool takeOverKeptRecord();
    // After every handler: keeps the experiment in the browser's storage when the handler
    // changed it, and has the live region say what a class needs to hear.
    void afterHandler(const Session::HandlerRun& run);
    void keepExperiment(std::string_view handler);
    // The storage took nothing: said once.
    void notKept();

    SystemClock clock_;
    MersenneRandomSource random_;
    Session session_;
    WebAudioControl mmControl1_;
    PageHelpWindow helpWindow_;
    MessageBox question_{"question"};
    MessageBox errorBox_{"error"};
    PageLiveRegion liveRegion_;
    std::optional<PageUndoControls> undoControls_; // after the window, for the Tab order
    emscripten::val endedNotice_ = emscripten::val::null();
    ExperimentSnapshot startSnapshot_; // as after Load
    ExperimentSnapshot keptSnapshot_;  // as last kept or taken over
    std::string keptText_;             // the stored text as this copy last wrote or read it
    enum class Keeping {
        NotYet,       // Load still running
        InBrowser,    // every change goes into the browser's storage
        InMemoryOnly, // the storage holds another version's record, which stays
    };
    Keeping keeping_ = Keeping::NotYet;
    bool saidNotKept_ = false;
    PageNotes notes_;
    emscripten::val form_ = emscripten::val::null();
    // Where the focus was in the main window when the help window took it.
    emscripten::val focusBeforeHelp_ = emscripten::val::null();
    std::map<ControlKey, Element> controls_;
    std::map<std::string, ControlKey, std::less<>> keys_; // by designer name
    std::vector<const ControlDef*> hiddenPictures_; // drawn after the first paint
    int afterPaintStep_ = 0;
    std::string activeWindow_;
    int timerId_ = 0;
    int frontmost_ = 1;
    std::string copied_; // what the last copy put on the clipboard
    std::optional<std::string> groupName_ = page_storage::readGroupName();
};
