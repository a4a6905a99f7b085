// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT

#include "ui/common/scaled_window.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

// A window of 400 x 300 with one button at (100, 100), 80 x 30, that may refuse to close.
class Content : public QWidget {
public:
    Content() {
        setFixedSize(400, 300);
        button.setGeometry(100, 100, 80, 30);
        setWindowTitle(QStringLiteral("content"));
    }
    // The button is a member with the content as parent; members are destroyed before the QWidget
    // base, so it has left the child list by the time the base deletes its children.
    QPushButton button{QStringLiteral("OK"), this};
    bool closes = true;
    int closeAsked = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closeAsked;
        // An ignored close event makes QWidget::close() return false and leaves the widget open.
        event->setAccepted(closes);
    }
};

} // namespace

// Each test builds its own Content before the ScaledWindow over it, so reverse destruction takes
// the view down first, while the content it refers to still exists.
class ScaledWindowTest : public QObject {
    Q_OBJECT

private slots:
    void sizeAndPlace_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("size");

        QTest::newRow("half") << 0.5 << QSize(200, 150);
        // 400 x 0.986 = 394.4, 300 x 0.986 = 295.8
        QTest::newRow("nearly whole") << 0.986 << QSize(394, 296);
        // 400 x 0.789 = 315.6, 300 x 0.789 = 236.7
        QTest::newRow("small screen") << 0.789 << QSize(316, 237);
    }

    // The position in the rectangle is not compared, only the size, rounded to the nearest pixel,
    // and the title taken from the content.
    void sizeAndPlace() {
        QFETCH(double, scale);
        QFETCH(QSize, size);
        Content content;
        ScaledWindow window(content, QRect(20, 40, 400, 300), scale);
        QCOMPARE(window.size(), size);
        QCOMPARE(window.windowTitle(), QStringLiteral("content"));
    }

    // A click lands on the control drawn under the pointer: the button's centre (140, 115)
    // is at (70, 57.5) at half the size.
    void clickReachesTheControl() {
        Content content;
        int clicks = 0;
        connect(&content.button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        ScaledWindow window(content, QRect(0, 0, 400, 300), 0.5);
        window.showAsStartupWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Mouse events of a graphics view arrive at its viewport, so the click is sent there. The
        // whole pixel 57 stands for 57.5 and maps back to y = 114, still within the button's 100
        // to 130.
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, QPoint(70, 57));
        QCOMPARE(clicks, 1);
        // Outside the button, drawn at (50..90, 50..65): nothing.
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, QPoint(30, 57));
        QCOMPARE(clicks, 1);
    }

    void keysReachTheFocusedControl() {
        Content content;
        int clicks = 0;
        connect(&content.button, &QPushButton::clicked, this, [&clicks] { ++clicks; });
        ScaledWindow window(content, QRect(0, 0, 400, 300), 0.5);
        window.showAsStartupWindow();
        // Keyboard focus takes effect only in the active window, so exposure alone would not be
        // enough here.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        content.button.setFocus();
        // The key goes to the frame, not the button, so the count proves that it is passed on to
        // the focused control.
        QTest::keyClick(&window, Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }

    // Closing the frame asks the content, which decides.
    void closeAsksTheContent_data() {
        QTest::addColumn<bool>("closes");
        QTest::newRow("content closes") << true;
        QTest::newRow("content refuses") << false;
    }

    void closeAsksTheContent() {
        QFETCH(bool, closes);
        Content content;
        content.closes = closes;
        ScaledWindow window(content, QRect(0, 0, 400, 300), 0.5);
        window.showAsStartupWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.close(), closes);
        // Exactly one request, so a single close neither bypasses the content nor asks it twice.
        QCOMPARE(content.closeAsked, 1);
        QCOMPARE(window.isVisible(), !closes);
    }

    // The content outlives the view, unembedded again.
    void contentOutlivesTheView() {
        Content content;
        {
            ScaledWindow window(content, QRect(0, 0, 400, 300), 0.5);
            // The proxy is set only while the widget is embedded in a scene. A proxy destroyed
            // with its widget still embedded would delete it, which is fatal for a content on the
            // stack.
            QVERIFY(content.graphicsProxyWidget());
        }
        QVERIFY(!content.graphicsProxyWidget());
        QCOMPARE(content.button.text(), QStringLiteral("OK"));
    }
};

QTEST_MAIN(ScaledWindowTest)
#include "scaled_window_test.moc"
