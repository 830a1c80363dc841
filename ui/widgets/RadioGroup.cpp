#include "RadioGroup.h"

#include "FittingStyle.h"
#include "RadioKeyboard.h"

#include <algorithm>

#include <QAbstractButton>
#include <QGridLayout>
#include <QRadioButton>

namespace {

constexpr int ItemMargin = 2;

} // namespace

// The group owns its layout as it owns the items; the analyzer cannot follow Qt's parents.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                       int columns, QWidget* parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    QStyle* style = FittingStyle::forApplication();
    setStyle(style);
    auto* layout = new QGridLayout(this);
    // The style's roomy layout margins would clip the captions in groups this small.
    layout->setContentsMargins(ItemMargin, 0, 0, 0);
    layout->setHorizontalSpacing(0);
    layout->setVerticalSpacing(0);
    const auto count = static_cast<int>(items.size());
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        auto* item = new QRadioButton(items.at(index), this);
        item->setStyle(style);
        buttons_.addButton(item, index);
        layout->addWidget(item, index % rows, index / rows);
    }
    new RadioKeyboard(buttons_, this);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

void RadioGroup::setSelectedIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    if (index >= 0) {
        buttons_.button(index)->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked item go by itself.
    if (QAbstractButton* checked = buttons_.checkedButton()) {
        buttons_.setExclusive(false);
        checked->setChecked(false);
        buttons_.setExclusive(true);
    }
}

QString RadioGroup::itemText(int index) const
{
    const QAbstractButton* item = buttons_.button(index);
    return item != nullptr ? item->text() : QString();
}
