// A welded box (both flanges across its two webs, each with its overhang)
// on its real plates: the section model the cross-section check takes, its
// extreme stresses and its c/t parts, and the plastic moduli of the
// profile's own line model, against the outline written out here from the
// dimensions (flanges whole, b_fo + 2 b_üo and b_fu + 2 b_üu wide; webs
// between the flanges' faces, their outer faces at b_fo/2 and b_fu/2
// there, t_w thick across the web).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "memberchecks/section_class.h"
#include "memberchecks/xs_resistance.h"
#include "model_class_limits.h"
#include "plastic_blocks.h"
#include "printlist/list_capture.h"
#include "profiles/profil_dwqb_model.h"
#include "profiles/section_stress.h"
#include "profiles/stahlprofil_library.h"
#include "several_part_fixture.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

namespace test_box_plates {
namespace {

using BoxPlates = testutil::CheckModeTwoTest;
using Ring = std::vector<std::array<double, 2>>;  // (y, z), z down from the top

struct Box {
    double h, t_w, b_o, t_o, b_u, t_u, e_o, e_u;  // e: the overhangs b_üo, b_üu
};

Stahlprofil Profile_Of(const Box& b) {
    Stahlprofil p = testutil::Typed_Profile(PROFILTYP_KASTEN, b.h, b.t_w, b.b_o, b.t_o);
    p.b_fu = b.b_u, p.t_fu = b.t_u, p.b_ueo = b.e_o, p.b_ueu = b.e_u;
    Default_Material_Params(&p.material);
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0);
    return p;
}

// A plate part where its c ends (an outstand's tip first), its c/t.
struct Part {
    bool outstand;
    double y[2], z[2], c_t;
};

// The outline's four pieces and the parts of the steel table: each
// overhang an outstand from its tip to the web's outer face, each flange
// between the webs' inner faces, each web between the flanges' faces.
struct Outline {
    std::vector<Ring> pieces;
    std::vector<Part> parts;
};

Outline Real_Outline(const Box& b) {
    const double h_1 = b.h - b.t_o - b.t_u, run = (b.b_u - b.b_o) / 2, length = std::hypot(h_1, run);
    const double w = b.t_w * length / h_1;  // the web across y: t_w normal to its faces
    const double W_o = b.b_o / 2 + b.e_o, W_u = b.b_u / 2 + b.e_u, z_u = b.h - b.t_u;
    Outline o;
    o.pieces = {{{-W_o, 0}, {W_o, 0}, {W_o, b.t_o}, {-W_o, b.t_o}},
                {{-W_u, z_u}, {W_u, z_u}, {W_u, b.h}, {-W_u, b.h}}};
    for (double s : {1.0, -1.0})
        o.pieces.push_back({{s * b.b_o / 2, b.t_o}, {s * b.b_u / 2, z_u}, {s * (b.b_u / 2 - w), z_u},
                            {s * (b.b_o / 2 - w), b.t_o}});
    for (double s : {1.0, -1.0}) {
        if (b.e_o > 0) o.parts.push_back({true, {s * W_o, s * b.b_o / 2}, {b.t_o / 2, b.t_o / 2}, b.e_o / b.t_o});
        if (b.e_u > 0)
            o.parts.push_back({true, {s * W_u, s * b.b_u / 2}, {z_u + b.t_u / 2, z_u + b.t_u / 2}, b.e_u / b.t_u});
        // the web's centre line, w/2 inside its outer face
        o.parts.push_back({false, {s * (b.b_o - w) / 2, s * (b.b_u - w) / 2}, {b.t_o, z_u}, length / b.t_w});
    }
    o.parts.push_back({false, {b.b_o / 2 - w, w - b.b_o / 2}, {b.t_o / 2, b.t_o / 2}, (b.b_o - 2 * w) / b.t_o});
    o.parts.push_back(
        {false, {b.b_u / 2 - w, w - b.b_u / 2}, {z_u + b.t_u / 2, z_u + b.t_u / 2}, (b.b_u - 2 * w) / b.t_u});
    return o;
}

// Area, centroid and second moments of the pieces by the shoelace formula.
struct Values {
    double A, y_s, z_s, I_y, I_z;
};

Values Integrate(const std::vector<Ring>& pieces) {
    double a = 0, sy = 0, sz = 0, yy = 0, zz = 0;
    for (const Ring& r : pieces) {
        double m[5] = {0, 0, 0, 0, 0};
        for (size_t k = 0; k < r.size(); k++) {
            const auto &u = r[k], &v = r[(k + 1) % r.size()];
            const double x = u[0] * v[1] - v[0] * u[1];
            m[0] += x / 2, m[1] += x * (u[0] + v[0]) / 6, m[2] += x * (u[1] + v[1]) / 6;
            m[3] += x * (u[0] * u[0] + u[0] * v[0] + v[0] * v[0]) / 12;
            m[4] += x * (u[1] * u[1] + u[1] * v[1] + v[1] * v[1]) / 12;
        }
        const double sense = m[0] < 0 ? -1 : 1;
        a += sense * m[0], sy += sense * m[1], sz += sense * m[2], yy += sense * m[3], zz += sense * m[4];
    }
    const double y_s = sy / a, z_s = sz / a;
    return {a, y_s, z_s, zz - a * z_s * z_s, yy - a * y_s * y_s};
}

// The class 2 utilisation of a part under the rigid-plastic blocks g about
// the centroid c (EN 1993-1-1 Table 5.2 at the part's compressed share).
double Class_2(const Part& part, const double g[3], const double c[2], double eps) {
    double at[2];
    for (int k = 0; k < 2; k++) at[k] = g[0] + g[1] * (part.y[k] - c[0]) + g[2] * (part.z[k] - c[1]);
    const double lo = std::min(at[0], at[1]), hi = std::max(at[0], at[1]);
    if (!(lo < 0)) return 0;
    const double alpha = hi <= 0 ? 1.0 : lo / (lo - hi);
    return testutil::Table_Class_2(alpha, part.c_t, eps, part.outstand, at[0] <= at[1]);
}

// N/A + M_y z/I_y - M_z y/I_z (N/mm2; kN, kNm) at (y, z) of the outline.
double Sigma(const Values& v, double N, double M_y, double M_z, double y, double z) {
    return 1e3 * N / v.A + 1e6 * M_y * (z - v.z_s) / v.I_y - 1e6 * M_z * (y - v.y_s) / v.I_z;
}

}  // namespace

// The box of 600 x 10 with 300 x 30 over 300 x 15 (no overhangs), S235,
// by hand: A = 9,000 + 2 10 555 + 4,500 = 24,600 mm2; z_s = (9,000 15 +
// 11,100 307.5 + 4,500 592.5) / 24,600 = 252.622 mm; I_y and I_z of the
// three plates about it. Under N = -150 kN, M_y = 1,000 kNm, M_z = 60 kNm
// the bottom flange's left corner (-150, 600) holds -6.10 + 257.87 + 26.89
// = 278.66 N/mm2, U = 278.66/235 = 1.186; the top flange's right corner
// -220.51. Of the parts the right web decides: its ends at the flanges'
// faces (z 30 and 585 on its centre line y 145) hold -197.35 and 214.64,
// psi below -1 taken as -1 and the class 3 limit raised by (235 /
// 197.35)^0.5: 55.5 / (42 / 0.34 1.0912) = 0.412. The model had laid the
// bottom flange on the webs' ends, between them: A 247.5 cm2, I_y 1.387e9
// mm4, the corner 271.99 (2.4 % low), the web's lower end 205.84 (214.64).
TEST_F(BoxPlates, AWeldedBoxIsCheckedOnItsRealPlates) {
    const Box b{600, 10, 300, 30, 300, 15, 0, 0};
    const Stahlprofil p = Profile_Of(b);
    const double A = 9000 + 2 * 10 * 555 + 4500, z_s = (9000 * 15 + 11100 * 307.5 + 4500 * 592.5) / A;
    const double I_y = 300 * std::pow(30, 3) / 12 + 9000 * std::pow(z_s - 15, 2) + 20 * std::pow(555, 3) / 12 +
                       11100 * std::pow(307.5 - z_s, 2) + 300 * std::pow(15, 3) / 12 + 4500 * std::pow(592.5 - z_s, 2);
    const double I_z = 45 * std::pow(300, 3) / 12 + 2 * (555 * std::pow(10, 3) / 12 + 5550 * 145 * 145);
    EXPECT_NEAR(z_s, 252.622, 5e-4);
    // the profile's own values and the model's are the plates'
    EXPECT_NEAR(p.A, A, 1e-6 * A);
    EXPECT_NEAR(p.z_s, z_s, 1e-6);
    EXPECT_NEAR(p.I_y, I_y, 1e-6 * I_y);
    ASSERT_EQ(Calc_Profile_Stress_Extremes(&p, -150, 1000, 60, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
    const double* qw = DWQB_Querschnittswerte;
    EXPECT_NEAR(100 * qw[DWQB_QW_A], A, 1e-6 * A);
    EXPECT_NEAR(1e4 * qw[DWQB_QW_IY], I_y, 1e-6 * I_y);
    EXPECT_NEAR(1e4 * qw[DWQB_QW_IZ], I_z, 1e-6 * I_z);

    const Values v{A, 0, z_s, I_y, I_z};
    const double top = Sigma(v, -150, 1000, 60, 150, 0), bottom = Sigma(v, -150, 1000, 60, -150, 600);
    EXPECT_NEAR(bottom, 278.66, 0.005);
    EXPECT_NEAR(top, -220.51, 0.005);
    const double web[2] = {Sigma(v, -150, 1000, 60, 145, 30), Sigma(v, -150, 1000, 60, 145, 585)};
    const double U_ct = 55.5 / (42 / 0.34 * std::sqrt(235 / -web[0]));
    EXPECT_NEAR(web[0], -197.35, 0.005);
    EXPECT_NEAR(U_ct, 0.4117, 1e-4);

    static const int opts[2] = {0, 0};
    double o[8] = {};
    ListCapture list;
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 0, -150, 1000, 60, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3], &o[4],
                             &o[5], &o[6], &o[7], list.f(), 2);
    const std::string text = list.Take_Ended();
    EXPECT_NEAR(o[3], bottom, 1e-6 * bottom);
    EXPECT_NEAR(o[4], top, -1e-6 * top);
    EXPECT_NEAR(o[2], U_ct, 1e-6);
    // (the top corner's tau prints as the engine's zero, at times "-0.00")
    char line[5][300];
    std::snprintf(line[0], sizeof line[0],
                  " max ╠╬\\x╬r ╬tbei y = -150.0 mm, z = %.1f mm: ╬t╠╬\\x╬r = %.2f N/mm², Í = 0.00 N/mm², "
                  "╠╬\\v╬r = %.2f N/mm²\n"_cp,
                  600 - z_s, bottom, bottom);
    std::snprintf(line[1], sizeof line[1], " min ╠╬\\x╬r ╬tbei y = 150.0 mm, z = %.1f mm: ╬t╠╬\\x╬r = %.2f N/mm², "_cp,
                  -z_s, top);
    std::snprintf(line[2], sizeof line[2], "0.00 N/mm², ╠╬\\v╬r = %.2f N/mm²\n max ╠╬\\v╬r"_cp, -top);
    std::snprintf(line[3], sizeof line[3],
                  " Nachweis: ╬t╠╬\\v╬r = %.2f N/mm²  >  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U╬\\╠╬r = %.3f  >  1  "_cp, bottom,
                  bottom / 235);
    std::snprintf(line[4], sizeof line[4], " ╬tbeidseitig gestützt: Ausnutzung U╬\\c/t╬r = %.3f  <  1  "_cp, U_ct);
    for (const char* l : line) EXPECT_NE(text.find(l), std::string::npos) << l << "\n" << text;
    // no overhangs: no outstand
    EXPECT_EQ(text.find("einseitig"_cp), std::string::npos);
}

// Boxes of every proportion - no overhangs, equal and unequal ones, equal
// and unequal flanges, thin and thick plates, webs sloped either way, an
// overhang of half the flange's width.
const Box Every_Proportion[] = {
    {600, 10, 300, 30, 300, 15, 0, 0},   {300, 10, 200, 15, 200, 15, 20, 20},  {600, 10, 200, 30, 200, 15, 50, 50},
    {400, 8, 250, 12, 250, 25, 30, 0},   {500, 6, 300, 8, 240, 8, 100, 60},    {200, 20, 150, 40, 150, 40, 75, 75},
    {800, 12, 400, 40, 300, 20, 50, 25}, {600, 10, 200, 20, 300, 30, 0, 40},
};

testing::Message Box_Name(const Box& b) {
    return testing::Message() << b.h << " x " << b.t_w << ", " << b.b_o << " x " << b.t_o << " (" << b.e_o
                              << ") over " << b.b_u << " x " << b.t_u << " (" << b.e_u << ")";
}

// Boxes of every proportion under N with M_y and M_z of
// either sign: the model's area, centroid, second moments and extent, the
// extreme stresses of the cross-section check, every c/t part of the model
// (its c/t and where its c ends) and the class 2 utilisations of its
// outstands and internal parts against the outline integrated here (its
// rigid-plastic blocks for alpha). The model had laid the bottom flange
// between the webs on their ends, b_fu and b_üu left out and the webs at
// b_fo/2 - b_üo: the box of 600 x 10, 200 x 30 over 200 x 15, overhangs 50,
// had A 187.5 cm2 (246.0).
TEST_F(BoxPlates, EveryBoxProportionStandsOnItsRealOutline) {
    const double loads[][3] = {{-150, 300, 40}, {200, -300, -40}, {0, 0, 80}};
    static const int opts[2] = {0, 0};
    for (const Box& b : Every_Proportion) {
        SCOPED_TRACE(Box_Name(b));
        const Stahlprofil p = Profile_Of(b);
        const Outline o = Real_Outline(b);
        const Values v = Integrate(o.pieces);
        for (const auto& load : loads) {
            SCOPED_TRACE(testing::Message() << "N " << load[0] << ", M_y " << load[1] << ", M_z " << load[2]);
            double hi = -1e30, lo = 1e30;
            for (const Ring& r : o.pieces)
                for (const auto& q : r) {
                    const double s = Sigma(v, load[0], load[1], load[2], q[0], q[1]);
                    hi = std::max(hi, s), lo = std::min(lo, s);
                }
            double out[8] = {};
            Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 0, load[0], load[1], load[2], 0, 0, 0, 0, 0, &out[0], &out[1],
                                     &out[2], &out[3], &out[4], &out[5], &out[6], &out[7], nullptr, 0);
            EXPECT_NEAR(out[3], hi, 2e-5 * std::fabs(hi) + 0.005);
            EXPECT_NEAR(out[4], lo, 2e-5 * std::fabs(lo) + 0.005);
        }
        // the model as the stresses above stand on it
        ASSERT_EQ(Calc_Profile_Stress_Extremes(&p, -150, 300, 40, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr), 0);
        const double* qw = DWQB_Querschnittswerte;
        EXPECT_NEAR(100 * qw[DWQB_QW_A], v.A, 1e-6 * v.A);
        EXPECT_NEAR(1e4 * qw[DWQB_QW_IY], v.I_y, 1e-6 * v.I_y);
        EXPECT_NEAR(1e4 * qw[DWQB_QW_IZ], v.I_z, 1e-6 * v.I_z);
        double y_min, z_min, y_max, z_max;
        Get_DWQB_Extents(&y_min, &z_min, &y_max, &z_max);
        EXPECT_NEAR(10 * (z_max - z_min), b.h, 1e-6);
        EXPECT_NEAR(10 * (y_max - y_min), std::max(b.b_o + 2 * b.e_o, b.b_u + 2 * b.e_u), 1e-6);
        EXPECT_NEAR(10 * (qw[DWQB_QW_ZC] - z_min), v.z_s, 1e-4);
        // each part of the outline is a part of the model, and nothing else
        int parts = 0;
        for (int i = 0; i < Get_Section_Part_Count(); i++) {
            double y[2], z[2];
            if (Get_Section_Part_Ends(i, y, z) == CT_NO_PART) continue;
            parts++;
            const Part* found = nullptr;
            bool turned = false;
            for (const Part& q : o.parts)
                for (int k = 0; k < 2; k++)
                    if (std::hypot(10 * y[0] - q.y[k], 10 * z[0] - (q.z[k] - v.z_s)) < 1e-4 &&
                        std::hypot(10 * y[1] - q.y[1 - k], 10 * z[1] - (q.z[1 - k] - v.z_s)) < 1e-4)
                        found = &q, turned = k == 1;
            ASSERT_NE(found, nullptr) << "(" << 10 * y[0] << ", " << 10 * z[0] << ") - (" << 10 * y[1] << ", "
                                      << 10 * z[1] << ")";
            EXPECT_NEAR(Get_Section_Part_Ratio(i), found->c_t, 1e-7 * found->c_t);  // (the key's floats)
            // an outstand's first end is its tip
            EXPECT_FALSE(found->outstand && turned);
        }
        EXPECT_EQ(parts, static_cast<int>(o.parts.size()));
        // each part's class 2 utilisation from the blocks of the outline
        // (S235: every plate 235 N/mm2), outstands and internal parts apart
        std::vector<testutil::Piece> pieces;
        for (const Ring& r : o.pieces) pieces.push_back({r, 235});
        for (const double share : {-0.3, 0.0, 0.3})
            for (const auto& load : loads) {
                const double N = share * v.A * 235e-3;
                SCOPED_TRACE(testing::Message() << "class 2: N " << N << ", M_y " << load[1] << ", M_z " << load[2]);
                double g[3], c[2], U[2] = {0, 0};
                if (!testutil::Plastic_Blocks(pieces, 1e3 * N, 1e6 * load[1], 1e6 * load[2], g, c)) continue;
                for (const Part& q : o.parts) U[q.outstand ? 0 : 1] = std::max(U[q.outstand ? 0 : 1], Class_2(q, g, c, 1));
                double model[2] = {-1, -1};
                testutil::Model_Class_2(p, N, load[1], load[2], &model[0], &model[1]);
                EXPECT_NEAR(model[0], U[0], 3e-4 * U[0] + 1e-4);
                EXPECT_NEAR(model[1], U[1], 3e-4 * U[1] + 1e-4);
            }
    }
}

// The plastic moduli of the profile's own model of every box above against
// its outline's: about z twice the first moment of one half; about y that
// of the two halves of the area, the width of each depth piecewise constant
// (flanges, two webs of t_w length/h_1 across). The profile's own model had
// ended each overhang t_w/2 short of its tip (W_pl,z 1.9999e6 mm3 for
// 2.067e6).
TEST_F(BoxPlates, EveryBoxsPlasticModuliAreItsOutlines) {
    for (const Box& b : Every_Proportion) {
        SCOPED_TRACE(Box_Name(b));
        const Stahlprofil p = Profile_Of(b);
        const Outline o = Real_Outline(b);
        const Values v = Integrate(o.pieces);
        Stahlprofil q = p;
        Set_Section_Calc_Mode(1);
        EXPECT_EQ(Calc_Profile_Cross_Section(&q, nullptr, 0, nullptr), 0);
        Set_Section_Calc_Mode(0);
        std::vector<Ring> right;
        for (const Ring& r : o.pieces) {
            if (r[0][0] * r[1][0] >= 0) {
                if (r[0][0] + r[1][0] > 0) right.push_back(r);
                continue;
            }
            Ring half = r;
            for (auto& c : half) c[0] = std::max(0.0, c[0]);
            right.push_back(half);
        }
        const Values half = Integrate(right);
        const double W_z = 2 * half.A * half.y_s;
        const double h_1 = b.h - b.t_o - b.t_u, w = b.t_w * std::hypot(h_1, (b.b_u - b.b_o) / 2) / h_1;
        const struct {
            double width, z1, z2;
        } strips[] = {{b.b_o + 2 * b.e_o, 0, b.t_o}, {2 * w, b.t_o, b.t_o + h_1}, {b.b_u + 2 * b.e_u, b.t_o + h_1, b.h}};
        double z_p = 0, above = 0;  // the plastic axis: half the area above it
        for (const auto& s : strips) {
            const double a = s.width * (s.z2 - s.z1);
            if (above + a >= v.A / 2) {
                z_p = s.z1 + (v.A / 2 - above) / s.width;
                break;
            }
            above += a;
        }
        double W_y = 0;
        for (const auto& s : strips) {
            const double up = std::min(s.z2, z_p) - s.z1, down = s.z2 - std::max(s.z1, z_p);
            if (up > 0) W_y += s.width * up * (z_p - (s.z1 + up / 2));
            if (down > 0) W_y += s.width * down * (s.z2 - down / 2 - z_p);
        }
        EXPECT_NEAR(q.W_pl_z, W_z, 1e-3 * W_z);
        EXPECT_NEAR(q.W_pl_y, W_y, 1e-3 * W_y);
    }
}

// A box's overhang is an outstand of the steel table on the check by
// class, as on the profile's own classification: 400 x 10 with 300 x 10
// over 300 x 10, the top flange 150 past each web, S235, A = 6,000 + 3,000
// + 7,600 = 16,600 mm2 under N = -3,901 kN (235.00 N/mm2, no raised
// epsilon): the overhang's c/t 150/10 = 15 beyond its class 3 limit 21 eps
// k_sigma^0.5 = 13.771 (k_sigma 0.43 of an outstand uniformly
// compressed), class 4, U_c/t = 1.089; the webs 380/10 = 38 against 42
// eps, 0.905. The check had left a box's outstands out: on its real plates
// it passed at 0.905 (and on the model before, whose webs an overhang of
// half the flange's width set on the box's axis, it was not made at all).
TEST_F(BoxPlates, AnOverhangBeyondItsLimitIsClassFour) {
    const Stahlprofil p = Profile_Of({400, 10, 300, 10, 300, 10, 150, 0});
    ASSERT_NEAR(p.A, 16600, 1e-9);
    const double U_out = 15 / (21 * std::sqrt(0.43)), U_in = 38 / 42.0;
    static const int opts[2] = {0, 0};
    double o[8] = {};
    ListCapture list;
    const unsigned bits = Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 0, -3901, 0, 0, 0, 0, 0, 0, 0, &o[0], &o[1],
                                                   &o[2], &o[3], &o[4], &o[5], &o[6], &o[7], list.f(), 2);
    const std::string text = list.Take_Ended();
    EXPECT_NEAR(o[2], U_out, 1e-6);
    EXPECT_TRUE(bits & XS_CHECK_CLASS_4) << text;
    char line[2][120];
    std::snprintf(line[0], sizeof line[0], " ╬teinseitig gestützt: Ausnutzung U╬\\c/t╬r = %.3f  >  1  "_cp, U_out);
    std::snprintf(line[1], sizeof line[1], " ╬tbeidseitig gestützt: Ausnutzung U╬\\c/t╬r = %.3f  <  1  "_cp, U_in);
    for (const char* l : line) EXPECT_NE(text.find(l), std::string::npos) << l << "\n" << text;
    // the profile's own classification names the same overhang class 4 (by
    // the table's 14 eps of an outstand in compression: 15/14)
    double U = 0;
    EXPECT_EQ(Classify_Section(&p, 3901e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, &U, nullptr, 0, nullptr), 4);
    EXPECT_NEAR(U, 15 / 14.0, 1e-6);
}

}  // namespace test_box_plates
