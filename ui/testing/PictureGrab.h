#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>

// A button drawn with its picture and drawn with a clear picture of the same size in its place,
// which leaves the caption and everything else where it was: the pixels that differ are the
// picture's, and the second image holds what lies behind them.
struct PictureGrab {
    QImage with;
    QImage without;
};

inline PictureGrab GrabWithAndWithoutPicture(QPushButton& button)
{
    const auto grab = [&button] {
        return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QIcon picture = button.icon();
    const QImage with = grab();
    QPixmap clear(button.iconSize());
    clear.fill(Qt::transparent);
    button.setIcon(QIcon(clear));
    const QImage without = grab();
    button.setIcon(picture);
    return {with, without};
}
