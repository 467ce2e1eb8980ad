// Takes the program's messages for a scope, then hands them back to the
// handler that had them before (the test program's own, or the box).
#pragma once

#include <utility>

#include "gui/message.h"

namespace noxtest {

class ScopedMessageHandler {
public:
    explicit ScopedMessageHandler(gui::MessageHandler h) : previous_(gui::SetMessageHandler(std::move(h))) {}
    ~ScopedMessageHandler() { gui::SetMessageHandler(std::move(previous_)); }
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

private:
    gui::MessageHandler previous_;
};

}  // namespace noxtest
