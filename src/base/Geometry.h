#pragma once

#include <optional>

namespace ombrix {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    Point operator+(Point other) const { return { x + other.x, y + other.y }; }
    Point operator-(Point other) const { return { x - other.x, y - other.y }; }
    Point operator*(double factor) const { return { x * factor, y * factor }; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom)
    {
        return { left, top, right - left, bottom - top };
    }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return { x, y }; }
    Point center() const { return { x + width / 2, y + height / 2 }; }
    Size size() const { return { width, height }; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones are not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }

    Rect translated(Point offset) const { return { x + offset.x, y + offset.y, width, height }; }
    Rect inflated(double margin) const { return { x - margin, y - margin, width + 2 * margin, height + 2 * margin }; }
    Rect intersected(const Rect& other) const;

    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return { 1, 0, 0, 1, x, y }; }
    static Matrix scaling(double x, double y) { return { x, 0, 0, y, 0, 0 }; }

    /// Clockwise on screen.
    static Matrix rotation(double degrees);

    /// This transform, followed by `next`.
    Matrix then(const Matrix& next) const;

    /// Nothing for a transform that flattens the plane.
    std::optional<Matrix> inverted() const;

    Point map(Point point) const { return { a * point.x + c * point.y + tx, b * point.x + d * point.y + ty }; }

    /// The upright box around the transformed rectangle.
    Rect mapRect(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

}
