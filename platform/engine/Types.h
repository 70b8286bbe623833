// Value types of the engine stand-in: points, sizes, rectangles, colours and the 2D affine
// transform. Lengths are design units; world space has y up. Colours are bytes; the named
// colours (White, Black, Yellow, Red) have fixed values the game relies on.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Serves both as a point and as a displacement. Equality compares the components exactly, with no
// tolerance for rounding.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    // For (3, 4) this is sqrt(9 + 16) = 5.
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& other) const { return (*this - other).length(); }
    // Zero for perpendicular vectors; a vector dotted with itself gives its squared length, which
    // saves the square root when lengths are only compared.
    float dot(const Vec2& other) const { return x * other.x + y * other.y; }

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor must not be zero; nothing here checks it.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2&) const = default;

    // Only declared here, because a constexpr member of the class's own type needs the class to be
    // complete; the definition follows the class. The other named constants below follow the same
    // pattern.
    static const Vec2 Zero;
};
inline constexpr Vec2 Vec2::Zero{0.f, 0.f};

struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr bool operator==(const Vec3&) const = default;
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size&) const = default;

    static const Size Zero;
};
inline constexpr Size Size::Zero{0.f, 0.f};

// Axis-aligned rectangle: origin is the bottom-left corner in y-up space.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float minX() const { return origin.x; }
    float midX() const { return origin.x + size.width * 0.5f; }
    // Derived from origin and size, so it follows changes to either: x = 10 and width = 20 give
    // midX 20 and maxX 30. The tests below expect sizes that are not negative, since a negative
    // width puts maxX below minX and then no point is inside.
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float midY() const { return origin.y + size.height * 0.5f; }
    float maxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        // Two rects that share an edge both contain the points on it.
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Looks for a gap on either axis and answers true when there is none. Touching counts: (0, 0,
    // 10, 10) and (10, 0, 5, 5) intersect, because maxX 10 is not less than minX 10.
    bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
    // The overlapping part; a zero rect when the two do not overlap.
    [[nodiscard]] Rect intersection(const Rect& r) const {
        // The overlap starts at the larger minimum and ends at the smaller maximum: spans 0..10
        // and 6..14 give 6..10, a width of 4.
        const float x0 = std::fmax(minX(), r.minX());
        const float y0 = std::fmax(minY(), r.minY());
        const float x1 = std::fmin(maxX(), r.maxX());
        const float y1 = std::fmin(maxY(), r.maxY());
        // The comparison is strict, in step with intersectsRect: rects that only touch give a rect
        // of zero width or height at the place of contact, not the zero rect.
        if (x1 < x0 || y1 < y0) return Rect();
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // The smallest rect holding both.
    [[nodiscard]] Rect unionWith(const Rect& r) const {
        // An empty rect still counts as its origin point: Rect::Zero joined with (10, 10, 5, 5)
        // gives (0, 0, 15, 15). When gathering bounds, start from the first real rect rather than
        // from Zero.
        const float x0 = std::fmin(minX(), r.minX());
        const float y0 = std::fmin(minY(), r.minY());
        const float x1 = std::fmax(maxX(), r.maxX());
        const float y1 = std::fmax(maxY(), r.maxY());
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const Rect&) const = default;

    static const Rect Zero;
};
inline constexpr Rect Rect::Zero{0.f, 0.f, 0.f, 0.f};

// A default-made colour is white, not black.
struct Rgb {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Rgb() = default;
    constexpr Rgb(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Rgb&) const = default;

    static const Rgb White;
    static const Rgb Black;
    static const Rgb Yellow;
    static const Rgb Red;
    static const Rgb Green;
    static const Rgb Blue;
    static const Rgb Gray;
};
inline constexpr Rgb Rgb::White{255, 255, 255};
inline constexpr Rgb Rgb::Black{0, 0, 0};
inline constexpr Rgb Rgb::Yellow{255, 255, 0};
inline constexpr Rgb Rgb::Red{255, 0, 0};
inline constexpr Rgb Rgb::Green{0, 255, 0};
inline constexpr Rgb Rgb::Blue{0, 0, 255};
inline constexpr Rgb Rgb::Gray{166, 166, 166};

// A default-made value is opaque white.
struct Rgba {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Not explicit, so an Rgb can be passed wherever an Rgba is expected and becomes fully opaque.
    constexpr Rgba(const Rgb& c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    // Drops the alpha, so going to Rgb and back yields an opaque colour.
    constexpr Rgb rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Rgba&) const = default;

    static const Rgba White;
    static const Rgba Black;
    static const Rgba Yellow;
    static const Rgba Red;
};
inline constexpr Rgba Rgba::White{255, 255, 255, 255};
inline constexpr Rgba Rgba::Black{0, 0, 0, 255};
inline constexpr Rgba Rgba::Yellow{255, 255, 0, 255};
inline constexpr Rgba Rgba::Red{255, 0, 0, 255};

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// `m1 * m2` applies m2 first, so world = parentWorld * nodeToParent.
struct AffineTransform {
    // The defaults form the identity. The order of the fields matters, because the brace lists in
    // operator* and inverted fill them by position.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    // With a = d = 2 and tx = 10, the point (3, 4) goes to (16, 8).
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The linear part only (for directions and sizes).
    Vec2 applyLinear(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The offset of m passes through this transform's linear part before tx and ty are added, so
    // order matters: a scale by 2 times a move by 5 in x gives tx = 10, while the reverse product
    // keeps tx = 5.
    AffineTransform operator*(const AffineTransform& m) const {
        return {a * m.a + c * m.b,          b * m.a + d * m.b,
                a * m.c + c * m.d,          b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx,   b * m.tx + d * m.ty + ty};
    }
    // Inverse; a singular transform (a zero scale) yields the identity.
    [[nodiscard]] AffineTransform inverted() const {
        const float det = a * d - b * c;
        // Only an exact zero counts as singular; a tiny scale is still inverted and gives very
        // large factors.
        if (det == 0.f) return {};
        const float k = 1.f / det;
        // The last two terms undo the offset after the linear part is inverted. For a = d = 2 and
        // tx = 10, det is 4 and k is 0.25, so the new a is 0.5 and the new tx is -5; x = 16 then
        // goes back to 3.
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }
    // Axis-aligned bounds of a transformed rect.
    [[nodiscard]] Rect applyRect(const Rect& r) const;
    bool operator==(const AffineTransform&) const = default;

    static const AffineTransform Identity;
};
inline constexpr AffineTransform AffineTransform::Identity{};

// All four corners are needed, since a rotation or a negative scale can make any of them the
// extreme one. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes (0, 0, 4, 2) to (-2, 0, 2, 4).
inline Rect AffineTransform::applyRect(const Rect& r) const {
    const Vec2 p0 = apply({r.minX(), r.minY()});
    const Vec2 p1 = apply({r.maxX(), r.minY()});
    const Vec2 p2 = apply({r.minX(), r.maxY()});
    const Vec2 p3 = apply({r.maxX(), r.maxY()});
    const float x0 = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
    const float x1 = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
    const float y0 = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
    const float y1 = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace engine
