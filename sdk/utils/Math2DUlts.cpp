/*
 * Does plane geometry on vectors and on angles in degrees, without keeping state. `LookEuler`
 * turns a direction into an angle and `GetDirectionByAngle` turns an angle into a direction;
 * turning vectors and placing points on circles build on them. The searches for the farthest or
 * nearest point share `DistanceFrom` as their measure and `NonEmpty` as their guard. The midpoint
 * and circle searches first build a list of candidates and then hand it to those.
 */
#include "sdk/utils/Math2DUlts.h"

#include <numeric>
#include <stdexcept>

#include "engine/platform/Random.h"

namespace Kivra::Math2DUlts {
namespace {

// Closer than this, the cosine of half the angle between two rotations counts as 1.
constexpr float SAME_ROTATION = 0.999999f;

float UnsignedAngle(Vec2 u, Vec2 v) {
  const float lengths = std::sqrt(SqrLength(u) * SqrLength(v));
  // Rounding can carry the quotient just past 1, where `acos` gives NaN, hence the clamp. A vector
  // of next to no length counts as an angle of 0.
  return lengths < 1e-15f ? 0 : std::acos(std::clamp(glm::dot(u, v) / lengths, -1.0f, 1.0f)) * RAD_TO_DEG;
}

// Hands its argument back, so that the check fits inside an expression. Without it the searches
// would dereference the end iterator of an empty vector.
template <class T>
const std::vector<T>& NonEmpty(const std::vector<T>& points) {
  if (points.empty()) throw std::invalid_argument("Too few points");
  return points;
}

auto DistanceFrom(Vec2 point) {
  return [point](Vec2 other) { return Distance(point, other); };
}

auto DistanceFrom(const Ref<SceneObject>& point) {
  return [from = point->Position()](const Ref<Component>& other) { return Distance(from, other->Position()); };
}

Points MidPoints(const Points& points) {
  Points midPoints;
  for (size_t i = 1; i < points.size(); ++i) midPoints.push_back((points[i - 1] + points[i]) / 2.0f);
  return midPoints;
}

}  // namespace

float LookEuler(Vec2 forward, EDirection direction) {
  const bool alongY = direction == EDirection::Y;
  const float angle = UnsignedAngle(alongY ? Vec2{0, 1} : Vec2{1, 0}, Normalized(forward));
  // The angle so far has no sign. With X, (0, -1) lies 90 degrees off and gives -90; with Y, (1,
  // 0) does. A direction straight against the axis gives -180.
  const bool clockwise = alongY ? forward.x >= 0 : forward.y <= 0;
  return clockwise ? -angle : angle;
}

float RotateTowards(float from, Vec2 to, float delta, EDirection direction) {
  const float target = LookAt(to, direction);
  // Brings the difference into -180 to 180: from 350 to 10 it is -340, which becomes 20, so a
  // `delta` of 5 leads to 355.
  const float turn = std::remainder(target - from, 360.0f);
  // Turns under about 0.16 degrees snap to the target, even for a `delta` of 0.
  if (std::cos(turn / 2 * DEG_TO_RAD) > SAME_ROTATION || delta >= std::abs(turn)) return target;
  return from + (turn < 0 ? -delta : delta);
}

Vec2 GetDirectionByAngle(float angle) { return DirectionAt(angle); }

Vec2 GetDirectionByAngleAndDistance(float angle, float distance) { return GetDirectionByAngle(angle) * distance; }

Vec2 GetPositionByAngle(float angle, Vec2 point, float radius) { return point + GetDirectionByAngle(angle) * radius; }

Vec2 AddAngle(Vec2 forward, float angle) {
  return GetDirectionByAngleAndDistance(LookEuler(forward, EDirection::X) + angle, Length(forward));
}

float AngleBetweenTwoVector(Vec2 pos1, Vec2 pos2) { return AngleOf(pos2 - pos1); }

float Clamp0360(float eulerAngles) {
  // Leaves a value above -360 and up to 0: 370 becomes -350 and then 10, -30 stays and then
  // becomes 330, and 360 becomes 0.
  const float result = eulerAngles - 360 * std::ceil(eulerAngles / 360);
  return result < 0 ? std::fmod(result + 360, 360.0f) : result;  // The sum can round up to a whole turn.
}

Vec2 GetRandomPositionCircle(Vec2 point, float radius) { return GetRandomPositionCircle(point, -180, 180, radius); }

Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo) {
  return GetRandomPositionCircle(point, -180, 180, radiusFrom, radiusTo);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius) {
  return GetPositionByAngle(Engine::Random::Range(angleFrom, angleTo), point, radius);
}

Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo) {
  // Drawn in a statement of its own, because C++ leaves the evaluation order of arguments open and
  // one random sequence could then give different points.
  const float angle = Engine::Random::Range(angleFrom, angleTo);
  return GetPositionByAngle(angle, point, Engine::Random::Range(radiusFrom, radiusTo));
}

Vec2 Random() { return Random(-1, -1, 1, 1); }

Vec2 Random(float minx, float miny, float maxx, float maxy) {
  const float x = Engine::Random::Range(minx, maxx);
  return {x, Engine::Random::Range(miny, maxy)};
}

Vec2 GetCenter(const Points& points) {
  return std::accumulate(points.begin(), points.end(), Vec2{0}) / static_cast<float>(NonEmpty(points).size());
}

Vec2 MaxDistance(Vec2 point, const Points& points) {
  return *std::ranges::max_element(NonEmpty(points), {}, DistanceFrom(point));
}

Vec2 MinDistance(Vec2 point, const Points& points) {
  return *std::ranges::min_element(NonEmpty(points), {}, DistanceFrom(point));
}

Ref<SceneObject> MaxDistance(const Ref<SceneObject>& point, const std::vector<Ref<Component>>& points) {
  return (*std::ranges::max_element(NonEmpty(points), {}, DistanceFrom(point)))->GetObject();
}

Ref<Component> MinDistance(const Ref<SceneObject>& point, const std::vector<Ref<Component>>& points) {
  return *std::ranges::min_element(NonEmpty(points), {}, DistanceFrom(point));
}

Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, const Points& points) { return MaxDistance(point, MidPoints(points)); }

Vec2 MinDistanceMidPointOfPolygon(Vec2 point, const Points& points) { return MinDistance(point, MidPoints(points)); }

Vec2 MinCircleCut(Vec2 pos, float radius, const Points& points) {
  Points cuts;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 start = points[i - 1];
    const Vec2 half = (points[i] - start) / 2.0f;
    // Start, midpoint and cut form a right triangle with `radius` as its longest side. For an edge
    // from (0, 0) to (6, 0) and a radius of 5, `theta` is acos(3 / 5), about 53 degrees, and the
    // cuts are (3, 4) and (3, -4). The comparison also keeps a radius of 0 out of the division.
    const float theta = Length(half) < radius ? std::acos(Length(half) / radius) * RAD_TO_DEG : 0;
    for (const float angle : {theta, -theta}) cuts.push_back(start + radius * Normalized(AddAngle(half, angle)));
  }
  return MinDistance(pos, cuts);
}

}  // namespace Kivra::Math2DUlts
