#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace forms {

/// The program's connection to the desktop. It must outlive every form.
class Application {
public:
    /// `name` is that of the program's desktop entry. If Qt cannot start, for want of a display or
    /// of a plug-in, this prints why and ends the program with status 1.
    explicit Application(std::string name);
    ~Application();

    /// Builds and runs a form. Returns the exit status: 0 when its window is closed, or 1 after
    /// showing a run-time error in a message box.
    template <class StartUpForm>
    int run() const
    {
        return report_errors([] { StartUpForm().run(); });
    }

private:
    static int report_errors(const std::function<void()>& program);

    // Qt holds on to a command line. This one has the name alone, so Qt obeys no options.
    std::string name_;
    int argc_ = 1;
    std::array<char*, 2> argv_{name_.data(), nullptr};
    std::unique_ptr<QApplication> qt_;
};

} // namespace forms
