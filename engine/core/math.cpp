/*
 * Builds and combines the affine matrices that place nodes. The factories start from the identity
 * and overwrite just the cells they need, the product chains them, and a point or an inverse is
 * then taken from the result.
 */
#include "engine/core/math.h"

namespace engine {

Mat4 Mat4::translation(Vec3 t) {
    Mat4 r;
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Mat4 Mat4::scaling(Vec3 s) {
    Mat4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    return r;
}

Mat4 Mat4::rotationX(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[5] = c;
    r.m[6] = s;
    r.m[9] = -s;
    r.m[10] = c;
    return r;
}

Mat4 Mat4::rotationY(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0] = c;
    r.m[2] = -s;
    r.m[8] = s;
    r.m[10] = c;
    return r;
}

Mat4 Mat4::rotationZ(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0] = c;
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

// Points are column vectors, so in a * b the right-hand matrix acts first: translation * scaling
// scales, then moves.
Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

// Treats the point as having w = 1 and leaves the bottom row unread, so this suits affine
// matrices, not projections.
Vec3 Mat4::transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Mat4 Mat4::inverse() const {
    // Invert the upper 3x3 by cofactors, then the translation.
    float a = at(0, 0), b = at(0, 1), c = at(0, 2);
    float d = at(1, 0), e = at(1, 1), f = at(1, 2);
    float g = at(2, 0), h = at(2, 1), i = at(2, 2);
    float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A zero scale on one axis makes det 0 and ends here, before the division.
    if (std::fabs(det) < 1e-12f) return Mat4{};
    float inv = 1.0f / det;
    Mat4 r;
    auto set = [&r](int row, int col, float v) { r.m[col * 4 + row] = v; };
    set(0, 0, (e * i - f * h) * inv);
    set(0, 1, (c * h - b * i) * inv);
    set(0, 2, (b * f - c * e) * inv);
    set(1, 0, (f * g - d * i) * inv);
    set(1, 1, (a * i - c * g) * inv);
    set(1, 2, (c * d - a * f) * inv);
    set(2, 0, (d * h - e * g) * inv);
    set(2, 1, (b * g - a * h) * inv);
    set(2, 2, (a * e - b * d) * inv);
    Vec3 t{m[12], m[13], m[14]};
    // Needs the inverted 3x3 already in r. With scale 2 and translation 10, x gets 0.5 and -(0.5 *
    // 10) = -5, so 10 maps back to 0.
    for (int row = 0; row < 3; ++row) {
        r.m[12 + row] = -(r.at(row, 0) * t.x + r.at(row, 1) * t.y + r.at(row, 2) * t.z);
    }
    return r;
}

}  // namespace engine
