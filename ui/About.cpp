#include "About.h"

#include "BitmapButton.h"
#include "Fonts.h"
#include "Label.h"
#include "Pictures.h"
#include "TextColour.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int ProductNameFontSize = 24;
constexpr int AuthorFontSize = 16;

// Draws the program icon at its own size from the top-left corner, cut off at the widget's
// edge, and sharp at any scale.
class IconView : public QWidget {
public:
    IconView(const QRect& geometry, QWidget* parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("ProgramIcon"));
        setGeometry(geometry);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        Pictures::programIcon().paint(
            &painter, QRect(0, 0, Pictures::ProgramIconSize, Pictures::ProgramIconSize));
    }
};

QFrame* MakeBevel(const QRect& geometry, QWidget* parent)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QStringLiteral("AboutBevel"));
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : DeferredDialog(QStringLiteral("AboutBox"), tr("About"), {270, 144}, FormFontSize, parent)
{
}

void TAboutBox::buildControls()
{
    OKButton = new BitmapButton(QStringLiteral("OKButton"), tr("OK"), Pictures::okPicture(),
                                {96, 112, 77, 27}, this, 2);
    ProgramIcon = new IconView({8, 7, 33, 26}, this);
    ProductName = MakeLabel(QStringLiteral("ProductName"), tr("Bandivo"), {48, 8, 203, 29},
                            ProductNameFontSize, this);
    AboutBevel = MakeBevel({4, 4, 261, 101}, this);
    Label1 = MakeLabel(QStringLiteral("Label1"), tr("Free software under the MIT licence"),
                       {48, 80, 173, 13}, FormFontSize, this);
    Label2 = MakeLabel(QStringLiteral("Label2"), tr("Bandivo developers"), {48, 40, 119, 20},
                       AuthorFontSize, this);
    Label3 = MakeLabel(QStringLiteral("Label3"), tr("Internet: bandivo@example.org"),
                       {48, 64, 169, 13}, FormFontSize, this);

    // Opening a dialog, Orca reads the loose labels of three words or more: these two say in
    // full what the screen shows in short, and the rights notice comes after them.
    ProductName->setAccessibleName(
        tr("%1 version %2").arg(ProductName->text(), QCoreApplication::applicationVersion()));
    Label2->setAccessibleName(tr("by %1").arg(Label2->text()));
    Label1->raise();

    SetTextColour(*ProductName, QColor(0x00, 0x00, 0x80));
    SetTextColour(*Label2, QColor(0x00, 0x00, 0xFF));
    // The bevel lies beneath everything else.
    AboutBevel->lower();

    OKButton->setToolTip(tr("Close about box"));
    setDefaultButton(OKButton);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
