// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/main_window/form1.h"

#include "model/run_time_error.h"
#include "sound/mm_control.h"
#include "ui/assets/pictures.h"
#include "ui/common/command_button.h"
#include "ui/common/form_font.h"
#include "ui/common/line_control.h"
#include "ui/common/qt_text.h"
#include "ui/common/screen_placement.h"
#include "ui/common/twip_rect.h"
#include "ui/help_window/help_window.h"
#include "ui/main_window/form1_accessible.h"
#include "ui/main_window/label_control.h"
#include "ui/main_window/picture_control.h"
#include "ui/shared/form1_accessibility.h"
#include "ui/shared/form1_definition.h"
#include "ui/shared/texts.h"

#include <QClipboard>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>

#include <cstdio>

namespace {

QRect pixelRect(const Rect& twips) {
    return twipRect(twips.left, twips.top, twips.width, twips.height);
}

// A system colour is taken from the palette passed in, so it follows the desktop's theme. Only a
// colour marked None uses its own rgb value.
QColor resolve(Colour colour, const QPalette& palette) {
    switch (colour.system) {
    case Colour::System::ButtonFace: return palette.color(QPalette::Button);
    case Colour::System::ButtonText: return palette.color(QPalette::ButtonText);
    case Colour::System::None: break;
    }
    return QColor::fromRgb(colour.rgb);
}

// None, or a value outside the cases, gives a null image.
QImage pictureOf(PictureAsset asset) {
    switch (asset) {
    case PictureAsset::Car: return assets::carPicture();
    case PictureAsset::DieFace1: return assets::dieFace(1);
    case PictureAsset::DieFace2: return assets::dieFace(2);
    case PictureAsset::DieFace3: return assets::dieFace(3);
    case PictureAsset::DieFace4: return assets::dieFace(4);
    case PictureAsset::DieFace5: return assets::dieFace(5);
    case PictureAsset::DieFace6: return assets::dieFace(6);
    case PictureAsset::None: break;
    }
    return {};
}

// Qt reads a label's or a button's caption as its accessible name while no name is set, so the
// name follows the caption; a blank caption leaves the control named by what it is.
void nameAfterCaption(QWidget& control, ControlKey key, std::string_view caption) {
    // An empty QString takes back a name set earlier, so a control whose caption went from blank
    // to text is read by its caption again.
    control.setAccessibleName(caption.empty() ? qtext(blankCaptionName(key)) : QString());
}

// A picture has no caption to be read out, so its name comes from its key. Lines get the
// blank-caption name here, which replaces the one createLine has set.
void describe(QWidget& control, const ControlDef& def) {
    if (def.kind() == ControlKind::Picture)
        control.setAccessibleName(qtext(pictureName(def.key)));
    else
        nameAfterCaption(control, def.key, def.caption);
    control.setAccessibleDescription(qtext(accessibleDescription(def.key)));
}

LineControl::Style lineStyle(LineStyle style) {
    switch (style) {
    case LineStyle::Dotted: return LineControl::Style::Dotted;
    case LineStyle::Thick5: return LineControl::Style::Thick5;
    case LineStyle::Solid: break;
    }
    return LineControl::Style::Solid;
}

QWidget* createLabel(const ControlDef& def, QWidget* parent) {
    auto* label = new LabelControl(qtext(def.caption), parent);
    // With plain text set, QLabel does not try to detect markup in a caption.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(pixelRect(def.rect));
    // A size of 0 in the definition means the window's own font size.
    label->setFont(formFont(def.points > 0 ? def.points : form1Window().points, def.bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, resolve(def.back, palette));
    // The palette already holds the new background here, but resolve reads just the Button and
    // ButtonText roles, so the order of the two assignments makes no difference.
    palette.setColor(QPalette::WindowText, resolve(def.fore, palette));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignTop | (def.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    if (def.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QWidget* createPicture(const ControlDef& def, QWidget* parent) {
    auto* picture = new PictureControl(pictureOf(def.picture), parent);
    picture->setGeometry(pixelRect(def.rect));
    return picture;
}

QWidget* createLine(const ControlDef& def, QWidget* parent) {
    auto* line =
        new LineControl({px(def.ends.x1), px(def.ends.y1)}, {px(def.ends.x2), px(def.ends.y2)},
                        lineStyle(def.lineStyle), parent);
    line->setAccessibleName(qtext(ui_texts::lineName));
    return line;
}

QWidget* createButton(const ControlDef& def, QWidget* parent) {
    auto* button = new CommandButton(qtext(def.caption), parent);
    button->setGeometry(pixelRect(def.rect));
    button->setFont(formFont(def.points, def.bold));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setEnabled(def.enabled);
    return button;
}

} // namespace

Form1::Form1() : Form1(Chance{}) {}

Form1::Form1(Chance chance)
    : chance_(std::move(chance)), session_(*this, *chance_.clock, *chance_.random),
      mmControl1_(std::make_unique<MMControl>()) {
    const WindowDef& window = form1Window();
    setWindowTitle(qtext(window.caption));
    setWindowIcon(QIcon(QPixmap::fromImage(assets::windowIcon())));
    // Where the screen is too small for the definition's place (a scale factor of 2 halves it),
    // the window moves to stay on it.
    placeOnScreen(*this, pixelRect(window.rect));
    setFixedSize(px(window.rect.width), px(window.rect.height));
    setFont(formFont(window.points));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);

    useForm1ReadingOrder();
    buildControls();
    connectHandlers();

    // Ctrl+C copies the roll record for the teacher's companion; it changes nothing here.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            [this] { session_.copyRecord(); });
    // Ctrl+Shift+C copies the group's whole result as one line for the teacher, the same line
    // the page sends; the desktop asks no group name and has no address of its own to link.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this),
            &QShortcut::activated, this, [this] { session_.copyResult(); });
    // Undo and redo, with the same keys on every desktop and in the page, and no control of
    // their own in the window.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this), &QShortcut::activated, this,
            [this] { session_.undo(); });
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this,
                [this] { session_.redo(); });

    session_.load();
    // The question and the help window are windows of their own: the filter sees them all.
    QCoreApplication::instance()->installEventFilter(this);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    session_.keyboardLost();
            });
}

// Defined here and not in the header because the unique_ptr members need the full types of
// MMControl and HelpWindow to destroy them.
Form1::~Form1() = default;

void Form1::showAsStartupWindow() {
    show();
    keepOnScreen(*this);
    // Window managers activate a newly shown window; without one, ask for it.
    activateWindow();
}

void Form1::buildControls() {
    // Qt's default coarse timer may be off by some five percent, so a precise one is asked for.
    // The interval alone does not start it; setTimerEnabled does.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(timer1IntervalMs);

    // A sibling created later lies in front, so labels, pictures and lines are created from
    // the back to the front, and the buttons after all of them.
    const std::vector<const ControlDef*>& order = form1StackingOrder();
    // The stacking order lists the front control first, hence the walk from its end.
    for (auto def = order.rbegin(); def != order.rend(); ++def) {
        // A kind that is neither Label nor Picture is built as a line, so the stacking order must
        // hold just these three kinds.
        QWidget* created = (*def)->kind() == ControlKind::Label     ? createLabel(**def, this)
                           : (*def)->kind() == ControlKind::Picture ? createPicture(**def, this)
                                                                    : createLine(**def, this);
        created->setVisible((*def)->visible);
        describe(*created, **def);
        created->setObjectName(QString::fromStdString(toString((*def)->key)));
        controls_[(*def)->key] = created;
        // The reverse map lets focusedControl turn the widget with the focus back into its key.
        keys_[created] = (*def)->key;
    }
    // Definitions of other kinds are passed over: labels, pictures and lines were built above, and
    // a timer or multimedia control needs no widget from this loop.
    for (const ControlDef& def : form1Controls())
        if (def.kind() == ControlKind::CommandButton) {
            controls_[def.key] = createButton(def, this);
            describe(*controls_[def.key], def);
            controls_[def.key]->setObjectName(QString::fromStdString(toString(def.key)));
            keys_[controls_[def.key]] = def.key;
        }

    const std::vector<const ControlDef*>& tabs = form1TabOrder();
    // Each call places one button right after its predecessor, so the pairs must be linked from
    // first to last: for A, B, C it is A to B, then B to C.
    for (std::size_t i = 1; i < tabs.size(); ++i)
        setTabOrder(&widget(tabs[i - 1]->key), &widget(tabs[i]->key));
    // The tab order must not be empty. Its first control has the focus when the window opens.
    widget(tabs.front()->key).setFocus();
}

// Returns null for a key without a widget, where widget() throws; callers that can do without the
// control use this one.
QWidget* Form1::control(ControlKey key) const {
    const auto found = controls_.find(key);
    return found == controls_.end() ? nullptr : found->second;
}

// Gives null both for a number without a control and for a control that is not a button.
QAbstractButton* Form1::button(int commandNumber) const {
    return qobject_cast<QAbstractButton*>(control(command(commandNumber)));
}

// The session's commands come through here, so a key without a control ends in an error that names
// the key and not in a null dereference.
QWidget& Form1::widget(ControlKey key) const {
    QWidget* found = control(key);
    if (!found)
        throw RunTimeError(ui_texts::missingControl(toString(key)),
                           std::string(ui_texts::unwritable));
    return *found;
}

void Form1::setCaption(ControlKey key, std::string_view caption) {
    QWidget& target = widget(key);
    auto* label = qobject_cast<QLabel*>(&target);
    // A PictureControl is ruled out even if it passes as a QLabel: it takes no caption and falls
    // through to the error below.
    if (label && !qobject_cast<PictureControl*>(label))
        label->setText(qtext(caption));
    else if (auto* button = qobject_cast<QAbstractButton*>(&target))
        button->setText(qtext(caption));
    else
        throw RunTimeError(ui_texts::noCaption(toString(key)), std::string(ui_texts::unwritable));
    // The name is set again after each change, since a caption may turn blank or stop being blank
    // while the program runs.
    nameAfterCaption(target, key, caption);
}

void Form1::setVisible(ControlKey key, bool visible) { widget(key).setVisible(visible); }

void Form1::setEnabled(ControlKey key, bool enabled) { widget(key).setEnabled(enabled); }

// Starting a timer that already runs begins its interval afresh.
void Form1::setTimerEnabled(bool enabled) {
    if (enabled)
        timer1_.start();
    else
        timer1_.stop();
}

MultimediaControl& Form1::multimediaControl() { return *mmControl1_; }

// focusWidget also answers while the window is inactive, with the child that would get the focus
// on activation. No such child, or one that is not in keys_, gives no key.
std::optional<ControlKey> Form1::focusedControl() const {
    const auto found = keys_.find(focusWidget());
    return found == keys_.end() ? std::nullopt : std::optional<ControlKey>(found->second);
}

void Form1::focus(ControlKey key) { widget(key).setFocus(Qt::OtherFocusReason); }

void Form1::showError(std::string_view title, std::string_view text,
                      std::function<void()> closed) {
    // The box runs its own event loop, so this call returns after the user has dismissed it;
    // closed runs after that and must not be empty.
    QMessageBox::critical(this, qtext(title), qtext(text));
    closed();
}

void Form1::tellDeveloper(std::string_view note) {
    // The precision limits the output to the view's length, as the view may lack a terminating
    // null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(note.size()), note.data());
}

void Form1::copyToClipboard(std::string_view text) {
    QGuiApplication::clipboard()->setText(qtext(text));
}

// The flag is set before the zero timer is queued, so a second paint does not queue another load.
// The activation is reported to the session each time the window becomes active, not just the
// first time.
bool Form1::event(QEvent* event) {
    if (event->type() == QEvent::Paint && !soundPrepared_) {
        // Right after the first paint has reached the screen, the audio module is loaded, so
        // that neither the first paint nor the first cue waits for it.
        soundPrepared_ = true;
        QTimer::singleShot(0, this, [this] { mmControl1_->prepare(); });
    }
    if (event->type() == QEvent::WindowActivate)
        session_.activated();
    return QWidget::event(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    if (press || event->type() == QEvent::KeyRelease) {
        const auto* keyEvent = static_cast<const QKeyEvent*>(event);
        const int key = keyEvent->key();
        const Session::Key which = key == Qt::Key_Return || key == Qt::Key_Enter ? Session::Key::Enter
                                   : key == Qt::Key_Space                        ? Session::Key::Space
                                                                                 : Session::Key::Other;
        if (which != Session::Key::Other) {
            // One event passes here more than once (the window, then the widget, then its
            // parents): it is judged once, the first time.
            const SeenKeyEvent seen{event->type(), which, keyEvent->timestamp(),
                                    keyEvent->isAutoRepeat()};
            if (!lastKeyEvent_ || !(*lastKeyEvent_ == seen)) {
                // An event made by the program itself, not the window system, has no time.
                const std::optional<std::uint64_t> time =
                    seen.time ? std::optional<std::uint64_t>(seen.time) : std::nullopt;
                lastKeyDropped_ = press ? session_.keyPressed(which, seen.autoRepeat, time)
                                        : session_.keyReleased(which, seen.autoRepeat, time);
                lastKeyEvent_ = seen;
            }
            if (lastKeyDropped_)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::closeEvent(QCloseEvent* event) {
    // The frame's close box is a second Exit: it asks first, so a slip never loses the record.
    session_.closeRequested();
    // The answer is read straight after the request: if the run has not ended by now, the event is
    // refused and the window stays open.
    event->setAccepted(session_.hasEnded());
}
