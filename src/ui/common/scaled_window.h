// SPDX-FileCopyrightText: 2026 The parking-experiment authors
// SPDX-License-Identifier: MIT
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>

class QGraphicsProxyWidget;

// A top-level window drawn smaller than its own size, for screens too small for it. Qt's own
// scaling cannot go below 1 for widgets (at a device pixel ratio below 1 they paint only part
// of themselves), so the window is shown inside a view that draws it at `scale` instead; the
// view is then the window on the screen, with the content's title and icon, and passes a
// close of its frame on to the content, which decides.
class ScaledWindow final : public QGraphicsView {
public:
    // `content` is a top-level widget that is not shown yet and must outlive this view;
    // `wanted` is its place and size at its own scale, which the view takes times `scale`,
    // rounded, moved into the screen's free area with the window manager's `frame` around it.
    ScaledWindow(QWidget& content, const QRect& wanted, double scale, const QMargins& frame = {});
    // Gives the content back unembedded (the scene would delete it).
    ~ScaledWindow() override;

    // Shows the view and gives it the activation, kept on the screen.
    void showAsStartupWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGraphicsScene scene_;
    QWidget& content_;
    QGraphicsProxyWidget* proxy_;
};
