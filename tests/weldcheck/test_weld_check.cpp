// The weld check of one load case against hand calculations: for each
// profile family the welds are written down as lines (face, length, throat),
// their section values, the stress field and the checks of EN 1993-1-8
// 4.5.3 are computed here from first principles, and the utilisation and the
// governing weld must agree with the check. Then the refusals, the report
// lines at the three print levels and the edge cases of the layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/oli_view.h"
#include "printlist/laid_out.h"
#include "printlist/verdict.h"
#include "profiles/geschweisster_anschluss.h"
#include "weldcheck/din_check.h"
#include "weldcheck/weld_check.h"
#include "weldcheck/weld_fixture.h"

namespace test_weld_check {
namespace {

const double kPi = 3.14159265358979323846;
// S235 on both sides: f_u 360, beta_w 0.8, gamma_M2 1.25.
const double kF1 = 360.0 / (0.8 * 1.25);             // f_1w,d
const double kF2 = 0.9 * 360.0 / 1.25;               // f_2w,d
const double kFvw = 360.0 / std::sqrt(3.0) / 1.0;    // f_vw,d = f_u / (sqrt 3 beta_w gamma_M2)

struct Rect {
    double d, z, w, h;  // left edge, top edge, width, height
};
// A weld written down by hand: position, along y or z, distance of its
// centre (horizontal) or face (vertical) from the left edge, z' of the line
// (horizontal) or of its centre (vertical), length, throat, and the side of
// the face it lies on (+1: towards +y = left, or +z = down).
struct Line {
    int k;
    bool along_y;
    double d, zp, l, a, out;
};
struct Family {
    const char* name;
    int type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu;
    std::vector<Rect> parts;  // profile, for its centroid and area
    std::vector<Line> lines;
    double scale;             // of the forces 50 kN, 20 kNm, 5 kNm, 30 kN, 60 kN, 2 kNm
    double enclosed = 0;      // area the weld ring encloses, when not the profile's own
    bool all_round = false;
    bool ring = false;        // the welds close a loop (else they turn about their centroid)
};

SchweissnahtNachweis Record(const Family& c) {
    SchweissnahtNachweis r;
    EXPECT_EQ(Typed_Profile_Record(&r, c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu), 0) << c.name;
    for (size_t j = 0; j < c.lines.size(); ++j) {
        r.a[c.lines[j].k] = c.lines[j].a;
        r.number[c.lines[j].k] = (int)j + 1;
    }
    r.no_length_check = r.no_throat_check = 1;
    r.all_round = c.all_round ? 1 : 0;
    r.full_treatment = 1;
    r.check_field = 1;
    r.method = 1;
    const double s = c.scale;
    r.forces.N = 50e3 * s, r.forces.M_y = 20e6 * s, r.forces.M_z = 5e6 * s;
    r.forces.V_y = 30e3 * s, r.forces.V_z = 60e3 * s, r.forces.M_x = 2e6 * s;
    return r;
}

struct Expected {
    double U;
    int k;       // governing position
    double sx;   // its normal stress
};

// Utilisation of a point: directional (at 45 degrees sigma_perp = (sigma -
// tau_across) / sqrt 2 and tau_perp = (sigma + tau_across) / sqrt 2, the
// shear across the weld taken positive towards the side the weld lies on;
// tau_par the shear along the weld) or simplified (the resultant).
double Point_U(double sx, double along, bool directional, double across = 0.0) {
    if (!directional) return std::sqrt(sx * sx + along * along + across * across) / kFvw;
    const double sp = (sx - across) / std::sqrt(2.0), tp = (sx + across) / std::sqrt(2.0);
    return std::max(std::sqrt(sp * sp + 3.0 * (tp * tp + along * along)) / kF1, std::fabs(sp) / kF2);
}

Expected Hand_Check(const Family& c, const SchweissnahtNachweis& r, bool directional) {
    // Profile centroid from its plates.
    double Ap = 0, Sd = 0, Sz = 0;
    for (const Rect& p : c.parts) {
        Ap += p.w * p.h;
        Sd += p.w * p.h * (p.d + p.w / 2);
        Sz += p.w * p.h * (p.z + p.h / 2);
    }
    const double d_s = Sd / Ap, z_s = Sz / Ap;
    // Weld lines about the profile centroid (y to the left, z down).
    double Aw = 0, Awy = 0, Awz = 0, Sy = 0, Szw = 0, amin = 1e9;
    for (const Line& L : c.lines) {
        const double A = L.a * L.l;
        Aw += A;
        (L.along_y ? Awy : Awz) += A;
        Sy += A * (d_s - L.d);
        Szw += A * (L.zp - z_s);
        amin = std::min(amin, L.a);
    }
    const double dy = Sy / Aw, dz = Szw / Aw;
    double Iy = 0, Iz = 0, Iyz = 0;
    for (const Line& L : c.lines) {
        const double A = L.a * L.l, y = d_s - L.d - dy, z = L.zp - z_s - dz;
        Iy += A * z * z + (L.along_y ? 0.0 : L.a * L.l * L.l * L.l / 12);
        Iz += A * y * y + (L.along_y ? L.a * L.l * L.l * L.l / 12 : 0.0);
        Iyz += A * y * z;
    }
    // Forces (N, Nmm); they act at the profile centroid, at (-dy, -dz) from
    // the weld centroid.
    const double N = r.forces.N, My = r.forces.M_y - r.forces.N * dz, Mz = r.forces.M_z + r.forces.N * dy;
    const double Vy = r.forces.V_y, Vz = r.forces.V_z;
    // sigma = N/A + cz z + cy y with  int sigma z dA = My  and
    // -int sigma y dA = Mz:  cz Iy + cy Iyz = My,  cz Iyz + cy Iz = -Mz.
    const double D = Iy * Iz - Iyz * Iyz;
    const double cz = (My * Iz + Mz * Iyz) / D, cy = (-Mz * Iy - My * Iyz) / D;
    // The conventional split: V_y evenly on the welds along y, V_z on those
    // along z. The torsion about the weld centroid, M_x + (-dy) V_z - (-dz)
    // V_y, less the moment of the split's shear about it, is left for the
    // group: a ring carries it as Bredt's shear flow M_T / (2 A_enclosed),
    // the same in every weld; an open group turns as a rigid plate about the
    // weld centroid, tau = M_T r / I_p at right angles to r, turned the way
    // M_x turns (y towards z): tau_y = -M_T z / I_p, tau_z = M_T y / I_p.
    const double tVy = Awy > 0 ? Vy / Awy : 0, tVz = Awz > 0 ? Vz / Awz : 0;
    double M_split = 0;
    for (const Line& L : c.lines)
        M_split += L.a * L.l * (L.along_y ? -(L.zp - z_s - dz) * tVy : (d_s - L.d - dy) * tVz);
    const double M_T = r.forces.M_x - dy * Vz + dz * Vy - M_split;
    const double q_T = M_T / (2.0 * (c.enclosed > 0 ? c.enclosed : Ap));  // Bredt
    const double Ip = Iy + Iz;
    Expected best{-1, -1, 0};
    for (const Line& L : c.lines) {
        const double y0 = d_s - L.d - dy, z0 = L.zp - z_s - dz;
        for (int e = -1; e <= 1; e += 2) {
            const double y = L.along_y ? y0 + e * L.l / 2 : y0, z = L.along_y ? z0 : z0 + e * L.l / 2;
            const double sx = N / Aw + cz * z + cy * y;
            // The ring's shear flow circulates with M_T: along y it is
            // -out q / a, along z +out q / a.
            double along = L.along_y ? tVy - L.out * q_T / L.a : tVz + L.out * q_T / L.a;
            double across = 0;
            if (!c.ring) {
                const double ty = -M_T * z / Ip, tz = M_T * y / Ip;
                along = L.along_y ? tVy + ty : tVz + tz;
                across = L.out * (L.along_y ? tz : ty);
            }
            const double U = Point_U(sx, along, directional, across);
            if (U > best.U + 1e-9) best = {U, L.k, sx};
        }
    }
    return best;
}

const std::vector<Family>& Families() {
    static const std::vector<Family> table = {
        {"flat bar 100 x 10", 1, 100, 10, 0, 0, 0, 0, {{0, 0, 10, 100}},
         {{0, true, 5, 0, 10, 5, -1}, {3, true, 5, 100, 10, 5, +1}, {1, false, 0, 50, 100, 5, +1},
          {2, false, 10, 50, 100, 5, -1}},
         0.05, 0, false, true},
        {"rectangular tube 200 x 100 x 8", 8, 200, 8, 100, 8, 0, 0,
         {{0, 0, 100, 8}, {0, 192, 100, 8}, {0, 8, 8, 184}, {92, 8, 8, 184}},
         {{0, true, 50, 0, 100, 5, -1}, {3, true, 50, 200, 100, 5, +1}, {1, false, 0, 100, 200, 5, +1},
          {2, false, 100, 100, 200, 5, -1}},
         0.5, 100.0 * 200.0, false, true},
        // Web axis at 100 (half the wider flange); flange outstands 71 and 96.
        {"I 300, flanges 150 x 12 and 200 x 15", 4, 300, 8, 150, 12, 200, 15,
         {{25, 0, 150, 12}, {96, 12, 8, 273}, {0, 285, 200, 15}},
         {{0, true, 100, 0, 150, 6, -1}, {1, true, 60.5, 12, 71, 4, +1}, {5, true, 139.5, 12, 71, 4, +1},
          {2, false, 96, 148.5, 273, 4, +1}, {6, false, 104, 148.5, 273, 4, -1}, {3, true, 100, 300, 200, 6, +1},
          {4, true, 48, 285, 96, 4, -1}, {7, true, 152, 285, 96, 4, -1}},
         2.0},
        // The same welded all round: every line of a flange takes the
        // flange's throat, the flange tips get short vertical welds.
        {"I 300 welded all round", 4, 300, 8, 150, 12, 200, 15,
         {{25, 0, 150, 12}, {96, 12, 8, 273}, {0, 285, 200, 15}},
         {{0, true, 100, 0, 150, 6, -1}, {1, true, 60.5, 12, 71, 6, +1}, {5, true, 139.5, 12, 71, 6, +1},
          {8, false, 25, 6, 12, 6, +1}, {10, false, 175, 6, 12, 6, -1}, {2, false, 96, 148.5, 273, 4, +1},
          {6, false, 104, 148.5, 273, 4, -1}, {3, true, 100, 300, 200, 6, +1}, {4, true, 48, 285, 96, 6, -1},
          {7, true, 152, 285, 96, 6, -1}, {9, false, 0, 292.5, 15, 6, +1}, {11, false, 200, 292.5, 15, 6, -1}},
         2.5, 0, true, true},
        // Channel: web at the left edge, flange outstand 73.
        {"U 200 x 80", 12, 200, 7, 80, 11, 0, 0, {{0, 0, 80, 11}, {0, 11, 7, 178}, {0, 189, 80, 11}},
         {{0, true, 40, 0, 80, 4, -1}, {1, true, 43.5, 11, 73, 4, +1}, {2, false, 0, 100, 200, 4, +1},
          {6, false, 7, 100, 178, 4, -1}, {3, true, 40, 200, 80, 4, +1}, {4, true, 43.5, 189, 73, 4, -1}},
         0.8},
        // Angle: vertical leg at the left, horizontal leg at the bottom.
        {"L 150 x 100 x 10", 3, 150, 10, 100, 10, 0, 0, {{0, 0, 10, 140}, {0, 140, 100, 10}},
         {{0, true, 50, 150, 100, 5, +1}, {1, true, 55, 140, 90, 5, -1}, {2, false, 0, 75, 150, 5, +1},
          {6, false, 10, 70, 140, 5, -1}},
         0.3},
        {"T 200 x 150", 11, 200, 8, 150, 12, 0, 0, {{0, 0, 150, 12}, {71, 12, 8, 188}},
         {{0, true, 75, 0, 150, 4, -1}, {1, true, 35.5, 12, 71, 4, +1}, {5, true, 114.5, 12, 71, 4, +1},
          {2, false, 71, 106, 188, 4, +1}, {6, false, 79, 106, 188, 4, -1}},
         0.5},
        // Z: top flange 0..79, web 71..79, bottom flange 71..150.
        {"Z 200 x 150", 14, 200, 8, 150, 10, 0, 0, {{0, 0, 79, 10}, {71, 10, 8, 180}, {71, 190, 79, 10}},
         {{0, true, 39.5, 0, 79, 4, -1}, {1, true, 35.5, 10, 71, 4, +1}, {2, false, 71, 105, 190, 4, +1},
          {6, false, 79, 95, 190, 4, -1}, {3, true, 110.5, 200, 79, 4, +1}, {4, true, 114.5, 190, 71, 4, -1}},
         0.5},
    };
    return table;
}

TEST(WeldCheck, FamiliesAgainstHandCalculation) {
    for (const Family& c : Families()) {
        for (int method : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + (method ? ", directional" : ", simplified"));
            SchweissnahtNachweis r = Record(c);
            r.method = method;
            const Expected e = Hand_Check(c, r, method == 1);
            EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
            EXPECT_NEAR(r.U_w, e.U, 0.0005);
            EXPECT_EQ(r.governing_slot, e.k);
            EXPECT_NEAR(r.line_values[7], e.sx, 0.005);
            // The full report gives the same result and only numbers.
            SchweissnahtNachweis again = Record(c);
            again.method = method;
            ListCapture l;
            EXPECT_EQ(Calc_Weld_Check(&again, l.f(), 2, 1, 1, 1), 0);
            EXPECT_EQ(again.U_w, r.U_w);
            EXPECT_FALSE(Has_Non_Finite_Text(l.Take()));
        }
    }
}

// Welds that close no ring carry M_x as a rigid plate turning about their
// centroid (the polar moment of the throat areas), with the shear of the
// shear forces and the normal stress at every end point. The welds are those
// of the families above, a few left out; the forces in kN and kNm.
TEST(WeldCheck, OpenGroupsCarryTorsionByThePolarMoment) {
    struct Open {
        const char* family;
        std::vector<int> welds;  // positions kept
        double N, My, Mz, Vy, Vz, Mx;
        double a = 0;  // all throats, when not the family's
    };
    const Open cases[] = {
        {"L 150 x 100 x 10", {2, 6}, 20, 0, 0, 0, 0, 5, 4},  // both faces of the long leg
        {"L 150 x 100 x 10", {2, 6}, 20, 0, 0, 0, 0, -1, 4},
        {"L 150 x 100 x 10", {0, 2}, 15, 6, 1.5, 9, 18, 0.6},
        {"I 300, flanges 150 x 12 and 200 x 15", {0, 2, 6, 3}, 100, 40, 10, 60, 120, 4},
        {"U 200 x 80", {0, 2, 3}, 40, 16, 4, 24, 48, -1.6},
        {"T 200 x 150", {0, 2, 6}, 25, 10, 2.5, 15, 30, 1},
        {"Z 200 x 150", {0, 2, 3}, 25, 10, 2.5, 15, 30, 1},
        {"flat bar 100 x 10", {1, 2}, 100, 0, 0, 0, 50, 1},
    };
    for (const Open& o : cases) {
        Family c = *std::find_if(Families().begin(), Families().end(),
                                 [&](const Family& f) { return std::string(f.name) == o.family; });
        std::vector<Line> kept;
        for (const Line& L : c.lines)
            if (std::count(o.welds.begin(), o.welds.end(), L.k)) kept.push_back(L);
        for (Line& L : kept) L.a = o.a > 0 ? o.a : L.a;
        c.lines = kept;
        c.ring = false;
        for (int method : {1, 0}) {
            SCOPED_TRACE(std::string(o.family) + ", M_x " + std::to_string(o.Mx) + (method ? ", directional" : ", simplified"));
            SchweissnahtNachweis r = Record(c);
            r.method = method;
            r.forces.N = o.N * 1e3, r.forces.M_y = o.My * 1e6, r.forces.M_z = o.Mz * 1e6;
            r.forces.V_y = o.Vy * 1e3, r.forces.V_z = o.Vz * 1e3, r.forces.M_x = o.Mx * 1e6;
            const Expected e = Hand_Check(c, r, method == 1);
            EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
            EXPECT_NEAR(r.U_w, e.U, 0.0005);
            EXPECT_EQ(r.governing_slot, e.k);
            EXPECT_NEAR(r.line_values[7], e.sx, 0.005);
            SchweissnahtNachweis again = r;
            ListCapture l;
            EXPECT_EQ(Calc_Weld_Check(&again, l.f(), 2, 1, 1, 1), 0);
            EXPECT_EQ(again.U_w, r.U_w);
            EXPECT_FALSE(Has_Non_Finite_Text(l.Take()));
        }
    }
}

// Round bar and tube: one closed ring of radius R with A = 2 pi R a,
// I = pi a R^3, W_t = 2 pi R^2 a. At the angle phi (y = R cos phi,
// z = R sin phi, y to the left, z down, x towards the viewer) the normal
// stress is N/A + M_y z / I - M_z y / I; the shear of the thin ring flows
// along it, 2/A times the component of V along the tangent (-sin phi,
// cos phi), which is also the sense in which a positive M_x turns (y
// towards z) and adds M_x / W_t. The ring is checked where the combination
// is largest: here by scanning it in steps of 0.01 degrees.
struct RingLoad {
    const char* name;
    double N, My, Mz, Vy, Vz, Mx;  // kN, kNm
    double contact;
};

double Ring_Scan_U(double D, double a, const RingLoad& q, bool directional, double* at_phi = nullptr,
                   int steps = 36000) {
    const double R = D / 2, A = 2 * kPi * R * a, I = kPi * a * R * R * R, Wt = 2 * kPi * R * R * a;
    double best = -1;
    for (int j = 0; j < steps; ++j) {
        const double phi = 2 * kPi * j / steps, y = R * std::cos(phi), z = R * std::sin(phi);
        double s = q.N * 1e3 / A + q.My * 1e6 * z / I - q.Mz * 1e6 * y / I;
        if (s < 0) s *= 1 - q.contact;
        const double t = 2 / A * 1e3 * (-q.Vy * std::sin(phi) + q.Vz * std::cos(phi)) + q.Mx * 1e6 / Wt;
        const double U = Point_U(s, t, directional);
        if (U > best) {
            best = U;
            if (at_phi) *at_phi = phi;
        }
    }
    return best;
}

TEST(WeldCheck, RoundSectionsGovernedBetweenTheExtremes) {
    struct Ring {
        const char* name;
        int type;
        double D, t, a;
    };
    const Ring rings[] = {{"round bar 60", 2, 60, 0, 5}, {"tube 160 x 8", 9, 160, 8, 4}, {"tube 219.1 x 8", 9, 219.1, 8, 5}};
    const RingLoad loads[] = {
        {"N, M_y and V_z: bending at top and bottom, shear at the sides", 300, 15, 0, 0, 200, 0, 0},
        {"M_z and V_y with torsion", 0, 0, 25, 120, 0, 8, 0},
        {"all six forces", 80, 20, -12, 60, -90, -6, 0},
        {"compression with contact", -300, 15, 10, -70, 100, 3, 0.5},
        {"shear and torsion only: the extreme of the shear governs", 0, 0, 0, 40, 30, 5, 0},
        {"bending alone: the extreme of the bending governs", 0, 12, -9, 0, 0, 0, 0},
    };
    for (const Ring& c : rings) {
        for (const RingLoad& q : loads) {
            for (int method : {1, 0}) {
                SCOPED_TRACE(std::string(c.name) + ", " + q.name + (method ? ", directional" : ", simplified"));
                Family f{c.name, c.type, c.D, c.t, 0, 0, 0, 0, {}, {{0, true, 0, 0, 0, c.a, 1}}, 0};
                SchweissnahtNachweis r = Record(f);
                r.method = method;
                r.forces.N = q.N * 1e3, r.forces.M_y = q.My * 1e6, r.forces.M_z = q.Mz * 1e6;
                r.forces.V_y = q.Vy * 1e3, r.forces.V_z = q.Vz * 1e3, r.forces.M_x = q.Mx * 1e6;
                r.contact_share = q.contact;
                const double U = Ring_Scan_U(c.D, c.a, q, method == 1);
                EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
                EXPECT_NEAR(r.U_w, U, 1e-6 * U);
            }
        }
    }
    // The four points of extreme bending (phi = 90 and 270 degrees) and of
    // extreme shear (0 and 180) miss the maximum of the first load case by
    // 6 per cent; it lies where sin phi is near 1/2.
    const RingLoad& q = loads[0];
    double phi = 0;
    const double U = Ring_Scan_U(219.1, 5, q, true, &phi), U4 = Ring_Scan_U(219.1, 5, q, true, nullptr, 4);
    EXPECT_GT(U, 1.05 * U4);
    EXPECT_NEAR(std::sin(phi), 0.5, 0.05);
}

// The report names the point that governs and lists its stresses and its
// utilisation beside the four extreme points.
TEST(WeldCheck, RoundSectionReportShowsTheGoverningPoint) {
    Family f{"tube", 9, 219.1, 8, 0, 0, 0, 0, {}, {{0, true, 0, 0, 0, 5, 1}}, 0};
    SchweissnahtNachweis r = Record(f);
    r.forces.N = 300e3, r.forces.M_y = 15e6, r.forces.M_z = 0, r.forces.V_y = 0, r.forces.V_z = 200e3, r.forces.M_x = 0;
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, 0, 0, 0), 0);
    EXPECT_EQ(r.governing_point, 4);
    char u[16];
    std::snprintf(u, sizeof u, "%.3lf", r.U_w);
    const std::string text = l.Take();
    bool point = false, result = false;
    for (const std::string& line : Text_Lines(text)) {
        point = point || (line.rfind("╬tPkt. 4: "_cp, 0) == 0 && line.find(std::string("U╬\\w╬r = "_cp) + u) != std::string::npos);
        result = result || line == "Pkt. 4: ";
    }
    EXPECT_TRUE(point) << text;
    EXPECT_TRUE(result) << text;
}

}  // namespace

namespace {
// Two long welds of a flat bar 100 x 10, a = 5, N = 100 kN, V_z = 50 kN:
// sigma = 100, tau along the welds 50 N/mm²; sigma_perp = tau_perp = 70.71,
// sigma_1 = (2 100² + 3 50²)^1/2 = 165.83 N/mm², U = 165.83 / 360 = 0.461.
SchweissnahtNachweis Two_Long_Welds() {
    Family f{"flat bar", 1, 100, 10, 0, 0, 0, 0, {}, {{1, false, 0, 50, 100, 5, +1}, {2, false, 10, 50, 100, 5, -1}}, 0};
    SchweissnahtNachweis r = Record(f);
    r.forces.N = 100e3;
    r.forces.V_z = 50e3;
    return r;
}
}  // namespace

std::string T(const char* cp) { return std::string(cp); }

// The lines of a report that start with one of the texts.
std::vector<std::string> Lines_Starting(const std::string& raw, std::vector<std::string> starts) {
    std::vector<std::string> out;
    for (const std::string& line : Text_Lines(raw))
        for (const std::string& s : starts)
            if (line.compare(0, s.size(), s) == 0) out.push_back(line);
    return out;
}

TEST(WeldCheck, ResultLinesAtThePrintLevels) {
    const std::string max = T("Max:  ╬t╠╬\\1,w,Ed╬r = 165.83 N/mm²  <  f╬\\1w,d╬r = 360.00 N/mm²  ê  U╬\\w╬r = 0.461  <  1  "_cp) + Ok();
    const std::string point = T("╬t╠╬\\w,x╬r = 100.00 N/mm² ╬tÍ╬\\w,z╬r = 50.00 N/mm² "_cp);
    const std::string extremes = T("╠╬\\w,x,max╬r = 100.0 N/mm²  ╠╬\\w,x,min╬r = 100.0 N/mm²  Í╬\\w,z,max╬r = 50.0 N/mm²"_cp);
    // The texts are named first: clang 14 crashes on a _cp literal inside
    // the braces of a std::vector.
    const std::string pkt0 = T("Naht 1, ╬tPkt. 0: "_cp), result = T("╬HErgebnis:"_cp);
    const std::string point_ok = T("╬tê  U╬\\w╬r = 0.461  <  1  "_cp) + Ok();
    const std::string extreme_head = T("╬HExtremale Spannungen:"_cp);
    const std::string s_result = T("╬HErgebnis"_cp), s_pkt0 = T("Naht 1, ╬tPkt. 0: ╬t╠"_cp);
    const std::string s_extreme = T("╬HExtremale"_cp), s_extreme_x = T("╠╬\\w,x,max"_cp);
    const std::vector<std::string> starts = {"Max:", s_result, "Naht 1, Pkt", s_pkt0, s_extreme, "Extremale", s_extreme_x};
    const std::vector<std::vector<std::string>> expected = {
        {max},
        {pkt0 + point + point_ok, result, pkt0 + point, max, extreme_head, extremes},
        {pkt0 + point, result, "Naht 1, Pkt. 0: " + point, max, "Extremale Spannungen  " + extremes},
    };
    for (int level = 0; level <= 2; ++level) {
        SCOPED_TRACE(level);
        SchweissnahtNachweis r = Two_Long_Welds();
        ListCapture l;
        EXPECT_EQ(Calc_Weld_Check(&r, l.f(), level, 1, 0, 1), 0);
        EXPECT_NEAR(r.U_w, std::sqrt(2 * 100.0 * 100 + 3 * 50.0 * 50) / 360.0, 1e-9);
        EXPECT_EQ(Lines_Starting(l.Take(), starts), expected[level]);
    }
}

// Every line that judges the utilisation says what the final result says
// of it: the two long welds above under 2.24 times their forces, U_w =
// 2.24 (2 100² + 3 50²)^1/2 / 360 = 1.0318, within a tolerance of 5 %
// "<= 1.05 ok (5% Toleranz)" (and the detailed lines of the weld group
// say no "nicht ok" either), beyond one of 3 % "> 1 nicht ok !!", at both
// print levels. The note of the tolerance has a row of its own under the
// verdict (the column of a utilisation holds the verdict, not its note).
TEST(WeldCheck, UtilisationWithinTheToleranceIsOkOnEveryLine) {
    const std::string within = T("U╬\\w╬r = 1.032  ¾  1.05  "_cp) + Ok() + "\xCEr\n";
    const std::string beyond = T("U╬\\w╬r = 1.032  >  1  "_cp) + NotOk();
    for (double tolerance : {5.0, 3.0})
        for (int level = 1; level <= 2; ++level) {
            SCOPED_TRACE(std::to_string(tolerance) + "% level " + std::to_string(level));
            SchweissnahtNachweis r = Two_Long_Welds();
            r.forces.N *= 2.24, r.forces.V_z *= 2.24;
            Set_Verdict_Tolerance(tolerance);
            ListCapture l;
            EXPECT_EQ(Calc_Weld_Check(&r, l.f(), level, 1, 0, 1), 0);
            Set_Verdict_Tolerance(0.0);
            EXPECT_NEAR(r.U_w, 2.24 * std::sqrt(2 * 100.0 * 100 + 3 * 50.0 * 50) / 360.0, 1e-9);
            const std::string text = l.Take();
            const std::string& want = tolerance == 5.0 ? within : beyond;
            size_t n = 0;
            for (size_t at = text.find(want); at != std::string::npos; at = text.find(want, at + 1)) ++n;
            // The point lines of both welds (two points each) and "Max:".
            EXPECT_EQ(n, level == 1 ? 5u : 1u) << text;
            size_t notes = 0;
            for (size_t at = text.find("\xCEt(5% Toleranz)\n"); at != std::string::npos;
                 at = text.find("\xCEt(5% Toleranz)\n", at + 1))
                ++notes;
            EXPECT_EQ(notes, tolerance == 5.0 ? n : 0u) << text;
            EXPECT_EQ(text.find("nicht ok") == std::string::npos, tolerance == 5.0) << text;
        }
}

// The resultant of the simplified method names what it holds: the
// rectangular tube 200 x 100 x 8 welded on its four faces (a = 5 mm), N =
// 30 kN, V_y = 10 kN, M_x = 2 kNm. A_w = 5 (100 + 100 + 200 + 200) = 3000
// mm², A_w,y = 1000 mm²: sigma = 10 N/mm², tau_Vy = 10 N/mm², and the ring
// (Bredt, 100 x 200 enclosed) tau_T = 2e6 / (2 20000 5) = 10 N/mm², which
// runs along the top weld with V_y: sigma_w,Ed = (10² + (10 + 10)²)^1/2 =
// 22.4 N/mm² (the torsion left out would give 14.1).
TEST(WeldCheck, ResultantFormulaNamesTheTorsionItHolds) {
    SchweissnahtNachweis r = Record(Families()[1]);
    r.method = 0;
    r.forces = {};
    r.forces.N = 30e3, r.forces.V_y = 10e3, r.forces.M_x = 2e6;
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 2, 0, 0, 0), 0);
    const std::string text = l.Take();
    const std::string head = T("╬HNachweis für Naht 1, Pkt. 0:"_cp);
    const size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(T("╠╬\\w,Ed╬r = (╠╬\\w,x╬r² + (Í╬\\w,y╬r + Í╬\\w,T╬r)²)╬/1/2╬r = 22.4 N/mm²\n"_cp), at), std::string::npos)
        << text.substr(at, 600);
}

// A weld too short to count is left out with one line at every print level,
// also without the detailing block (whose own 30 mm line is the same), and
// the record notes it: the flat bar 100 x 10 under N = 10 kN, M_y = 1 kNm,
// end welds of 10 mm (< 30 mm), side welds of 100 mm (not below 30 mm and
// 6a = 30 mm: they count).
TEST(WeldCheck, WeldLeftOutSaysSoAtEveryLevel) {
    const std::string line = T("wirksame Nahtlänge l╬\\eff╬r = 10.0 mm < 30 mm  ê  statisch nicht wirksam "_cp) + Note();
    for (int additional : {0, 1})
        for (int level = 0; level <= 2; ++level) {
            SchweissnahtNachweis r = Record(Families()[0]);
            r.no_length_check = 0;
            r.forces = {};
            r.forces.N = 10e3, r.forces.M_y = 1e6;
            ListCapture l;
            EXPECT_EQ(Calc_Weld_Check(&r, l.f(), level, additional, 0, 0), 0);
            const std::string text = l.Take();
            for (const char* weld : {"\n Naht 1: ", "\n Naht 2: "}) {
                size_t n = 0;
                for (size_t at = text.find(weld + line); at != std::string::npos; at = text.find(weld + line, at + 1)) ++n;
                EXPECT_EQ(n, 1u) << weld << level << additional;
            }
            // Noted with its numbers: l_eff = 10 mm against the 30 mm limit.
            for (int k : {0, 3}) {
                EXPECT_EQ(r.notes[k].rules, WELD_NOTE_NOT_EFFECTIVE);
                EXPECT_DOUBLE_EQ(Weld_Note_Values(r.notes[k], WELD_RULE_NOT_EFFECTIVE)->v[0], 10.0);
                EXPECT_DOUBLE_EQ(Weld_Note_Values(r.notes[k], WELD_RULE_NOT_EFFECTIVE)->v[1], 30.0);
            }
            EXPECT_EQ(r.notes[1].rules | r.notes[2].rules, 0u);
        }
}

// A connection's load cases take each weld's detailing and length tests
// over from the case before while the weld, the plate and the annex are
// the same: changed between two cases, alone or with another, the test
// follows. The two long welds of the flat bar, a = 4: 100 mm count; 20 mm
// lie below 30 mm and are noted left out; on a 28 mm plate a national
// annex variant notes the throat below sqrt(28) - 0.5 = 4.79 mm (on 20 mm:
// 3.97), the recommended values do not.
TEST(WeldCheck, TheKeptDetailingTestsFollowTheWeld) {
    struct Step {
        double l, t;
        int variant;
        unsigned notes;
    } const steps[] = {
        {100, 20, 1, 0u},
        {100, 28, 1, Weld_Note_Bit(WELD_RULE_THROAT_BELOW_ROOT)},  // the plate alone
        {100, 20, 1, 0u},
        {20, 20, 1, WELD_NOTE_NOT_EFFECTIVE},
        {100, 28, 1, Weld_Note_Bit(WELD_RULE_THROAT_BELOW_ROOT)},
        {100, 28, 0, 0u},
        {100, 20, 1, 0u},
    };
    SchweissnahtNachweis r = Two_Long_Welds();
    r.no_length_check = r.no_throat_check = 0;
    r.a[1] = r.a[2] = 4;
    for (const Step& s : steps) {
        SCOPED_TRACE("l " + std::to_string(s.l) + ", t " + std::to_string(s.t) + ", variant " + std::to_string(s.variant));
        AnnexVariant v(s.variant);
        r.l[1] = r.l[2] = s.l;
        r.plate.t = s.t;
        Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0);
        for (int k : {1, 2}) EXPECT_EQ(r.notes[k].rules, s.notes) << k;
    }
}

// Wherever the page ends, "Ergebnis" stays on the page of the last check it
// sums up: the detailed report of the two long welds after 0 to 69 lines of
// text (a page holds about 64), laid out as the viewer lays it out.
TEST(WeldCheck, ResultStaysOnThePageOfTheLastCheck) {
    const std::string result = "Ergebnis:";
    for (int filler = 0; filler < 70; ++filler) {
        SchweissnahtNachweis r = Two_Long_Welds();
        ListCapture l;
        for (int i = 0; i < filler; ++i) OLI_printf(l.f(), "Zeile %d\n", i);
        OLI_End_Text(l.f());
        ASSERT_EQ(Calc_Weld_Check(&r, l.f(), 2, 0, 0, 0), 0);
        OLI_End_Text(l.f());
        FILE* f = testutil::Stream_With(l.Take());
        OliDocument doc;
        OLI_Read_Document(f, &doc);
        std::fclose(f);
        std::vector<OliTextBox> boxes;
        OLI_Render_Text_Boxes(doc, &boxes);
        const OliTextBox* before = nullptr;  // the text set last before "Ergebnis"
        for (const OliTextBox& b : boxes) {
            if (b.kind == OLI_TEXT_FOOT) continue;
            if (b.text == result) {
                ASSERT_NE(before, nullptr);
                EXPECT_EQ(b.page, before->page) << filler << " lines before: \"" << before->text << "\"";
                break;
            }
            before = &b;
        }
    }
}

// Refusals: U_w -1, the status refused and result 1, nothing that reads
// "ok" or a number that is not one; a record checked before keeps no status
// of that check.
TEST(WeldCheck, Refusals) {
    struct Case {
        const char* name;
        void (*edit)(SchweissnahtNachweis*);
        const char* line;  // a line of the report at level 1 (empty: none asked)
    };
    const Case cases[] = {
        {"plate below the detailing limit", [](SchweissnahtNachweis* r) { r->no_throat_check = 0; r->plate.t = 3.0; }, ""},
        {"no weld at all", [](SchweissnahtNachweis* r) { r->a[1] = r->a[2] = 0.0; }, ""},
        {"profile type without welds", [](SchweissnahtNachweis* r) { r->profile.type = PROFILTYP_KASTEN; }, ""},
        {"V_y without horizontal welds", [](SchweissnahtNachweis* r) { r->forces.V_y = 10e3; },
         "Querkraft V╬\\y╬r aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, "_cp},
        {"M_z beside a single row of welds", [](SchweissnahtNachweis* r) { r->a[2] = 0.0; r->forces.M_y = 1e6; },
         "Normalkraft/Momente können nicht aufgenommen werden, "_cp},
        {"gamma_M2 of 0", [](SchweissnahtNachweis* r) { r->gamma_M2 = 0.0; }, ""},
        {"a force that is no number", [](SchweissnahtNachweis* r) { r->forces.V_z = std::nan(""); },
         "╬HFehler╬r: V╬\\z,Ed╬r = --  ê  keine gültige Zahl oder zu groß, Nachweis nicht möglich "_cp},
        {"a force beyond any connection", [](SchweissnahtNachweis* r) { r->forces.N = 1e300; }, ""},
        {"profile values that are no number", [](SchweissnahtNachweis* r) { r->profile.A = INFINITY; r->profile.z_s = NAN; }, ""},
        {"an infinite partial factor", [](SchweissnahtNachweis* r) { r->gamma_M2 = INFINITY; }, ""},
        {"a partial factor that divides into overflow", [](SchweissnahtNachweis* r) { r->gamma_M2 = 1e-310; }, ""},
        // What an annex can hold, 0.5 .. 3: 0.1 made the welds ten times
        // stronger, and the short list said only "nicht ok" at each point.
        {"gamma_M2 of 0.1", [](SchweissnahtNachweis* r) { r->gamma_M2 = 0.1; },
         "Teilsicherheitsbeiwert └╬\\M2╬r = 0.10 ungültig (nicht zwischen 0.5 und 3)  ê  Nachweis nicht möglich "_cp},
        {"gamma_M2 just below 0.5", [](SchweissnahtNachweis* r) { r->gamma_M2 = 0.499; },
         "Teilsicherheitsbeiwert └╬\\M2╬r = 0.50 ungültig (nicht zwischen 0.5 und 3)  ê  Nachweis nicht möglich "_cp},
        {"gamma_M2 above 3", [](SchweissnahtNachweis* r) { r->gamma_M2 = 3.01; },
         "Teilsicherheitsbeiwert └╬\\M2╬r = 3.01 ungültig (nicht zwischen 0.5 und 3)  ê  Nachweis nicht möglich "_cp},
        // The hollow-section grades MH/MLH have no strengths above 40 mm.
        {"a plate grade without strengths at its thickness",
         [](SchweissnahtNachweis* r) { Clear_Plate(&r->plate); r->plate.t = 50; r->plate.material.grade = 23;
                                       Check_Material_Params(&r->plate.material, 50, nullptr, 0, nullptr); },
         "╬HFehler╬r: Blech, Stahlgüte S355 MH/MLH: keine Zugfestigkeit für t = 50.0 mm, Materialparameter vorgeben  ê  Nachweis nicht möglich "_cp},
        {"a profile grade without strengths at the thickness of a part",
         [](SchweissnahtNachweis* r) { r->profile.t_w = 50; r->profile.material.grade = 24;
                                       Calc_Profile_Cross_Section(&r->profile, nullptr, 0, nullptr); },
         "╬HFehler╬r: Profil, Stahlgüte S420 MH/MLH: keine Zugfestigkeit für t = 50.0 mm, Materialparameter vorgeben  ê  Nachweis nicht möglich "_cp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SchweissnahtNachweis r = Two_Long_Welds();
        ASSERT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
        EXPECT_EQ(r.U_w_status, WELD_CHECK_DONE);
        c.edit(&r);
        EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 1);
        EXPECT_EQ(r.U_w, -1.0);
        EXPECT_EQ(r.U_w_status, WELD_CHECK_REFUSED);
        SchweissnahtNachweis again = Two_Long_Welds();
        c.edit(&again);
        ListCapture l;
        EXPECT_EQ(Calc_Weld_Check(&again, l.f(), 2, 1, 0, 1), 1);
        const std::string text = l.Take();
        EXPECT_FALSE(Has_Non_Finite_Text(text));
        for (const std::string& line : Text_Lines(text))  // no utilisation judged "ok"
            EXPECT_FALSE(line.find(T("U╬\\"_cp)) != std::string::npos && line.find(Ok()) != std::string::npos) << line;
        EXPECT_EQ(text.find("Max:"), std::string::npos);
        if (*c.line) {
            const std::string want = T(c.line) + NotOk();
            bool found = false;
            for (const std::string& line : Text_Lines(text)) found = found || line.find(want) != std::string::npos;
            EXPECT_TRUE(found) << want;
        }
    }
}


namespace {

SchweissnahtNachweis Profile_Record(int type, double h, double t_w, double b, double t_f) {
    Family f{"", type, h, t_w, b, t_f, b, t_f, {}, {}, 0};
    SchweissnahtNachweis r = Record(f);
    r.forces.N = r.forces.M_y = r.forces.M_z = r.forces.V_y = r.forces.V_z = r.forces.M_x = 0.0;
    return r;
}

void Weld(SchweissnahtNachweis* r, int k, double a, int number, double l = 0.0) {
    r->a[k] = a;
    r->l[k] = l;
    r->number[k] = number;
}

// Welded T 200 x 200 x 10/15 on a 35 mm plate, the consistent shear split:
// its outer flange weld split at the web axis into halves 1 and 21 (a_f,
// l_f each), the web welds a = 5, l = 185 numbered web and web + 1.
SchweissnahtNachweis Split_Tee(double a_f, double l_f, int web) {
    SchweissnahtNachweis r = Profile_Record(PROFILTYP_T, 200, 10, 200, 15);
    r.plate.t = 35;
    Weld(&r, WELD_FACE_TOP_OUTER, a_f, 1, l_f);
    Weld(&r, WELD_FACE_TOP_OUTER_RIGHT, a_f, 21, l_f);
    Weld(&r, WELD_FACE_WEB_LEFT, 5, web, 185);
    Weld(&r, WELD_FACE_WEB_RIGHT, 5, web + 1, 185);
    r.shear_split = WELD_SHEAR_SPLIT_CONSISTENT;
    return r;
}

// Directional check at 45 degrees without shear across the weld.
double U_dir(double sx, double along) { return Point_U(sx, along, true); }

struct EdgeCase {
    const char* name;
    SchweissnahtNachweis (*make)();
    int result;
    double U;
    std::vector<std::string> lines;  // present in the report at level 1
};

// Each case's result, utilisation and report lines at level 1 (each as
// often in the report as among the case's lines).
void Expect_Edge_Cases(const std::vector<EdgeCase>& cases) {
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        SchweissnahtNachweis r = c.make();
        ListCapture l;
        EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, 0, 0, 0), c.result);
        EXPECT_NEAR(r.U_w, c.U, 0.0005);
        const std::vector<std::string> lines = Text_Lines(l.Take());
        for (const std::string& want : c.lines) {
            const long n = std::count(c.lines.begin(), c.lines.end(), want);
            EXPECT_EQ(std::count(lines.begin(), lines.end(), want), n) << want;
        }
    }
}

}  // namespace

TEST(WeldCheck, EdgeCasesOfLayouts) {
    const double pi = kPi;
    // Flat bar 100 x 10, a = 4 on all four sides, end craters deducted: the
    // long welds 92 mm at y = +-5, the ends 10 - 8 = 2 mm. Split flange
    // welds of the I 300: four halves of 75 - 6 = 69 mm from the web axis
    // out (the crater at the outer end), centred 34.5 mm from it.
    const double I_split_y = 4 * (6 * 69.0) * 150 * 150;
    const double I_split_z = 4 * (6 * 69.0 * 34.5 * 34.5 + 6 * 69.0 * 69 * 69 / 12);
    const double R = 80, tube_I = pi * 4 * R * R * R;
    Expect_Edge_Cases({
        // The ends are not effective, so the long welds (92 mm at y = +-5)
        // close no ring and turn about their centroid: I_p = 2 4 92³/12 +
        // 2 (4 92) 5² = 537525 mm⁴. At the top of the left weld (y = 5, z =
        // -46, its face towards +y): tau across = 0.8e6 46 / I_p = 68.46, tau
        // along = 0.8e6 5 / I_p = 7.44, sigma = 50e3 / 736 = 67.93 N/mm²;
        // sigma_perp = (67.93 - 68.46)/sqrt 2 = -0.37, tau_perp = 96.45,
        // U = (0.37² + 3 (96.45² + 7.44²))^1/2 / 360 = 0.465.
        {"flat bar all four sides, length check on: ends not effective, no ring, the polar moment",
         []() { SchweissnahtNachweis r = Profile_Record(1, 100, 10, 0, 0); for (int k = 0; k < 4; ++k) Weld(&r, k, 4.0, k + 1);
                r.deduct_craters = 1; r.no_length_check = 0; r.forces.N = 50e3; r.forces.M_x = 0.8e6; return r; },
         0, 0.465,
         {T("Naht 1: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 0.0 mm"_cp), T("Naht 3: ╬ta╬\\w╬r = 4.0 mm╬tl╬\\w╬r = 92.0 mm"_cp),
          T("Kein geschlossener Nahtring: M╬\\x,Ed╬r wird über das polare Trägheitsmoment I╬\\w,p╬r der Nähte aufgenommen "_cp) + Note()}},
        // Without the length check the ends (2 mm) count and the four lines
        // close a ring: the shear flow q along them has the moment q (2 92 5
        // + 2 2 50) = 1120 q mm² about the centroid, so q = 0.8e6 / 1120 and
        // tau = q / 4 = 178.57 N/mm² (not the 100 of the bar's own area).
        {"flat bar all four sides without the length check: a closed ring of its lines",
         []() { SchweissnahtNachweis r = Profile_Record(1, 100, 10, 0, 0); for (int k = 0; k < 4; ++k) Weld(&r, k, 4.0, k + 1);
                r.deduct_craters = 1; r.forces.N = 50e3; r.forces.M_x = 0.8e6; return r; },
         0, U_dir(50e3 / (2 * (92 + 2) * 4.0), 0.8e6 / (2 * 92 * 5 + 2 * 2 * 50.0) / 4.0),
         {T("▓A╬\\w╬r = 7.52 cm²,  A╬\\w,y╬r = 0.16 cm²,  A╬\\w,z╬r = 7.36 cm²,  ▓l╬\\w╬r = 18.8 cm"_cp)}},
        // Side welds 200 mm at y = +-50: I_p = 2 5 200³/12 + 2 1000 50² =
        // 11.667e6 mm⁴. At the top of the left weld (y = 50, z = -100): tau
        // across = 1e6 100 / I_p = 8.571, along 1e6 50 / I_p = 4.286, sigma
        // = 100e3 / 2000 = 50: sigma_perp = 29.29, tau_perp = 41.42, U =
        // (29.29² + 3 (41.42² + 4.286²))^1/2 / 360 = 0.2162.
        {"rectangular tube welded on two sides only: no ring, the polar moment",
         []() { SchweissnahtNachweis r = Profile_Record(8, 200, 8, 100, 8); Weld(&r, 1, 5, 1); Weld(&r, 2, 5, 2);
                r.forces.N = 100e3; r.forces.M_x = 1e6; return r; },
         0, 0.2162, {T("I╬\\w,y╬r = 666.67 cm╬/4╬r,  I╬\\w,z╬r = 500.00 cm╬/4╬r,  I╬\\w,p╬r = 1166.67 cm╬/4╬r,  úy╬\\w╬r = 0.0 mm,  úz╬\\w╬r = 0.0 mm"_cp)}},
        {"a weld group without polar moment cannot take M_x: refused",
         []() { SchweissnahtNachweis r = Profile_Record(1, 100, 10, 0, 0); Weld(&r, 0, 0.11, 1, 0.11);
                r.forces.M_x = 1e6; return r; },
         1, -1.0, {T("Das Torsionsmoment M╬\\x,Ed╬r kann von den Nähten nicht aufgenommen werden, "_cp) + NotOk()}},
        {"I with only the outer flange welds under M_y",
         []() { SchweissnahtNachweis r = Profile_Record(4, 300, 8, 150, 12); Weld(&r, 0, 5, 1); Weld(&r, 3, 5, 2);
                r.forces.M_y = 50e6; return r; },
         0, U_dir(50e6 * 150 / (2 * 750 * 150.0 * 150), 0),
         {T("▓A╬\\w╬r = 15.00 cm²,  A╬\\w,y╬r = 15.00 cm²,  ▓l╬\\w╬r = 30.0 cm"_cp)}},
        {"I with only the outer flange welds under V_z",
         []() { SchweissnahtNachweis r = Profile_Record(4, 300, 8, 150, 12); Weld(&r, 0, 5, 1); Weld(&r, 3, 5, 2);
                r.forces.V_z = 50e3; return r; },
         1, -1.0, {}},
        {"round tube with M_y only: the points on the vertical diameter",
         []() { SchweissnahtNachweis r = Profile_Record(9, 160, 8, 0, 0); Weld(&r, 0, 4, 1);
                r.forces.M_y = 10e6; return r; },
         0, U_dir(10e6 * R / tube_I, 0),
         {T("╠╬\\w,x,max╬r = 124.3 N/mm²  ╠╬\\w,x,min╬r = -124.3 N/mm²"_cp)}},
        // Web welds typed 400 mm on the I 300's 276 mm web: centred at z' =
        // 12 + 276 / 2 = 150, their ends at -50 and 350 lie outside the
        // profile; with V_z alone no other weld has a stress.
        {"web welds beyond the profile: named, the check refused",
         []() { SchweissnahtNachweis r = Profile_Record(4, 300, 8, 150, 12); Weld(&r, 0, 5, 1); Weld(&r, 3, 5, 2);
                Weld(&r, 2, 4, 3, 400); Weld(&r, 6, 4, 4, 400); r.forces.V_z = 100e3; return r; },
         1, -1.0,
         {T("Naht 3: Nahtende außerhalb des Profils (l╬\\w╬r = 400.0 mm)  ê  Naht nicht nachgewiesen "_cp) + NotOk(),
          T("Naht 4: Nahtende außerhalb des Profils (l╬\\w╬r = 400.0 mm)  ê  Naht nicht nachgewiesen "_cp) + NotOk()}},
        // Stem welds of the T 200 x 10, 200 x 15 typed 212 mm, centred at z'
        // = 15 + 185 / 2 = 107.5: the top end at 1.5, the foot at 213.5 past
        // the profile's 200 mm.
        {"tee's stem welds past its foot at one end: named, the check refused",
         []() { SchweissnahtNachweis r = Profile_Record(11, 200, 10, 200, 15); Weld(&r, 0, 5, 1);
                Weld(&r, 2, 4, 2, 212); Weld(&r, 6, 4, 3, 212); r.forces.M_y = 20e6; return r; },
         1, -1.0,
         {T("Naht 2: Nahtende außerhalb des Profils (l╬\\w╬r = 212.0 mm)  ê  Naht nicht nachgewiesen "_cp) + NotOk(),
          T("Naht 3: Nahtende außerhalb des Profils (l╬\\w╬r = 212.0 mm)  ê  Naht nicht nachgewiesen "_cp) + NotOk()}},
        {"split outer flange welds: both halves L/2 - a from the web axis, named apart under their number",
         []() { SchweissnahtNachweis r = Profile_Record(4, 300, 8, 150, 12);
                Weld(&r, 0, 6, 1, 75); Weld(&r, 12, 6, 21, 75); Weld(&r, 3, 6, 2, 75); Weld(&r, 13, 6, 22, 75);
                r.deduct_craters = 1; r.shear_split = 2; r.forces.M_y = 30e6; r.forces.M_z = 10e6; return r; },
         0, U_dir(30e6 * 150 / I_split_y + 10e6 * 69 / I_split_z, 0),
         {T("Naht 1a: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 69.0 mm"_cp), T("Naht 1b: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 69.0 mm"_cp),
          T("Naht 2a: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 69.0 mm"_cp), T("Naht 2b: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 69.0 mm"_cp)}},
    });
}

// A split of the shear across welds, the contact share's cap and the
// profile's tensile strength from its thickness range.
TEST(WeldCheck, EdgeCasesOfSplitsAndMaterials) {
    Expect_Edge_Cases({
        {"shear across two welds of a plate, split 2: the weld where N and V_y add governs",
         []() { SchweissnahtNachweis r = Two_Long_Welds(); r.forces.V_z = 0;
                r.forces.V_y = 50e3; r.shear_split = 2; return r; },
         0, std::sqrt(((100.0 - 50) * (100 - 50) + 3 * (100.0 + 50) * (100 + 50)) / 2) / kF1, {}},
        {"split 1 gives V_y no stiffness to act on",
         []() { SchweissnahtNachweis r = Two_Long_Welds(); r.forces.V_z = 0;
                r.forces.V_y = 50e3; r.shear_split = 1; return r; },
         1, -1.0, {T("Querkräfte können nicht aufgenommen werden, "_cp) + NotOk()}},
        {"contact share 0.9 capped to 0.75",
         []() { SchweissnahtNachweis r = Two_Long_Welds(); r.forces.V_z = 0;
                r.forces.N = -100e3; r.contact_share = 0.9; return r; },
         0, U_dir(-100 * 0.25, 0), {T("╬S75% Spannungsabtrag über Druckkontakt"_cp)}},
        {"catalogue S355 50 mm thick: f_u 470 of the thickness range",
         []() { SchweissnahtNachweis r = Two_Long_Welds(); r.forces.V_z = 0; Steel_Plate(&r.plate, 20, 600, 600);
                r.profile.t_w = 50; r.profile.material.kind = 1; r.profile.material.grade = 2;
                Calc_Profile_Cross_Section(&r.profile, nullptr, 0, nullptr); return r; },
         0, std::sqrt(2.0) * 100 / (470 / (0.9 * 1.25)),
         {T("Zugfestigkeit des Profils für den Nahtnachweis:  f╬\\u╬r = 470 N/mm² (t = 50.0 mm)"_cp)}},
        {"catalogue S460 N/NL: f_u 540, not the catalogue's 550",
         []() { SchweissnahtNachweis r = Two_Long_Welds(); r.forces.V_z = 0; Steel_Plate(&r.plate, 20, 600, 600);
                r.profile.t_w = 20; r.profile.material.kind = 1; r.profile.material.grade = 6;
                Calc_Profile_Cross_Section(&r.profile, nullptr, 0, nullptr); return r; },
         0, std::sqrt(2.0) * 100 / (540 / (1.0 * 1.25)),
         {T("Zugfestigkeit des Profils für den Nahtnachweis:  f╬\\u╬r = 540 N/mm² (t = 20.0 mm)"_cp)}},
    });
    SchweissnahtNachweis capped = Two_Long_Welds();
    capped.contact_share = 0.9;
    Calc_Weld_Check(&capped, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(capped.contact_share, 0.75);
}

// The catalogue angle L 150 x 100 x 10 (r 12 and 6; centroid 23.4 mm from
// the back of the long leg, 48.1 mm from the back of the short one) welded
// on both faces of its long leg, a = 4, end craters deducted: the outer
// weld 150 - 8 = 142 mm at z' 4..146, the inner one from the toe radius to
// the root radius less the craters, 122 - 8 = 114 mm at z' 10..124; as the
// program fills the record for it. N = 20 kN at the profile centroid:
// weld centroid y_w = 18.95, z_w = -30.46 mm from it, I_w,y = 146.45,
// I_w,z = 2.53, I_w,yz = 2.02, I_p = 148.98 cm⁴. With M_x = 5 kNm at the
// inner weld's lower end (y = -5.55, z = 52.56 from the weld centroid):
// sigma = 138.54, tau across = 5e6 52.56 / I_p = 176.41 (towards its face),
// along 5e6 5.55 / I_p = 18.62 N/mm²: sigma_perp = -26.78, tau_perp =
// 222.70, sigma_1 = (26.78² + 3 (222.70² + 18.62²))^1/2 = 388.0 against
// 360: U = 1.078, a failure where dropping M_x gave 0.544.
TEST(WeldCheck, CatalogueAngleWeldedOnBothFacesOfItsLongLeg) {
    const std::string file = WELD_PROFIL_FILE;
    setenv("DATA", file.substr(0, file.rfind('/')).c_str(), 1);
    SchweissnahtNachweis base = Profile_Record(3, 150, 10, 100, 10);
    const int loaded = Init_Profile_From_Name(&base.profile, "L150X100X10");
    unsetenv("DATA");
    ASSERT_EQ(loaded, 0);
    Weld(&base, 2, 4, 1, 150);
    Weld(&base, 6, 4, 2, 122);
    base.deduct_craters = 1;
    base.no_length_check = base.no_throat_check = 0;
    base.forces.N = 20e3;
    const struct {
        double Mx, U;  // kNm
    } cases[] = {{0, 0.544}, {1, 0.625}, {5, 1.078}, {-1, 0.490}, {-5, 1.117}};
    for (const auto& c : cases) {
        SchweissnahtNachweis r = base;
        r.forces.M_x = c.Mx * 1e6;
        EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0) << c.Mx;
        EXPECT_NEAR(r.U_w, c.U, 0.0005) << c.Mx;
    }
}

// The plate's tensile strength is that of its thickness (EN 1993-1-1 Table
// 3.1 as the weld grade table holds it: S355 490 up to 40 mm, 470 above;
// S275 430 and 410; S235 360 both) under the recommended values; a
// national variant of the annex takes that of t <= 40 mm for a plate over
// 40 mm. Two long welds a = 5 of a flat bar, N = 100 kN: sigma = 100,
// sigma_perp = tau_perp = 70.71, sigma_1 = 2 70.71 = 141.42 N/mm² against
// f_u / (beta_w 1.25); the profile (600 N/mm²) is the stronger part. A 50
// mm S355 plate: U = 141.42 / (470 / 1.125) = 0.3385 without the variant,
// 141.42 / (490 / 1.125) = 0.3247 with it.
TEST(WeldCheck, PlateStrengthOfItsThicknessAndTheAnnexVariant) {
    struct Grade {
        int grade;
        double fu40, fu80, beta_w;
    };
    const Grade grades[] = {{2, 490, 470, 0.9}, {1, 430, 410, 0.85}, {0, 360, 360, 0.8}};
    Blech_Record strong;
    Steel_Plate(&strong, 10, 600, 600);
    for (int variant : {0, 1}) {
        for (const Grade& g : grades) {
            for (double t : {20.0, 50.0}) {
                SCOPED_TRACE("variant " + std::to_string(variant) + ", grade " + std::to_string(g.grade) + ", t " +
                             std::to_string(t));
                AnnexVariant v(variant);
                SchweissnahtNachweis r = Two_Long_Welds();
                r.forces.V_z = 0;
                r.profile.material = strong.material;
                Clear_Plate(&r.plate);
                r.plate.t = t;
                r.plate.material.grade = g.grade;
                ASSERT_EQ(Check_Material_Params(&r.plate.material, t, nullptr, 0, nullptr), 0);
                const double fu = t > 40 && variant == 0 ? g.fu80 : g.fu40;
                EXPECT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
                EXPECT_NEAR(r.U_w, 2 * 100 / std::sqrt(2.0) / (fu / (g.beta_w * 1.25)), 1e-6);
            }
        }
    }
}

// Without the full treatment a symmetric I under M_y, V_z and N is checked
// on one half: the mirrored welds refer to their partners and the result is
// that of the full treatment.
TEST(WeldCheck, SymmetricShortcut) {
    SchweissnahtNachweis full = Profile_Record(4, 300, 8, 150, 12);
    for (int k = 0; k < 8; ++k) Weld(&full, k, 5, k + 1);
    full.forces.N = 100e3, full.forces.M_y = 40e6, full.forces.V_z = 80e3;
    SchweissnahtNachweis half = full;
    half.full_treatment = 0;
    EXPECT_EQ(Calc_Weld_Check(&full, nullptr, 0, 0, 0, 0), 0);
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&half, l.f(), 1, 0, 0, 0), 0);
    EXPECT_NEAR(half.U_w, full.U_w, 1e-9);
    const std::vector<std::string> lines = Text_Lines(l.Take());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), T("Naht 6: ╬tsiehe Naht 2"_cp)), 1);

    // A weld all round takes the input length of a right-hand inner weld
    // (the right side may be shortened) and the whole face on the left:
    // with both inputs at 40 mm the welds as laid out do not mirror, so no
    // shortcut, and every weld is checked as itself, as by the full
    // treatment.
    SchweissnahtNachweis round = full;
    round.all_round = 1;
    for (int k : {WELD_FACE_TOP_INNER_LEFT, WELD_FACE_TOP_INNER_RIGHT}) round.l[k] = 40;
    SchweissnahtNachweis shortcut = round;
    shortcut.full_treatment = 0;
    EXPECT_EQ(Calc_Weld_Check(&round, nullptr, 0, 0, 0, 0), 0);
    ListCapture l2;
    EXPECT_EQ(Calc_Weld_Check(&shortcut, l2.f(), 1, 0, 0, 0), 0);
    EXPECT_NEAR(shortcut.U_w, round.U_w, 1e-9);
    EXPECT_EQ(l2.Take().find("siehe"), std::string::npos);
}

// Line mode: the items are lines, listed as such, and nothing is checked.
TEST(WeldCheck, LineMode) {
    SchweissnahtNachweis r = Two_Long_Welds();
    r.check_field = -1;
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, 0, 0, 0), 0);
    EXPECT_EQ(r.U_w, 0.0);
    const std::vector<std::string> lines = Text_Lines(l.Take());
    EXPECT_EQ(std::count(lines.begin(), lines.end(), T("╬HQuerschnittslinien:"_cp)), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), T("Linie 2: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 100.0 mm"_cp)), 1);
}

// A partial-penetration butt weld (checked like a fillet weld) may go as
// deep as t - Δt into a part welded from one face only, and (t - Δt)/2 from
// each of two faces, Δt = max(0.2 t, 3 mm) for two faces and 0.2 t for one
// (the weld layout limits the throats the same way). Flanges of 20 mm: one
// face t - Δt = 20 - 4 = 16 mm, two faces (20 - 4)/2 = 8 mm. A flat bar
// 200 x 20 takes the ends' welds into its height: (200 - 40)/2 = 80 mm. A
// refused check names the limit, also without the detailing block. Under
// M_y = 50 kNm on the two outer flange welds 150 x 12 mm, their throats in
// the flanges from the outer faces in (centres 150 - 6 = 144 mm from the
// axis): I_w = 2 (150 x 12 x 144² + 150 x 12³ / 12) = 74.6928e6 mm⁴, sigma
// at the outer faces = 50e6 x 150 / I_w = 100.41 N/mm², U = sqrt 2 x
// 100.41 / 360 = 0.394 (the throats on the faces: 81e6 mm⁴, U 0.364).
TEST(WeldCheck, PartialPenetrationLimitFollowsTheWeldsForm) {
    struct Case {
        const char* name;
        int type;
        double h, t_w, b, t_f;
        std::vector<std::pair<int, double>> welds;  // position, throat
        int result;
        double U;          // 0: any utilisation (the check is not refused)
        const char* line;  // the limit's line in the report at level 1
    };
    const Case cases[] = {
        {"outer flange faces only, a = 12", 4, 300, 8, 150, 20, {{0, 12}, {3, 12}}, 0,
         std::sqrt(2.0) * 50e6 * 150 / (2 * (1800 * 144.0 * 144 + 150 * std::pow(12.0, 3) / 12)) / 360, ""},
        {"outer flange faces only, a = 17", 4, 300, 8, 150, 20, {{0, 17}, {3, 12}}, 1, -1,
         "Naht 1: nicht durchgeschweißt: Nahtdicke a = 17.0 mm > t-út = 16.0 mm, t = 20.0 mm, út = 4.0 mm  "_cp},
        {"inner web face alone, a = 7", 4, 300, 10, 150, 20, {{0, 6}, {3, 6}, {6, 7}}, 0, 0, ""},
        {"both faces of the top flange, a = 9", 4, 300, 8, 150, 20, {{0, 9}, {1, 6}, {3, 6}}, 1, -1,
         "Naht 1: nicht durchgeschweißt: Nahtdicke a = 9.0 mm > (t-út)/2 = 8.0 mm, t = 20.0 mm, út = 4.0 mm  "_cp},
        {"flat bar, ends into the height", 1, 200, 20, 0, 0, {{0, 10}, {1, 7}, {2, 7}, {3, 10}}, 0, 0, ""},
    };
    for (const Case& c : cases) {
        for (int additional : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (additional ? ", detailing block" : ""));
            SchweissnahtNachweis r = Profile_Record(c.type, c.h, c.t_w, c.b, c.t_f);
            int n = 0;
            for (const auto& [k, a] : c.welds) Weld(&r, k, a, ++n);
            r.weld_kind = WELD_BUTT;
            r.no_throat_check = 0;
            r.forces.M_y = 50e6;
            ListCapture l;
            EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, additional, 0, 0), c.result);
            if (c.U == 0) {
                EXPECT_GT(r.U_w, 0.0);
            } else {
                EXPECT_NEAR(r.U_w, c.U, 0.0005);
            }
            if (*c.line) {
                const std::vector<std::string> lines = Text_Lines(l.Take());
                EXPECT_EQ(std::count(lines.begin(), lines.end(), T(c.line) + NotOk()), 1);
            }
        }
    }
}

// The Eurocode weld block of the welded-connection library hands a torsion
// moment to the check also where the welds close no ring. A flat bar 100 x
// 10 (S235 on S235, gamma_M2 1.25) welded on its long sides only, a = 4 mm,
// l = 100 mm, N = 10 kN, M_x = 1 kNm, simplified method: I_p = 2 4 100³/12
// + 2 400 5² = 686667 mm⁴; at a weld end (y = 5, z = -50) tau across =
// 1e6 50 / I_p = 72.82, along 1e6 5 / I_p = 7.28, sigma = 10e3 / 800 =
// 12.5: sigma_w,Ed = (12.5² + 72.82² + 7.28²)^1/2 = 74.24 against f_vw,d
// = 360 / (sqrt 3 0.8 1.25) = 207.85: U = 0.357 (without M_x 0.060).
TEST(WeldCheck, LibraryWeldBlockKeepsTheTorsionOfAnOpenGroup) {
    GeschweissterAnschluss r;
    Init_Geschweisster_Anschluss(&r);
    r.family = ANSCHLUSS_FLAT;
    r.h = r.h2 = 100, r.b = r.b2 = 10, r.t = r.t2 = 10, r.s = r.s2 = 10;
    r.grades.grade = r.grades.weld_grade = 5;  // S235 (St37) of the catalogue
    r.t_p = 20;
    r.weld_kind = 1;
    r.end_crater = 2;
    r.settings[0] = 1;
    for (int p : {1, 2}) r.a_pos[p] = 4, r.l_pos[p] = 100;
    r.load[ANSCHLUSS_N] = 10, r.load[ANSCHLUSS_M_X] = 1;
    ListCapture l;
    Print_Anschluss_Schweissnaehte(l.f(), &r, 0);
    const std::string text = l.Take();
    EXPECT_NE(text.find(T("ê  U = 0.357  <  1  "_cp) + Ok()), std::string::npos) << text;
}

// The consistent shear split cuts a T's outer flange weld at the web axis
// into the halves the caller fills (positions 0 and 12, numbers n and n + 20);
// both count. Welded T 200 x 200 x 10/15 on a 35 mm plate, flange weld a = 6
// of 2 x 100 mm, web welds a = 5, l = 185, end craters deducted: halves
// 100 - 6 = 94 mm centred 50 mm either side of the web axis, web welds 175
// mm at y = +-5 from z' = 15 + 5 to 195. A_w = 2 6 94 + 2 5 175 = 2878 mm²
// (with one half lost 2314). Profile centroid z_s = (3000 7.5 + 1850 107.5)
// / 4850 = 45.644 mm, weld centroid z'_w = 1750 107.5 / 2878 = 65.367 mm.
// N = 200 kN, M_y = 20 kNm at the profile centroid; the web welds' lower
// ends govern. A weld at a position the T does not have is named, not lost.
TEST(WeldCheck, SplitTeeFlangeWeldCountsBothHalves) {
    SchweissnahtNachweis r = Split_Tee(6, 100, 2);
    Weld(&r, WELD_FACE_BOTTOM_OUTER, 5, 9, 100);  // no face of a T
    r.deduct_craters = 1;
    r.forces.N = 200e3, r.forces.M_y = 20e6;
    const double z_s = (3000 * 7.5 + 1850 * 107.5) / 4850.0, Af = 2 * 6 * 94.0, Aw = 2 * 5 * 175.0;
    const double zw = Aw * 107.5 / (Af + Aw);
    const double Iy = Af * zw * zw + Aw * (107.5 - zw) * (107.5 - zw) + 2 * 5 * 175.0 * 175 * 175 / 12;
    const double Mwy = 20e6 - 200e3 * (zw - z_s);
    const double sigma = 200e3 / (Af + Aw) + Mwy * (195 - zw) / Iy;  // 237.4 N/mm²
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, 0, 0, 0), 0);
    EXPECT_NEAR(r.U_w, U_dir(sigma, 0), 0.0005);
    const std::vector<std::string> lines = Text_Lines(l.Take());
    const std::string left = T("Naht 1a: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 94.0 mm"_cp);
    const std::string right = T("Naht 1b: ╬ta╬\\w╬r = 6.0 mm╬tl╬\\w╬r = 94.0 mm"_cp);
    const std::string sums = T("▓A╬\\w╬r = 28.78 cm²,  ▓l╬\\w╬r = 53.8 cm"_cp);
    const std::string dropped = T("Naht 9: keine Nahtposition dieses Profils, rechnerisch nicht berücksichtigt "_cp) + Note();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), left), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), right), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), sums), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), dropped), 1);
}

// The names of the welds are kept from one check to the next while the
// numbers stay the same: checks in turn whose welds are numbered anew,
// split, joined or listed as lines name them as their own record says.
TEST(WeldCheck, WeldNamesFollowTheRecordFromCheckToCheck) {
    struct Step {
        int flange, half, web;  // numbers of the flange halves (half 0: not split) and of the left web weld
        int check_field;        // below 0: the record describes lines
        std::vector<const char*> named, not_named;
    };
    const std::vector<Step> steps = {
        {1, 21, 2, 1, {"Naht 1a: ", "Naht 1b: ", "Naht 2: ", "Naht 3: "}, {"Naht 4"}},
        {4, 24, 1, 1, {"Naht 4a: ", "Naht 4b: ", "Naht 1: ", "Naht 2: "}, {"Naht 1a", "Naht 3"}},
        {4, 0, 1, 1, {"Naht 4: ", "Naht 1: "}, {"Naht 4a", "Naht 4b"}},
        {4, 24, 1, -1, {"Linie 4a: ", "Linie 4b: ", "Linie 1: "}, {"Naht "}},
    };
    for (const Step& step : steps) {
        SchweissnahtNachweis r = Split_Tee(6, 100, step.web);
        r.number[WELD_FACE_TOP_OUTER] = step.flange;
        r.number[WELD_FACE_TOP_OUTER_RIGHT] = step.half;
        if (!step.half) r.a[WELD_FACE_TOP_OUTER_RIGHT] = r.l[WELD_FACE_TOP_OUTER_RIGHT] = 0;
        r.check_field = step.check_field;
        r.forces.N = 200e3;
        ListCapture l;
        Calc_Weld_Check(&r, l.f(), 1, 0, 0, 0);
        const std::string text = l.Take();
        for (const char* name : step.named) EXPECT_NE(text.find(name), std::string::npos) << step.flange << " " << name;
        for (const char* name : step.not_named)
            EXPECT_EQ(text.find(name), std::string::npos) << step.flange << " " << name;
    }
}

// The check reads the caller's record and writes only its results: a fully
// penetrated butt weld neglects the short pieces of an all-round weld
// without the record's switch changing, not even while the check runs
// (the picture drawer, called in its middle, sees the record as given).
TEST(WeldCheck, TheCallersRecordIsLeftAlone) {
    static int seen = -1;
    const Weld_Check_Picture_Drawer old = Set_Weld_Check_Picture_Drawer(
        [](const SchweissnahtNachweis* r, FILE*, int) { return seen = r->neglect_short, 0; });
    SchweissnahtNachweis r = Two_Long_Welds();
    r.weld_kind = WELD_BUTT;
    r.full_penetration = 1;
    ListCapture l;
    EXPECT_EQ(Calc_Weld_Check(&r, l.f(), 1, 0, 1, 0), 0);
    Set_Weld_Check_Picture_Drawer(old);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(r.neglect_short, 0);
}

namespace {
// The value printed after key on the line (NAN when absent).
double After(const std::string& line, const std::string& key) {
    const size_t at = line.find(key);
    return at == std::string::npos ? std::nan("") : std::atof(line.c_str() + at + key.size());
}
}  // namespace

// What the report's lines say must give what they print, and name what
// they belong to.
TEST(WeldCheck, ReportLinesGiveWhatTheyPrint) {
    const std::string X = Report_Times_Sign;
    // Two long welds of a flat bar, split 2, N = 100 kN and V_y = 50 kN
    // across them: sigma_w = 100, tau_w,y = 50 N/mm² in both. Weld 1 faces
    // +y, weld 2 -y: the shear across enters the throat as +50 and -50.
    // sigma_perp = (100 -+ 50) / sqrt 2 = 35.4 and 106.1 N/mm².
    SchweissnahtNachweis across = Two_Long_Welds();
    across.forces.V_z = 0, across.forces.V_y = 50e3, across.shear_split = 2;
    ListCapture l1;
    ASSERT_EQ(Calc_Weld_Check(&across, l1.f(), 2, 0, 0, 0), 0);
    const std::vector<std::string> detail = Text_Lines(l1.Take());
    const std::string head = T("Spannungen auf der wirksamen Nahtfläche (║ = 45°,  Í╬\\w╬r = "_cp);
    const std::string tail = T("Í╬\\w,y╬r,  ╠╬\\w╬r = ╠╬\\w,x╬r):"_cp);
    const std::string sp = T("╠╬\\s╬r = ╠╬\\w╬r"_cp) + X + "cos(║) - Í╬\\w╬r"_cp + X + "sin(║) = "_cp;
    std::vector<std::string> heads, sps;
    for (const std::string& line : detail) {
        if (line.compare(0, head.size(), head) == 0) heads.push_back(line.substr(head.size()));
        if (line.compare(0, sp.size(), sp) == 0) sps.push_back(line.substr(sp.size()));
    }
    const std::vector<std::string> want_heads = {tail, tail, "-" + tail, "-" + tail};
    EXPECT_EQ(heads, want_heads);
    char a[16], b[16];
    std::snprintf(a, sizeof a, "%.1f N/mm\xFD", (100 - 50) / std::sqrt(2.0));
    std::snprintf(b, sizeof b, "%.1f N/mm\xFD", (100 + 50) / std::sqrt(2.0));
    EXPECT_EQ(sps, (std::vector<std::string>{T(a), T(a), T(b), T(b)}));

    // The simplified method with the normal stress alone: sigma_w,Ed is its
    // magnitude, 100 N/mm² from N = -100 kN.
    SchweissnahtNachweis alone = Two_Long_Welds();
    alone.forces.N = -100e3, alone.forces.V_z = 0, alone.method = 0;
    ListCapture l2;
    ASSERT_EQ(Calc_Weld_Check(&alone, l2.f(), 2, 0, 0, 0), 0);
    const std::vector<std::string> simple = Text_Lines(l2.Take());
    EXPECT_EQ(std::count(simple.begin(), simple.end(), T("╠╬\\w,Ed╬r = |╠╬\\w,x╬r| = 100.0 N/mm²"_cp)), 4);

    // A tee whose flange weld is split at the web axis, split 2, V_z alone:
    // the halves take shear along y as well (equal and opposite), which the
    // extremes list; the halves are named apart everywhere.
    SchweissnahtNachweis tee = Split_Tee(6, 100, 2);
    tee.forces.N = 100e3, tee.forces.V_z = 60e3;
    ListCapture l3;
    ASSERT_EQ(Calc_Weld_Check(&tee, l3.f(), 2, 0, 0, 1), 0);
    const std::vector<std::string> lines = Text_Lines(l3.Take());
    double ty_max = 0.0, extreme = std::nan("");
    int halves = 0;
    for (const std::string& line : lines) {
        const double ty = std::fabs(After(line, "Í╬\\w,y╬r = "_cp));
        if (ty > ty_max) ty_max = ty;  // (NAN where the line has none)
        if (line.find("Extremale Spannungen") != std::string::npos) extreme = After(line, "Í╬\\w,y,max╬r = "_cp);
        for (const char* half : {"Naht 1a", "Naht 1b"})
            halves += line.find(T("Nachweis für "_cp) + half + ", Pkt. 0:") != std::string::npos ||
                      line.compare(0, 9, std::string(half) + ": ") == 0 || line.compare(0, 9, std::string(half) + ", ") == 0;
        // The distribution: a shear force per weld on a row of its own,
        // under the moment of its axis (N_w ╬t M_y ╬t M_z / ╬t ╬t V_y ╬t V_z).
        if (line.find("V╬\\y,w╬r"_cp) != std::string::npos) {
            EXPECT_EQ(line.compare(0, 4, "╬t╬t"_cp), 0) << line;
        }
        EXPECT_EQ(line.find("Naht 1:"), std::string::npos) << line;
    }
    EXPECT_GT(ty_max, 0.1);
    EXPECT_NEAR(extreme, ty_max, 0.051);  // "%.1lf" of the table's largest "%.2lf"
    // Weld list, distribution, stress table and detailed checks, both halves.
    EXPECT_EQ(halves, 8);
    EXPECT_EQ(Weld_Half_Letter(&tee, WELD_FACE_TOP_OUTER), 'a');
    EXPECT_EQ(Weld_Half_Letter(&tee, WELD_FACE_TOP_OUTER_RIGHT), 'b');
    EXPECT_EQ(Weld_Half_Letter(&tee, WELD_FACE_WEB_LEFT), 0);
}

// A split flange weld's right half carries its weld's number + 20 and is
// listed right after its left half; a weld numbered 20 is a weld of its own.
TEST(WeldCheck, SplitHalvesListedUnderTheirWeldAndNumber20IsAWeld) {
    const int base[][2] = {{1, 1}, {19, 19}, {20, 20}, {21, 1}, {40, 20}};
    for (const auto& b : base) EXPECT_EQ(Weld_Base_Number(b[0]), b[1]) << b[0];

    SchweissnahtNachweis high = Split_Tee(6, 100, 19);  // web welds 19 and 20
    EXPECT_EQ(Weld_Half_Letter(&high, WELD_FACE_WEB_LEFT), 0);
    EXPECT_EQ(Weld_Half_Letter(&high, WELD_FACE_WEB_RIGHT), 0);
    EXPECT_EQ(Weld_Half_Letter(&high, WELD_FACE_TOP_OUTER_RIGHT), 'b');

    SchweissnahtNachweis tee = Split_Tee(6, 100, 2);
    tee.forces.N = 100e3;
    ListCapture l;
    ASSERT_EQ(Calc_Weld_Check(&tee, l.f(), 2, 0, 0, 1), 0);
    std::vector<std::string> order;
    const std::string lead = T("Nachweis für "_cp);
    for (const std::string& line : Text_Lines(l.Take())) {
        const size_t at = line.find(lead);
        if (at == std::string::npos) continue;
        const std::string name = line.substr(at + lead.size(), line.find(',', at) - at - lead.size());
        if (order.empty() || order.back() != name) order.push_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Naht 1a", "Naht 1b", "Naht 2", "Naht 3"}));
}

// The detailing block lists the welds by number, whatever position of the
// layout carries them (an angle numbered 4, 3, 1, 2 along its positions).
TEST(WeldCheck, DetailingLimitsInWeldOrder) {
    SchweissnahtNachweis r = Profile_Record(PROFILTYP_L, 150, 10, 100, 10);
    r.plate.t = 20;
    r.no_throat_check = r.no_length_check = 0;
    Weld(&r, WELD_FACE_TOP_OUTER, 5, 4);
    Weld(&r, WELD_FACE_TOP_INNER_LEFT, 5, 3);
    Weld(&r, WELD_FACE_WEB_LEFT, 5, 1);
    Weld(&r, WELD_FACE_WEB_RIGHT, 5, 2);
    r.forces.N = 100e3;
    ListCapture l;
    ASSERT_EQ(Calc_Weld_Check(&r, l.f(), 1, 1, 0, 0), 0);
    std::vector<int> order;
    bool block = false;
    const std::string text = l.Take();
    for (const std::string& line : Text_Lines(text)) {
        if (line.compare(0, 2, "╬H"_cp) == 0) block = line.find("Konstruktive Grenzwerte") != std::string::npos;
        if (block && line.compare(0, 5, "Naht ") == 0) {
            const int n = std::atoi(line.c_str() + 5);
            if (order.empty() || order.back() != n) order.push_back(n);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4})) << text;
}

// Without the picture, at either extent (the detailed one indents the list),
// the weld list's values start in one column for "Naht 1" and "Naht 12"
// alike. M_y = 150 kNm on the welds all round an I 270 x 280 x 8 x 13 (a =
// 7, I_w,y ≈ 2·280·7·135² + 4·136·7·122² + 2·7·244³/12 ≈ 1.45e8 mm⁴) gives
// the 13 mm end welds M_y,w ≈ 150e6 / 1.45e8 · 7·13³/12 ≈ 0.0013 kNm: no
// line shows it as "0.00".
TEST(WeldCheck, WeldListValuesInOneColumn) {
    for (int level : {1, 2}) {
        SchweissnahtNachweis r = Profile_Record(PROFILTYP_I, 270, 8, 280, 13);
        r.all_round = 1;
        for (int k = 0; k < 12; ++k) Weld(&r, k, 7, k + 1);
        r.forces.M_y = 150e6;
        ListCapture l;
        ASSERT_EQ(Calc_Weld_Check(&r, l.f(), level, 0, 0, 1), 0);
        OLI_End_Text(l.f());
        const std::string text = l.Take();
        EXPECT_EQ(text.find("= 0.00 k"), std::string::npos);
        const auto& [doc, boxes, ink, pages] = Lay_Out(text);
        std::set<long> throats;
        for (const OliTextBox& b : boxes)
            if (b.text.rfind("aw = ", 0) == 0) throats.insert(std::lround(b.x * 100));
        ASSERT_EQ(throats.empty(), false) << level;
        EXPECT_LE(*throats.rbegin() - *throats.begin(), 1) << level;
    }
}

// The weld list written without the picture, of an I 300 x 8 x 150 x 12
// with its outer flange welds (a = 5, l = b = 150 mm) and its web welds (l
// = 300 - 2 x 12 = 276 mm) of a throat of 5, 10 or 100 mm, at either extent
// (the detailed one indents the list by 0.3 cm): "aw = 10.0 mm" and "aw =
// 100.0 mm" reach past the lengths' stop 4.3 cm right of the names' stop,
// so that list sets its lengths 1.2 cm further, at 5.5 cm (where the
// layout's next stop put that row's length alone), in every row; a list of
// one-digit throats keeps its stops (1.8 and 4.3 cm) and its bytes. The
// lines, the stops as written and the lengths on the page in one column.
// The threshold is 9.95 mm, where "%.1lf" turns to two digits: 9.95 takes
// the further stop, the double just below it the usual one.
TEST(WeldCheck, WeldListLengthsInOneColumnBesideAThroatOfTwoDigits) {
    for (const double web : {5.0, std::nextafter(9.95, 0.0), 9.95, 10.0, 100.0})
        for (const int level : {1, 2}) {
            SCOPED_TRACE(std::to_string(web) + " level " + std::to_string(level));
            SchweissnahtNachweis r = Profile_Record(PROFILTYP_I, 300, 8, 150, 12);
            Weld(&r, WELD_FACE_TOP_OUTER, 5.0, 1);
            Weld(&r, WELD_FACE_BOTTOM_OUTER, 5.0, 2);
            Weld(&r, WELD_FACE_WEB_LEFT, web, 3);
            Weld(&r, WELD_FACE_WEB_RIGHT, web, 4);
            r.no_throat_check = 1;
            r.forces.N = 100e3;
            ListCapture l;
            ASSERT_EQ(Calc_Weld_Check(&r, l.f(), level, 0, 0, 1), 0);
            OLI_End_Text(l.f());
            const std::string text = l.Take();
            char line[96];
            for (const auto& [name, a, len] : {std::tuple{1, 5.0, 150.0}, std::tuple{2, 5.0, 150.0},
                                               std::tuple{3, web, 276.0}, std::tuple{4, web, 276.0}}) {
                std::snprintf(line, sizeof line, "\n Naht %d: \xCEta\xCE\\w\xCEr = %.1f mm\xCEtl\xCE\\w\xCEr = %.1f mm\n", name,
                              a, len);
                EXPECT_NE(text.find(line), std::string::npos) << line;
            }
            // The names' stop 1.8 cm and the lengths' right of the list's
            // indent (0.3 cm at the detailed extent).
            const double x = level == 1 ? 0.0 : 0.3, lengths = web >= 9.95 ? 5.5 : 4.3;
            std::snprintf(line, sizeof line, "\n0x0 2\n1 %g\n1 %g\n-1\n \xCEHSchwei\xE1n\x84hte:\n", x + 1.8,
                          x + lengths);
            EXPECT_NE(text.find(line), std::string::npos) << line;
            const auto& [doc, boxes, ink, pages] = Lay_Out(text);
            std::vector<double> at, names;
            for (const OliTextBox& b : boxes) {
                if (b.text.rfind("lw = ", 0) == 0) at.push_back(b.x);
                if (b.text.rfind("Naht 1:", 0) == 0) names.push_back(b.x);
            }
            ASSERT_EQ(at.size(), 4u);
            ASSERT_GE(names.size(), 1u);  // the list's, then the force distribution's
            for (double v : at) EXPECT_NEAR(v, at[0], 0.005);
            // "lw" starts at its stop, its name's text at the list's left
            // edge (the stops count from there).
            EXPECT_NEAR(at[0] - (names[0] - x), x + lengths, 0.02);
        }
}

// A value that prints as zero prints without a sign. The left half of a
// split tee flange weld ends at the web axis (y' = 0, computed as -0); the
// report holds no "-0.0…" anywhere (stresses, forces, coordinates).
TEST(WeldCheck, ValuesPrintingAsZeroHaveNoSign) {
    SchweissnahtNachweis tee = Split_Tee(7, 60.2, 4);
    tee.deduct_craters = 1;
    tee.forces.N = 100e3, tee.forces.M_y = 10e6, tee.forces.V_z = 30e3;
    ListCapture list;
    ASSERT_EQ(Calc_Weld_Check(&tee, list.f(), 2, 1, 1, 1), 0);
    const std::string text = list.Take();
    // The left half from the axis outwards: 60.2 less one crater of 7 mm.
    EXPECT_NE(text.find("Naht 1a, \xCEtPkt. 0: \xCEty' = 53.2 mm \xCEtz' = 0.0 mm\n"
                        " \xCEtPkt. 1: \xCEty' = 0.0 mm \xCEtz' = 0.0 mm\n"),
              std::string::npos);
    for (size_t at = text.find("-0."); at != std::string::npos; at = text.find("-0.", at + 1)) {
        size_t end = at + 3;
        while (end < text.size() && text[end] == '0') ++end;
        EXPECT_TRUE(end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            << text.substr(at < 40 ? 0 : at - 40, 60);
    }
}

}  // namespace test_weld_check
