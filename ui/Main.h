#pragma once

// Bandivo's main window.
//
// How it works (docs/architecture.md draws the whole map): the colour-code rules live in
// colourcode::Resistor, plain C++ with no toolkit header. TBandivo owns one Resistor and implements
// colourcode::ResistorControls over its widgets, so the rules read and write the band colours, the
// value field and the tolerance caption directly; the widgets are the only record of the resistor's
// state. Each handler below gathers what the user did (a typed text, a choice accepted in one of
// the selection dialogs) and hands it to the Resistor, which paints the bands and recomposes the
// text. The dialogs are created once by the application (see Forms) and reused for every showing;
// each handler shows its dialog or warning through ExecAlone, so that one modal window at most
// is open at a time, whatever the accelerators' delayed clicks and screen readers do.
// After every change the Announcer tells a screen reader the new colours and tolerance, with
// the value unless the focus is in the value field, where the screen reader reads it itself;
// once at start-up too, and the resistor's body reads the same whole at any time.

#include "colourcode.h"

#include <QTimer>
#include <QWidget>

class Announcer;
class BitmapButton;
class Panel;
class QLabel;
class Shape;
class ValueEdit;
class TAboutBox;
class TColourSelector;
class TToleranceSelector;
class TSetupBox;

class TBandivo : public QWidget, private colourcode::ResistorControls {
    Q_OBJECT

public:
    struct Dialogs {
        TAboutBox* about;
        TColourSelector* colours;
        TToleranceSelector* tolerances;
        TSetupBox* setup;
    };

    explicit TBandivo(QWidget* parent = nullptr);

    void setDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }
    void setVisible(bool visible) override;

signals:
    // Once, when the first paint has reached the screen and the window has taken its icon at
    // every size: the work of start-up is over.
    void startUpFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void ExitButtonClick();
    void AboutButtonClick() const;
    void BandMouseDown(colourcode::Band band);
    void ToleranceBandMouseDown();
    void SetupButtonClick();
    void FormActivate();
    void EditValueChange();

    [[nodiscard]] Shape* shapeOf(colourcode::Band band) const;
    // The colours of the bands shown and the tolerance, in words: the resistor whole.
    [[nodiscard]] QString coloursAndTolerance() const;
    // The tolerance band's colour with the figure shown ("Gold, 5 %").
    [[nodiscard]] QString toleranceInWords() const;
    // What a screen reader is told of the resistor now, or nothing when it has heard it all.
    QString announcement();
    enum class Telling { Soon, AfterPause };
    // After every change of the resistor: the body's name follows it, and the change is told.
    void tellChange(Telling when);

    // colourcode::ResistorControls
    [[nodiscard]] colourcode::Colour bandColour(colourcode::Band band) const override;
    void setBandColour(colourcode::Band band, colourcode::Colour colour) override;
    void setBand4Visible(bool visible) override;
    [[nodiscard]] colourcode::Colour toleranceBandColour() const override;
    void setToleranceBandColour(colourcode::Colour colour) override;
    void setToleranceCaption(std::string_view caption) override;
    [[nodiscard]] std::string valueText() const override;
    void setValueText(std::string_view text) override;
    [[nodiscard]] bool valueModified() const override;
    void setValueTypingLimit(int characters) override;
    void showWarning(colourcode::Warning warning) override;

    Panel* Panel1;
    Shape* Leg1;
    Shape* Body;
    Shape* Band1;
    Shape* Band2;
    Shape* Band3;
    Shape* Band4;
    Shape* ToleranceBand;
    Shape* Leg2;
    QLabel* ResistorValue;
    ValueEdit* EditValue;
    QLabel* Percent;
    QLabel* ResistorTolerance;
    QLabel* ToleranceDisplay;
    QLabel* Label1;
    BitmapButton* bExit;
    BitmapButton* bSetup;
    BitmapButton* bAbout;
    Announcer* announcer_;

    colourcode::Resistor resistor_{*this};
    Dialogs dialogs_{};
    bool startedUp_ = false;
    bool iconComplete_ = false;
    QTimer iconTimer_;
    // The next announcement gives the value even in the value field.
    bool sayValueNext_ = false;
    // A key was refused at the typing limit since the last announcement.
    bool limitReached_ = false;
    // The resistor as the screen reader last heard it: the value typed or told, the colours told.
    struct Heard {
        QString value;
        QString colours;
    } heard_;
};
