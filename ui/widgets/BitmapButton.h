#pragma once

#include <QIcon>
#include <QPushButton>

// A push button with a picture. With a picture margin, the picture stands that many pixels from
// the left edge and the caption is centred in the room to its right; without one, picture and
// caption are centred together as on any push button.
//
// A button that opens a window clicks at once when its accelerator is pressed, as on a mouse
// click. Qt's buttons animate for a tenth of a second first, and keys typed ahead in that time
// would act on the window underneath instead of on the dialog that the click opens.
class BitmapButton : public QPushButton {
    Q_OBJECT

public:
    static constexpr int NoMargin = -1;
    // The OK and Cancel buttons of the dialogs and the About box stand their pictures this far
    // from the left edge.
    static constexpr int DialogPictureMargin = 2;
    // The side of the square the picture is drawn in.
    static constexpr int PictureSize = 16;

    BitmapButton(const QString& name, const QString& caption, const QIcon& picture,
                 const QRect& geometry, QWidget* parent, int pictureMargin = NoMargin);

    [[nodiscard]] int pictureMargin() const { return pictureMargin_; }

    // Its click opens a window, so its accelerator clicks at once.
    void setOpensWindow(bool opensWindow) { opensWindow_ = opensWindow; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pictureMargin_;
    bool opensWindow_ = false;
};
