#include "ValueEdit.h"

#include "Accessibility.h"
#include "EditHistory.h"
#include "FittingStyle.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int InnerMargin = 2;
constexpr int SmallestPixelSize = 7;

} // namespace

ValueEdit::ValueEdit(QWidget* parent)
    : QLineEdit(parent)
{
    InstallAccessibleInterfaces();
    // A style's roomy frame would leave a five-character value too little room at full size.
    setStyle(FittingStyle::forApplication());
    setValidator(&validator_);
    new EditHistory(*this, validator_);
    // textEdited, which only the user's edits raise, goes out before textChanged.
    connect(this, &QLineEdit::textEdited, this, [this] { userModified_ = true; });
    connect(this, &QLineEdit::textChanged, this, &ValueEdit::fitText);
}

void ValueEdit::setTextPixelSize(int pixelSize)
{
    textPixelSize_ = pixelSize;
    fitText();
}

void ValueEdit::fitText()
{
    if (textPixelSize_ <= 0) {
        return;
    }
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // One pixel more for the text cursor after the last character.
    const int available = contents.width() - 2 * InnerMargin - 1;

    QFont fitted = font();
    int pixelSize = textPixelSize_;
    for (;; --pixelSize) {
        fitted.setPixelSize(pixelSize);
        if (pixelSize == SmallestPixelSize ||
            QFontMetrics(fitted).horizontalAdvance(text()) <= available) {
            break;
        }
    }
    if (font().pixelSize() != pixelSize) {
        setFont(fitted);
    }
}

void ValueEdit::setProgramText(const QString& text)
{
    userModified_ = false;
    validator_.expect(text);
    setText(text);
}
