// SPDX-FileCopyrightText: 2026 The parking-experiment authors
//
// SPDX-License-Identifier: MIT

#include "ui/common/form_font.h"
#include "ui/help_window/form2.h"
#include "ui/help_window/help_window.h"
#include "ui/shared/help_text.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPointer>
#include <QPushButton>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

#include <algorithm>

namespace {

// U+3000, the full-width space that makes up the indents. It is a different character from U+0020,
// which some lines carry right after their indent.
constexpr QChar kIdeographicSpace(0x3000);

// Decodes the UTF-8 of helpText() afresh on each call. Tests comparing against this follow any
// edit of the help text; printedLinesAsWritten() and indents() hold the fixed expectations.
QStringList expectedText() {
    QStringList lines;
    for (const std::string& line : helpText()) {
        lines.append(QString::fromStdString(line));
    }
    return lines;
}

int leadingIdeographicSpaces(const QString& line) {
    int n = 0;
    while (n < line.size() && line.at(n) == kIdeographicSpace) {
        ++n;
    }
    return n;
}

// Rows of the picture box that hold at least one dark pixel, in logical pixels.
QList<int> darkRows(PictureBox* box) {
    // The grab is in device pixels, hence the ratio below. RGB32 guarantees four bytes per pixel,
    // which the cast of each scan line to QRgb relies on.
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(pixels[x]) < 128) {
                // At ratio 2, device rows 10 and 11 both become logical row 5. Since y only rises,
                // comparing with the last entry is enough to keep the list sorted and free of
                // duplicates, and callers take first() and last() as the extremes.
                const int logical = int(y / ratio);
                if (rows.isEmpty() || rows.last() != logical) {
                    rows.append(logical);
                }
                break;
            }
        }
    }
    return rows;
}

// One copy of the help text, from the top: lines 2 to 34 print where they belong and nothing
// is drawn below the 34th line.
void verifyOneCopyFromTop(PictureBox* box) {
    // A failing check in this helper returns from the helper only; the calling test is marked
    // failed but carries on with its next statement.
    QCOMPARE(box->printedLines(), expectedText());
    const int h = box->lineHeight();
    // Each print moves down one line height, so a second copy without a clear would end at 68 * h
    // instead.
    QCOMPARE(box->printPosition(), QPoint(0, 34 * h));

    const QList<int> rows = darkRows(box);
    // first() and last() below need a non-empty list.
    QVERIFY2(!rows.isEmpty(), "nothing was drawn");
    // Line 1 is empty, so the first ink belongs to line 2.
    QVERIFY2(
        rows.first() >= h && rows.first() < 2 * h,
        qPrintable(QStringLiteral("first ink at y %1, line height %2").arg(rows.first()).arg(h)));
    QVERIFY2(
        rows.last() >= 33 * h && rows.last() < 34 * h,
        qPrintable(QStringLiteral("last ink at y %1, line height %2").arg(rows.last()).arg(h)));
    // The empty line 16 leaves a blank band.
    for (int y : rows) {
        QVERIFY2(y < 15 * h || y >= 16 * h, qPrintable(QStringLiteral("ink at y %1").arg(y)));
    }
}

} // namespace

// Qt Test calls the private slots in order, with init() and cleanup() around each test and around
// each row of its _data() table. Tests therefore share no window, and most begin with showHelp(),
// which gives them an active form or null.
class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpTextFacts();
    void printedLinesAsWritten();
    void indents();

    void windowDefinition();
    void printsOnceOnActivation();
    void everyLineFitsWhole_data();
    void everyLineFitsWhole();
    void reprintsOnEveryActivation_data();
    void reprintsOnEveryActivation();
    void oneWindowAcrossShows();
    void closing_data();
    void closing();
    void closeButtonKeepsTheDefaultFontInTheWindowFaces();

private:
    Form2* showHelp();

    // Both objects are made by init() and deleted by cleanup(); between the two the pointers
    // dangle, so nothing may use them outside a test.
    HelpWindow* help_ = nullptr;
    // A second top-level window whose job is to take the activation away from the help window.
    QWidget* other_ = nullptr;
};

void HelpWindowTest::initTestCase() {
    // As the program does before its first window.
    useFormFacesForJapanese();
}

void HelpWindowTest::init() {
    help_ = new HelpWindow;
    other_ = new QWidget;
    other_->setWindowTitle(QStringLiteral("other"));
    other_->resize(200, 100);
}

// Deleting a window may leave deferred deletions queued, and no event loop runs here to carry them
// out, so they are delivered by hand. The check then makes sure that no window lives on into the
// next test, where it could take the focus or be counted by oneWindowAcrossShows().
void HelpWindowTest::cleanup() {
    delete help_;
    delete other_;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
}

// Waits for activation because the text is printed when the window becomes active; looking at the
// box earlier could find it empty. Returns null if there is no form or it does not become active
// in time, so callers must check the result before using it.
Form2* HelpWindowTest::showHelp() {
    help_->show();
    Form2* form = help_->form();
    if (form == nullptr || !QTest::qWaitForWindowActive(form)) {
        return nullptr;
    }
    return form;
}

void HelpWindowTest::helpTextFacts() {
    const QStringList text = expectedText();
    QCOMPARE(text.size(), 34);
    QVERIFY(text[0].isEmpty());
    QVERIFY(text[15].isEmpty());
    QCOMPARE(text[28], text[31]);
    QCOMPARE(text[28], QString(8, kIdeographicSpace) + QStringLiteral("ます。"));

    QCOMPARE(text[1], kIdeographicSpace + QStringLiteral("【問") + QString(2, kIdeographicSpace) +
                          QStringLiteral("題】"));

    const QString line30 = text[29];
    // U+FF65 is the halfwidth middle dot. Comparing code points catches a swap with a look-alike
    // that would be hard to see on screen.
    QCOMPARE(line30.count(QChar(0xFF65)), 3);
    QVERIFY(line30.contains(QStringLiteral("→") + QString(3, QChar(0xFF65)) + QStringLiteral("→")));
    QVERIFY(line30.endsWith(QStringLiteral("→空白 と変わります。")));
    QVERIFY(!line30.contains(QChar(0x30FB))); // the fullwidth middle dot is a different character

    QVERIFY(text[23].contains(QStringLiteral("①") + QChar(0xFF5E) + QStringLiteral("⑥")));
    QVERIFY(!text[23].contains(QChar(0x301C))); // wave dash, the usual mix-up

    // Every line is one print: none may carry its own line break.
    for (const QString& line : text) {
        QVERIFY(!line.contains(QLatin1Char('\n')));
        QVERIFY(!line.contains(QLatin1Char('\r')));
    }
}

// The 34 lines as the window prints them, each written out here as the help text reads.
void HelpWindowTest::printedLinesAsWritten() {
    const char* const written[] = {
        "",
        "　【問　　題】",
        "　　　　　　　　１階が左右それぞれ３台ずつ計６台の自動車を停めることのできる駐車場をもった",
        "　　　　　　　ビルがあります。",
        "　　　　　　　　駐車場の出入り口は、道路に面していて、そこからしか車の出入りができません。",
        "　　　　　　　　また、駐車場は左右に区切られているので、駐車場の中での車の左右の移動は",
        "　　　　　　　できません。",
        "　　　　　　　　例えば、駐車場左側一番奥に車１が停まっていて、駐車場左側一番道路側に車２",
        "　　　　　　　が停まっているとします。",
        "　　　　　　　　車１が駐車場を出るのに、車２が邪魔になるので、どけてもらはなければなりませ",
        "　　　　　　　ん。",
        "　　　　　　　　また、車が入るときにも同様なことが起こります。",
        "　　　　　　　　このビルの住人が６台の車をこの駐車場から出入りさせるとき、駐車位置を指定し",
        "　　　　　　　て固定して使ったほうが良いのか、それとも駐車位置を固定せずに奥から詰めて駐",
        "　　　　　　　車して行った方が良いのか。さあ、どちらでしょうか。",
        "",
        "　【操作方法】",
        "　　　　　　　　　［サイコロころがる］ボタン、次に［サイコロ停まる］ボタンをクリックします。",
        "　　　　　　　 ■画面左の駐車場位置を固定するときの場合",
        "　　　　　　　　　例えば、サイコロの目が３で、駐車場の③が空きの場合は、駐車場の③に車を",
        "　　　　　　　　入れます。",
        "　　　　　　　　　サイコロの目が３で、駐車場の③が空きでない場合は、駐車場の③から車を出",
        "　　　　　　　　します。",
        "　　　　　　　　　①～⑥のボタンをクリックすると、車が出たり入ったりします。",
        "　　　　　　　 ■画面右の駐車場位置を固定しないときの場合",
        "　　　　　　　　　例えば、サイコロの目が３で、③の車が駐車していないときは、奥から詰めて",
        "　　　　　　　　③の車を入れます。",
        "　　　　　　　　　サイコロの目が３で、③の車が駐車しているときは、駐車場から③の車を出し",
        "　　　　　　　　ます。",
        "　　　　　　　　　駐車位置のボタンをクリックすると、①→②→･･･→⑤→⑥→空白 と変わります。",
        "　　　　　　　　　例えば③は、③の車を表します。空白は駐車場に車が停まっていないことを表し",
        "　　　　　　　　ます。",
        "　　　　　　　 ■他の車が邪魔でどかしてもらわなければならないとき、［↑］ボタンをクリックし",
        "　　　　　　　　　 て、どかし回数をカウントします。",
    };
    QStringList expected;
    for (const char* line : written)
        expected << QString::fromUtf8(line);
    // Guards the table above as well: a forgotten comma would join two neighbouring literals into
    // one and leave 33 entries.
    QCOMPARE(expected.size(), 34);
    Form2* form = showHelp();
    QVERIFY(form != nullptr);
    const QStringList printed = form->picture1()->printedLines();
    // The sizes must agree before the loop, which indexes both lists with the same i.
    QCOMPARE(printed.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(printed[i] == expected[i], qPrintable(QStringLiteral("line %1: %2").arg(i + 1).arg(printed[i])));
}

// The indent of every line, in ideographic spaces, as printed; the starts of a few of the
// rests show where the indent ends.
void HelpWindowTest::indents() {
    const QList<int> indents{0, 1, 8, 7, 8, 8, 7, 8, 7, 8, 7, 8, 8, 7, 7, 0, 1,
                             9, 7, 9, 8, 9, 8, 9, 7, 9, 8, 9, 8, 9, 9, 8, 7, 9};
    const QStringList lines = expectedText();
    QCOMPARE(lines.size(), indents.size());
    for (int i = 0; i < lines.size(); ++i)
        QVERIFY2(leadingIdeographicSpaces(lines[i]) == indents[i],
                 qPrintable(QStringLiteral("line %1").arg(i + 1)));
    for (int line : {19, 25, 33, 34}) // an ordinary space after the indent
        QCOMPARE(lines[line - 1].at(indents[line - 1]), QLatin1Char(' '));
    QCOMPARE(lines[1].mid(1, 4), QStringLiteral("【問　　"));
}

void HelpWindowTest::windowDefinition() {
    Form2* form = showHelp();
    QVERIFY(form != nullptr);

    QCOMPARE(form->windowTitle(), QStringLiteral(" ロタミナの実験＿ヘルプ（設問と操作方法）") +
                                      kIdeographicSpace + QStringLiteral("駐車場実験プロジェクト"));
    QVERIFY(form->isWindow());
    QCOMPARE(form->parentWidget(), nullptr);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    // The design size is the least; what the text needs beyond it goes to the right and down,
    // and the button, the rule and the box keep their distances from those edges.
    const QSize grow = form->size() - QSize(617, 577);
    QVERIFY2(grow.width() >= 0 && grow.height() >= 0,
             qPrintable(QStringLiteral("%1x%2").arg(grow.width()).arg(grow.height())));

    QPushButton* button = form->command1();
    QCOMPARE(button->text(), QStringLiteral("閉じる"));
    QCOMPARE(button->geometry(), QRect(560 + grow.width(), 0, 49, 25));
    QCOMPARE(button->font(), QApplication::font(button));
    // With neither flag set, the Enter presses in closing() must work through the button's focus,
    // not through a default-button role.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    // Focus starts on the button, and two Tabs lead to the box and back, so these two are the only
    // stops in the tab order.
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->picture1());
    QTest::keyClick(form->picture1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);

    QCOMPARE(form->line1()->geometry(), QRect(8, 24, 600 + grow.width(), 1));

    PictureBox* box = form->picture1();
    QCOMPARE(box->geometry(), QRect(QPoint(8, 32), QSize(601, 537) + grow));
    QCOMPARE(box->palette().color(QPalette::Window), QColor(Qt::white));
    // The first installed face of the Japanese Gothic list (IPAPGothic where the set-up ran).
    const QStringList gothic{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"),
                             QStringLiteral("Noto Sans CJK JP")};
    // QFontInfo names the face that was really matched, whereas the font itself would only repeat
    // the family asked for.
    QVERIFY2(gothic.contains(QFontInfo(box->font()).family()),
             qPrintable(QFontInfo(box->font()).family()));
    // pixelSize() is -1 for a font set in points, so this also proves that the size is fixed in
    // pixels.
    QCOMPARE(box->font().pixelSize(), 15);
    QCOMPARE(box->font().weight(), QFont::Normal);
    QVERIFY(!box->font().italic());
    QVERIFY(!box->font().underline());
    QVERIFY(box->focusPolicy() & Qt::TabFocus);

    // The rule under the button row is drawn in the window-text colour.
    const QImage rule = form->grab(QRect(8, 24, 600 + grow.width(), 1)).toImage();
    const QColor text = form->palette().color(QPalette::WindowText);
    // First and last pixel of the grabbed strip, so the rule has to span its full width. The
    // grab's own width is used because it is in device pixels.
    QCOMPARE(QColor(rule.pixel(0, 0)), text);
    QCOMPARE(QColor(rule.pixel(rule.width() - 1, 0)), text);
}

void HelpWindowTest::printsOnceOnActivation() {
    Form2* form = showHelp();
    QVERIFY(form != nullptr);
    PictureBox* box = form->picture1();
    verifyOneCopyFromTop(box);

    QCOMPARE(box->accessibleName(), QStringLiteral("ヘルプの本文"));
    // Qt keeps and owns the interface it returns, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QVERIFY(accessible != nullptr);
    // Assistive tools can reach the text in two ways, as the description and through the text
    // interface; both must give all 34 lines, joined by line feeds.
    QCOMPARE(accessible->text(QAccessible::Description), expectedText().join(QLatin1Char('\n')));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->text(0, text->characterCount()), expectedText().join(QLatin1Char('\n')));

    // What was printed stays put when the window is painted again.
    form->repaint();
    verifyOneCopyFromTop(box);
}

// The ratio applies to the image that the test measures and draws on, not to the screen the window
// is on.
void HelpWindowTest::everyLineFitsWhole_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("device pixel ratio 1") << 1.0;
    QTest::newRow("device pixel ratio 1.25") << 1.25;
    QTest::newRow("device pixel ratio 2") << 2.0;
}

void HelpWindowTest::everyLineFitsWhole() {
    QFETCH(qreal, ratio);
    Form2* form = showHelp();
    QVERIFY(form != nullptr);
    PictureBox* box = form->picture1();
    QCOMPARE(box->printedLines(), expectedText());

    // Each line's extent in the font at that resolution, where it was printed.
    constexpr int margin = 4;
    // The margin is taken off the right and bottom only, as printing starts at the left and top
    // edges. A box of 601 x 537 leaves 597 x 533.
    const QRect inside = box->rect().adjusted(0, 0, -margin, -margin);
    QImage image((QSizeF(box->size()) * ratio).toSize(), QImage::Format_RGB32);
    // Set before the metrics and the rendering use the image, so that both work in logical units
    // at this resolution.
    image.setDevicePixelRatio(ratio);
    const QFontMetricsF metrics(box->font(), &image);
    const int ascent = QFontMetrics(box->font(), box).ascent();
    for (int i = 0; i < box->printedLines().size(); ++i) {
        const QString& line = box->printedLines()[i];
        if (line.isEmpty())
            continue;
        const QRectF extent = metrics.boundingRect(line)
                                  .united(QRectF(0, -metrics.ascent(),
                                                 metrics.horizontalAdvance(line), metrics.height()))
                                  .translated(0, i * box->lineHeight() + ascent);
        QVERIFY2(QRectF(inside).contains(extent),
                 qPrintable(QStringLiteral("line %1 reaches x %2, y %3 in a box of %4x%5")
                                .arg(i + 1)
                                .arg(extent.right())
                                .arg(extent.bottom())
                                .arg(box->width())
                                .arg(box->height())));
    }

    // And the ink as drawn: none of it near the right or bottom edge, the last line's included.
    image.fill(Qt::white);
    // Draws the box anew at the image's resolution instead of scaling a screen grab. The white
    // fill before it matters, as a new QImage has undefined contents.
    box->render(&image);
    int inkRight = -1;
    int inkBottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A higher limit than the 128 in darkRows(), so that paler, smoothed edges of glyphs
            // count as ink too.
            if (qGray(pixels[x]) < 160) {
                inkRight = std::max(inkRight, x);
                // Rows are visited from the top, so the last assignment is the lowest row with
                // ink; the rightmost column needs the maximum over all rows.
                inkBottom = y;
            }
        }
    }
    // Without this, a blank image would leave both values at -1 and pass the two upper limits
    // below.
    QVERIFY(inkBottom >= 0);
    // Ink positions are device pixels and are divided back to logical ones: column 1190 at ratio 2
    // is 595, just inside the right edge of 596 that a 601 wide box gives.
    QVERIFY2(inkRight / ratio < inside.right(), qPrintable(QString::number(inkRight / ratio)));
    QVERIFY2(inkBottom / ratio < inside.bottom(), qPrintable(QString::number(inkBottom / ratio)));
    QVERIFY2(inkBottom / ratio >= 33 * box->lineHeight(), "the last line was drawn");
}

void HelpWindowTest::reprintsOnEveryActivation_data() {
    QTest::addColumn<bool>("throughHelp");
    QTest::newRow("clicking back into the window") << false;
    QTest::newRow("Help again while open") << true;
}

void HelpWindowTest::reprintsOnEveryActivation() {
    QFETCH(bool, throughHelp);

    Form2* form = showHelp();
    QVERIFY(form != nullptr);
    PictureBox* box = form->picture1();
    other_->show();

    // Several rounds, so that text piling up or drifting from one activation to the next would
    // show.
    for (int round = 0; round < 4; ++round) {
        other_->activateWindow();
        // The form has to lose the activation for certain; otherwise bringing it back would be no
        // new activation and nothing would be printed.
        QVERIFY(QTest::qWaitForWindowActive(other_));
        QVERIFY(!form->isActiveWindow());

        // Leave ink, a print position and a record behind that only a fresh clear removes;
        // the ink covers the bands where lines 1 and 16 must stay blank.
        box->clear();
        for (int i = 0; i < 16; ++i) {
            box->print(QString(40, QChar(0x25A0)));
        }
        QCOMPARE(box->printedLines().size(), 16);
        const QList<int> stale = darkRows(box);
        QVERIFY(!stale.isEmpty() && stale.first() < box->lineHeight());

        if (throughHelp) {
            help_->show();
        } else {
            form->activateWindow();
        }
        QVERIFY(QTest::qWaitForWindowActive(form));
        // Asking for Help again must bring back the open form, not replace it.
        QCOMPARE(help_->form(), form);
        verifyOneCopyFromTop(box);
        // The description has to be replaced along with the ink; one that was appended to would
        // still hold the squares.
        QCOMPARE(box->accessibleDescription(), expectedText().join(QLatin1Char('\n')));
    }
}

void HelpWindowTest::oneWindowAcrossShows() {
    Form2* first = showHelp();
    QVERIFY(first != nullptr);
    other_->show();
    for (int i = 0; i < 3; ++i) {
        other_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other_));
        QCOMPARE(showHelp(), first);
    }
    // Equal pointers alone would not reveal an extra form left open beside the first, so the
    // top-level windows are counted. The cast gives null for other_ and the like.
    int forms = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        forms += qobject_cast<Form2*>(w) != nullptr ? 1 : 0;
    }
    QCOMPARE(forms, 1);
    QVERIFY(first->isVisible());
}

// The string picks the branch in closing(); one that matches no comparison there ends up at
// unload().
void HelpWindowTest::closing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("click on 閉じる") << QStringLiteral("click");
    QTest::newRow("close box") << QStringLiteral("close");
    QTest::newRow("Enter on 閉じる") << QStringLiteral("return");
    QTest::newRow("keypad Enter on 閉じる") << QStringLiteral("enter");
    QTest::newRow("Space on 閉じる") << QStringLiteral("space");
    QTest::newRow("unload()") << QStringLiteral("unload");
}

void HelpWindowTest::closing() {
    QFETCH(QString, how);

    Form2* form = showHelp();
    QVERIFY(form != nullptr);
    const QRect geometry = form->geometry();
    // Turns null by itself when the form is destroyed, so it can still be asked afterwards, when
    // the raw pointer may no longer be used.
    QPointer<Form2> old(form);

    QWidget* focused = QApplication::focusWidget();
    // The keyboard cases send their key to the focused widget, so it must be the button for them
    // to test what their names say.
    QCOMPARE(focused, form->command1());
    if (how == QLatin1String("click")) {
        QTest::mouseClick(form->command1(), Qt::LeftButton);
    } else if (how == QLatin1String("close")) {
        QVERIFY(form->close());
    } else if (how == QLatin1String("return")) {
        QTest::keyClick(focused, Qt::Key_Return);
    } else if (how == QLatin1String("enter")) {
        // The keypad's Enter is a key code of its own, apart from Key_Return, and needs its own
        // case.
        QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
    } else if (how == QLatin1String("space")) {
        QTest::keyClick(focused, Qt::Key_Space);
    } else {
        help_->unload();
    }

    // The form is given up at once, although the object lives on until its deferred deletion is
    // delivered below.
    QCOMPARE(help_->form(), nullptr);
    QVERIFY(!old.isNull()); // destruction waits for the event loop
    QVERIFY(!old->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());

    // Unloading again is harmless.
    help_->unload();
    QCOMPARE(help_->form(), nullptr);

    Form2* fresh = showHelp();
    QVERIFY(fresh != nullptr);
    // The new form must open at the same place and size as the closed one.
    QCOMPARE(fresh->geometry(), geometry);
    QCOMPARE(QApplication::focusWidget(), fresh->command1());
    verifyOneCopyFromTop(fresh->picture1());
}

void HelpWindowTest::closeButtonKeepsTheDefaultFontInTheWindowFaces() {
    Form2* form = showHelp();
    QVERIFY(form);
    const QPushButton* button = form->command1();
    QCOMPARE(button->font().family(), QApplication::font().family());
    // The faces that actually draw the caption: the window fonts' own, not the font system's
    // pick for Japanese (the monospaced Gothic on Debian).
    QTextLayout layout(button->text(), button->font());
    // QTextLayout has no glyph runs until a line has been created between beginLayout() and
    // endLayout().
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns())
        faces.append(run.rawFont().familyName().toLower());
    // Each face used adds a run, so a single entry means that no character of the caption fell
    // back to another font. Lower case on both sides keeps differences in spelling between the two
    // sources from mattering.
    QCOMPARE(faces, QStringList{formFont(9).family().toLower()});
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
