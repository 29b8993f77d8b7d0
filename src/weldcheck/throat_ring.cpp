// The ring of an all-round partial-penetration weld on its throats' midline
// (throat_ring.h): the profile's outline moved inwards by half a throat,
// and the area that encloses.
#include "weldcheck/throat_ring.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "profiles/stahlprofil.h"
#include "weldcheck/weld_check_internal.h"

namespace {

// Twice the signed area of the polygon (counter-clockwise positive).
double Twice_Area(const Outline_Ring& p) {
    double s = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Outline_Point& a = p[i];
        const Outline_Point& b = p[(i + 1) % p.size()];
        s += a.y * b.z - b.y * a.z;
    }
    return s;
}

// The corners of p, each one kept only where it lies more than eps from
// the one kept before it (and the last from the first): an edge of no
// length has no direction to move along.
Outline_Ring Without_Repeats(const Outline_Ring& p, double eps) {
    Outline_Ring out;
    for (const Outline_Point& q : p)
        if (out.empty() || std::hypot(q.y - out.back().y, q.z - out.back().z) > eps) out.push_back(q);
    while (out.size() > 1 && std::hypot(out.front().y - out.back().y, out.front().z - out.back().z) <= eps)
        out.pop_back();
    return out;
}

// A sharp outline's corner and the radius that rounds it (0: sharp).
struct Corner {
    double y, z, r;
};

// The polygon of the corners, each rounded with its radius by the circle
// tangent to both its edges, in steps pieces a quarter circle (its points
// on the circle); roundings that do not fit on an edge together leave both
// its corners sharp.
Outline_Ring Rounded(const std::vector<Corner>& c, int steps) {
    const size_t n = c.size();
    // Each corner's turn and how far its rounding reaches along its edges.
    std::vector<double> turn(n, 0.0), along(n, 0.0), L(n, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const Corner& v = c[i];
        const Corner& q = c[(i + 1) % n];
        L[i] = std::hypot(q.y - v.y, q.z - v.z);
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + n - 1) % n;
        const Corner& v = c[i];
        if (!(v.r > 0.0) || !(L[j] > 0.0) || !(L[i] > 0.0)) continue;
        const Corner& p = c[j];
        const Corner& q = c[(i + 1) % n];
        const double uy = (v.y - p.y) / L[j], uz = (v.z - p.z) / L[j], wy = (q.y - v.y) / L[i], wz = (q.z - v.z) / L[i];
        turn[i] = std::atan2(uy * wz - uz * wy, uy * wy + uz * wz);
        along[i] = std::fabs(turn[i]) > 1e-9 ? v.r * std::tan(std::fabs(turn[i]) / 2.0) : 0.0;
    }
    for (size_t i = 0; i < n; ++i) {
        const size_t k = (i + 1) % n;
        if (along[i] + along[k] > L[i] * (1.0 + 1e-9)) along[i] = along[k] = 0.0;
    }
    Outline_Ring out;
    for (size_t i = 0; i < n; ++i) {
        const Corner& v = c[i];
        if (!(along[i] > 0.0)) {
            out.push_back({v.y, v.z});
            continue;
        }
        const Corner& p = c[(i + n - 1) % n];
        const double uy = (v.y - p.y) / L[(i + n - 1) % n], uz = (v.z - p.z) / L[(i + n - 1) % n];
        // The centre lies on the side the outline turns to.
        const double side = turn[i] > 0.0 ? 1.0 : -1.0;
        const double sy = v.y - uy * along[i], sz = v.z - uz * along[i];
        const double cy = sy - side * uz * v.r, cz = sz + side * uy * v.r;
        const double a0 = std::atan2(sz - cz, sy - cy);
        const int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(turn[i]) / (M_PI / 2.0) * steps - 1e-9)));
        for (int k = 0; k <= pieces; ++k) {
            const double a = a0 + turn[i] * k / pieces;
            out.push_back({cy + v.r * std::cos(a), cz + v.r * std::sin(a)});
        }
    }
    return out;
}

// The sharp corners of the record's profile, counter-clockwise, each with
// the radius that rounds it on a rolled profile (the I family's root
// fillets; the others' root fillets r_1 and toes r_2); empty for a family
// not drawn here.
std::vector<Corner> Corners_Of(const Stahlprofil& p) {
    const double h = p.h, t_w = p.t_w, b = p.b_fo, t = p.t_fo;
    const bool rolled = p.rolled != 0;
    const double root = rolled ? p.r_1 : 0.0, toe = rolled ? p.r_2 : 0.0;
    if (Is_Profile_Type_In(PROFILTYP_MASK_I, p.type)) {
        // A root fillet the flange has no room for is not counted (Calc_Profile_Weld_Offsets).
        double top = 0.0, bottom = 0.0;
        if (rolled) Calc_Profile_Weld_Offsets(&p, &top, &bottom, nullptr);
        const double b_u = p.b_fu, t_u = p.t_fu, w = t_w / 2.0;
        return {{-b_u / 2, 0, 0},     {b_u / 2, 0, 0},   {b_u / 2, t_u, 0},  {w, t_u, bottom},
                {w, h - t, top},      {b / 2, h - t, 0}, {b / 2, h, 0},      {-b / 2, h, 0},
                {-b / 2, h - t, 0},   {-w, h - t, top},  {-w, t_u, bottom},  {-b_u / 2, t_u, 0}};
    }
    switch (p.type) {
    case PROFILTYP_C: case PROFILTYP_U:
        return {{0, 0, 0}, {b, 0, 0}, {b, t, toe}, {t_w, t, root}, {t_w, h - t, root}, {b, h - t, toe}, {b, h, 0},
                {0, h, 0}};
    case PROFILTYP_L:  // leg h t_w thick, leg b t thick
        return {{0, 0, 0}, {b, 0, 0}, {b, t, toe}, {t_w, t, root}, {t_w, h, toe}, {0, h, 0}};
    case PROFILTYP_T: case PROFILTYP_HALB_I:
        return {{-t_w / 2, 0, 0}, {t_w / 2, 0, 0}, {t_w / 2, h - t, root}, {b / 2, h - t, toe},
                {b / 2, h, 0},    {-b / 2, h, 0},  {-b / 2, h - t, toe},   {-t_w / 2, h - t, root}};
    case PROFILTYP_Z:  // b from tip to tip, each flange (b + t_w) / 2 wide
        return {{-t_w / 2, 0, 0}, {b / 2, 0, 0},        {b / 2, t, toe},        {t_w / 2, t, root},
                {t_w / 2, h, 0},  {-b / 2, h, 0},        {-b / 2, h - t, toe},   {-t_w / 2, h - t, root}};
    default: return {};
    }
}

}  // namespace

double Inward_Offset_Area(const Outline_Ring& ring, double d) {
    double extent = 0.0;
    for (const Outline_Point& q : ring) extent = std::max({extent, std::fabs(q.y), std::fabs(q.z)});
    if (!std::isfinite(extent) || !(extent > 0.0)) return 0.0;
    const double eps = 1e-9 * extent;
    Outline_Ring p = Without_Repeats(ring, eps);
    if (p.size() < 3) return 0.0;
    if (Twice_Area(p) < 0.0) std::reverse(p.begin(), p.end());
    const double own = Twice_Area(p) / 2.0;
    if (!(own > 0.0) || std::isnan(d)) return 0.0;
    if (!(d > 0.0)) return own;
    // The edges move together, step by step: each step ends where the next
    // edge shrinks to nothing (or at d), which then drops out. Each step
    // drops at least one edge, so there are fewer steps than corners.
    double left = std::min(d, extent);
    for (size_t guard = 4 * p.size() + 16; left > 0.0; --guard) {
        if (guard == 0) return 0.0;
        const size_t n = p.size();
        if (n < 3) return 0.0;
        std::vector<double> uy(n), uz(n), L(n), c(n), t(n);
        for (size_t i = 0; i < n; ++i) {
            const Outline_Point& a = p[i];
            const Outline_Point& b = p[(i + 1) % n];
            L[i] = std::hypot(b.y - a.y, b.z - a.z);
            uy[i] = (b.y - a.y) / L[i], uz[i] = (b.z - a.z) / L[i];
        }
        // The turn at corner i, from edge i - 1 to edge i: its cosine and
        // the tangent of its half (> 0 where the outline turns left, round
        // the material).
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + n - 1) % n;
            c[i] = uy[j] * uy[i] + uz[j] * uz[i];
            if (!(1.0 + c[i] > 1e-12)) return 0.0;  // the outline folds back on itself: nothing inside
            t[i] = (uy[j] * uz[i] - uz[j] * uy[i]) / (1.0 + c[i]);
        }
        // An edge shrinks by the tangents of its ends' half turns per unit moved.
        double step = left;
        for (size_t i = 0; i < n; ++i) {
            const double k = t[i] + t[(i + 1) % n];
            if (k > 0.0) step = std::min(step, L[i] / k);
        }
        Outline_Ring moved(n);
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + n - 1) % n;
            // Along the sum of the two inward normals, so as to lie step from both edges' lines.
            const double ny = -uz[j] - uz[i], nz = uy[j] + uy[i];
            moved[i] = {p[i].y + step * ny / (1.0 + c[i]), p[i].z + step * nz / (1.0 + c[i])};
        }
        left -= step;
        p = Without_Repeats(moved, std::max(eps, 1e-9 * step));
        if (p.size() < 3 || !(Twice_Area(p) > 0.0)) return 0.0;
    }
    return std::clamp(Twice_Area(p) / 2.0, 0.0, own);
}

double Inward_Offset_Area(const double* y, const double* z, int n, double d) {
    if (!y || !z || n < 3) return 0.0;
    Outline_Ring ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = {y[i], z[i]};
    return Inward_Offset_Area(ring, d);
}

bool Profile_Outline_Ring(const Stahlprofil& p, int steps_per_quarter, Outline_Ring* ring) {
    if (!ring) return false;
    ring->clear();
    const int steps = std::max(steps_per_quarter, 1);
    Catalogue_Outline o;
    std::vector<Outline_Ring> rings;
    if (Wc_Rolled_Outline(p, &o) && o.letter != 'R' && Catalogue_Outline_Polygons(&o, steps, &rings) &&
        rings.size() == 1) {
        *ring = rings[0];
    } else {
        *ring = Rounded(Corners_Of(p), steps);
    }
    if (ring->size() >= 3 && Twice_Area(*ring) < 0.0) std::reverse(ring->begin(), ring->end());
    if (ring->size() < 3 || !(Twice_Area(*ring) > 0.0)) {
        ring->clear();
        return false;
    }
    return true;
}
