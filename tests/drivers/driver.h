#pragma once

#include "forms/form.h"

#include <functional>
#include <string>
#include <vector>

/// Eyes and hands on one platform's real windows. All but `post` run on the program's own thread.
namespace driver {

struct Control {
    /// A rule counts as a PictureBox.
    forms::Kind kind{};
    /// As a screen reader is told it.
    std::string text;
    forms::Rect box;
    bool focused = false;
    /// By the platform's own measure of the text in its font.
    bool cutOff = false;
};

/// A visible form or message box.
struct Window {
    void* handle = nullptr;
    std::string title;
    forms::Rect client;
    bool messageBox = false, titleButtons = false, active = false, minimized = false;
    std::vector<Control> controls;
};

enum class Key { Tab, ShiftTab, Space, Enter, Escape };

/// What the user does with a window from outside: the title bar, the task list, Alt+Tab.
enum class Request { Activate, Minimize, Maximize, Close };

/// Comes after the runtime has started and before anything else here.
void attach();

/// Queues work for the program's thread, which does it even while a message box is open.
void post(std::function<void()> work);

std::vector<Window> visibleWindows();

/// Reaches whichever control lies on top at that point.
void click(const Window& window, forms::Point point);

/// These two go to the control that has the focus.
void press(Key key);
void type(const std::string& text);

void request(const Window& window, Request what);

/// Whether the program lets the user log off.
bool logOff();

} // namespace driver
