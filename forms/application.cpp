#include "forms/application.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace forms {
namespace {

/// Prints all that Qt says while it starts. If Qt gives up, this ends the program before Qt can
/// dump core.
void report_start_up(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg) {
        std::fputs("This program could not open its window on a display. "
                   "Qt's messages above say why.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

Application::Application(std::string name) : name_(std::move(name))
{
    QApplication::setDesktopFileName(QString::fromStdString(name_));
    const QtMessageHandler usual_handler = qInstallMessageHandler(report_start_up);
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
