#pragma once

#include "base/Geometry.h"
#include "base/Owner.h"

#include <QRasterWindow>

class QInputMethodQueryEvent;

namespace ombrix {

/// The Phone's screen. It shows the stage as large as fits, in its own shape and at the window's real resolution, and
/// remembers its size with the profile. It opens beside the phones of the other profiles that are open. The left mouse
/// button is the finger, and Esc the back key.
class PhoneWindow final : public QRasterWindow, public Owner {
public:
    PhoneWindow();
    ~PhoneWindow() override;

private:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    QSize firstSize() const;
    QPoint firstPlace() const;
    /// Writes down where the window stands, for the phones of other profiles that open while it is open.
    void notePlace() const;

    /// The part of the window that the stage fills.
    QRect screenArea() const;
    QTransform stageToWindow() const;
    Point stagePointOf(const QMouseEvent& event) const;

    void repaint(const std::vector<Rect>& areas);
    void describeInput(QInputMethodQueryEvent& query) const;
    void followState(Qt::WindowState state);
    void comeBack();

    /// The player has turned to another window, or minimised this one.
    bool _isLeft = false;
};

}
