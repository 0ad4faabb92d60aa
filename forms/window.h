// Private to forms/.
#pragma once

#include "forms/layout.h"

#include <QWidget>

#include <stdexcept>
#include <string>

namespace forms {

/// A layout built out of Qt's widgets. Each control is a child that bears the control's name.
class Window : public QWidget {
public:
    explicit Window(const FormLayout& layout);

    /// The control of this name and kind. Throws if there is none.
    template <class Kind>
    Kind& control(std::string_view name) const
    {
        const QAnyStringView wanted(name);
        for (QObject* child : children()) {
            auto* found = child->objectName() == wanted ? dynamic_cast<Kind*>(child) : nullptr;
            if (found) {
                return *found;
            }
        }
        throw std::runtime_error("The control \"" + std::string(name) +
                                 "\" is missing, or is of the wrong kind.");
    }

private:
    void fit_captions();
};

} // namespace forms
