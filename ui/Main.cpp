#include "Main.h"

#include "About.h"
#include "Accessibility.h"
#include "Announcer.h"
#include "BitmapButton.h"
#include "Colours.h"
#include "FixedFrame.h"
#include "Fonts.h"
#include "Label.h"
#include "ModalWindows.h"
#include "PageAccessibility.h"
#include "Panel.h"
#include "Pictures.h"
#include "Placement.h"
#include "Setup.h"
#include "Shape.h"
#include "Toleranc.h"
#include "ValueEdit.h"

#include <array>
#include <initializer_list>
#include <utility>

#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>

namespace {

constexpr colourcode::Colour Olive = 0x008080;
constexpr int FiveBands = 5;
constexpr std::array<colourcode::Band, 4> AllBands = {
    colourcode::Band::Band1, colourcode::Band::Band2, colourcode::Band::Band3,
    colourcode::Band::Band4};

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Shape* MakeDrawing(const QString& name, const QRect& geometry, colourcode::Colour fill,
                   const QString& accessibleName, QWidget* parent)
{
    auto* shape = new Shape(Shape::Kind::Drawing, name, geometry, fill, parent);
    shape->setAccessibleName(accessibleName);
    return shape;
}

// A screen reader names the body by the resistor it shows, whole (see TBandivo's constructor).
Shape* MakeBody(QWidget* parent)
{
    auto* body =
        new Shape(Shape::Kind::Drawing, QStringLiteral("Body"), {48, 8, 297, 90}, Olive, parent);
    body->setAccessibleDescription(TBandivo::tr("Resistor body"));
    return body;
}

Shape* MakeBand(const QString& name, int left, const QString& hint, const QString& accessibleName,
                colourcode::Colour fill, QWidget* parent)
{
    auto* band = new Shape(Shape::Kind::Band, name, {left, 8, 40, 90}, fill, parent);
    band->setToolTip(hint);
    band->setAccessibleName(accessibleName);
    return band;
}

// The colour names a screen reader gives for the bands, as the selection dialogs list them. Only
// the name asked for is translated.
QString DigitColourName(colourcode::Colour colour)
{
    static constexpr std::array<const char*, 10> Names = {
        QT_TRANSLATE_NOOP("TBandivo", "Black"),  QT_TRANSLATE_NOOP("TBandivo", "Brown"),
        QT_TRANSLATE_NOOP("TBandivo", "Red"),    QT_TRANSLATE_NOOP("TBandivo", "Orange"),
        QT_TRANSLATE_NOOP("TBandivo", "Yellow"), QT_TRANSLATE_NOOP("TBandivo", "Green"),
        QT_TRANSLATE_NOOP("TBandivo", "Blue"),   QT_TRANSLATE_NOOP("TBandivo", "Violet"),
        QT_TRANSLATE_NOOP("TBandivo", "Grey"),   QT_TRANSLATE_NOOP("TBandivo", "White")};
    return TBandivo::tr(Names.at(static_cast<std::size_t>(colourcode::ColourToDigit(colour))));
}

QString ToleranceColourName(colourcode::Colour colour)
{
    static constexpr std::array<const char*, 4> Names = {
        QT_TRANSLATE_NOOP("TBandivo", "Brown"), QT_TRANSLATE_NOOP("TBandivo", "Red"),
        QT_TRANSLATE_NOOP("TBandivo", "Gold"), QT_TRANSLATE_NOOP("TBandivo", "Silver")};
    return TBandivo::tr(Names.at(static_cast<std::size_t>(colourcode::ColourToTolerance(colour))));
}

QString WarningText(colourcode::Warning warning)
{
    switch (warning) {
    case colourcode::Warning::MultiplierTooHigh:
        return TBandivo::tr("Multiplier band cannot have a value greater than 6");
    case colourcode::Warning::FirstBandZero:
        break;
    }
    return TBandivo::tr("First band cannot have a value of 0");
}

ValueEdit* MakeValueEdit(QWidget* parent)
{
    auto* edit = new ValueEdit(parent);
    edit->setObjectName(QStringLiteral("EditValue"));
    edit->setGeometry(108, 106, 49, 21);
    edit->setFont(UiFont(TextFontSize));
    edit->setTextPixelSize(TextFontSize);
    edit->setToolTip(TBandivo::tr("Edit resistor value"));
    edit->setTypingLimit(4);
    // A placeholder the start-up step replaces before the window is first painted.
    edit->setProgramText(QStringLiteral("12345"));
    return edit;
}

// The keys that press a button, as its caption's access key gives them ("Alt+S").
QString AccessKey(const QAbstractButton& button)
{
    return QKeySequence::mnemonic(button.text()).toString(QKeySequence::NativeText);
}

BitmapButton* MakeButton(const QString& name, const QString& caption, const QIcon& picture,
                         const QRect& geometry, const QString& hint, QWidget* parent)
{
    auto* button = new BitmapButton(name, caption, picture, geometry, parent);
    button->setToolTip(hint);
    return button;
}

} // namespace

TBandivo::TBandivo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | FixedFrameFlags())
    , Panel1(new Panel(QStringLiteral("Panel1"), {8, 8, 393, 137}, this))
    , Leg1(MakeDrawing(QStringLiteral("Leg1"), {8, 48, 41, 9}, colourcode::Black, tr("Lead"),
                       Panel1))
    , Body(MakeBody(Panel1))
    , Band1(MakeBand(QStringLiteral("Band1"), 64, tr("Band 1 - Click to change colour"),
                     tr("Band 1"), colourcode::Red, Panel1))
    , Band2(MakeBand(QStringLiteral("Band2"), 112, tr("Band 2 - Click to change colour"),
                     tr("Band 2"), colourcode::Red, Panel1))
    , Band3(MakeBand(QStringLiteral("Band3"), 160, tr("Band 3 - Click to change colour"),
                     tr("Band 3"), colourcode::Red, Panel1))
    , Band4(MakeBand(QStringLiteral("Band4"), 208, tr("Band 4 - Click to change colour"),
                     tr("Band 4"), colourcode::Red, Panel1))
    , ToleranceBand(MakeBand(QStringLiteral("ToleranceBand"), 288,
                             tr("Tolerance Band - Click to change colour"), tr("Tolerance Band"),
                             colourcode::Yellow, Panel1))
    , Leg2(MakeDrawing(QStringLiteral("Leg2"), {344, 48, 41, 9}, colourcode::Black, tr("Lead"),
                       Panel1))
    , ResistorValue(MakeLabel(QStringLiteral("ResistorValue"), tr("Resistor &Value"),
                              {8, 108, 88, 16}, TextFontSize, Panel1))
    , EditValue(MakeValueEdit(Panel1))
    , Percent(
          MakeLabel(QStringLiteral("Percent"), tr("%"), {374, 108, 12, 16}, TextFontSize, Panel1))
    , ResistorTolerance(MakeLabel(QStringLiteral("ResistorTolerance"), tr("Resistor Tolerance"),
                                  {235, 108, 115, 16}, TextFontSize, Panel1))
    // "10", the widest figure, sizes the label; the start-up step replaces it.
    , ToleranceDisplay(MakeLabel(QStringLiteral("ToleranceDisplay"), QStringLiteral("10"),
                                 {357, 108, 14, 16}, TextFontSize, Panel1,
                                 Qt::AlignRight | Qt::AlignVCenter))
    , Label1(MakeLabel(QStringLiteral("Label1"), QStringLiteral("\u03A9"), {164, 108, 10, 16},
                       TextFontSize, Panel1, Qt::AlignRight | Qt::AlignVCenter))
    , bExit(MakeButton(QStringLiteral("bExit"), tr("&Exit"), Pictures::ExitPicture(),
                       {408, 104, 81, 32}, tr("Close Bandivo"), this))
    , bSetup(MakeButton(QStringLiteral("bSetup"), tr("&Setup"), Pictures::SetupPicture(),
                        {408, 60, 81, 34}, tr("Setup resistor type"), this))
    , bAbout(MakeButton(QStringLiteral("bAbout"), tr("&About"), Pictures::AboutPicture(),
                        {408, 16, 81, 34}, tr("Display about box"), this))
    , announcer_(new Announcer(*this, [this] { return announcement(); }))
{
    setObjectName(QStringLiteral("Bandivo"));
    setWindowTitle(tr("Bandivo"));
    // The window system takes the icon at four sizes as soon as the window is made. Handing them
    // over then would hold up the first paint, so the window starts with the icon at the size it
    // is designed at and takes the others once painted.
    setWindowIcon(QIcon(Pictures::ProgramIcon().pixmap(
        QSize(Pictures::ProgramIconSize, Pictures::ProgramIconSize), 1.0)));
    setFixedSize(495, 154);
    setFont(UiFont(FormFontSize));

    Band4->hide();
    Panel1->setAccessibleName(tr("Resistor"));
    EditValue->setAccessibleName(tr("Resistor Value"));
    Label1->setAccessibleName(tr("ohms"));
    // Read in full where the caption is shortened to fit ("Widerstand" for "Widerstandswert").
    ResistorValue->setAccessibleName(tr("Resistor Value"));
    ResistorTolerance->setAccessibleName(tr("Resistor Tolerance", "spoken in full"));
    // In flat review, or asked where the review is, the body reads the resistor whole.
    Body->nameBy([this] { return coloursAndTolerance(); });
    for (const colourcode::Band band : AllBands) {
        shapeOf(band)->setAccessibleDescription(DigitColourName(shapeOf(band)->fillColour()));
    }
    ToleranceBand->setAccessibleDescription(ToleranceColourName(ToleranceBand->fillColour()));
    ToleranceDisplay->setAccessibleDescription(tr("Resistor Tolerance"));
    // The labels beside the field lead to it, though only "Resistor Value" has an accelerator.
    for (QLabel* label : {ResistorValue, ResistorTolerance, ToleranceDisplay, Label1}) {
        label->setBuddy(EditValue);
    }
    setTabOrder(EditValue, bExit);
    setTabOrder(bExit, bSetup);
    setTabOrder(bSetup, bAbout);

    iconTimer_.setSingleShot(true);
    iconTimer_.setInterval(0);
    connect(&iconTimer_, &QTimer::timeout, this, [this] {
        setWindowIcon(Pictures::ProgramIcon());
        // Once started up, which pays nothing for it; a dialog's first showing needs no renewal.
        for (QWidget* dialog : std::initializer_list<QWidget*>{
                 dialogs_.about, dialogs_.colours, dialogs_.tolerances, dialogs_.setup}) {
            if (dialog != nullptr) {
                RenewAccessibleObjectsOnEveryShowing(*dialog);
            }
        }
        // A web page around the program is told what it is and what the field holds.
        PageAccessibility::DescribeProgram(
            tr("Bandivo"),
            tr("Bandivo, the resistor colour code: a resistor drawn as coloured bands, and the "
               "value they stand for. Type a value, such as 47K, and the bands follow. %1 "
               "switches between 4 and 5 bands, %2 shows the About box, %3 ends the program. "
               "After every change the colours are read out.")
                .arg(AccessKey(*bSetup), AccessKey(*bAbout), AccessKey(*bExit)));
        PageAccessibility::FollowValue(*EditValue, tr("Resistor Value"));
        emit startUpFinished();
        // A screen reader reads the window as it appears; what resistor it shows follows once,
        // after a pause that lets it finish.
        announcer_->announceAfterPause();
    });
    connect(EditValue, &QLineEdit::textChanged, this, &TBandivo::EditValueChange);
    EditValue->keepBandsInStep(
        [this] {
            ValueEdit::Bands bands{};
            for (std::size_t index = 0; index < AllBands.size(); ++index) {
                bands.at(index) = bandColour(AllBands.at(index));
            }
            return bands;
        },
        [this](const ValueEdit::Bands& bands) {
            for (std::size_t index = 0; index < AllBands.size(); ++index) {
                setBandColour(AllBands.at(index), bands.at(index));
            }
            // Undo and Redo bring back the value in silence: it is told whole, each time.
            sayValueNext_ = true;
            tellChange(Telling::Soon);
        });
    // A key refused at the limit beeps; the screen reader hears why once typing pauses, with
    // the value the field holds rather than the one typed.
    connect(EditValue, &ValueEdit::refused, this, [this] {
        limitReached_ = true;
        tellChange(Telling::AfterPause);
    });
    for (const colourcode::Band band : AllBands) {
        connect(shapeOf(band), &Shape::pressed, this, [this, band] { BandMouseDown(band); });
    }
    connect(ToleranceBand, &Shape::pressed, this, &TBandivo::ToleranceBandMouseDown);
    // Exit keeps Qt's brief pressed look: the program ends either way, and Qt's accessibility
    // bridge, which holds each key until the screen reader has heard it, still holds the
    // accelerator's release when a program ends at once, and loses it.
    bSetup->setOpensWindow(true);
    bAbout->setOpensWindow(true);
    connect(bSetup, &QPushButton::clicked, this, &TBandivo::SetupButtonClick);
    connect(bAbout, &QPushButton::clicked, this, &TBandivo::AboutButtonClick);
    connect(bExit, &QPushButton::clicked, this, &TBandivo::ExitButtonClick);
}

void TBandivo::setVisible(bool visible)
{
    SetVisibleCentredOnce(*this, visible, [this](bool shown) { QWidget::setVisible(shown); });
}

void TBandivo::showEvent(QShowEvent* event)
{
    // The start-up step runs on the first showing, before the first paint, so the placeholders
    // are never seen. Activation cannot serve: without a window manager, or under one that
    // prevents focus stealing, the window may never be activated, and closing a dialog
    // activates it again.
    if (!startedUp_) {
        startedUp_ = true;
        FormActivate();
        // The field has the focus as the window opens: selected, its value is replaced by
        // whatever the user types first.
        EditValue->selectAll();
    }
    QWidget::showEvent(event);
}

void TBandivo::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!iconComplete_) {
        iconComplete_ = true;
        // From the event loop, so that it runs once this paint has reached the screen.
        iconTimer_.start();
    }
}

void TBandivo::FormActivate()
{
    resistor_.FormActivate();
}

void TBandivo::EditValueChange()
{
    resistor_.EditValueChange();
    if (EditValue->userModified()) {
        tellChange(Telling::AfterPause);
    }
}

void TBandivo::tellChange(Telling when)
{
    Body->spokenNameChanged();
    if (when == Telling::Soon) {
        announcer_->announceSoon();
    } else {
        announcer_->announceAfterPause();
    }
}

QString TBandivo::coloursAndTolerance() const
{
    QStringList colours;
    for (const colourcode::Band band : AllBands) {
        if (band != colourcode::Band::Band4 || resistor_.bandCount() == FiveBands) {
            colours.append(DigitColourName(shapeOf(band)->fillColour()));
        }
    }
    return tr("%1; tolerance %2").arg(colours.join(QStringLiteral(", ")), toleranceInWords());
}

QString TBandivo::toleranceInWords() const
{
    return tr("%1, %2 %")
        .arg(ToleranceColourName(ToleranceBand->fillColour()), ToleranceDisplay->text());
}

QString TBandivo::announcement()
{
    const QString colours = coloursAndTolerance();
    const QString value = EditValue->text();
    const bool limitReached = std::exchange(limitReached_, false);
    // In the value field the screen reader reads the value itself, unless the field holds
    // another value than it heard: one that Undo brought back, or one cut short at the limit; or
    // unless it follows the focus into the program not at all, as in a web page.
    const bool insisted = std::exchange(sayValueNext_, false) || limitReached;
    const bool sayValue =
        insisted || focusWidget() != EditValue || !PageAccessibility::ScreenReaderFollowsFocus();
    // Nothing the user has heard is told again: typing that ends where it started says nothing,
    // nor does a dialog left as it was.
    const bool heard = colours == heard_.colours && (!sayValue || value == heard_.value);
    heard_ = {value, colours};
    if (heard && !insisted) {
        return {};
    }
    QString said = colours;
    if (sayValue) {
        said = value.isEmpty() ? tr("No value: %1").arg(colours)
                               : tr("%1 ohms: %2").arg(value, colours);
    }
    if (limitReached) {
        // Four or five: always more than one.
        said = tr("The value holds at most %1 characters. %2")
                   .arg(QString::number(EditValue->typingLimit()), said);
    }
    return said;
}

void TBandivo::BandMouseDown(colourcode::Band band)
{
    TColourSelector& dialog = *dialogs_.colours;
    const auto result = ExecAlone(dialog, [&] {
        const colourcode::Colour colour = shapeOf(band)->fillColour();
        dialog.setSelectedIndex(colourcode::ColourToDigit(colour));
        dialog.setPurpose(
            tr("%1, now %2").arg(shapeOf(band)->accessibleName(), DigitColourName(colour)));
    });
    if (result == QDialog::Accepted) {
        resistor_.DigitChoice(band, dialog.selectedIndex());
        tellChange(Telling::Soon);
    }
}

void TBandivo::ToleranceBandMouseDown()
{
    TToleranceSelector& dialog = *dialogs_.tolerances;
    const auto result = ExecAlone(dialog, [&] {
        const colourcode::Colour colour = ToleranceBand->fillColour();
        dialog.setSelectedIndex(colourcode::ColourToTolerance(colour));
        dialog.setPurpose(
            tr("%1, now %2").arg(ToleranceBand->accessibleName(), toleranceInWords()));
    });
    if (result == QDialog::Accepted) {
        resistor_.ToleranceChoice(dialog.selectedIndex());
        tellChange(Telling::Soon);
    }
}

void TBandivo::SetupButtonClick()
{
    TSetupBox& dialog = *dialogs_.setup;
    const auto result = ExecAlone(dialog, [&] {
        const int type = resistor_.bandCount() - 4;
        dialog.setSelectedIndex(type);
        dialog.setPurpose(
            tr("%1, now %2").arg(dialog.Types()->title(), dialog.Types()->itemText(type)));
    });
    if (result) {
        resistor_.TypeChoice(*result == QDialog::Accepted, dialog.selectedIndex());
        tellChange(Telling::Soon);
    }
}

void TBandivo::AboutButtonClick() const
{
    ExecAlone(*dialogs_.about);
}

void TBandivo::ExitButtonClick()
{
    close();
}

Shape* TBandivo::shapeOf(colourcode::Band band) const
{
    switch (band) {
    case colourcode::Band::Band1:
        return Band1;
    case colourcode::Band::Band2:
        return Band2;
    case colourcode::Band::Band3:
        return Band3;
    case colourcode::Band::Band4:
        break;
    }
    return Band4;
}

colourcode::Colour TBandivo::bandColour(colourcode::Band band) const
{
    return shapeOf(band)->fillColour();
}

void TBandivo::setBandColour(colourcode::Band band, colourcode::Colour colour)
{
    shapeOf(band)->setFillColour(colour);
    shapeOf(band)->setAccessibleDescription(DigitColourName(colour));
}

void TBandivo::setBand4Visible(bool visible)
{
    const bool shown = visible && Band4->isHidden();
    Band4->setVisible(visible);
    if (shown) {
        RenewAccessibleObject(*Band4);
    }
}

colourcode::Colour TBandivo::toleranceBandColour() const
{
    return ToleranceBand->fillColour();
}

void TBandivo::setToleranceBandColour(colourcode::Colour colour)
{
    ToleranceBand->setFillColour(colour);
    ToleranceBand->setAccessibleDescription(ToleranceColourName(colour));
}

void TBandivo::setToleranceCaption(std::string_view caption)
{
    // A screen reader reads the figure, then the percent sign beside it.
    ToleranceDisplay->setText(FromUtf8(caption));
}

std::string TBandivo::valueText() const
{
    return EditValue->text().toStdString();
}

void TBandivo::setValueText(std::string_view text)
{
    EditValue->setProgramText(FromUtf8(text));
}

bool TBandivo::valueModified() const
{
    return EditValue->userModified();
}

void TBandivo::setValueTypingLimit(int characters)
{
    EditValue->setTypingLimit(characters);
}

void TBandivo::showWarning(colourcode::Warning warning)
{
    QMessageBox box(QMessageBox::Warning, tr("Warning"), WarningText(warning), QMessageBox::Ok,
                    this);
    ExecAlone(box);
}
