#include "PageAccessibility.h"

// The desktop's screen reader reads the program's accessible objects through Qt's bridge.
namespace PageAccessibility {

bool ScreenReaderFollowsFocus()
{
    return true;
}

void DescribeProgram(const QString& /*name*/, const QString& /*description*/) {}

void FollowValue(QLineEdit& /*field*/, const QString& /*caption*/) {}

void Announce(const QString& /*text*/) {}

} // namespace PageAccessibility
