#include "TextColour.h"

#include "Contrast.h"

#include <QEvent>
#include <QLabel>

namespace {

// Keeps a label's own text colour readable on the window behind it: the colour stays as
// wanted wherever it reads, and is lightened or darkened just enough where it would not, as on
// a dark palette. Follows the desktop's palette when it changes.
class TextColourKeeper : public QObject {
public:
    TextColourKeeper(QLabel& label, const QColor& wanted)
        : QObject(&label)
        , label_(label)
        , wanted_(wanted)
    {
        label.installEventFilter(this);
        apply();
    }

    void setWanted(const QColor& wanted)
    {
        wanted_ = wanted;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window behind changes its palette with the desktop's, and the label's follows.
        if (watched == &label_ &&
            (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange ||
             event->type() == QEvent::FontChange)) {
            apply();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void apply()
    {
        QPalette palette = label_.palette();
        const QColor legible =
            Legible(wanted_, palette.color(QPalette::Window), MinimumTextContrast(label_.font()));
        // Setting the palette raises a palette change of its own: only a new colour is set.
        if (palette.color(QPalette::WindowText) != legible ||
            !palette.isBrushSet(QPalette::Active, QPalette::WindowText)) {
            palette.setColor(QPalette::WindowText, legible);
            label_.setPalette(palette);
        }
    }

    QLabel& label_;
    QColor wanted_;
};

} // namespace

void SetTextColour(QLabel& label, const QColor& colour)
{
    for (QObject* child : label.children()) {
        if (auto* keeper = dynamic_cast<TextColourKeeper*>(child)) {
            keeper->setWanted(colour);
            return;
        }
    }
    new TextColourKeeper(label, colour);
}
