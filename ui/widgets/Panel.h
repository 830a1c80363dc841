#pragma once

#include <QFrame>

// A sunken panel that groups the controls laid on it; a screen reader sees it as a pane.
class Panel : public QFrame {
    Q_OBJECT

public:
    Panel(const QString& name, const QRect& geometry, QWidget* parent);
};
