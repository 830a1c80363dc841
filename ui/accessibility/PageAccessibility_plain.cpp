#include "PageAccessibility.h"

// The desktop's screen reader reads the program's accessible objects through Qt's bridge.
namespace PageAccessibility {

bool screenReaderFollowsFocus()
{
    return true;
}

void describeProgram(const QString& /*name*/, const QString& /*description*/) {}

void followValue(QLineEdit& /*field*/, const QString& /*caption*/) {}

void announce(const QString& /*text*/) {}

} // namespace PageAccessibility
