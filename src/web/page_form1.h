// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include "model/chance.h"
#include "model/controls.h"
#include "model/experiment.h"
#include "model/handler_boundary.h"
#include "web/caption_baseline.h"
#include "web/message_box.h"
#include "web/page_help_window.h"
#include "web/page_live_region.h"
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
// timer an interval, the multimedia control Web Audio, and one handler per event, the same
// handlers the desktop window runs. The page shell forwards the DOM's events to it.
class PageForm1 final : private Controls, private ErrorReporter {
public:
    PageForm1();
    ~PageForm1() override;
    PageForm1(const PageForm1&) = delete;
    PageForm1& operator=(const PageForm1&) = delete;

    // A click on the control with that data-control name, in Form1 or Form2.
    void clicked(std::string_view window, std::string_view control);
    // The pointer went down or the focus went into that window.
    void touched(std::string_view window);
    // The browser window got the focus back.
    void pageFocused();
    // A message box was answered ("question:yes", "error:ok", "ended:reload", ...).
    void answered(std::string_view answer);
    // The page's faces are in: the captions' ink measured again.
    void fontsLoaded();
    // The window has been painted and the page is idle: what no one sees yet is done now, to
    // keep it off the way to the first paint. The hidden pictures are drawn, the icon set, the
    // sound output made and the cues decoded (making the output takes longer than the rest of
    // the start-up, about 0.1 s in Chromium, and done at the first press it would hold up that
    // press's cue).
    void afterFirstPaint();
    // The faces rolled so far, "3,5,1", as Ctrl+C copies them.
    std::string rollRecordText() const { return experiment_.rollRecordText(); }

private:
    // Controls
    void setCaption(ControlKey control, std::string_view caption) override;
    void setVisible(ControlKey control, bool visible) override;
    void setEnabled(ControlKey control, bool enabled) override;
    void setTimerEnabled(bool enabled) override;
    MultimediaControl& multimediaControl() override { return mmControl1_; }
    // ErrorReporter
    void reportHandlerError(const HandlerError& error) override;

    struct Element {
        const ControlDef* def;
        emscripten::val node;
        std::string caption; // a label's, as last set
        int shift = 0;       // of a label's caption line (CaptionBaseline)
    };

    void buildWindow();
    void connectHandlers();
    Element& element(ControlKey key);
    void placeCaption(Element& label, std::string_view caption);
    void handle(std::string_view handler, const std::function<void()>& steps);
    void activate(std::string_view window);
    // Where the focus goes when a handler disabled the button that had it: the button a
    // pupil presses next, as on the desktop.
    emscripten::val buttonPressedNext();
    static void onTimer(void* self);
    // Draws the hidden pictures not drawn yet, or just that one of them.
    void drawUnseen(std::optional<ControlKey> only = std::nullopt);

    // The experiment kept in the browser's storage by an earlier visit, put back at Load.
    void restoreKeptExperiment();
    // Keeps the experiment in the browser's storage when the handler changed it.
    void keepExperiment(std::string_view handler);

    void help();
    void exitProgram();
    void endRun();

    SystemClock clock_;
    MersenneRandomSource random_;
    Experiment experiment_;
    WebAudioControl mmControl1_;
    PageHelpWindow helpWindow_;
    MessageBox question_{"question"};
    MessageBox errorBox_{"error"};
    PageLiveRegion liveRegion_;
    ExperimentSnapshot startSnapshot_; // as after Load
    ExperimentSnapshot keptSnapshot_;  // as last kept
    bool keeping_ = false;             // from the end of Load on
    emscripten::val form_ = emscripten::val::null();
    // Where the focus was in the main window when the help window took it.
    emscripten::val focusBeforeHelp_ = emscripten::val::null();
    std::map<ControlKey, Element> controls_;
    CaptionBaseline captionBaseline_;
    std::vector<const ControlDef*> hiddenPictures_; // drawn after the first paint
    std::map<std::string, std::function<void()>, std::less<>> clickHandlers_;
    std::string activeWindow_;
    int timerId_ = 0;
    int frontmost_ = 1;
    bool ended_ = false;
};
