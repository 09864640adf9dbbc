#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "sdk/core/Kivra.h"

namespace Kivra {

// Which of an object's own axes is to point along a direction.
enum class EDirection { X, Y };

// Plane geometry. Angles and rotations are degrees, and random ranges include both ends. A function that is given too
// few points throws `std::invalid_argument`.
namespace Math2DUlts {

using Points = std::vector<Vec2>;

// In the plane, a rotation and its one Euler angle are the same number.
float LookEuler(Vec2 forward, EDirection direction);
inline float LookAt(Vec2 forward, EDirection direction) { return LookEuler(forward, direction); }
// Turns by at most `delta`, the shorter way round.
float RotateTowards(float from, Vec2 to, float delta, EDirection direction);

Vec2 GetDirectionByAngle(float angle);
Vec2 GetDirectionByAngleAndDistance(float angle, float distance);
Vec2 GetPositionByAngle(float angle, Vec2 point, float radius);
Vec2 AddAngle(Vec2 forward, float angle);  // Anticlockwise.
float AngleBetweenTwoVector(Vec2 pos1, Vec2 pos2);
float Clamp0360(float eulerAngles);

Vec2 GetRandomPositionCircle(Vec2 point, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float radiusFrom, float radiusTo);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radius);
Vec2 GetRandomPositionCircle(Vec2 point, float angleFrom, float angleTo, float radiusFrom, float radiusTo);
Vec2 Random();  // Each component from -1 to 1.
Vec2 Random(float minx, float miny, float maxx, float maxy);

Vec2 GetCenter(const Points& points);

// The farthest and the nearest; on a tie, the earlier.
Vec2 MaxDistance(Vec2 point, const Points& points);
Vec2 MinDistance(Vec2 point, const Points& points);
Ref<SceneObject> MaxDistance(const Ref<SceneObject>& point, const std::vector<Ref<Component>>& points);
Ref<Component> MinDistance(const Ref<SceneObject>& point, const std::vector<Ref<Component>>& points);

// The same among the midpoints of the edges. The last point is not joined to the first.
Vec2 MaxDistanceMidPointOfPolygon(Vec2 point, const Points& points);
Vec2 MinDistanceMidPointOfPolygon(Vec2 point, const Points& points);

// Of the points at `radius` from both ends of an edge, the nearest to `pos`. An edge too long for any has its direction
// followed for `radius` instead.
Vec2 MinCircleCut(Vec2 pos, float radius, const Points& points);

}  // namespace Math2DUlts
}  // namespace Kivra
