#include "Drawings.h"

#include "Contrast.h"

#include <functional>
#include <initializer_list>
#include <utility>

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace Drawings {
namespace {

// Every colour a drawing uses passes through a Shade, so one drawing serves both the normal and
// the disabled look and both stay vector graphics.
using Shade = std::function<QColor(const QColor&)>;

// A drawing paints in its own grid of nominal pixels, (0, 0) to (grid size, grid size); the
// engine scales the painter to the target. It sets the pen and brush it needs before each shape.
using Drawing = void (*)(QPainter&, const Shade&);

QColor AsDrawn(const QColor& colour)
{
    return colour;
}

// Keeps the lightness but washes it towards white, so that a disabled control recedes.
QColor GreyedOut(const QColor& colour)
{
    const int grey = qGray(colour.rgb());
    const int washed = grey + (255 - grey) * 2 / 5;
    return {washed, washed, washed, colour.alpha()};
}

enum class WhenDisabled { Greyed, Blank };
// A picture on a button stands on the button's face; the window icon on the title bar and the
// About box keeps its own colours.
enum class Ground { Button, Own };

// On a dark button the dark parts of a picture (a black outline, a dark doorway) would vanish:
// each colour that does not stand out from the button is lifted just far enough that it does.
Shade LiftedFrom(const QColor& buttonFace)
{
    return [buttonFace](const QColor& colour) {
        return Legible(colour, buttonFace, GraphicsContrast);
    };
}

class DrawnIconEngine final : public QIconEngine {
public:
    DrawnIconEngine(Drawing drawing, int gridSize, WhenDisabled whenDisabled, Ground ground,
                    std::vector<Rendering> renderings)
        : drawing_(drawing)
        , gridSize_(gridSize)
        , whenDisabled_(whenDisabled)
        , ground_(ground)
        , renderings_(std::move(renderings))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override
    {
        if (mode == QIcon::Disabled && whenDisabled_ == WhenDisabled::Blank) {
            return;
        }
        // A square at a whole-pixel offset, so that grid lines stay on pixel edges.
        const int side = qMin(rect.width(), rect.height());
        const QPoint squareCorner(rect.x() + (rect.width() - side) / 2,
                                  rect.y() + (rect.height() - side) / 2);
        const qreal scale = qreal(side) / gridSize_;
        painter->save();
        painter->translate(squareCorner);
        painter->scale(scale, scale);
        painter->setRenderHint(QPainter::Antialiasing);
        drawing_(*painter, shadeFor(mode));
        painter->restore();
    }

    // Any size can be drawn, so the whole request is honoured, kept square.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const int side = qMin(size.width(), size.height());
        return {side, side};
    }

    // QIcon asks for device pixels here (size times the screen scale), so a high-resolution
    // pixmap is drawn afresh at full resolution rather than enlarged.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize pixmapSize = actualSize(size, mode, state);
        if (pixmapSize.isEmpty()) {
            return {};
        }
        if (const Rendering* rendering = renderingFor(pixmapSize.width(), mode)) {
            return QPixmap::fromImage(imageOf(*rendering));
        }
        QPixmap pixmap(pixmapSize);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(*this); }

    // The picture drawn into a pixmap in its own colours, whatever the palette.
    static QImage rendered(Drawing drawing, int gridSize, int side)
    {
        DrawnIconEngine engine(drawing, gridSize, WhenDisabled::Greyed, Ground::Own, {});
        return engine.pixmap(QSize(side, side), QIcon::Normal, QIcon::Off).toImage();
    }

private:
    // A rendering shows the picture in its own colours: not greyed out, nor lifted from a dark
    // face.
    [[nodiscard]] const Rendering* renderingFor(int side, QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled || liftsColours()) {
            return nullptr;
        }
        for (const Rendering& rendering : renderings_) {
            if (rendering.side == side) {
                return &rendering;
            }
        }
        return nullptr;
    }

    // The palette is read at every drawing, so the pictures follow a change of the desktop's.
    [[nodiscard]] static QColor buttonFace()
    {
        return QGuiApplication::palette().color(QPalette::Button);
    }

    [[nodiscard]] bool liftsColours() const
    {
        return ground_ == Ground::Button && IsDark(buttonFace());
    }

    [[nodiscard]] Shade shadeFor(QIcon::Mode mode) const
    {
        if (mode == QIcon::Disabled) {
            return GreyedOut;
        }
        if (liftsColours()) {
            // Styles shade a face up to about a third lighter than its colour (Fusion's
            // gradient), so the pictures stand out from that too.
            constexpr int LightestFace = 135;
            return LiftedFrom(buttonFace().lighter(LightestFace));
        }
        return AsDrawn;
    }

    static QImage imageOf(const Rendering& rendering)
    {
        QImage image(rendering.side, rendering.side, QImage::Format_ARGB32_Premultiplied);
        const quint8* index = rendering.pixels;
        for (int y = 0; y < rendering.side; ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < rendering.side; ++x) {
                row[x] = rendering.colours[*index++];
            }
        }
        return image;
    }

    Drawing drawing_;
    int gridSize_;
    WhenDisabled whenDisabled_;
    Ground ground_;
    std::vector<Rendering> renderings_;
};

// Colours of the classic sixteen-colour palette where they fit, for a consistent family.
const QColor Black(0x00, 0x00, 0x00);
const QColor Olive(0x80, 0x80, 0x00);
const QColor Red(0xFF, 0x00, 0x00);
const QColor Yellow(0xFF, 0xFF, 0x00);
const QColor Silver(0xC0, 0xC0, 0xC0);
const QColor DarkGrey(0x40, 0x40, 0x40);
const QColor Wood(0xC0, 0x80, 0x40);
const QColor DarkWood(0x60, 0x38, 0x10);
const QColor Green(0x00, 0xB0, 0x00);
const QColor DarkGreen(0x00, 0x60, 0x00);
const QColor Maroon(0x80, 0x00, 0x00);

// An edge one grid unit wide lying just inside the bounds: a pen centred on the bounds would
// straddle pixel edges and blur even at whole-number scales.
void DrawOutlined(QPainter& painter, const Shade& shade, const QRectF& bounds, qreal radius,
                  const QColor& fill, const QColor& edge)
{
    painter.setPen(QPen(shade(edge), 1));
    painter.setBrush(shade(fill));
    const qreal centreRadius = qMax<qreal>(radius - 0.5, 0);
    painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), centreRadius, centreRadius);
}

QPainterPath RoundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A stroke with a darker rim: the rim pen is drawn first and wider, then the body pen on top.
void DrawRimmedStrokes(QPainter& painter, const Shade& shade,
                       std::initializer_list<QPolygonF> strokes, qreal width, const QColor& colour,
                       const QColor& rim)
{
    const auto drawAll = [&](const QColor& penColour, qreal penWidth) {
        painter.setPen(
            QPen(shade(penColour), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPolygonF& stroke : strokes) {
            painter.drawPolyline(stroke);
        }
    };
    drawAll(rim, width + 1.5);
    drawAll(colour, width);
}

struct Band {
    qreal left;
    qreal width;
    QColor colour;
};

// A resistor in the drawing's grid: the leads as one bar passing under the body, the body's
// outer edge, and the colour bands, which run across the whole body.
struct Resistor {
    QRectF leads;
    QPainterPath body;
    std::vector<Band> bands;
};

// The paths a resistor is filled with, worked out once per drawing: the boolean operations on
// paths cost far more than filling them, and the window icon alone is drawn at several sizes
// while the program starts.
struct ResistorPaths {
    QRectF leads;
    QPainterPath body;
    QPainterPath inside;
    std::vector<std::pair<QPainterPath, QColor>> bands;
};

ResistorPaths PathsOf(const Resistor& resistor)
{
    // The inside is the body less a one-unit rim; the bands are cut to it so that they follow
    // the body's curves and leave the outline whole.
    QPainterPathStroker rim;
    rim.setWidth(2);
    ResistorPaths paths{resistor.leads,
                        resistor.body,
                        resistor.body.subtracted(rim.createStroke(resistor.body)),
                        {}};
    const QRectF extent = paths.inside.boundingRect();
    for (const Band& band : resistor.bands) {
        QPainterPath strip;
        strip.addRect(band.left, extent.top(), band.width, extent.height());
        paths.bands.emplace_back(paths.inside.intersected(strip), band.colour);
    }
    return paths;
}

void DrawResistor(QPainter& painter, const Shade& shade, const ResistorPaths& paths)
{
    painter.fillRect(paths.leads, shade(Black));
    painter.fillPath(paths.body, shade(Black));
    painter.fillPath(paths.inside, shade(Olive));
    for (const auto& [path, colour] : paths.bands) {
        painter.fillPath(path, shade(colour));
    }
}

// Grid of 32, with the body's wider end caps, the classic shape of a carbon resistor.
void DrawLargeResistor(QPainter& painter, const Shade& shade)
{
    static const ResistorPaths Paths =
        PathsOf({QRectF(0, 12, 32, 2),
                 RoundedRect(QRectF(4, 4, 6, 18), 2.5)
                     .united(RoundedRect(QRectF(22, 4, 6, 18), 2.5))
                     .united(RoundedRect(QRectF(4, 7, 24, 12), 0)),
                 {{6, 2, Red}, {10, 2, Red}, {14, 2, Red}, {18, 2, Red}, {24, 2, Yellow}}});
    DrawResistor(painter, shade, Paths);
}

// Grid of 16: a plain body, since end caps would leave no room for the bands.
void DrawSmallResistor(QPainter& painter, const Shade& shade)
{
    static const ResistorPaths Paths =
        PathsOf({QRectF(0, 7, 16, 2),
                 RoundedRect(QRectF(2, 4, 12, 8), 2),
                 {{4, 1, Red}, {6, 1, Red}, {8, 1, Red}, {11, 1, Yellow}}});
    DrawResistor(painter, shade, Paths);
}

// The hammer and the spanner are drawn pointing down from their working end at the origin, then
// turned into place.
void DrawHammer(QPainter& painter, const Shade& shade)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(Wood));
    painter.drawRoundedRect(QRectF(-1, 0, 2, 13), 1, 1);
    painter.setBrush(shade(DarkGrey));
    painter.drawRoundedRect(QRectF(-3, -1.5, 6, 3), 0.5, 0.5);
}

void DrawSpanner(QPainter& painter, const Shade& shade)
{
    QPainterPath spanner;
    spanner.addEllipse(QPointF(0, 0), 3, 3);
    spanner.addRoundedRect(QRectF(-1.25, 0, 2.5, 13), 1.25, 1.25);
    QPainterPath jaw;
    jaw.addRect(QRectF(-1.25, -4, 2.5, 4.5));
    painter.setPen(QPen(shade(DarkGrey), 0.75));
    painter.setBrush(shade(Silver));
    painter.drawPath(spanner.simplified().subtracted(jaw));
}

void DrawTurned(QPainter& painter, const Shade& shade, Drawing tool, QPointF origin, qreal degrees)
{
    painter.save();
    painter.translate(origin);
    painter.rotate(degrees);
    tool(painter, shade);
    painter.restore();
}

// The hammer and the spanner cross behind the screwdriver, which stands upright in front of the
// crossing to hide its clutter and stays crisp at the nominal size.
void DrawTools(QPainter& painter, const Shade& shade)
{
    DrawTurned(painter, shade, DrawSpanner, {12, 4}, 40);
    DrawTurned(painter, shade, DrawHammer, {4, 4}, -40);
    painter.fillRect(QRectF(7, 2, 1, 10), shade(Silver));
    painter.fillRect(QRectF(8, 2, 1, 10), shade(DarkGrey));
    DrawOutlined(painter, shade, QRectF(6, 10, 4, 6), 1, Yellow, DarkWood);
}

void DrawOpenDoor(QPainter& painter, const Shade& shade)
{
    // The frame, and the dark beyond the opening.
    painter.fillRect(QRectF(1, 1, 10, 15), shade(DarkWood));
    painter.fillRect(QRectF(3, 3, 6, 13), shade(Black));
    // The leaf, hinged on the right jamb and swung towards the viewer, so its free edge looks
    // taller than the hinged one.
    const QPolygonF leaf{{10, 2}, {15, 0.5}, {15, 16}, {10, 14}};
    painter.setPen(QPen(shade(DarkWood), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(shade(Wood));
    painter.drawPolygon(leaf);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade(Yellow));
    painter.drawEllipse(QPointF(13.5, 8.5), 1, 1);
}

void DrawCheckMark(QPainter& painter, const Shade& shade)
{
    DrawRimmedStrokes(painter, shade, {QPolygonF{{3, 8.5}, {6.5, 12}, {13, 4.5}}}, 2.5, Green,
                      DarkGreen);
}

void DrawCross(QPainter& painter, const Shade& shade)
{
    DrawRimmedStrokes(painter, shade, {QPolygonF{{4, 4}, {12, 12}}, QPolygonF{{12, 4}, {4, 12}}},
                      2.5, Red, Maroon);
}

struct Design {
    Drawing drawing;
    int gridSize;
    WhenDisabled whenDisabled;
    Ground ground;
};

Design DesignOf(Picture picture)
{
    switch (picture) {
    case Picture::ProgramIcon:
        return {DrawLargeResistor, 32, WhenDisabled::Greyed, Ground::Own};
    case Picture::About:
        return {DrawSmallResistor, 16, WhenDisabled::Blank, Ground::Button};
    case Picture::Setup:
        return {DrawTools, 16, WhenDisabled::Greyed, Ground::Button};
    case Picture::Exit:
        return {DrawOpenDoor, 16, WhenDisabled::Greyed, Ground::Button};
    case Picture::Ok:
        return {DrawCheckMark, 16, WhenDisabled::Greyed, Ground::Button};
    case Picture::Cancel:
        return {DrawCross, 16, WhenDisabled::Greyed, Ground::Button};
    }
    Q_UNREACHABLE();
}

} // namespace

QIcon Icon(Picture picture, std::vector<Rendering> renderings)
{
    const Design design = DesignOf(picture);
    return QIcon(new DrawnIconEngine(design.drawing, design.gridSize, design.whenDisabled,
                                     design.ground, std::move(renderings)));
}

QImage Rendered(Picture picture, int side)
{
    const Design design = DesignOf(picture);
    return DrawnIconEngine::rendered(design.drawing, design.gridSize, side);
}

} // namespace Drawings
