/*
 * Builds a control's name from its family and index, with parentheses for array elements: Image1
 * with index 3 gives "Image1(3)", not "Image13".
 */
#include "model/control_key.h"

namespace {

const char* familyName(ControlFamily family) {
    switch (family) {
    case ControlFamily::Command: return "Command";
    case ControlFamily::Label: return "Label";
    case ControlFamily::Line: return "Line";
    case ControlFamily::Lab: return "Lab";
    case ControlFamily::Labme: return "Labme";
    case ControlFamily::Car: return "car";
    case ControlFamily::Image1: return "Image1";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

} // namespace

std::string toString(ControlKey key) {
    const std::string name = familyName(key.family);
    const std::string number = std::to_string(key.index);
    return isArrayElement(key.family) ? name + "(" + number + ")" : name + number;
}
