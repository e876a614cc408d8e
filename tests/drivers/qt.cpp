/*
 * Plays the user on Qt windows: it copies what the visible top-level widgets show into plain
 * records, and turns clicks, keys and title bar requests into Qt events and calls. A record's
 * `handle` is the QWidget itself, cast back when the record is passed in again, so it can be used
 * only while that widget exists. Keys and text name no window and go to whichever one Qt says has
 * the focus.
 */
#include "drivers/driver.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace driver {

namespace {

forms::Rect toRect(QRect rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

Control describe(QWidget* widget) {
    using enum forms::Kind;
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget that is none of the kinds below stays a PictureBox, and its box is relative to the
    // window, not to its direct parent.
    Control control{PictureBox, accessible->text(QAccessible::Name).toStdString(),
                    toRect({widget->mapTo(widget->window(), QPoint()), widget->size()}),
                    widget->hasFocus()};

    // With no flags the text breaks at its own newlines but is not wrapped, so a long line shows
    // up as too wide.
    const auto exceeds = [widget](const QString& text, QSize room) {
        const QSize size = widget->fontMetrics().size(0, text);
        return size.width() > room.width() || size.height() > room.height();
    };
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
        control.kind = Label;
        control.cutOff = exceeds(label->text(), label->size());
    } else if (const auto* button = qobject_cast<QPushButton*>(widget)) {
        control.kind = CommandButton;
        // Three pixels on each side are kept free: a button of 100 by 30 has room for 94 by 24.
        control.cutOff = exceeds(button->text(), button->size().shrunkBy({3, 3, 3, 3}));
    } else if (qobject_cast<QLineEdit*>(widget)) {
        control.kind = TextBox;
        control.text = accessible->text(QAccessible::Value).toStdString();
    }
    return control;
}

Window describeWindow(QWidget* widget) {
    Window window{.handle = widget,
                  .title = widget->windowTitle().toStdString(),
                  .client = toRect(widget->geometry()),
                  .messageBox = qobject_cast<QMessageBox*>(widget) != nullptr,
                  .titleButtons = widget->windowFlags().testAnyFlags(Qt::WindowMinMaxButtonsHint |
                                                                     Qt::WindowCloseButtonHint),
                  .active = widget->isActiveWindow(),
                  .minimized = widget->isMinimized()};
    for (QWidget* child : widget->findChildren<QWidget*>())
        if (child->isVisible())
            window.controls.push_back(describe(child));
    return window;
}

} // namespace

void attach() {}

void post(std::function<void()> work) {
    // Queued, the work never runs inside this call, even when that comes from the program's own
    // thread.
    QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

std::vector<Window> visibleWindows() {
    // The focus moves through the window system's queue.
    QApplication::sync();
    std::vector<Window> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.push_back(describeWindow(widget));
    return windows;
}

void click(const Window& window, forms::Point point) {
    auto* widget = static_cast<QWidget*>(window.handle);
    // There is no window manager here to do this.
    if (!QApplication::activeModalWidget())
        widget->activateWindow();
    // The click goes to the window as a whole, so Qt itself picks the widget under the point and
    // holds the click back if a modal window blocks this one.
    QTest::mouseClick(widget->windowHandle(), Qt::LeftButton, {}, {point.x, point.y});
}

void press(Key key) {
    // Qt has a key of its own for Shift+Tab, so no modifier is passed.
    static const std::map<Key, Qt::Key> codes{{Key::Tab, Qt::Key_Tab},
                                              {Key::ShiftTab, Qt::Key_Backtab},
                                              {Key::Space, Qt::Key_Space},
                                              {Key::Enter, Qt::Key_Return},
                                              {Key::Escape, Qt::Key_Escape}};
    QTest::keyClick(QApplication::focusWindow(), codes.at(key));
}

void type(const std::string& text) {
    // One key event without a key code carries the whole text, so it arrives in a single step.
    QKeyEvent event(QEvent::KeyPress, 0, {}, QString::fromStdString(text));
    QApplication::sendEvent(QApplication::focusWindow(), &event);
}

void request(const Window& window, Request what) {
    auto* widget = static_cast<QWidget*>(window.handle);
    switch (what) {
    case Request::Activate:
        return widget->activateWindow();
    case Request::Minimize:
        return widget->showMinimized();
    case Request::Maximize:
        return widget->showMaximized();
    case Request::Close:
        widget->windowHandle()->close();
    }
}

bool logOff() {
    // An event starts out accepted, so the answer is no only when its handling ignores it.
    QEvent quit(QEvent::Quit);
    QApplication::sendEvent(qApp, &quit);
    return quit.isAccepted();
}

} // namespace driver
