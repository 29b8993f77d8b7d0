// The plastic check on a section's real outline: sloped flanges and root
// fillets bound the plates of the partial internal forces, a rectangular
// hollow section is checked on its stress blocks. Expected utilisations
// come from the catalogue's published plastic values, the closed forms of a
// hollow rectangle, and an integration of the outline written out here: the
// outline drawn from the catalogue's dimensions (t_f a quarter of the width
// from a double-T's or tee's tip, half the width from a channel's, the
// inner flange face rising by the slope, fillets as circles tangent to both
// faces), cut into vertical strips at most 0.1 mm wide (0.25 where a test
// integrates many loads), in each the material between the polygon's
// crossings, the stress blocks of a straight neutral axis integrated over
// it in closed form; the utilisation is the largest ratio of the forces'
// work on an axis to the blocks' bound on it, over a scan of the axis'
// angle and offset.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "memberchecks/outline_plastic.h"
#include "memberchecks/xs_resistance.h"
#include "printlist/oli_para.h"
#include "printlist/list_capture.h"
#include "profiles/stahlprofil_library.h"
#include "several_part_fixture.h"

namespace test_outline_plastic {
namespace {

using OutlinePlastic = testutil::CheckModeTwoTest;

struct Pt {
    double y, z;
};
using Polygon = std::vector<Pt>;

// The corners (y across, z down), each rounded with its radius: an arc of
// 64 chords tangent to both edges.
Polygon Rounded(const std::vector<std::array<double, 3>>& corners) {
    Polygon out;
    const size_t n = corners.size();
    for (size_t i = 0; i < n; i++) {
        const auto &a = corners[(i + n - 1) % n], &p = corners[i], &b = corners[(i + 1) % n];
        const double r = p[2];
        if (r <= 0) {
            out.push_back({p[0], p[1]});
            continue;
        }
        double u1y = a[0] - p[0], u1z = a[1] - p[1], u2y = b[0] - p[0], u2z = b[1] - p[1];
        const double l1 = std::hypot(u1y, u1z), l2 = std::hypot(u2y, u2z);
        u1y /= l1, u1z /= l1, u2y /= l2, u2z /= l2;
        const double angle = std::acos(u1y * u2y + u1z * u2z), along = r / std::tan(angle / 2);
        const double by = u1y + u2y, bz = u1z + u2z, bl = std::hypot(by, bz), out_c = r / std::sin(angle / 2);
        const double cy = p[0] + by / bl * out_c, cz = p[1] + bz / bl * out_c;
        const double a1 = std::atan2(p[1] + u1z * along - cz, p[0] + u1y * along - cy);
        const double a2 = std::atan2(p[1] + u2z * along - cz, p[0] + u2y * along - cy);
        const double sweep = std::remainder(a2 - a1, 2 * M_PI);
        for (int k = 0; k <= 64; k++)
            out.push_back({cy + r * std::cos(a1 + sweep * k / 64), cz + r * std::sin(a1 + sweep * k / 64)});
    }
    return out;
}

// A sloped flange: thickness at its tip and root, t_f standing `at` from
// the tip of an outstand c long, the inner face rising by p.
std::array<double, 2> Flange(double t_f, double p, double at, double c) { return {t_f - p * at, t_f + p * (c - at)}; }

// Double-T ('D'), tee ('T', flange on top) and channel ('U', web on the
// side of +y) from the catalogue's dimensions (mm, slope in per cent).
std::vector<Polygon> Sloped(char kind, double h, double b, double t_w, double t_f, double r1, double r2, double pct) {
    const double p = pct / 100, e = b / 2, w = t_w / 2;
    if (kind == 'U') {
        const auto f = Flange(t_f, p, b / 2, b - t_w);
        return {Rounded({{b, 0, 0}, {b, h, 0}, {0, h, 0}, {0, h - f[0], r2}, {b - t_w, h - f[1], r1},
                         {b - t_w, f[1], r1}, {0, f[0], r2}, {0, 0, 0}})};
    }
    const auto f = Flange(t_f, p, b / 4, (b - t_w) / 2);
    if (kind == 'T')
        return {Rounded({{-e, 0, 0}, {e, 0, 0}, {e, f[0], r2}, {w, f[1], r1}, {w, h, 0}, {-w, h, 0}, {-w, f[1], r1},
                         {-e, f[0], r2}})};
    return {Rounded({{-e, 0, 0}, {e, 0, 0}, {e, f[0], r2}, {w, f[1], r1}, {w, h - f[1], r1}, {e, h - f[0], r2},
                     {e, h, 0}, {-e, h, 0}, {-e, h - f[0], r2}, {-w, h - f[1], r1}, {-w, f[1], r1}, {-e, f[0], r2}})};
}

std::vector<Polygon> Hollow(double h, double b, double t, double r_o, double r_i) {
    return {Rounded({{0, 0, r_o}, {b, 0, r_o}, {b, h, r_o}, {0, h, r_o}}),
            Rounded({{t, t, r_i}, {b - t, t, r_i}, {b - t, h - t, r_i}, {t, h - t, r_i}})};
}

// The section in vertical strips at most `width` mm wide, their edges at
// every corner's y so that within a strip each face is straight: in each,
// the z-intervals of material between the crossings of its middle line with
// the polygons' edges.
struct Strips {
    double A = 0, yc = 0, zc = 0;
    std::vector<double> y, dy;
    std::vector<std::vector<std::array<double, 2>>> z;
};

Strips Cut(const std::vector<Polygon>& rings, double width = 0.1) {
    Strips s;
    std::vector<double> edges;
    for (const Polygon& r : rings)
        for (const Pt& p : r) edges.push_back(p.y);
    std::sort(edges.begin(), edges.end());
    double Sy = 0, Sz = 0;
    for (size_t e = 0; e + 1 < edges.size(); e++) {
        const double gap = edges[e + 1] - edges[e];
        if (gap < 1e-9) continue;
        const int n = static_cast<int>(std::ceil(gap / width));
        for (int k = 0; k < n; k++) {
            const double y = edges[e] + (k + 0.5) * gap / n, dy = gap / n;
            std::vector<double> cross;
            for (const Polygon& r : rings)
                for (size_t i = 0; i < r.size(); i++) {
                    const Pt &p = r[i], &q = r[(i + 1) % r.size()];
                    if ((p.y <= y) != (q.y <= y)) cross.push_back(p.z + (y - p.y) / (q.y - p.y) * (q.z - p.z));
                }
            std::sort(cross.begin(), cross.end());
            std::vector<std::array<double, 2>> parts;
            for (size_t c = 0; c + 1 < cross.size(); c += 2) {
                parts.push_back({cross[c], cross[c + 1]});
                const double a = (cross[c + 1] - cross[c]) * dy;
                s.A += a, Sy += a * y, Sz += a * (cross[c] + cross[c + 1]) / 2;
            }
            s.y.push_back(y), s.dy.push_back(dy), s.z.push_back(parts);
        }
    }
    s.yc = Sy / s.A, s.zc = Sz / s.A;
    return s;
}

// The bound of the stress blocks on the axis n_y y + n_z z = d (about the
// centroid): the integral of f(z) |n_y y + n_z z - d|, f the strength at
// depth z (flange bands of depth t_f at the top and bottom, the web band
// between; where given, a strip of the flange bands - y from strip[0] to
// strip[1], in the flanges' inner strip[2] of their depth - at a strength
// of its own).
struct Strength {
    double flange, web, t_f, z_top, z_bottom;
    double strip[3] = {0, -1, 0};
    double in_strip = 0;
    double At(double z) const { return z < z_top + t_f || z > z_bottom - t_f ? flange : web; }
    double At(double y, double z) const {
        const bool flange_band = z < z_top + t_f || z > z_bottom - t_f;
        const double depth = std::min(z - z_top, z_bottom - z);
        if (flange_band && y >= strip[0] && y <= strip[1] && depth > t_f - strip[2]) return in_strip;
        return At(z);
    }
};

// The pieces of strip i's material interval iv between the bands' and the
// strip's edges, each with its strength: g(z0, z1, strength).
template <class G>
void Pieces(const Strips& s, size_t i, const std::array<double, 2>& iv, const Strength& f, G g) {
    double cuts[6] = {iv[0], f.z_top + f.t_f - f.strip[2], f.z_top + f.t_f, f.z_bottom - f.t_f,
                      f.z_bottom - f.t_f + f.strip[2], iv[1]};
    for (int k = 1; k < 5; k++) cuts[k] = std::clamp(cuts[k], cuts[k - 1], iv[1]);
    for (int k = 0; k < 5; k++)
        if (cuts[k + 1] > cuts[k]) g(cuts[k], cuts[k + 1], f.At(s.y[i], (cuts[k] + cuts[k + 1]) / 2));
}

// The pieces of every strip, about the centroid, each with its width times
// its strength: what the bound sums for every axis, laid out once for the
// thousands of axes a utilisation tries.
struct Block {
    double y, dy_w, z0, z1;
};
std::vector<Block> Blocks(const Strips& s, const Strength& f) {
    std::vector<Block> blocks;
    for (size_t i = 0; i < s.y.size(); i++) {
        const double y = s.y[i] - s.yc;
        for (const auto& iv : s.z[i])
            Pieces(s, i, iv, f, [&](double z0, double z1, double w) {
                blocks.push_back({y, s.dy[i] * w, z0 - s.zc, z1 - s.zc});
            });
    }
    return blocks;
}

double Bound(const std::vector<Block>& blocks, double n_y, double n_z, double d) {
    const auto F = [](double u) { return u * std::fabs(u) / 2; };  // antiderivative of |u|
    const auto part = [&](double y, double z0, double z1) {
        const double a = n_y * y - d;
        return std::fabs(n_z) < 1e-12 ? std::fabs(a) * (z1 - z0) : (F(a + n_z * z1) - F(a + n_z * z0)) / n_z;
    };
    double H = 0;
    for (const Block& b : blocks) H += b.dy_w * part(b.y, b.z0, b.z1);
    return H;
}

double Bound(const Strips& s, const Strength& f, double n_y, double n_z, double d) {
    return Bound(Blocks(s, f), n_y, n_z, d);
}

// The largest ratio over the axes: golden sections on the offset for each
// of `angles` angles, then on the angle about the best one.
double Strip_Utilisation(const Strips& s, const Strength& f, double N, double M_y, double M_z, int angles = 240) {
    double N_pl = 0;
    for (size_t i = 0; i < s.y.size(); i++)
        for (const auto& iv : s.z[i]) Pieces(s, i, iv, f, [&](double z0, double z1, double w) { N_pl += s.dy[i] * (z1 - z0) * w; });
    const double reach = 300;
    const auto golden = [](const std::function<double(double)>& g, double a, double b, int steps) {
        const double k = (std::sqrt(5.0) - 1) / 2;
        double x1 = b - k * (b - a), x2 = a + k * (b - a), g1 = g(x1), g2 = g(x2);
        for (int i = 0; i < steps; i++) {
            if (g1 < g2) a = x1, x1 = x2, g1 = g2, x2 = a + k * (b - a), g2 = g(x2);
            else b = x2, x2 = x1, g2 = g1, x1 = b - k * (b - a), g1 = g(x1);
        }
        return std::max(g1, g2);
    };
    const std::vector<Block> blocks = Blocks(s, f);
    const auto at_angle = [&](double phi) {
        const double n_y = std::cos(phi), n_z = std::sin(phi);
        return golden([&](double d) { return (-d * N + n_z * M_y - n_y * M_z) / Bound(blocks, n_y, n_z, d); }, -reach,
                      reach, 45);
    };
    double best = -1, best_phi = 0;
    for (int k = 0; k < angles; k++) {
        const double u = at_angle(2 * M_PI * k / angles);
        if (u > best) best = u, best_phi = 2 * M_PI * k / angles;
    }
    const double step = 2 * M_PI / angles;
    best = std::max(best, golden(at_angle, best_phi - step, best_phi + step, 30));
    return std::max(best, std::fabs(N) / N_pl);
}

}  // namespace

// Catalogue sections on the elastic-plastic road (gamma_M0 1.0), forces kN
// and kNm. "published": U against the catalogue's W_pl or A; "strips": the
// integration above. The check's U may lie above its reference (the
// published values count where they are smaller than the outline's, and the
// polygons' corners stay within the material) but at most 1 % - and never
// below it: the plates of the partial internal forces gave 0.921 for the
// UPN 200, 0.585 for the IPN 300, 0.514 for the half IPN and 0.70 to 0.79 at
// 0.8 M_pl,z, where the outline's blocks give 1.027, 0.646, 0.541 and 0.800.
// The heavy W 310 x 310 x 226 has parallel flanges, but its web plate
// reaches 35.6 x 22.1 mm into them where the fillets (r 15.2) add 198 mm2:
// the plates, 295.5 cm2 and 4076 cm3 against the published 288 and 3980,
// gave 0.945 at 0.97 A f_y and 0.947 at 0.97 W_pl,y f_y.
TEST_F(OutlinePlastic, SlopedFlangesAndHollowSectionsAgainstTheirOutline) {
    const auto U200 = Sloped('U', 200, 75, 8.5, 11.5, 11.5, 6, 8);
    const auto I300 = Sloped('D', 300, 125, 10.8, 16.2, 10.8, 6.5, 14);
    const auto T400 = Sloped('T', 200, 155, 14.4, 21.6, 14.4, 8.6, 14);
    const auto R200 = Hollow(200, 100, 8, 12, 8);
    const auto W310 = Sloped('D', 348, 318, 22.1, 35.6, 15.2, 0, 0);
    struct Case {
        const char* name;
        int grade;
        double f_y, N, M_y, M_z;
        const std::vector<Polygon>* outline;  // null: the published value
        double published;
    } const cases[] = {
        {"U200", 0, 235, 0, 0, 12.5, nullptr, 12.5e6 / (51.8e3 * 235)},
        {"U200", 0, 235, 0, 0, 0.8 * 51.8e3 * 235e-6, nullptr, 0.8},
        {"IPN300", 0, 235, 0, 0, 0.8 * 121e3 * 235e-6, nullptr, 0.8},
        {"IPN300", 0, 235, -486.4, 0, 17.16, &I300, 0},
        {"U200", 0, 235, -150, 8, 6, &U200, 0},
        {"1/2I400", 3, 440, 818, 12.66, 25, &T400, 0},
        {"1/2I400", 3, 440, -300, 20, 10, &T400, 0},
        {"MSH200X100X8.0", 2, 355, 0, 20, 0, nullptr, 20e6 / (282e3 * 355)},
        {"MSH200X100X8.0", 2, 355, -400, 30, 15, &R200, 0},
        {"W310X310X226", 0, 235, 0.97 * 288e2 * 235e-3, 0, 0, nullptr, 0.97},
        {"W310X310X226", 0, 235, 0, 0.97 * 3980e3 * 235e-6, 0, nullptr, 0.97},
        {"W310X310X226", 0, 235, 0.8 * 288e2 * 235e-3, 0, 0.3 * 1820e3 * 235e-6, &W310, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " N " + std::to_string(c.N) + " M_y " + std::to_string(c.M_y) + " M_z " +
                     std::to_string(c.M_z));
        const Stahlprofil p = testutil::Catalogue(c.name, c.grade);
        ASSERT_DOUBLE_EQ(p.material.f_y, c.f_y);
        double U = c.published;
        if (c.outline) {
            const Strips s = Cut(*c.outline);
            const Strength f{c.f_y, c.f_y, 1, 0, 1e9};
            U = Strip_Utilisation(s, f, 1e3 * c.N, 1e6 * c.M_y, 1e6 * c.M_z);
        }
        double o[8];
        static const int opts[2] = {0, 0};
        Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, c.N, c.M_y, c.M_z, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3],
                                 &o[4], &o[5], &o[6], &o[7], nullptr, 0);
        EXPECT_GE(o[1], U - 2e-4);
        EXPECT_LE(o[1], 1.01 * U);
    }
}

// MSH 160x80x6.3 in S235 (r_o 9.45, r_i 6.3) under V_z 150 kN and T_t
// 0.5 kNm: A_v,z = A h/(b + h) = 1882 mm2 (A 28.23 cm2), V_pl,z = A_v f_y /
// sqrt 3 = 255.3 kN; the torsion at the faces of the closed wall, A_m = (b -
// t)(h - t) - (4 - pi) r_m^2 with r_m = (r_o + r_i)/2, the mid-line h_p =
// 2 ((b - t) + (h - t)) - 2 r_m (4 - pi), K = 2 A_m t / h_p, I_t = t^3 h_p / 3
// + 2 K A_m, tau_t = T (t + K / t) / I_t = 3.93 N/mm2 (the hollow sections'
// W_t; Bredt's mean T/(2 A_m t) = 3.52 left out the wall's own share of the
// torque and the stress it adds at the faces), V_pl,T,z = (1 -
// tau_t/tau_Rd) V_pl,z = 247.9 kN; rho = (2 V/V_pl,T - 1)^2 = 0.0441 of
// the webs, and (1 - (tau_t/tau_Rd)^2)^0.5 of every wall.
// With N -70 kN, M_y 28 and M_z 2 kNm the stress blocks of the outline, its
// webs (between the flanges 6.3 deep) at the reduced strength, give U.
TEST_F(OutlinePlastic, HollowSectionUnderShearAndTorsion) {
    const double f_y = 235, A = 2823, h = 160, b = 80, t = 6.3, r_m = (9.45 + 6.3) / 2, V = 150, T = 0.5;
    const double tau_Rd = f_y / std::sqrt(3.0), A_v = A * h / (b + h), A_m = (b - t) * (h - t) - (4 - M_PI) * r_m * r_m;
    const double h_p = 2 * ((b - t) + (h - t)) - 2 * r_m * (4 - M_PI), K = 2 * A_m * t / h_p;
    const double I_t = t * t * t * h_p / 3 + 2 * K * A_m;
    const double tau_t = T * 1e6 * (t + K / t) / I_t, V_pl = (1 - tau_t / tau_Rd) * A_v * tau_Rd / 1000;
    const double rho = (2 * V / V_pl - 1) * (2 * V / V_pl - 1), k_T = std::sqrt(1 - tau_t * tau_t / (tau_Rd * tau_Rd));
    EXPECT_NEAR(V_pl, 247.9, 0.05);
    const Stahlprofil p = testutil::Catalogue("MSH160X80X6.3", 0);
    const Plastic_Outline* o = Get_Section_Outline(Setup_Stahlprofil_DWQB(&p, 0, 0));
    ASSERT_NE(o, nullptr);
    Hollow_Shear s;
    ASSERT_EQ(Calc_Hollow_Shear(o, f_y, 0, V, T, &s), 1);
    EXPECT_NEAR(s.A_vz, A_v, 2e-3 * A_v);
    EXPECT_NEAR(s.tau_t, tau_t, 1e-3 * tau_t);
    EXPECT_NEAR(s.V_pl_z, V_pl, 2e-3 * V_pl);
    EXPECT_NEAR(s.rho_z, rho, 0.01 * rho);
    EXPECT_EQ(s.rho_y, 0);
    EXPECT_NEAR(s.strength[OUTLINE_WEB], f_y * k_T * (1 - rho), 0.1);
    EXPECT_NEAR(s.strength[OUTLINE_TOP], f_y * k_T, 0.01);
    const Strength f{f_y * k_T, f_y * k_T * (1 - rho), t, 0, h};
    const double U = Strip_Utilisation(Cut(Hollow(h, b, t, 9.45, 6.3)), f, -70e3, 28e6, 2e6);
    ASSERT_GT(U, V / V_pl);  // the stress blocks govern
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, -70, 28, 2, 0, V, T, 0, 0, &out[0], &out[1], &out[2], &out[3],
                             &out[4], &out[5], &out[6], &out[7], nullptr, 0);
    EXPECT_GE(out[1], U - 2e-4);
    EXPECT_LE(out[1], 1.01 * U);
}

// Parallel flanges whose plates stay more than 1 % inside the outline in
// area and W_pl,y (IPE 300: 53.0 of 53.8 cm2; HE 300 B: 142.8 of 149.1 cm2,
// 1790 of 1869 cm3; the half HE 300 B) keep the plates of the partial
// internal forces, which are the more cautious there: the outline is had,
// but takes no part and is not printed.
TEST_F(OutlinePlastic, ParallelFlangesWithinTheirOutlineKeepThePlates) {
    for (const char* name : {"IPE300", "HE300B", "1/2IPB300"}) {
        SCOPED_TRACE(name);
        const Stahlprofil p = testutil::Catalogue(name, 0);
        const Plastic_Outline* o = Get_Section_Outline(Setup_Stahlprofil_DWQB(&p, 0, 0));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->kind, OUTLINE_ROOTS);
        ListCapture list;
        double out[8];
        static const int opts[2] = {0, 0};
        Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, -200, 20, 5, 0, 0, 0, 0, 0, &out[0], &out[1], &out[2], &out[3],
                                 &out[4], &out[5], &out[6], &out[7], list.f(), 2);
        OLI_End_Text(list.f());
        const std::string text = list.Take();
        EXPECT_NE(text.find("Gesamt (ggf. aus Laststeigerung)"), std::string::npos) << text;
        EXPECT_EQ(text.find("Profilumriss"), std::string::npos) << text;
    }
}

// Where the outline bounds a heavy section's plates, the list says so beside
// the plates' own utilisation: W 310 x 310 x 226 in S235 under 0.97 A f_y
// (A 288 cm2 published) has the outline's U = 0.97 and the plates' (295.5
// cm2) 0.97 * 288 / 295.5 = 0.945, and the total is the outline's.
TEST_F(OutlinePlastic, TheOutlinesBoundIsPrintedBesideThePlates) {
    const Stahlprofil p = testutil::Catalogue("W310X310X226", 0);
    ListCapture list;
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, 0.97 * 288e2 * 235e-3, 0, 0, 0, 0, 0, 0, 0, &out[0], &out[1],
                             &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], list.f(), 2);
    OLI_End_Text(list.f());
    const std::string text = list.Take();
    const std::string head = "Profilumriss: \xCEtAusrundungen  \x88  U = ";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    double U = 0, U_plates = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + head.size(), "%lf (Teilschnittgr\x94\xE1" "en: %lf)", &U, &U_plates), 2)
        << text.substr(at, 80);
    EXPECT_NEAR(U, 0.970, 0.003);
    EXPECT_NEAR(U_plates, 0.945, 0.0015);
    EXPECT_NEAR(out[1], U, 0.0006);
}

// The outline's bound on a tee in shear takes the strengths the shear area
// leaves: 1/2 IPE 300 in S355 under M_y 10 kNm and V_z 197 kN, A_v = 2691 -
// 150 10.7 + (7.1 + 30) 10.7/2 = 1284.5 mm2 (V/V_pl,Rd 0.748, rho 0.247),
// the stem's band (the stem plate 7.1 x 139.3 of it) at (1 - rho) f_y, the
// flange's at f_y less rho times the shear area's share in the flange,
// (1284.5 - 989.0)/1605. (With the stem at 0.067 f_y, the share the 977
// mm2 of 0.9 (A - b t_f) left it, the outline gave 3.067.)
TEST_F(OutlinePlastic, ATeesBoundHasTheStrengthsItsShearAreaLeaves) {
    const double f_y = 355, A_v = 2691 - 150 * 10.7 + (7.1 + 30) * 10.7 / 2, A_s = 7.1 * 139.3;
    const double u = 197e3 / (A_v * f_y / std::sqrt(3.0)), rho = (2 * u - 1) * (2 * u - 1);
    const Strength f{f_y * (1 - rho * (A_v - A_s) / 1605), f_y * (1 - rho), 10.7, 0, 1e9};
    const double U = Strip_Utilisation(Cut(Sloped('T', 150, 150, 7.1, 10.7, 15, 0, 0)), f, 0, 10e6, 0);
    const Stahlprofil p = testutil::Catalogue("1/2IPE300", 2);
    ListCapture list;
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, 0, 10, 0, 0, 197, 0, 0, 0, &out[0], &out[1], &out[2], &out[3],
                             &out[4], &out[5], &out[6], &out[7], list.f(), 2);
    OLI_End_Text(list.f());
    const std::string text = list.Take();
    const std::string head = "Profilumriss: \xCEtAusrundungen  \x88  U = ";
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    double bound = 0;
    ASSERT_EQ(std::sscanf(text.c_str() + at + head.size(), "%lf", &bound), 1);
    EXPECT_GE(bound, U - 6e-4);
    EXPECT_LE(bound, 1.01 * U + 5e-4);
    EXPECT_GT(out[1], bound);  // the plates', the larger, count
}

namespace {

// A profile typed in by its dimensions (mm; the second flange where given),
// rolled with its radii or welded without throats, S235 unless S355 asked.
Stahlprofil Typed(int type, double h, double t_w, double b, double t_f, double b_u = 0, double t_u = 0,
                  double r_1 = -1, double r_2 = 0, bool s355 = false) {
    Stahlprofil p = testutil::Typed_Profile(type, h, t_w, b, t_f);
    if (b_u > 0) p.b_fu = b_u, p.t_fu = t_u;
    p.rolled = r_1 >= 0, p.r_1 = std::max(r_1, 0.0), p.r_2 = r_2;
    Default_Material_Params(&p.material);
    p.material.grade = s355 ? 2 : 0;
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0);
    return p;
}

// U_sigma of the plastic road (gamma_M0 1.0) and whether the partial
// internal forces or the outline's stress blocks gave it.
double Plastic_U(const Stahlprofil& p, double N, double M_y, double M_z, bool* plastic, std::string* list_text = nullptr) {
    ListCapture list;
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, N, M_y, M_z, 0, 0, 0, 0, 0, &out[0], &out[1], &out[2], &out[3],
                             &out[4], &out[5], &out[6], &out[7], list.f(), 2);
    OLI_End_Text(list.f());
    const std::string text = list.Take();
    *plastic = text.find("Laststeigerung") != std::string::npos || text.find("Umriss: \xCEtSpannungsbl") != std::string::npos;
    if (list_text) *list_text = text;
    return out[1];
}

}  // namespace

// A normal force through the centroid is carried as such, U = N / (A f_y),
// by every family on the plastic road (compact plates, S235; A from the
// plates): welded I 300 x 150 x 10 x 15 (2 150 15 + 270 10 = 7200 mm2),
// with flanges 200 x 15 and 150 x 20 (8650), tee 150 x 150 x 16 x 15 (150
// 15 + 135 16 = 4410), channel 200 x 80 x 12 x 14 (2 80 14 + 172 12 =
// 4304), angle 100 x 12 (2 100 12 - 144 = 2256), Z 150 high, 150 from tip
// to tip, web 20, flanges 40 (150 20 + 2 65 40 = 8200), tube 168.3 x 10
// (pi (168.3^2 - 148.3^2)/4 = 4973.1), rolled hollow rectangle 140 x 16
// with its corners r_o 24, r_i 16 (2 (140 16 + 108 16) + (4 - pi) (16^2 -
// 24^2) = 7661.3; its outline's corner pieces lie within the material, a
// below one per mille). The Z's flanges had their plates (b - t_f)
// wide and N took their uniform stress for bending: 0.84 N_pl gave 1.045.
TEST_F(OutlinePlastic, ANormalForceIsCarriedAsSuchByEveryFamily) {
    const struct {
        const char* what;
        Stahlprofil p;
        double A;
    } rows[] = {
        {"I", Typed(PROFILTYP_I, 300, 10, 150, 15), 7200},
        {"I, unequal flanges", Typed(PROFILTYP_I, 300, 10, 200, 15, 150, 20), 8650},
        {"tee", Typed(PROFILTYP_T, 150, 16, 150, 15), 4410},
        {"channel", Typed(PROFILTYP_C, 200, 12, 80, 14), 4304},
        {"angle", Typed(PROFILTYP_L, 100, 12, 100, 12), 2256},
        {"Z", Typed(PROFILTYP_Z, 150, 20, 150, 40), 8200},
        {"tube", Typed(PROFILTYP_ROHR, 168.3, 10, 0, 0), M_PI * (168.3 * 168.3 - 148.3 * 148.3) / 4},
        {"hollow rectangle", Typed(PROFILTYP_RECHTECK, 140, 16, 140, 16, 140, 16, 24, 16),
         2 * (140 * 16 + 108 * 16) + (4 - M_PI) * (256 - 576)},
    };
    for (const auto& r : rows) {
        for (const double n : {-0.6, 0.84}) {
            SCOPED_TRACE(std::string(r.what) + " " + std::to_string(n));
            bool plastic = false;
            const double U = Plastic_U(r.p, n * r.A * 235e-3, 0, 0, &plastic);
            EXPECT_TRUE(plastic);
            EXPECT_GE(U, n > 0 ? n : -n);
            EXPECT_LE(U, (n > 0 ? n : -n) * 1.001);
        }
    }
}

// The welded Z 150/150/20/40 in S355 (t 40: f_y 355) against the stress
// blocks of its three plates: N_pl = 8200 355 = 2911 kN; 0.84 N_pl gives
// 0.840. Under moments the method keeps the flanges' moments that carry no
// bimoment, which the stress blocks need not: its U lies above theirs, by
// up to 15 % (N with M_y), never below. Beyond N_pl the flanges fail in
// their own bending before the method has the normal force's limits: the
// main bending shows its forces alone (not limits of 0 and U_N = -1).
TEST_F(OutlinePlastic, WeldedZAgainstItsStressBlocks) {
    const Stahlprofil p = Typed(PROFILTYP_Z, 150, 20, 150, 40, 0, 0, -1, 0, true);
    // top flange to the right of the web (y), z down
    const Strips s = Cut({{{-10, 0}, {-10, 110}, {-75, 110}, {-75, 150}, {10, 150}, {10, 40}, {75, 40}, {75, 0}}});
    const Strength f{355, 355, 1, 0, 1e9};
    const double N_pl = 8200 * 355e-3;
    const double rows[][3] = {{-0.84 * N_pl, 0, 0}, {0.5 * N_pl, 0, 0},  {-0.5 * N_pl, 30, 0}, {0, 60, 0},
                              {0, 0, -30},          {0, 40, -20},        {-800, -30, 15},      {1000, 20, -15}};
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r[0]) + " " + std::to_string(r[1]) + " " + std::to_string(r[2]));
        bool plastic = false;
        const double U = Plastic_U(p, r[0], r[1], r[2], &plastic), blocks = Strip_Utilisation(s, f, 1e3 * r[0], 1e6 * r[1], 1e6 * r[2]);
        EXPECT_TRUE(plastic);
        EXPECT_GE(U, blocks - 2e-4);
        EXPECT_LE(U, (r[1] == 0 && r[2] == 0 ? 1.0001 : 1.16) * blocks);
    }
    bool plastic = false;
    EXPECT_NEAR(Plastic_U(p, -2449, 0, 0, &plastic), 2449 / N_pl, 1e-4);
    std::string text;
    EXPECT_NEAR(Plastic_U(p, -3500, 0, 0, &plastic, &text), 3500 / N_pl, 1e-4);
    EXPECT_NE(text.find("Hauptbieg.: \xCEtN = -3500.00 kN\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\xCEtM\xCE\\y\xCEr = 0.00 kNm\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("-1.000"), std::string::npos) << text;
}

namespace {

// A rolled catalogue section by its published dimensions (mm, flange slope
// in per cent) and area (mm2): double-T 'D', tee 'T', channel 'U'.
struct Rolled {
    const char* name;
    char kind;
    double h, b, t_w, t_f, r1, r2, pct, A;
};

// The web's shear area of EN 1993-1-1 6.2.6(3) (mm2): double-T A - 2 b t_f
// + (t_w + 2 r) t_f, at least eta h_w t_w (eta 1.2 in S235); channel A - 2 b
// t_f + (t_w + r) t_f; tee A - b t_f + (t_w + 2 r) t_f / 2.
double Web_Shear_Area(const Rolled& r) {
    if (r.kind == 'D')
        return std::max(r.A - 2 * r.b * r.t_f + (r.t_w + 2 * r.r1) * r.t_f, 1.2 * (r.h - 2 * r.t_f) * r.t_w);
    if (r.kind == 'U') return r.A - 2 * r.b * r.t_f + (r.t_w + r.r1) * r.t_f;
    return r.A - r.b * r.t_f + (r.t_w + 2 * r.r1) * r.t_f / 2;
}

// The area of the section's material between the depths z0 and z1.
double Area_Between(const Strips& s, double z0, double z1) {
    double a = 0;
    for (size_t i = 0; i < s.y.size(); i++)
        for (const auto& iv : s.z[i]) a += s.dy[i] * std::max(0.0, std::min(iv[1], z1) - std::max(iv[0], z0));
    return a;
}

// The yield strengths EN 1993-1-1 6.2.8 leaves a section in shear, in S235:
// rho = (2 V / V_pl,Rd - 1)^2 over the shear area of each direction, V_z on
// the web's, V_y on the flanges b t_f each. The web band (between the
// flanges' t_f) keeps 1 - rho_z, the flanges 1 - rho_y; the part of the
// web's shear area beyond the web band lies in the flanges: spread over
// them, it takes rho_z times its share of their area from their strength
// ("spread"); held where 6.2.6(3) puts it, the web's t_w + 2 r (a
// channel's t_w + r) in the inner half of each flange's depth, it keeps 1 -
// rho_y - rho_z there ("local").
Strength Shear_Strengths(const Rolled& r, const Strips& s, double V_y, double V_z, bool local) {
    const double f_y = 235, tau = f_y / std::sqrt(3.0), flanges = r.kind == 'T' ? 1 : 2, A_v = Web_Shear_Area(r);
    const auto rho = [](double u) { return u > 0.5 ? std::min(1.0, (2 * u - 1) * (2 * u - 1)) : 0.0; };
    const double rho_y = rho(1e3 * std::fabs(V_y) / (flanges * r.b * r.t_f * tau)), rho_z = rho(1e3 * std::fabs(V_z) / (A_v * tau));
    const double z_bottom = r.kind == 'T' ? 1e9 : r.h;
    const double web = Area_Between(s, r.t_f, z_bottom - r.t_f), flange = s.A - web;
    Strength f{f_y * std::max(0.0, 1 - rho_y - rho_z * std::max(0.0, A_v - web) / flange), f_y * (1 - rho_z), r.t_f, 0,
               z_bottom};
    if (local) {
        f.flange = f_y * (1 - rho_y);
        f.in_strip = f_y * std::max(0.0, 1 - rho_y - rho_z);
        const double reach = r.kind == 'U' ? r.t_w + r.r1 : r.t_w / 2 + r.r1;
        f.strip[0] = r.kind == 'U' ? r.b - reach : -reach, f.strip[1] = r.kind == 'U' ? r.b : reach, f.strip[2] = r.t_f / 2;
    }
    return f;
}

// The outline's bound and the check's total against the stress blocks of
// N (N) and the moments (Nmm) on the strips at the strengths (spread,
// local) that shear(lambda) leaves them. At most 1 the bound lies between
// the spread blocks' utilisation at the acting forces and `above` times the
// larger of the two, the total not below either. Beyond 1 the blocks fail
// at the acting forces too, and the bound is the reciprocal of the factor
// lambda on all the forces, shear with them, at which they stand at 1
// (their utilisations times lambda: the spread ones at the bound's last
// printed digit up, the larger ones at that digit down, the strengths
// falling steeply near the shear resistance), the total not below it.
// Returns the spread blocks' utilisation at the acting forces.
double Expect_Bound_Follows_Blocks(const Strips& s, const std::function<Strength(double, bool)>& strengths,
                                   double bound, double total, double above, double N, double M_y, double M_z) {
    auto blocks = [&](double lambda, bool local) {
        return lambda * Strip_Utilisation(s, strengths(lambda, local), N, M_y, M_z, 48);
    };
    const double spread = blocks(1, false), local = blocks(1, true);
    if (bound <= 1) {
        EXPECT_GE(bound, spread - 2e-4);
        EXPECT_LE(bound, above * std::max(spread, local));
        EXPECT_GE(total, std::max(spread, local) - 2e-4);
        return spread;
    }
    EXPECT_GT(std::max(spread, local), 1);
    const double up = 1 / (bound + 5e-4), down = 1 / (bound - 5e-4);
    EXPECT_GE(1.0, blocks(up, false) - 2e-4);
    EXPECT_LE(1.0, above * std::max(blocks(down, true), blocks(down, false)));
    EXPECT_GE(total, bound);
    return spread;
}

// The outline's utilisation the list prints beside the plates' ("Profilumriss
// ... U = "; -1 when it prints none) and the check's total U_sigma, on the
// elastic-plastic road (gamma_M0 1.0).
double Outline_Bound(const Stahlprofil& p, const double f[6], double* total) {
    ListCapture list;
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, f[0], f[1], f[2], f[3], f[4], f[5], 0, 0, &out[0], &out[1], &out[2],
                             &out[3], &out[4], &out[5], &out[6], &out[7], list.f(), 2);
    OLI_End_Text(list.f());
    const std::string text = list.Take();
    *total = out[1];
    const size_t at = text.find("Profilumriss");
    double U = -1;
    if (at != std::string::npos) std::sscanf(text.c_str() + text.find("U = ", at) + 4, "%lf", &U);
    return U;
}

}  // namespace

// U 100 in S235 under M_y 3.313, M_z -1.717 kNm, V_z -62.95 and V_y 91.97
// kN: A_v = 1350 - 2 50 8.5 + (6 + 8.5) 8.5 = 623.25 mm2, V_pl,z = 84.56 kN
// (u 0.744, rho 0.238); the flanges 2 50 8.5 = 850 mm2, V_pl,y = 115.33 kN
// (u 0.797, rho 0.355). The plates split V_y among the flanges with the
// couple of V_z at the shear centre: the lower one's share, 58.12 kN, is
// 1.008 of its own resistance, its shear check fails (the plates' 1.041
// counts, as the larger of the two proofs), and the outline's bound had
// no strength left in either flange: 6.616, where at 0.75 V_y it gave
// 0.697. The bound follows the stress blocks of the strengths the shear
// leaves (above: spread 0.862, local 0.864 at V_y; the part of the shear
// area in the flanges the check spreads is the plates' 125.25 mm2, the
// larger): above them by less than 5 %, rising with V_y, at 1.1 V_y too,
// where the flanges keep 0.40 of their strength.
TEST_F(OutlinePlastic, AFlangesShareOfTheShearLeavesTheOutlineItsStrengths) {
    const Rolled U100{"U100", 'U', 100, 50, 6, 8.5, 8.5, 4.5, 8, 1350};
    const Strips s = Cut(Sloped('U', 100, 50, 6, 8.5, 8.5, 4.5, 8), 0.25);
    const Stahlprofil p = testutil::Catalogue("U100", 0);
    double before = 0;
    for (double k : {0.75, 1.0, 1.1}) {
        SCOPED_TRACE(k);
        const double f[6] = {0, 3.313, -1.717, k * 91.97, -62.95, 0};
        double total = 0;
        const double bound = Outline_Bound(p, f, &total);
        const double spread = Expect_Bound_Follows_Blocks(
            s, [&](double l, bool local) { return Shear_Strengths(U100, s, l * f[3], l * f[4], local); }, bound, total,
            1.05, 0, 3.313e6, -1.717e6);
        EXPECT_GT(bound, before);
        before = bound;
        if (k == 1.0) {
            EXPECT_NEAR(spread, 0.862, 0.002);
            EXPECT_NEAR(total, 1.041, 0.0006);
        }
    }
}

// Every family the outline bounds, sloped (IPN 200, U 200, half IPN 300)
// and on its fillets (half IPE 300), under shear up to 0.95 of the plastic
// shear resistance in either direction with N, M_y and M_z (fractions of
// N_pl, W_pl f_y): the bound is never below the stress blocks of the spread
// strengths above nor more than 6 % above the larger of those and the
// local ones, and the check's total (the plates' where larger) never below
// either.
TEST_F(OutlinePlastic, TheOutlinesBoundFollowsTheShearOfEveryFamily) {
    const struct {
        Rolled r;
        double v_y, v_z, n, m_y, m_z;  // V / V_pl,Rd of the strengths' rule, N / N_pl, M / M_pl
    } rows[] = {
        {{"IPN200", 'D', 200, 90, 7.5, 11.3, 7.5, 4.5, 14, 3340}, 0.5, 0.95, 0, 0.5, 0.2},
        {{"U200", 'U', 200, 75, 8.5, 11.5, 11.5, 6, 8, 3220}, 0.8, 0.74, -0.2, 0.3, 0.2},
        {{"U200", 'U', 200, 75, 8.5, 11.5, 11.5, 6, 8, 3220}, 0.95, 0.5, 0.3, -0.3, 0.1},
        {{"1/2I300", 'T', 150, 125, 10.8, 16.2, 10.8, 6.5, 14, 3450}, 0.8, 0.74, 0, 0.3, -0.25},
        {{"1/2IPE300", 'T', 150, 150, 7.1, 10.7, 15, 0, 0, 2691}, 0.5, 0.95, 0, 0.5, 0.2},
    };
    const double tau = 235 / std::sqrt(3.0);
    for (const auto& row : rows) {
        const Rolled& r = row.r;
        SCOPED_TRACE(std::string(r.name) + " " + std::to_string(row.v_y) + " " + std::to_string(row.v_z));
        const Strips s = Cut(Sloped(r.kind, r.h, r.b, r.t_w, r.t_f, r.r1, r.r2, r.pct), 0.25);
        const Stahlprofil p = testutil::Catalogue(r.name, 0);
        const double flanges = r.kind == 'T' ? 1 : 2;
        const double V_y = row.v_y * flanges * r.b * r.t_f * tau / 1e3, V_z = row.v_z * Web_Shear_Area(r) * tau / 1e3;
        const double N = row.n * r.A * 235e-3, M_y = row.m_y * p.W_pl_y * 235e-6, M_z = row.m_z * p.W_pl_z * 235e-6;
        const double f[6] = {N, M_y, M_z, V_y, -V_z, 0};
        double total = 0;
        const double bound = Outline_Bound(p, f, &total);
        Expect_Bound_Follows_Blocks(s, [&](double l, bool local) { return Shear_Strengths(r, s, l * V_y, l * V_z, local); },
                                    bound, total, 1.06, 1e3 * N, 1e6 * M_y, 1e6 * M_z);
    }
}

namespace {

// The check's U_sigma on the plastic road (gamma_M0 1.0) under N, M_y, M_z,
// V_y, V_z (kN, kNm) and the torsion T_t (kNm), and its list.
double Torsion_U(const Stahlprofil& p, const double f[6], double T_t, std::string* list_text = nullptr) {
    ListCapture list;
    double out[8];
    static const int opts[2] = {0, 0};
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 2, f[0], f[1], f[2], f[3], f[4], T_t, 0, 0, &out[0], &out[1], &out[2],
                             &out[3], &out[4], &out[5], &out[6], &out[7], list.f(), 2);
    OLI_End_Text(list.f());
    if (list_text) *list_text = list.Take();
    return out[1];
}

// The St. Venant shear stress at the faces of a closed rectangular tube's
// wall per N·mm of torque (h, b, t, the corners' mean radius r_m; mm):
// T (t + K / t) / I_t as in the hollow section under shear and torsion.
double Tube_Tau_Per_Torque(double h, double b, double t, double r_m) {
    const double A_m = (b - t) * (h - t) - (4 - M_PI) * r_m * r_m, h_p = 2 * ((b - t) + (h - t)) - 2 * r_m * (4 - M_PI);
    const double K = 2 * A_m * t / h_p, I_t = t * t * t * h_p / 3 + 2 * K * A_m;
    return (t + K / t) / I_t;
}

// The yield strength a plate keeps under the shear stress utilisation u
// (its torsion with the stress at its rim): (1 - (2u - 1)^2) above one half.
double Kept(double u) { return u > 0.5 ? std::max(0.0, 1 - (2 * u - 1) * (2 * u - 1)) : 1.0; }

}  // namespace

// Torsion beyond the resistance of a hollow rectangle (140 x 140 x 16, r_o
// 24, r_i 16, by its dimensions, S235). The torque uses every wall alike:
// u_t = tau_t / tau_Rd, every wall at k_T f_y, k_T = (1 - u_t^2)^0.5. With
// m = M_y / M_pl (M_pl = W_pl f_y, W_pl of the outline integrated in strips)
// the stress blocks give m / k_T while the forces are carried; beyond, a
// factor lambda on M and T together is carried where lambda m = (1 -
// lambda^2 u_t^2)^0.5: U = 1 / lambda = (m^2 + u_t^2)^0.5. The shear, v =
// V / V_pl with A_v = A h / (b + h): max(v / (1 - u_t), u_t) while carried,
// beyond lambda (v + u_t) = 1: U = v + u_t. At the acting forces a torsion
// at tau_Rd or beyond left no strength: U = 1000.
TEST_F(OutlinePlastic, TorsionBeyondTheResistanceOfAHollowSection) {
    const double h = 140, t = 16, f_y = 235, tau_Rd = f_y / std::sqrt(3.0), A = 2 * (140 * 16 + 108 * 16) + (4 - M_PI) * (256 - 576);
    const Strips s = Cut(Hollow(h, h, t, 24, 16), 0.25);
    const double M_pl = Bound(s, Strength{1, 1, t, 0, h}, 0, 1, 0) * f_y * 1e-6;  // kNm
    const double T_1 = tau_Rd / Tube_Tau_Per_Torque(h, h, t, 20) * 1e-6;           // kNm at u_t = 1
    const double V_pl = A / 2 * tau_Rd / 1000;                                      // kN
    const Stahlprofil p = Typed(PROFILTYP_RECHTECK, h, t, h, t, h, t, 24, 16);
    const struct {
        double m, u_t, v, U;
    } rows[] = {
        {0.6, 0.5, 0, 0.6 / std::sqrt(0.75)},          // carried
        {0.6, 0.9, 0, std::sqrt(0.36 + 0.81)},         // at the acting forces 1.376
        {0.6, 1.5, 0, std::sqrt(0.36 + 2.25)},         // at the acting forces 1000
        {0, 0.5, 0.3, 0.6},                            // carried: v / (1 - u_t)
        {0, 0.9, 0.3, 1.2},                            // at the acting forces 3.0
        {0, 1.2, 0.3, 1.5},                            // at the acting forces 1000
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.m) + " " + std::to_string(r.u_t) + " " + std::to_string(r.v));
        const double f[6] = {0, r.m * M_pl, 0, 0, r.v * V_pl, 0};
        std::string text;
        const double U = Torsion_U(p, f, r.u_t * T_1, &text);
        EXPECT_NEAR(U, r.U, 2e-3 * r.U);
        EXPECT_EQ(text.find("1000.000"), std::string::npos) << text;
        // a value beyond the quotients at the acting forces says where it comes from
        EXPECT_EQ(text.find("(aus Laststeigerung)") != std::string::npos, r.U > 1) << text;
    }
}

// The real outline of a U 100 (slope 8 %, r 8.5 / 4.5) bounding the plates
// of the partial internal forces under M_y and a torque (S235): the plates
// (flanges 50 x 8.5, web 83 x 6) share the torque by b t^3 and each takes
// at its rim tau = 2 tau_T with tau_T = 2 T_i / ((2 b - t) t^2): u_i = 4
// T_i / ((2 b - t) t^2 tau_R). Each band of the outline keeps its plate's
// strength; M_pl = f_flanges W_flanges + f_web W_web with the bands' first
// moments about the centre line integrated in strips. The forces M, T are
// carried at lambda where lambda M <= M_pl(lambda T): U = M / M_pl(T) while
// carried, 1 / lambda beyond (at the acting forces 2.16 for 0.5 kNm and
// 14.6 for 0.56 kNm: the flanges all but used up).
TEST_F(OutlinePlastic, TheOutlinesBoundUnderTorsion) {
    const double f_y = 235, tau_R = f_y / std::sqrt(3.0);
    const double b[3] = {50, 83, 50}, t[3] = {8.5, 6, 8.5};
    double I_t = 0, u_per_kNm[3];
    for (int k = 0; k < 3; k++) I_t += b[k] * t[k] * t[k] * t[k] / 3;
    for (int k = 0; k < 3; k++) u_per_kNm[k] = 4e6 * (b[k] * t[k] * t[k] * t[k] / 3 / I_t) / ((2 * b[k] - t[k]) * t[k] * t[k] * tau_R);
    const Strips s = Cut(Sloped('U', 100, 50, 6, 8.5, 8.5, 4.5, 8), 0.25);
    const double W_f = Bound(s, Strength{1, 0, 8.5, 0, 100}, 0, 1, 0), W_w = Bound(s, Strength{0, 1, 8.5, 0, 100}, 0, 1, 0);
    const auto M_pl = [&](double T) { return f_y * (Kept(u_per_kNm[0] * T) * W_f + Kept(u_per_kNm[1] * T) * W_w) * 1e-6; };
    Catalogue_Outline c{'U', 100, 50, 6, 8.5, 8.5, 4.5, 0.08, 25};
    Plastic_Outline o;
    ASSERT_EQ(Build_Flanged_Outline(&c, &o), 1);
    Open_Plates plates{};
    for (int k = 0; k < 3; k++) plates.b[k] = b[k], plates.t[k] = t[k];
    for (const double T : {0.3, 0.5, 0.56}) {
        for (const double M : {5.0, 9.0}) {
            double lo = 0, hi = 1;  // the largest factor carried, by bisection
            if (M <= M_pl(T)) lo = hi = 1;
            while (hi - lo > 1e-10) ((hi + lo) / 2 * M <= M_pl((hi + lo) / 2 * T) ? lo : hi) = (hi + lo) / 2;
            const double U = lo == 1 ? M / M_pl(T) : 1 / lo;
            SCOPED_TRACE(std::to_string(T) + " kNm, " + std::to_string(M) + " kNm: " + std::to_string(U));
            const double got = Calc_Open_Outline_Utilisation(&o, &plates, f_y, 0, 0, T, 0, M * 1e6, 0);
            EXPECT_GE(got, U - 2e-4);
            EXPECT_LE(got, 1.003 * U);
        }
    }
}

// Every family the outline serves, under N, M_y and M_z (fractions of N_pl
// and the published W_pl f_y) and a torque growing to twice the one that
// uses a plate up (estimated from the plates b x t_f, the web between the
// flanges' centres; for a hollow section tau_Rd at the closed wall's
// faces): U never falls, grows by at most 0.12 for each fortieth of it,
// never prints the 1000 of a used-up band, and at twice that torque is at
// least the torque's own 2 (at the acting forces 1000 beyond it, and steps
// of up to 0.9 where a band was all but used up).
TEST_F(OutlinePlastic, UnderAGrowingTorqueEveryFamilyStaysContinuous) {
    const double tau_R = 235 / std::sqrt(3.0);
    // plates {b, t} of the flanges and the web (tee: one flange) in mm
    const auto open = [&](double b_f, double t_f, int flanges, double h_w, double t_w) {
        const double I_t = flanges * b_f * t_f * t_f * t_f / 3 + h_w * t_w * t_w * t_w / 3;
        const auto limit = [&](double b, double t) { return tau_R * (2 * b - t) * t * t / 4 * I_t / (b * t * t * t / 3); };
        return std::min(limit(b_f, t_f), limit(h_w, t_w)) * 1e-6;
    };
    const struct {
        const char* name;
        Stahlprofil p;
        double T_1;  // kNm
    } rows[] = {
        {"U100", testutil::Catalogue("U100"), open(50, 8.5, 2, 83, 6)},
        {"IPN200", testutil::Catalogue("IPN200"), open(90, 11.3, 2, 188.7, 7.5)},
        {"1/2I300", testutil::Catalogue("1/2I300"), open(125, 16.2, 1, 133.8, 10.8)},
        {"1/2IPE300", testutil::Catalogue("1/2IPE300"), open(150, 10.7, 1, 139.3, 7.1)},
        {"W310X310X226", testutil::Catalogue("W310X310X226"), open(318, 35.6, 2, 312.4, 22.1)},
        {"MSH160X80X6.3", testutil::Catalogue("MSH160X80X6.3"), tau_R / Tube_Tau_Per_Torque(160, 80, 6.3, 7.875) * 1e-6},
        {"hollow 140 x 16", Typed(PROFILTYP_RECHTECK, 140, 16, 140, 16, 140, 16, 24, 16),
         tau_R / Tube_Tau_Per_Torque(140, 140, 16, 20) * 1e-6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Stahlprofil& p = r.p;
        const double f[6] = {0.2 * p.A * 235e-3, 0.3 * p.W_pl_y * 235e-6, -0.1 * p.W_pl_z * 235e-6, 0, 0, 0};
        double before = Torsion_U(p, f, 0);
        for (int k = 1; k <= 80; k++) {
            const double U = Torsion_U(p, f, r.T_1 * k / 40);
            SCOPED_TRACE(k);
            EXPECT_GE(U, before - 1e-9);
            EXPECT_LE(U, before + 0.12);
            EXPECT_LT(U, 999);
            before = U;
        }
        EXPECT_GE(before, 2 * 0.99);
        std::string text;
        Torsion_U(p, f, 2 * r.T_1, &text);
        EXPECT_NE(text.find("mriss"), std::string::npos) << text;  // the outline took part
    }
}

// HP 250 x 250 x 85 S355 (h 254, b 259, t_w = t_f = 14.4, r 17.4) on the
// elastic-plastic road under N -1070.3, M_y -107.83, M_z -48.58, V_z 819.98
// and a growing V_y: the flanges' plates b t_f carry V_y, V_pl,y = 2 259
// 14.4 (355 / 3^0.5) = 1528.85 kN. At the acting forces the outline's value
// ran away as the shear took the flange bands' strength (10.19 at V_y 1480,
// 56.6 at 1500) and stood at 204.0 for every V_y beyond, the flange bands
// used up and the web band carrying what it could. As the load factor on
// all the forces it grows with V_y by small steps, stays above V_y /
// V_pl,y, and the list names the flanges from where their shear alone
// passes their resistance.
TEST_F(OutlinePlastic, TheOutlinesValueFollowsAShearForcePastItsResistance) {
    const Stahlprofil p = testutil::Catalogue("HP250X250X85", 2);
    const double V_pl = 2 * 259 * 14.4 * 355 / std::sqrt(3.0) / 1e3;
    const std::string spent = "Schub allein über der plastischen Schubtragfähigkeit: Obergurt, Untergurt\n"_cp;
    double before = 0;
    for (double V_y = 1400; V_y <= 1600; V_y += 10) {
        SCOPED_TRACE(V_y);
        ListCapture list;
        double out[8];
        static const int opts[2] = {0, 0};
        Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 1, -1070.3, -107.83, -48.58, V_y, 819.98, 0, 0, 0, &out[0],
                                 &out[1], &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], list.f(), 2);
        OLI_End_Text(list.f());
        const std::string text = list.Take();
        const size_t at = text.find("Profilumriss");
        ASSERT_NE(at, std::string::npos) << text;
        double U = -1;
        std::sscanf(text.c_str() + text.find("U = ", at) + 4, "%lf", &U);
        EXPECT_GT(U, 1);
        EXPECT_NE(text.find("(aus Laststeigerung)", at), std::string::npos);
        EXPECT_GT(U, before);
        if (before > 0) {
            EXPECT_LT(U - before, 0.01);
        }
        before = U;
        EXPECT_GE(out[1], std::max(U, V_y / V_pl));
        EXPECT_EQ(text.find(spent) != std::string::npos, V_y >= V_pl) << text;
    }
}

}  // namespace test_outline_plastic
