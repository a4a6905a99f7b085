#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include "ui/common/command_button.h"
#include "ui/common/line_control.h"

// A picture box with a drawing surface of its own: text printed into it stays there until the
// next clear, whatever happens to the window in between.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Fills the surface with the back colour and moves the print position to the top left.
    void clear();
    // Draws one line at the print position, then moves the position to the start of the next.
    void print(const QString& line);

    QPoint printPosition() const { return printPos_; }
    // The distance from one printed line to the next.
    int lineHeight() const;
    // Everything printed since the last clear, one entry per print.
    const QStringList& printedLines() const { return printed_; }
    // The surface as it stands, at device resolution.
    const QImage& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ensureSurface();
    void publishText();

    QImage surface_;
    QPoint printPos_;
    QStringList printed_;
};

// The help window: the problem the experiment looks at and how to work the main window,
// printed afresh every time the window becomes active.
class Form2 : public QWidget {
    Q_OBJECT
public:
    Form2();

    // Closes the window and schedules its destruction; unloaded() is emitted at once.
    void unload();
    bool isUnloading() const { return unloading_; }

    QPushButton* command1() const { return command1_; }
    LineControl* line1() const { return line1_; }
    PictureBox* picture1() const { return picture1_; }

signals:
    // The window has been closed and is going away; nothing may use it any more.
    void unloaded();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void printHelpText();
    void finishUnload();

    CommandButton* command1_;
    LineControl* line1_;
    PictureBox* picture1_;
    bool unloading_ = false;
};
