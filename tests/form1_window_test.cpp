// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "support/form1_fixture.h"
#include "support/held_key.h"
#include "support/recording_controls.h"
#include "ui/assets/pictures.h"

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <set>
#include <utility>

// Checks the window as a user meets it: where the controls stand, how they are drawn, and what
// keyboard, mouse and screen reader make of them. Apart from the check of the definition tables,
// each test builds its own window with showForm1, acts on it and compares widgets, state or
// rendered pixels with expected values, so no test relies on another. at finds a widget by its
// ControlKey, while inkBounds, darkColumns and renderAt turn drawings into numbers. Registering
// ControlKey as a metatype is what allows keys as columns of the data tables.
Q_DECLARE_METATYPE(ControlKey)

namespace {

QWidget* at(Form1& form, ControlKey key) {
    QWidget* widget = form.control(key);
    // qFatal ends the whole run and names the key, so callers can use the returned widget without
    // a check for null.
    if (!widget)
        qFatal("no control %s", toString(key).c_str());
    return widget;
}

// The number cells are not indexed in reading order from 21 on: rolls 1 to 20 are cells 0 to 19,
// but 21 to 30 run backwards from 29 to 20, and 31 to 40 from 39 to 30. So roll 21 gives 50 - 21 =
// 29 and roll 40 gives 70 - 40 = 30.
int labIndexOfRoll(int roll) { return roll <= 20 ? roll - 1 : roll <= 30 ? 50 - roll : 70 - roll; }

// Columns in row y of the image that are drawn dark (the cell borders).
std::set<int> darkColumns(const QImage& image, int y, int fromX, int toX) {
    std::set<int> columns;
    // Both ends are included, and the result holds absolute x positions, so sets taken from two
    // different rows can be compared directly.
    for (int x = fromX; x <= toX; ++x)
        if (qGray(image.pixel(x, y)) < 80)
            columns.insert(x);
    return columns;
}

// The bounds of the pixels inside `area` that differ from `back`: the ink of a caption.
QRect inkBounds(const QImage& image, const QRect& area, QColor back) {
    // Starts as a null rectangle and grows by one pixel at a time, so an area without ink gives an
    // empty result that callers can test for. The area is in pixels of the image, not of the
    // widget.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The largest difference among the three channels decides, so coloured ink counts as
            // well as dark ink. Differences up to 24 are ignored, which leaves out the faintest
            // edges of smoothed characters.
            if (std::max({std::abs(c.red() - back.red()), std::abs(c.green() - back.green()),
                          std::abs(c.blue() - back.blue())}) > 24)
                bounds |= QRect(x, y, 1, 1);
        }
    return bounds;
}

// The window drawn at a device pixel ratio.
QImage renderAt(QWidget& window, qreal ratio) {
    QImage image(window.size() * ratio, QImage::Format_RGB32);
    // Has to be set before render. The image has size × ratio pixels, and with the ratio set the
    // painter scales to fill them; without it a window drawn at ratio 2 would cover only a quarter
    // of the image.
    image.setDevicePixelRatio(ratio);
    window.render(&image);
    return image;
}

} // namespace

class Form1WindowTest : public QObject {
    Q_OBJECT

private slots:
    void definitionIsWellFormed() {
        // Timer1 and MMControl1, never drawn, are set up by the window rather than rows.
        const auto controls = form1Controls();
        QCOMPARE(controls.size(), std::size_t{155});
        std::set<ControlKey> keys;
        std::set<ControlKey> surface;
        std::set<ControlKey> buttons;
        for (const ControlDef& def : controls) {
            // insert reports false for a key that is already there, so a duplicate row fails with
            // its name.
            QVERIFY2(keys.insert(def.key).second, toString(def.key).c_str());
            const bool isLine = def.kind() == ControlKind::Line;
            // A line is given by two end points in either order, hence the larger coordinate;
            // other controls have a left edge and a width. The bottom is found the same way.
            const int right =
                isLine ? std::max(def.ends.x1, def.ends.x2) : def.rect.left + def.rect.width;
            const int bottom =
                isLine ? std::max(def.ends.y1, def.ends.y2) : def.rect.top + def.rect.height;
            QVERIFY2(right <= form1Window().rect.width && bottom <= form1Window().rect.height,
                     toString(def.key).c_str());
            // Buttons and all other controls are collected apart because each group has an order
            // of its own: tab order for the buttons, stacking order for the rest.
            if (def.kind() == ControlKind::CommandButton)
                buttons.insert(def.key);
            else
                surface.insert(def.key);
        }
        const auto keysOf = [](const std::vector<const ControlDef*>& rows) {
            std::set<ControlKey> set;
            for (const ControlDef* def : rows)
                set.insert(def->key);
            return set;
        };
        const auto& stacking = form1StackingOrder();
        // The sizes are compared as well as the keys because a set drops duplicates: a control
        // listed twice would leave the set equal but the count one too high.
        QCOMPARE(stacking.size(), surface.size());
        QCOMPARE(keysOf(stacking), surface);
        const auto& tabs = form1TabOrder();
        QCOMPARE(keysOf(tabs), buttons);
        QCOMPARE(tabs.size(), buttons.size());
    }

    void windowSettings() {
        auto form = showForm1();
        const QString title = form->windowTitle();
        QVERIFY(
            title.startsWith(QStringLiteral(" 簡単なロタミナとシミュレーション") + QChar(0x3000)));
        // The expected beginning is 18 characters long including the ideographic space, so at
        // least two more must follow it.
        QVERIFY(title.size() > 19);
        QCOMPARE(form->geometry(), QRect(257, 99, 490, 608));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(form->minimumSize(), QSize(490, 608));
        QCOMPARE(form->maximumSize(), QSize(490, 608));
        QVERIFY(!form->windowIcon().isNull());
        QCOMPARE(form->timer1().interval(), 10);
        QCOMPARE(form->timer1().timerType(), Qt::PreciseTimer);
        QVERIFY(!form->timer1().isActive());
    }

    void startUpStateAsTheUserSeesIt() {
        auto form = showForm1();
        // Only face 1 is on show at the start, and the loop asks for the other five to be hidden
        // in the same comparison.
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(at(*form, image1(k))->isVisible(), k == 1);
        for (int k = 1; k <= 12; ++k)
            QVERIFY(!at(*form, car(k))->isVisible());
        for (int n = 1; n <= 40; ++n)
            QCOMPARE(captionOf(at(*form, labme(n))), QString());
        QVERIFY(!form->button(1)->isEnabled());
        QVERIFY(form->button(2)->isEnabled());
        QVERIFY(form->button(4)->isEnabled());
        const QStringList circled{"①", "②", "③", "④", "⑤", "⑥"};
        for (int k = 1; k <= 6; ++k) {
            // Bay k has button 4 + k in the fixed lot and 14 + k in the free lot. The first row is
            // numbered from the start, the second is blank until a bay is stepped.
            QCOMPARE(form->button(4 + k)->text(), circled[k - 1]);
            QCOMPARE(form->button(14 + k)->text(), QString());
        }
        // The first Activate fills the counters, which are blank in the definition.
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("0"));
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("0"));
        // Cells 29 and 30 are neighbours by index but show 21 and 40, the two places where the
        // numbering of the cells turns round.
        QCOMPARE(captionOf(at(*form, lab(29))), QStringLiteral("21"));
        QCOMPARE(captionOf(at(*form, lab(30))), QStringLiteral("40"));
        QCOMPARE(captionOf(at(*form, label(2))), QStringLiteral("回　　数"));
        for (int n = 1; n <= 21; ++n) {
            // In a dialog, Enter can go to a default or auto-default button. Neither flag may be
            // set, so that the key belongs to the button with the focus.
            auto* button = qobject_cast<QPushButton*>(form->button(n));
            QVERIFY2(!button->isDefault() && !button->autoDefault(), "no default button");
        }
    }

    void fontsFollowTheDefinition() {
        auto form = showForm1();
        const QStringList gothic{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                                 QStringLiteral("Noto Sans CJK JP")};
        for (const ControlDef& def : form1Controls()) {
            if (def.kind() != ControlKind::Label && def.kind() != ControlKind::CommandButton)
                continue;
            const QFont font = at(*form, def.key)->font();
            // A definition without a size of its own has points at 0 or below and takes the size
            // of the window.
            const double points = def.points > 0 ? def.points : form1Window().points;
            QCOMPARE(font.pixelSize(), qRound(points * 96 / 72)); // 11.25 pt: 15 px at 96 dpi
            QCOMPARE(font.bold(), def.bold);
            // QFontInfo tells which font was really found, while font() only repeats what was
            // asked for. A machine with none of the three families therefore fails here.
            QVERIFY2(gothic.contains(QFontInfo(font).family()), toString(def.key).c_str());
        }
    }

    void enterAndSpaceClickTheFocusedButton() {
        auto form = showForm1();
        // The window opens with the focus on Command14, the ↑ of the free lot, so the keys below
        // must move Label15 and leave Label11 at 0.
        QCOMPARE(QApplication::focusWidget(), form->button(14));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("1"));
        // The keypad's Enter has a key code of its own, different from Key_Return, so it needs its
        // own press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(captionOf(at(*form, label(15))), QStringLiteral("3"));
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("0"));
    }

    // A held key acts once: Enter or Space held on ↑ counts one move, however long the
    // keyboard repeats it, whether or not the platform marks the repeats as such, and the next
    // press counts the next.
    void aHeldKeyClicksOnce_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("marked");
        QTest::newRow("Enter, repeats marked") << int(Qt::Key_Return) << true;
        QTest::newRow("Space, repeats marked") << int(Qt::Key_Space) << true;
        QTest::newRow("Enter, repeats unmarked") << int(Qt::Key_Return) << false;
        QTest::newRow("Space, repeats unmarked") << int(Qt::Key_Space) << false;
    }
    void aHeldKeyClicksOnce() {
        QFETCH(int, key);
        QFETCH(bool, marked);
        auto form = showForm1();
        form->button(11)->setFocus();
        QCOMPARE(QApplication::focusWidget(), form->button(11));
        // The events go to the window's handle and reach the button through the focus set above. A
        // hold with 21 repeats counts once, the next with 5 repeats counts once more, and the two
        // taps without repeats take the counter from 2 to 4.
        holdKey(form->windowHandle(), Qt::Key(key), 21, marked);
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("1"));
        holdKey(form->windowHandle(), Qt::Key(key), 5, marked);
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("2"));
        // Two quick taps are two presses.
        holdKey(form->windowHandle(), Qt::Key(key), 0, marked);
        holdKey(form->windowHandle(), Qt::Key(key), 0, marked);
        QCOMPARE(captionOf(at(*form, label(11))), QStringLiteral("4"));
    }

    // Tab goes round the buttons in their order and passes over the disabled Command1.
    void tabOrder() {
        auto form = showForm1();
        // Starts after Command14, which has the focus at first, and ends on it again: 20 visits
        // for 21 buttons, since Command1 is disabled until the die rolls.
        const QList<int> visits{15, 16, 17, 18, 19, 20, 5, 11, 6,  12,
                                7,  8,  9,  10, 4,  3,  2, 13, 21, 14};
        for (int expected : visits) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), form->button(expected));
        }
    }

    // A handler that disables the button with the focus hands it to the button pressed next,
    // and Tab goes on from there in the usual order. Keyboard only: Tab to the button, Space.
    void focusAfterAHandlerDisablesTheFocusedButton_data() {
        QTest::addColumn<int>("nextRoll");       // the record cell the next stop writes
        QTest::addColumn<QList<int>>("pressed"); // buttons reached by Tab and pressed, in order
        QTest::addColumn<int>("focused");
        QTest::addColumn<int>("afterTab");
        // Pressing サイコロころがる disables it along with 初期化 and enables サイコロ止まる, which takes the focus.
        // The next Tab passes over the disabled 初期化 and lands on Command13.
        QTest::newRow("rolling: サイコロ止まる") << 1 << QList<int>{4} << 1 << 13;
        QTest::newRow("stopped: サイコロころがる") << 1 << QList<int>{4, 1} << 4 << 3;
        // After the last roll neither サイコロころがる nor サイコロ止まる can take the focus. It goes to HELP, so
        // another press of Space does not wipe the record by way of 初期化.
        QTest::newRow("40th stop: HELP, not 初期化") << 40 << QList<int>{4, 1} << 21 << 14;
        QTest::newRow("初期化 after the 40th keeps it") << 40 << QList<int>{4, 1, 2} << 2 << 13;
        QTest::newRow("a button that stays enabled keeps it") << 1 << QList<int>{12} << 12 << 7;
    }
    void focusAfterAHandlerDisablesTheFocusedButton() {
        QFETCH(int, nextRoll);
        QFETCH(QList<int>, pressed);
        QFETCH(int, focused);
        QFETCH(int, afterTab);
        auto form = showForm1();
        // With 40 the next stop fills the last cell, so a single roll reaches the end of the
        // record instead of forty.
        form->stateForTesting().rollCount = static_cast<Int16>(nextRoll);
        for (int n : pressed) {
            // No Tab is sent if the button already has the focus, as Command1 has after Command4
            // was pressed. 25 is more than the 21 buttons, so a full round without a hit ends the
            // loop as a failure and not as an endless wait.
            for (int tabs = 0; QApplication::focusWidget() != form->button(n); ++tabs) {
                QVERIFY2(tabs < 25,
                         qPrintable(QStringLiteral("Tab never reaches Command%1").arg(n)));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        QCOMPARE(QApplication::focusWidget(), form->button(focused));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form->button(afterTab));
    }

    void rendering() {
        auto form = showForm1();
        const QImage image = form->grab().toImage();
        const auto colourInside = [&](ControlKey key) {
            const QRect r = at(*form, key)->geometry();
            // Samples a point 3 px in from the lower right corner of the control, inside a thin
            // border.
            return QColor(image.pixel(r.right() - 3, r.bottom() - 3));
        };
        QCOMPARE(colourInside(label(1)), QColor(0xFF, 0xFF, 0x00));
        QCOMPARE(colourInside(label(11)), QColor(Qt::white));
        QCOMPARE(colourInside(label(15)), QColor(Qt::white));
        QCOMPARE(colourInside(labme(17)), QColor(Qt::white));
        QCOMPARE(colourInside(lab(17)), form->palette().color(QPalette::Button));

        // Each face cell stands exactly under its number cell: the same borders.
        for (int roll : {1, 10, 11, 21, 30, 31, 40}) {
            // The chosen rolls are ends of rows and places where the cell index turns. Roll 21,
            // for example, pairs Labme(21) with Lab(29).
            const QRect number = at(*form, lab(labIndexOfRoll(roll)))->geometry();
            const QRect face = at(*form, labme(roll))->geometry();
            QCOMPARE(face.left(), number.left());
            QCOMPARE(face.width(), number.width());
            QCOMPARE(face.top(), number.top() + 24);
            for (int edge : {number.left(), number.right()})
                QCOMPARE(darkColumns(image, face.center().y(), edge - 2, edge + 2),
                         darkColumns(image, number.bottom() - 2, edge - 2, edge + 2));
            // Two empty sets would also be equal above; this demands that a border is really
            // drawn, exactly in the leftmost column.
            QCOMPARE(darkColumns(image, face.center().y(), number.left(), number.left()),
                     std::set<int>{number.left()});
        }
        // The die face on show is drawn with its white.
        const QRect die = at(*form, image1(1))->geometry();
        QCOMPARE(QColor(image.pixel(die.left() + 1, die.top() + 1)), QColor(Qt::white));
    }

    // Every caption is drawn whole: its ink inside the label (within its border) is as tall and
    // as wide as the same text drawn with room to spare.
    void captionsAreNotClipped_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("device pixel ratio 1") << qreal(1);
        QTest::newRow("device pixel ratio 2") << qreal(2);
    }
    void captionsAreNotClipped() {
        QFETCH(qreal, ratio);
        auto form = showForm1();
        for (const ControlDef& def : form1Controls()) {
            auto* label = qobject_cast<QLabel*>(form->control(def.key));
            // For controls that are no labels the cast gives null. The kind is tested first, so
            // text() is not called on that null pointer.
            if (def.kind() != ControlKind::Label || label->text().isEmpty())
                continue;
            const QColor back = label->palette().color(QPalette::Window);
            const QRect inside = label->contentsRect(); // within the border
            const QRect drawn =
                inkBounds(renderAt(*label, ratio),
                          QRect(inside.topLeft() * ratio, inside.size() * ratio), back);

            QImage spacious(label->size() * 3 * ratio, QImage::Format_RGB32);
            spacious.setDevicePixelRatio(ratio);
            // Filled with the label's own background, because inkBounds counts whatever differs
            // from that colour.
            spacious.fill(back);
            {
                QPainter painter(&spacious);
                painter.setFont(label->font());
                painter.setPen(label->palette().color(QPalette::WindowText));
                // The point is the start of the baseline. One label width is free on the left and
                // two heights above, so no part of a character is cut at the top or left of the
                // enlarged image.
                painter.drawText(QPoint(label->width(), label->height() * 2), label->text());
            }
            const QRect whole = inkBounds(spacious, spacious.rect(), back);
            // Without ink in the reference, a label that draws nothing would have the same size
            // and pass.
            QVERIFY2(!whole.isEmpty(), toString(def.key).c_str());
            // Only the sizes are compared, since the text stands at different positions in the two
            // images.
            QVERIFY2(drawn.size() == whole.size(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3×%4 of %5×%6 pixels drawn")
                                    .arg(QString::fromStdString(toString(def.key)), label->text())
                                    .arg(drawn.width())
                                    .arg(drawn.height())
                                    .arg(whole.width())
                                    .arg(whole.height())));
        }
    }

    // A counter shows any count up to 32767 whole: every digit drawn apart from the next,
    // inside the border, at the label's own size while the caption fits, smaller (but at least
    // half as tall) only where it must be.
    void countersShowEveryCountWhole_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("fullSize");
        // Two ratios and eight counts give 16 rows. Three digits still fit at full size and four
        // do not. Counts such as 1111 and 22222 put equal digits side by side, where they could
        // run together.
        for (const qreal ratio : {qreal(1), qreal(2)})
            for (const auto& [count, fullSize] :
                 {std::pair{"7", true}, {"10", true}, {"888", true}, {"1111", false},
                  {"9999", false}, {"10000", false}, {"32767", false}, {"22222", false}})
                QTest::addRow("%s at ratio %g", count, ratio) << ratio << QString(count) << fullSize;
    }
    void countersShowEveryCountWhole() {
        QFETCH(qreal, ratio);
        QFETCH(QString, count);
        QFETCH(bool, fullSize);
        auto form = showForm1();
        for (const ControlKey key : {label(11), label(15)}) {
            auto* counter = qobject_cast<QLabel*>(form->control(key));
            const QColor back = counter->palette().color(QPalette::Window);
            const QRect inside = counter->contentsRect();
            const QRect area(inside.topLeft() * ratio, inside.size() * ratio);
            // Sets the caption directly, which reaches 32767 without that many clicks and tests
            // only how the label draws it.
            counter->setText(count);
            const QImage image = renderAt(*counter, ratio);
            const QRect ink = inkBounds(image, area, back);
            const QString what = QStringLiteral("%1 showing %2").arg(toString(key).c_str(), count);
            // Clear of the border on both sides: a clipped digit would run into it.
            QVERIFY2(ink.left() > area.left() && ink.right() < area.right(), qPrintable(what));
            QVERIFY2(ink.top() > area.top() && ink.bottom() < area.bottom(), qPrintable(what));
            // Every digit is a run of dark columns of its own.
            int runs = 0;
            bool inRun = false;
            for (int x = area.left(); x <= area.right(); ++x) {
                bool dark = false;
                for (int y = area.top(); y <= area.bottom() && !dark; ++y)
                    dark = qGray(image.pixel(x, y)) < 100;
                // Adds one only where a dark column follows a light one: columns light, dark,
                // dark, light, dark give 2. Digits that touch would merge into one run and the
                // total would fall short of the length of the count.
                runs += dark && !inRun;
                inRun = dark;
            }
            QVERIFY2(runs == count.size(),
                     qPrintable(what + QStringLiteral(": %1 digits seen").arg(runs)));

            // The same caption in the label's font with room to spare.
            QImage spacious(counter->size() * 4 * ratio, QImage::Format_RGB32);
            spacious.setDevicePixelRatio(ratio);
            spacious.fill(back);
            {
                QPainter painter(&spacious);
                // This uses the label's font at its set size. Where a count does not fit, the
                // smaller size must come from the drawing alone: if the label changed its own
                // font, this reference would shrink too and the height check below would fail.
                painter.setFont(counter->font());
                painter.setPen(counter->palette().color(QPalette::WindowText));
                painter.drawText(QPoint(counter->width(), counter->height() * 2), count);
            }
            const QRect whole = inkBounds(spacious, spacious.rect(), back);
            if (fullSize)
                QVERIFY2(ink.size() == whole.size(), qPrintable(what));
            else
                QVERIFY2(ink.height() < whole.height() && ink.height() * 2 >= whole.height(),
                         qPrintable(what + QStringLiteral(": %1 of %2 pixels high")
                                               .arg(ink.height())
                                               .arg(whole.height())));
        }
    }

    // Each free-lot control stands where its fixed-lot twin stands, 248 px (3720 twips) to the
    // right; only the heading is wider.
    void freeLotIsTheFixedLotMovedRight() {
        auto form = showForm1();
        const std::vector<std::pair<ControlKey, ControlKey>> twins{
            {label(12), label(14)},     {label(11), label(15)},    {command(11), command(14)},
            {command(12), command(13)}, {line(4), line(9)},        {line(5), line(11)},
            {line(6), line(10)},        {line(3), line(13)},       {line(14), line(16)},
            {line(15), line(17)},       {line(2), line(12)},       {label(10), label(16)},
            {command(5), command(15)},  {command(6), command(16)}, {command(7), command(17)},
            {command(8), command(18)},  {command(9), command(19)}, {command(10), command(20)},
            {car(1), car(7)},           {car(2), car(8)},          {car(3), car(9)},
            {car(4), car(10)},          {car(5), car(11)},         {car(6), car(12)}};
        for (const auto& [fixed, free] : twins)
            QVERIFY2(at(*form, free)->geometry() == at(*form, fixed)->geometry().translated(248, 0),
                     toString(free).c_str());
        const QRect heading = at(*form, label(18))->geometry();
        // Only the upper left corners are compared, since the second heading may be wider than the
        // first.
        QCOMPARE(at(*form, label(19))->geometry().topLeft(), heading.topLeft() + QPoint(248, 0));
    }

    // Bay k's button stands level with its car, and the car stands inside its bay: between the
    // walls and the dotted middle line of its lane, between the cross lines of its row.
    void eachCarStandsInItsBayBesideItsButton() {
        auto form = showForm1();
        // The same checks run for both lots: 0 is the fixed lot with cars 1 to 6 and buttons 5 to
        // 10, 1 is the free lot with cars 7 to 12 and buttons 15 to 20.
        for (int lot = 0; lot < 2; ++lot) {
            const int shift = lot * 248;
            const auto x = [&](ControlKey key) { return at(*form, key)->geometry().center().x(); };
            const auto y = [&](ControlKey key) { return at(*form, key)->geometry().center().y(); };
            const ControlKey leftWall = lot ? line(9) : line(4);
            const ControlKey middle = lot ? line(13) : line(3);
            const ControlKey rightWall = lot ? line(11) : line(5);
            const ControlKey backWall = lot ? line(10) : line(6);
            const ControlKey road = lot ? line(12) : line(2);
            // Ordered from the road to the back wall, so that cross[row] closes a row at its top
            // and cross[row - 1] at its bottom.
            const ControlKey cross[] = {lot ? line(17) : line(15), lot ? line(16) : line(14)};
            for (int k = 1; k <= 6; ++k) {
                const QRect picture = at(*form, car(k + 6 * lot))->geometry();
                const QRect button = at(*form, command(lot ? 14 + k : 4 + k))->geometry();
                const std::string where = toString(car(k + 6 * lot));
                QVERIFY2(button.top() == picture.top(), where.c_str());
                // Odd bays lie in the left lane and even ones in the right, two to a row: bays 1
                // and 2 are in row 0, bays 5 and 6 in row 2.
                const bool leftLane = k % 2 == 1;
                const int from = leftLane ? x(leftWall) : x(middle);
                const int to = leftLane ? x(middle) : x(rightWall);
                QVERIFY2(picture.left() > from && picture.right() < to, where.c_str());
                const int row = (k - 1) / 2; // 0 front, 2 back
                // The front row ends at the road and the back row at the back wall; the cross
                // lines bound the rest. Bay 3, in row 1, lies between cross[0] below and cross[1]
                // above. The two conditions also keep the index within the array's two entries.
                const int bottom = row == 0 ? y(road) : y(cross[row - 1]);
                const int top = row == 2 ? y(backWall) : y(cross[row]);
                QVERIFY2(picture.top() > top && picture.bottom() < bottom, where.c_str());
                // For the left lane from is the wall, and the button must stand outside it. For
                // the right lane from is the middle line, and the button must not lie to the left
                // of that.
                QVERIFY2(leftLane == (button.right() < from), where.c_str()); // beside its lane
                QVERIFY2(shift == 0 || picture.left() > 248, where.c_str());
            }
        }
    }

    void eachPictureIsExactlyItsPicturesSize() {
        auto form = showForm1();
        // All twelve cars use one picture. A control of any other size would cut it or leave a
        // margin.
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(at(*form, car(k))->size(), assets::carPicture().size());
        for (int face = 1; face <= 6; ++face)
            QCOMPARE(at(*form, image1(face))->size(), assets::dieFace(face).size());
    }

    // In the rendering: the dotted lines alternate pixel by pixel, the walls are 5 px thick, and
    // the lots' headings are written in red.
    void linesAndHeadingsAsDrawn() {
        auto form = showForm1();
        const QImage image = form->grab().toImage();
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };
        for (ControlKey key : {line(3), line(13)}) { // vertical, dotted
            const QRect r = at(*form, key)->geometry();
            // Each pixel in a stretch of 20 must differ from the next one, so a solid line, a
            // blank one and one with longer dashes all fail.
            for (int y = r.top() + 10; y < r.top() + 30; ++y)
                QVERIFY2(dark(r.left(), y) != dark(r.left(), y + 1), toString(key).c_str());
        }
        for (ControlKey key : {line(14), line(17)}) { // horizontal, dotted
            const QRect r = at(*form, key)->geometry();
            const int x0 = at(*form, line(3))->geometry().left() + 8; // clear of the middle line
            for (int x = x0; x < x0 + 20; ++x)
                QVERIFY2(dark(x, r.top()) != dark(x + 1, r.top()), toString(key).c_str());
        }
        for (ControlKey key : {line(4), line(5), line(9), line(11)}) { // vertical walls
            const QRect r = at(*form, key)->geometry();
            const int y = r.center().y() + 20; // clear of a dotted cross line and of the cars
            int thickness = 0;
            // Counts the dark pixels among 13 across the wall, 6 to each side of its centre, so a
            // wall thicker or thinner than 5 px is noticed.
            for (int x = r.center().x() - 6; x <= r.center().x() + 6; ++x)
                thickness += dark(x, y);
            QVERIFY2(thickness == 5, toString(key).c_str());
        }
        for (ControlKey key : {line(6), line(10)}) { // back walls
            const QRect r = at(*form, key)->geometry();
            int thickness = 0;
            for (int y = r.center().y() - 6; y <= r.center().y() + 6; ++y)
                thickness += dark(r.center().x() + 10, y);
            QVERIFY2(thickness == 5, toString(key).c_str());
        }
        for (ControlKey key : {label(18), label(19)}) {
            QWidget* heading = at(*form, key);
            const QImage drawn = heading->grab().toImage();
            const QColor back = heading->palette().color(QPalette::Window);
            int red = 0, other = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor c = drawn.pixelColor(x, y);
                    // Red ink over the grey keeps the red channel and takes the others.
                    if (c.red() < back.red() - 40)
                        ++other;
                    else if (c.green() < back.green() - 60 && c.blue() < back.blue() - 60)
                        ++red;
                }
            QVERIFY2(red > 100 && other == 0, toString(key).c_str());
        }
    }

    // Captions whose characters are easy to get wrong: full-width digits, ideographic spaces
    // (U+3000) and the full-width colon (U+FF1A).
    void trickyCaptions_data() {
        QTest::addColumn<ControlKey>("control");
        QTest::addColumn<QString>("caption");
        // The expected captions are written as code points, because a full-width digit, colon or
        // space is easily confused with its plain form in the source.
        QTest::newRow("回　　数") << label(2) << QStringLiteral("\u56DE\u3000\u3000\u6570");
        QTest::newRow("rule 1") << label(13)
                                << QStringLiteral(
                                       "\u30EB\u30FC\u30EB\uFF1A\u4E00\u5EA6\u306B\uFF12\u53F0"
                                       "\u306E\u81EA\u52D5\u8ECA\u3092\u3069\u304B\u3059\u5834"
                                       "\u5408\u3082\uFF11\u56DE\u3068\u6570\u3048\u308B\u3053"
                                       "\u3068\u3068\u3059\u308B\u3002");
        QTest::newRow("rule 2: a plain space after the colon")
            << label(17)
            << QStringLiteral("\u30EB\u30FC\u30EB\uFF1A \u99D0\u8ECA\u5834\u4F4D\u7F6E"
                              "\u3092\u56FA\u5B9A\u3057\u306A\u3044\u3068\u304D\u306F"
                              "\u8ECA\u3092\u5965\u304B\u3089\u8A70\u3081\u308B\u3053"
                              "\u3068\u3068\u3059\u308B\u3002");
        QTest::newRow("heading") << label(19)
                                 << QStringLiteral("\u3010\u56FA\u5B9A\u3057\u306A"
                                                   "\u3044\u3068\u304D\u3011");
        QTest::newRow("circled 6") << command(10) << QStringLiteral("\u2465");
    }
    void trickyCaptions() {
        QFETCH(ControlKey, control);
        QFETCH(QString, caption);
        auto form = showForm1();
        QCOMPARE(captionOf(at(*form, control)), caption);
    }

    // Only a left click that is released over a car picture takes the car out.
    void onlyALeftClickOnTheCarTakesItOut_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releasedAt"); // from the picture's centre
        QTest::addColumn<bool>("takenOut");
        QTest::newRow("left click") << Qt::LeftButton << QPoint(0, 0) << true;
        QTest::newRow("right click") << Qt::RightButton << QPoint(0, 0) << false;
        // 40 px to the side of the centre is meant to lie off the car, so the press starts on the
        // picture and the release ends beside it.
        QTest::newRow("released beside the car") << Qt::LeftButton << QPoint(40, 0) << false;
    }
    void onlyALeftClickOnTheCarTakesItOut() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, takenOut);
        auto form = showForm1();
        // One step makes the blank bay show ① and puts the picture car(9) on show, since free bay
        // k has picture 6 + k.
        form->button(17)->click(); // bay 3 of the free lot: car 1 there
        QWidget* picture = at(*form, car(9));
        QVERIFY(picture->isVisible());
        const QPoint centre = picture->geometry().center();
        // The events are given to the window, which finds the control under the point. Press and
        // release are sent separately so that the release can land elsewhere.
        QTest::mousePress(form->windowHandle(), button, {}, centre);
        QTest::mouseRelease(form->windowHandle(), button, {}, centre + releasedAt);
        QCOMPARE(!picture->isVisible(), takenOut);
        // Taking car 1 out also blanks the button of the bay it stood in, so picture and caption
        // have to change together or not at all.
        QCOMPARE(form->button(17)->text().isEmpty(), takenOut);
    }

    // Where two die faces are visible, the higher one is in front.
    void higherDieFaceLiesInFront() {
        auto form = showForm1();
        // At the start only face 1 is visible, so a second one is shown by hand to make them
        // overlap.
        at(*form, image1(3))->show();
        QWidget* faceOne = at(*form, image1(1));
        // childAt gives the topmost visible child at a point, which here tells the stacking order
        // without looking at pixels.
        QCOMPARE(form->childAt(faceOne->geometry().center()), at(*form, image1(3)));
        // Buttons lie above every label, picture and line.
        QCOMPARE(form->childAt(form->button(21)->geometry().center()), form->button(21));
    }

    void initializeRightAfterStartUpChangesNothingOnScreen() {
        auto form = showForm1();
        const QImage before = form->grab().toImage();
        form->button(2)->click();
        // Compares every pixel of the window, so a counter, cell or picture that 初期化 sets to
        // something other than its starting look is found.
        QCOMPARE(form->grab().toImage(), before);
    }

    // A click goes through the window, which hands it to whatever is visible under it: a
    // hidden car picture is passed over, a shown one takes it.
    void hiddenPictureTakesNoClick() {
        auto form = showForm1();
        form->button(15)->click(); // bay 1 of the free lot shows ①
        const QPoint onCar1 = at(*form, car(1))->geometry().center();
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onCar1);
        // Had the hidden picture taken the click, car 1 would have left the free lot and the
        // position would be 7, as it is after the second click below.
        QCOMPARE(form->state().freeSlotPos(1), Int16{1});

        form->button(5)->click(); // car 1 parks in the fixed lot
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onCar1);
        QVERIFY(!at(*form, car(1))->isVisible());
        QCOMPARE(form->state().freeSlotPos(1), Int16{7});
    }

    // On a screen with twice the pixels the pictures are enlarged pixel for pixel.
    void picturesStayCrispAtDevicePixelRatioTwo() {
        auto form = showForm1();
        // The only colours the pictures may contain, all opaque. Smooth scaling would mix
        // neighbouring ones and produce a colour outside this set.
        const QSet<QRgb> palette{0xFFFFFFFF, 0xFF0000FF, 0xFF00FFFF,
                                 0xFF000080, 0xFFFF0000, 0xFF000000};
        for (ControlKey key : {car(1), image1(1), image1(3)}) {
            QWidget* picture = at(*form, key);
            QImage image(picture->size() * 2, QImage::Format_RGB32);
            image.setDevicePixelRatio(2);
            picture->render(&image, {}, {}, QWidget::DrawChildren);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    QVERIFY2(palette.contains(image.pixel(x, y)), toString(key).c_str());
                    // Clearing the lowest bit gives the upper left pixel of each 2 × 2 block: (5,
                    // 7) is compared with (4, 6). All four pixels of a block must therefore have
                    // the same colour.
                    QCOMPARE(image.pixel(x, y), image.pixel(x & ~1, y & ~1));
                }
        }
    }

    // Every control a screen reader reaches has a name, the visible caption where there is one;
    // every button, picture, counter and record cell says its side and role; no two buttons
    // sound alike.
    void controlsCanBeToldApartByAScreenReader() {
        auto form = showForm1();
        std::set<std::pair<QString, QString>> buttons;
        for (const ControlDef& def : form1Controls()) {
            if (def.kind() == ControlKind::Line)
                continue;
            QWidget* widget = at(*form, def.key);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            // Kept in a variable because the pointer below refers to its characters; taken from a
            // temporary string, it would be dangling by the next line.
            const std::string whereName = toString(def.key);
            const char* where = whereName.c_str();
            QVERIFY2(face, where);
            const QString name = face->text(QAccessible::Name);
            const QString description = face->text(QAccessible::Description);
            const QString caption = captionOf(widget);
            // Blank controls need a name too, so an empty bay or record cell cannot simply pass on
            // its empty caption.
            QVERIFY2(!name.isEmpty(), where);
            if (!caption.isEmpty() && def.kind() != ControlKind::Picture)
                QCOMPARE(name, caption);
            const bool described = def.kind() == ControlKind::CommandButton ||
                                   def.kind() == ControlKind::Picture ||
                                   def.key.family == ControlFamily::Labme || def.key == label(11) ||
                                   def.key == label(15);
            if (described)
                QVERIFY2(!description.isEmpty(), where);
            if (def.kind() == ControlKind::CommandButton)
                QVERIFY2(buttons.insert({name, description}).second, where);
            // The state given to a screen reader has to follow the widget: the cars and five die
            // faces are hidden at this point and must be reported so.
            QCOMPARE(face->state().invisible, !widget->isVisible());
            if (def.kind() == ControlKind::CommandButton)
                QCOMPARE(face->state().disabled, !def.enabled);
        }
        QCOMPARE(buttons.size(), std::size_t{21});
    }

    void accessibleNamesFollowTheCaption_data() {
        QTest::addColumn<QList<int>>("clicks"); // buttons clicked in order
        QTest::addColumn<ControlKey>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("blank bay") << QList<int>{} << command(17) << "駐車位置 3 空き"
                                   << "固定しないとき：駐車位置 3 の車の番号、押すたびに次の番号";
        QTest::newRow("bay set to ②")
            << QList<int>{17, 17} << command(17) << "②"
            << "固定しないとき：駐車位置 3 の車の番号、押すたびに次の番号";
        // Six clicks go through ① to ⑥ and the seventh makes the bay blank again, which must bring
        // back the name for an empty bay.
        QTest::newRow("bay blank again")
            << QList<int>{17, 17, 17, 17, 17, 17, 17} << command(17) << "駐車位置 3 空き"
            << "固定しないとき：駐車位置 3 の車の番号、押すたびに次の番号";
        QTest::newRow("fixed lot ↑") << QList<int>{} << command(11) << "↑"
                                     << "固定するとき：どかし回数を 1 増やす";
        QTest::newRow("free lot ↓") << QList<int>{} << command(13) << "↓"
                                    << "固定しないとき：どかし回数を 1 減らす";
        QTest::newRow("empty record cell") << QList<int>{} << labme(12) << "12 回目 空き"
                                           << "12 回目のサイコロの目";
        // Command4 starts the die and Command1 stops it, which writes the drawn 4 to the first
        // cell; its name changes from the text for an empty cell to the face.
        QTest::newRow("written record cell") << QList<int>{4, 1} << labme(1) << "4"
                                             << "1 回目のサイコロの目";
        QTest::newRow("counter") << QList<int>{14} << label(15) << "1"
                                 << "固定しないとき：どかし回数";
        QTest::newRow("free-lot car") << QList<int>{} << car(9) << "駐車位置 3 の車"
                                      << "固定しないとき：駐車位置 3 の車、クリックで出す";
        QTest::newRow("fixed-lot car") << QList<int>{} << car(3) << "車 3"
                                       << "固定するとき：駐車位置 3 の車、クリックで出す";
    }
    void accessibleNamesFollowTheCaption() {
        QFETCH(QList<int>, clicks);
        QFETCH(ControlKey, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto random = std::make_unique<ScriptedRandom>();
        random->values = {0.5f}; // every draw is a 4
        auto form = showForm1({std::make_unique<FixedClock>(), std::move(random)});
        for (int n : clicks)
            form->button(n)->click();
        // Asked only after the clicks, so the name must reflect the caption at that moment and not
        // the one the window opened with.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(at(*form, control));
        QCOMPARE(face->text(QAccessible::Name), name);
        QCOMPARE(face->text(QAccessible::Description), description);
    }

    // A screen reader goes through the window as it is read, not as it is stacked: the record
    // from 1 to 40, the fixed lot before the free lot.
    // The command bar along the top edge, in pixels of the window's client area.
    void commandBarRectangles_data() {
        QTest::addColumn<ControlKey>("control");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("終了") << command(3) << QRect(0, 0, 57, 25);
        QTest::newRow("ロタミナの実験") << label(1) << QRect(128, 0, 233, 25);
        // HELP covers the columns 376 to 432 and 初期化 begins at 432, so the two buttons share one
        // border column.
        QTest::newRow("HELP") << command(21) << QRect(376, 0, 57, 25);
        QTest::newRow("初期化") << command(2) << QRect(432, 0, 57, 25);
    }
    void commandBarRectangles() {
        QFETCH(ControlKey, control);
        QFETCH(QRect, rect);
        auto form = showForm1();
        QCOMPARE(at(*form, control)->geometry(), rect);
    }

    // Each lot's heading is read just before that lot's controls: first its row, the heading
    // and the counter's caption beside it, then the lot's own controls, none of which comes
    // before the heading.
    void lotHeadingsAreReadJustBeforeTheirLots_data() {
        // The heading is looked up by its accessible name, the lot's controls by the beginning of
        // their description, and the counter's caption by its object name.
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("side");    // how the lot's controls are described
        QTest::addColumn<QString>("caption"); // the counter's caption, in the heading's row
        QTest::newRow("fixed") << QStringLiteral("【固定するとき】") << QStringLiteral("固定するとき：")
                               << QStringLiteral("Label12");
        QTest::newRow("free") << QStringLiteral("【固定しないとき】") << QStringLiteral("固定しないとき：")
                              << QStringLiteral("Label14");
    }
    void lotHeadingsAreReadJustBeforeTheirLots() {
        QFETCH(QString, heading);
        QFETCH(QString, side);
        QFETCH(QString, caption);
        auto form = showForm1();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        int headingAt = -1, firstOfLot = -1;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            if (child->text(QAccessible::Name) == heading)
                headingAt = i;
            // Keeps the first match only. A control of this lot read before the heading would give
            // a smaller index and fail the comparison at the end.
            if (firstOfLot < 0 && child->text(QAccessible::Description).startsWith(side))
                firstOfLot = i;
        }
        QVERIFY(headingAt >= 0);
        QCOMPARE(window->child(headingAt + 1)->object()->objectName(), caption);
        // The heading is followed by the counter's caption and then directly by the first control
        // described as part of this lot.
        QCOMPARE(firstOfLot, headingAt + 2);
    }

    void controlsAreReadInVisualOrder() {
        auto form = showForm1();
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
        QStringList numbers, cells, names;
        int firstFree = -1, lastFixed = -1;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            // Going from index to child and back must give the same index, and each child must
            // name the window as its parent; a reader moves both ways through the tree.
            QCOMPARE(window->indexOfChild(child), i);
            QCOMPARE(child->parent()->object(), form.get());
            const QString name = child->object()->objectName();
            names << child->text(QAccessible::Name);
            // The opening bracket matters: it keeps Labme( and the plain Label names out of the
            // list of number cells.
            if (name.startsWith(QLatin1String("Lab(")))
                numbers << child->text(QAccessible::Name);
            if (name.startsWith(QLatin1String("Labme(")))
                cells << name;
            const QString description = child->text(QAccessible::Description);
            if (description.startsWith(QStringLiteral("固定するとき")))
                lastFixed = i;
            if (description.startsWith(QStringLiteral("固定しないとき")) && firstFree < 0)
                firstFree = i;
        }
        QStringList oneToForty, cellsInOrder;
        for (int n = 1; n <= 40; ++n) {
            oneToForty << QString::number(n);
            cellsInOrder << QStringLiteral("Labme(%1)").arg(n);
        }
        // The numbers must come out as 1 to 40 although the cell indices run backwards within the
        // rows from 21 on, so reading by index would fail here.
        QCOMPARE(numbers, oneToForty);
        QCOMPARE(cells, cellsInOrder);
        QCOMPARE(names.mid(0, 4), (QStringList{"終了", "ロタミナの実験", "HELP", "初期化"}));
        // The last control described as fixed comes before the first described as free, so the two
        // lots are not mixed while reading. The first condition rules out that no fixed control
        // was found at all.
        QVERIFY(lastFixed >= 0 && lastFixed < firstFree);
        QCOMPARE(names.last(), form->findChild<QLabel*>(QStringLiteral("Label17"))->text());
    }
};

// Creates the application object that widgets, focus and key events need before the tests run.
QTEST_MAIN(Form1WindowTest)
#include "form1_window_test.moc"
