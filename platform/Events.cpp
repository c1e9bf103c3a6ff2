#include "platform/Events.h"

#include "platform/Application.h"
#include "platform/ErrorBox.h"

#include <QCoreApplication>
#include <exception>

namespace platform {

bool RunHandlerShowingFailure(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& failure) {
        if (TApplication* application = TApplication::Instance())
            application->HandleException(failure);
        else
            ShowErrorBox(nullptr, QCoreApplication::applicationName(), WhatText(failure));
        return false;
    }
}

}  // namespace platform
