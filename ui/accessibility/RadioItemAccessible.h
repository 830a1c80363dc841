#pragma once

#include <QAccessibleWidget>

class QRadioButton;

// What a screen reader sees of a radio item: a radio button named by its own caption, checked
// when selected, with a toggle that selects it.
//
// Qt labels every item of a captioned group by the group, and a screen reader then says the
// group's name again with every item an arrow key selects ("Colour. 3 Orange"). The group is
// the items' parent, so the screen reader names it once, as the focus enters it.
class RadioItemAccessible : public QAccessibleWidget {
public:
    explicit RadioItemAccessible(QRadioButton* item);

    [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    [[nodiscard]] QString text(QAccessible::Text textType) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    [[nodiscard]] QRadioButton* item() const;
};
