// For tests that run forms in this process, on Qt's off-screen display.
#pragma once

#include "forms/application.h"
#include "tests/model.h"

#include <QApplication>
#include <QWidget>

class Offscreen : public testing::Test {
protected:
    /// The window of the one form that exists.
    static QWidget& window() { return *QApplication::topLevelWidgets().at(0); }

    template <class Kind>
    static Kind& control(const char* name)
    {
        auto* found = window().findChild<Kind*>(name);
        if (!found) {
            throw std::runtime_error(std::string("There is no ") + name);
        }
        return *found;
    }

    static void SetUpTestSuite()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }

    forms::Application application{"test"};
};
