#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

// A captioned group of radio items with one selected index, the only value read back.
// Several columns fill column by column: digits 0 to 4 on the left, 5 to 9 on the right.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items, int columns,
               QWidget* parent);

    // -1 when no item is selected.
    [[nodiscard]] int selectedIndex() const { return buttons_.checkedId(); }
    // Clamped to -1 (none) .. the last item.
    void setSelectedIndex(int index);
    [[nodiscard]] int count() const { return static_cast<int>(buttons_.buttons().size()); }
    // Empty for an index out of range.
    [[nodiscard]] QString itemText(int index) const;

private:
    QButtonGroup buttons_;
};
