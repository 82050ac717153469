#include "imaging/FrameShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "imaging/EnumFromNumber.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Rounded corners and perforations, as parts of the shorter side.
constexpr double kCornerRadius = 0.15;
constexpr double kPerforationRadius = 0.035;
// The fan opens 60 degrees to each side of upright; its pivot is cut out to this part of its radius.
constexpr double kFanHalfAngle = kPi / 3;
constexpr double kFanInnerRadius = 0.3;
constexpr int kCloudBumps = 10;
constexpr int kFlowerPetals = 5;

struct Unit {
    double u;  // -1 (left edge) to 1 (right edge)
    double v;  // -1 (top edge) to 1 (bottom edge)
};

Unit UnitOf(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return {(2.0 * x + 1.0) / width - 1.0, (2.0 * y + 1.0) / height - 1.0};
}

bool InsideHeart(Unit p)
{
    // (x^2 + y^2 - 1)^3 <= x^2 y^3 spans x in [-1.14, 1.14], y in [-1, 1.23] (y up).
    const double x = p.u * 1.14;
    const double y = -p.v * 1.115 + 0.115;
    const double a = x * x + y * y - 1.0;
    return a * a * a - x * x * y * y * y <= 0.0;
}

bool InsideCloud(Unit p)
{
    // An ellipse with round bumps along its edge.
    constexpr double kBody = 0.72;
    constexpr double kBump = 0.27;
    if (p.u * p.u + p.v * p.v <= kBody * kBody)
        return true;
    for (int i = 0; i < kCloudBumps; ++i) {
        const double angle = 2 * kPi * i / kCloudBumps;
        const double du = p.u - kBody * std::cos(angle);
        const double dv = p.v - kBody * std::sin(angle);
        if (du * du + dv * dv <= kBump * kBump)
            return true;
    }
    return false;
}

bool InsideFan(Unit p)
{
    const double x = p.u * std::sin(kFanHalfAngle);
    const double y = (1.0 - p.v) / 2.0;
    const double r = std::hypot(x, y);
    return r <= 1.0 && r >= kFanInnerRadius && std::abs(std::atan2(x, y)) <= kFanHalfAngle;
}

bool InsideFlower(Unit p)
{
    const double r = std::hypot(p.u, p.v);
    const double angle = std::atan2(p.u, -p.v);
    // Round petals: each lobe of |cos| made fuller by the square root, narrow only between petals.
    return r <= 0.5 + 0.5 * std::sqrt(std::abs(std::cos(kFlowerPetals * angle / 2)));
}

bool InsideRounded(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const double radius = kCornerRadius * std::min(width, height);
    const double cx = std::clamp(x + 0.5, radius, width - radius);
    const double cy = std::clamp(y + 0.5, radius, height - radius);
    return std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius;
}

// Half-round bites along every edge, evenly spaced, a whole bite at each corner.
bool InsideStamp(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const double radius = std::max(1.0, kPerforationRadius * std::min(width, height));
    const double px = x + 0.5;
    const double py = y + 0.5;
    const auto bitten = [radius](double along, double length, double across) {
        const int bites = std::max(1, static_cast<int>(length / (3 * radius)));
        const double pitch = length / bites;
        const double nearest = std::round(along / pitch) * pitch;
        return std::hypot(along - nearest, across) < radius;
    };
    return !(bitten(px, width, py) || bitten(px, width, height - py) || bitten(py, height, px) ||
             bitten(py, height, width - px));
}

}  // namespace

std::optional<FrameShape> FrameShapeFromNumber(int number)
{
    return EnumFromNumber(number, FrameShape::Circle, FrameShape::Border);
}

bool IsRectangularFrame(FrameShape shape)
{
    return shape == FrameShape::Polaroid || shape == FrameShape::Border;
}

bool InsideFrameShape(FrameShape shape, int32_t x, int32_t y, int32_t width, int32_t height)
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return false;
    const Unit p = UnitOf(x, y, width, height);
    switch (shape) {
    case FrameShape::Circle: {
        const double radius = std::min(width, height) / 2.0;
        return std::hypot(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0) <= radius;
    }
    case FrameShape::Ellipse: return p.u * p.u + p.v * p.v <= 1.0;
    case FrameShape::Rounded: return InsideRounded(x, y, width, height);
    case FrameShape::Heart: return InsideHeart(p);
    case FrameShape::Cloud: return InsideCloud(p);
    case FrameShape::Fan: return InsideFan(p);
    case FrameShape::Flower: return InsideFlower(p);
    case FrameShape::Stamp: return InsideStamp(x, y, width, height);
    case FrameShape::Polaroid:
    case FrameShape::Border: return true;
    }
    return false;
}
