/*
 * Looks up a form's controls and derives the focus order and the stacking order from its control
 * list, afresh at each call.
 */
#include "forms/form.h"

#include <algorithm>
#include <stdexcept>

namespace forms {

const Control& Form::control(ControlName controlName) const {
    // The first match wins, so names must be unique within a form.
    const auto found = std::ranges::find(controls, controlName, &Control::name);
    if (found == controls.end())
        throw std::out_of_range("the form has no such control");
    return *found;
}

std::vector<ControlName> Form::tabStops() const {
    std::vector<ControlName> stops;
    for (const Control& each : controls)
        if (each.kind != Kind::Label && each.kind != Kind::Line)
            stops.push_back(each.name);
    // Controls with equal tab indexes come out in no set order, as this sort is not stable.
    std::ranges::sort(stops, {}, [this](ControlName stop) { return control(stop).tabIndex; });
    return stops;
}

std::vector<ControlName> Form::raisingOrder() const {
    std::vector<ControlName> order;
    for (const Kind kind : {Kind::PictureBox, Kind::CommandButton})
        for (const Control& each : controls)
            if (each.kind == kind)
                order.push_back(each.name);
    return order;
}

} // namespace forms
