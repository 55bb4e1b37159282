// The Qt application object of the program and of the tests, and application-wide state of the layer.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "platform/WinTypes.h"
#include "platform/port/WindowSystem.h"

namespace platform {

// Creates the QApplication (the one whose event delivery lets dialogs see keys first), puts
// LC_NUMERIC back to "C" and names the application after the executable.
std::unique_ptr<QApplication> CreateApplication(int& argc, char** argv);

// CWinApp::Run's message loop (RunMessageLoop) ends when the main window goes.
void MainWindowDestroyed();

// Closes what the layer opened by itself (the help window) before the application object goes.
void ShutDownApplication();

// Modifier keys as they were when the key being handled was pressed.
Qt::KeyboardModifiers CurrentKeyModifiers();

}  // namespace platform
