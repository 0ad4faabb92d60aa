#include "forms/application.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace forms {
namespace {

/// Qt's answer to a missing display is a page of plug-in advice and a core dump.
void exit_if_no_display(QtMsgType type, const QMessageLogContext& /*context*/,
                        const QString& /*message*/)
{
    if (type == QtFatalMsg) {
        std::fputs("This program needs a display, and could not open one. "
                   "Start it from an X11 or Wayland desktop.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

Application::Application(std::string name) : name_(std::move(name))
{
    QApplication::setDesktopFileName(QString::fromStdString(name_));
    const QtMessageHandler usual_handler = qInstallMessageHandler(exit_if_no_display);
    qt_ = std::make_unique<QApplication>(argc_, argv_.data());
    qInstallMessageHandler(usual_handler);
}

Application::~Application() = default;

int Application::report_errors(const std::function<void()>& program)
{
    try {
        program();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The form is gone by now, so nothing can tick or be clicked behind the box.
        QMessageBox::critical(nullptr, "Run-time error", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace forms
