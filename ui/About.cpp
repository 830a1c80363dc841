#include "About.h"

#include "Bevel.h"
#include "BitmapButton.h"
#include "Fonts.h"
#include "Label.h"
#include "Pictures.h"
#include "TextColour.h"

#include <QCoreApplication>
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
        Pictures::ProgramIcon().paint(
            &painter, QRect(0, 0, Pictures::ProgramIconSize, Pictures::ProgramIconSize));
    }
};

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : DeferredDialog(QStringLiteral("AboutBox"), tr("About"), {270, 144}, FormFontSize, parent)
{
}

void TAboutBox::buildControls()
{
    OKButton = new BitmapButton(QStringLiteral("OKButton"), tr("OK"), Pictures::OkPicture(),
                                {96, 112, 77, 27}, this, BitmapButton::DialogPictureMargin);
    ProgramIcon = new IconView({8, 7, 33, 26}, this);
    ProductName = MakeLabel(QStringLiteral("ProductName"), tr("Bandivo"), {48, 8, 203, 29},
                            ProductNameFontSize, this);
    AboutBevel = new Bevel(QStringLiteral("AboutBevel"), {4, 4, 261, 101}, this);
    const QString version = QCoreApplication::applicationVersion();
    Label1 = MakeLabel(QStringLiteral("Label1"),
                       tr("Version %1, free software, MIT licence").arg(version), {48, 80, 173, 13},
                       FormFontSize, this);
    Label2 = MakeLabel(QStringLiteral("Label2"), tr("Bandivo developers"), {48, 40, 119, 20},
                       AuthorFontSize, this);
    const QString address = QStringLiteral("bandivo@example.org");
    Label3 = MakeLabel(QStringLiteral("Label3"), tr("Internet: %1").arg(address), {48, 64, 169, 13},
                       FormFontSize, this);

    // Opening a dialog, Orca reads its loose labels of three words or more, in their order:
    // these say in full what the screen shows in short, and the rights notice comes last.
    ProductName->setAccessibleName(tr("%1 version %2").arg(ProductName->text(), version));
    Label2->setAccessibleName(tr("by Bandivo developers"));
    Label3->setAccessibleName(tr("Mail on the Internet: %1").arg(address));
    Label1->setAccessibleName(tr("Free software under the MIT licence"));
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
