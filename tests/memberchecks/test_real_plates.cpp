// A part's class 1 and 2 limits (EN 1993-1-1 Table 5.2) from the plastic
// distribution of the section's real plates: a web between its flanges'
// inner faces less their welds or fillets, each plate whole at its own
// yield strength (a flange across its web too), a rolled profile's root
// fillets at the web's - against an integration of the rigid-plastic
// blocks over the real outline written out here from the dimensions, and
// the elastic stresses where each part's c ends against the closed form of
// that outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "memberchecks/ct_check.h"
#include "memberchecks/section_class.h"
#include "memberchecks/xs_ct_check.h"
#include "memberchecks/xs_resistance.h"
#include "model_class_limits.h"
#include "plastic_blocks.h"
#include "printlist/list_capture.h"
#include "profiles/profil_dwqb_model.h"
#include "profiles/section_stress.h"
#include "several_part_fixture.h"
#include "thinwall/dwqb.h"

namespace test_real_plates {
namespace {

using RealPlates = testutil::CheckModeTwoTest;
using testutil::Piece;

using testutil::Model_Class_2;

// The class 2 utilisation the weld program's check by class names (three
// decimals); -1 where it names none.
double Check_By_Class_2(const Stahlprofil& p, double N, double M_y, double M_z) {
    static const int opts[2] = {0, 0};
    double o[8];
    ListCapture list;
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 1, N, M_y, M_z, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3], &o[4],
                             &o[5], &o[6], &o[7], list.f(), 2);
    const std::string text = list.Take_Ended(), missed = "(c/t bzgl. Q-Klasse 2: U╬\\c/t╬r = "_cp;
    const size_t at = text.find(missed);
    if (at != std::string::npos) return std::atof(text.c_str() + at + missed.size());
    return text.find("c/t-Verhältnis bzgl. Q-Klasse 2:"_cp) != std::string::npos ? o[2] : -1;
}

// EN 1993-1-1 Table 3.1: f_y up to 40 mm and beyond, by the program's grade
// index.
double Grade_f_y(int grade, double t) {
    const struct { int grade; double up_to_40, beyond; } table[] = {{0, 235, 215}, {2, 355, 335}, {6, 420, 390},
                                                                   {7, 460, 430}};
    for (const auto& g : table)
        if (g.grade == grade) return t <= 40 ? g.up_to_40 : g.beyond;
    ADD_FAILURE() << grade;
    return 0;
}

// A typed section (mm): a double-T, a tee or a channel, welded (fillet
// throats a_o at the top flange, a_u at the bottom) or rolled (root radius
// r, no toes).
struct Typed {
    const char* what;
    int type;
    double h, t_w, b_o, t_o, b_u, t_u;
    double a_o, a_u, r;
    int grade;
};

// A plate part: its two ends where c ends (an outstand's tip first), c/t
// and its own f_y; on_axis: on the section's z axis (a web or stem, which
// M_z does not stress).
struct Part {
    bool outstand, on_axis;
    double y[2], z[2];
    double c_t, f_y;
};

struct Outline {
    std::vector<Piece> pieces;
    std::vector<Part> parts;
};

Piece Rect(double y1, double y2, double z1, double z2, double f_y) {
    return {{{y1, z1}, {y2, z1}, {y2, z2}, {y1, z2}}, f_y};
}

// The real outline, z down from the top: the flanges whole (b t_f), the
// web between their inner faces, a rolled profile's fillets at the web's
// strength (within the web's depth); a channel's back at y = 0, its flanges
// towards -y, as the program lays it. Parts: a flange from its tip to the
// web's face and its weld leg (a_o 2^0.5) or root radius, the web between
// the flanges' faces less the same, a stem from the flange's face less the
// same to its tip.
Outline Real_Outline(const Typed& s) {
    Outline o;
    const bool rolled = s.r > 0;
    const double f_w = Grade_f_y(s.grade, s.t_w), f_o = Grade_f_y(s.grade, s.t_o);
    const double o_o = rolled ? s.r : s.a_o * std::sqrt(2.0), o_u = rolled ? s.r : s.a_u * std::sqrt(2.0);
    auto fillets = [&](double y, double s_y, double z, double s_z) {
        if (rolled) o.pieces.push_back(testutil::Fillet(y, z, s_y, s_z, s.r, f_w));
    };
    if (s.type == PROFILTYP_C) {
        const double tf = s.t_o, o_c = rolled ? s.r : 0;
        o.pieces = {Rect(-s.b_o, 0, 0, tf, f_o), Rect(-s.t_w, 0, tf, s.h - tf, f_w), Rect(-s.b_o, 0, s.h - tf, s.h, f_o)};
        fillets(-s.t_w, -1, tf, 1), fillets(-s.t_w, -1, s.h - tf, -1);
        const double root = -s.t_w - o_c, c_f = (s.b_o - s.t_w - o_c) / tf;
        o.parts = {{true, false, {-s.b_o, root}, {tf / 2, tf / 2}, c_f, f_o},
                   {true, false, {-s.b_o, root}, {s.h - tf / 2, s.h - tf / 2}, c_f, f_o},
                   {false, false, {-s.t_w / 2, -s.t_w / 2}, {tf + o_c, s.h - tf - o_c}, (s.h - 2 * tf - 2 * o_c) / s.t_w,
                    f_w}};
        return o;
    }
    o.pieces = {Rect(-s.b_o / 2, s.b_o / 2, 0, s.t_o, f_o)};
    fillets(-s.t_w / 2, -1, s.t_o, 1), fillets(s.t_w / 2, 1, s.t_o, 1);
    const double c_o = (s.b_o / 2 - s.t_w / 2 - o_o) / s.t_o, root_o = s.t_w / 2 + o_o;
    o.parts = {{true, false, {-s.b_o / 2, -root_o}, {s.t_o / 2, s.t_o / 2}, c_o, f_o},
               {true, false, {s.b_o / 2, root_o}, {s.t_o / 2, s.t_o / 2}, c_o, f_o}};
    if (s.type == PROFILTYP_T) {
        o.pieces.push_back(Rect(-s.t_w / 2, s.t_w / 2, s.t_o, s.h, f_w));
        o.parts.push_back({true, true, {0, 0}, {s.h, s.t_o + o_o}, (s.h - s.t_o - o_o) / s.t_w, f_w});
        return o;
    }
    const double f_u = Grade_f_y(s.grade, s.t_u), z_u = s.h - s.t_u;
    o.pieces.push_back(Rect(-s.t_w / 2, s.t_w / 2, s.t_o, z_u, f_w));
    o.pieces.push_back(Rect(-s.b_u / 2, s.b_u / 2, z_u, s.h, f_u));
    fillets(-s.t_w / 2, -1, z_u, -1), fillets(s.t_w / 2, 1, z_u, -1);
    const double c_u = (s.b_u / 2 - s.t_w / 2 - o_u) / s.t_u, root_u = s.t_w / 2 + o_u;
    o.parts.push_back({true, false, {-s.b_u / 2, -root_u}, {s.h - s.t_u / 2, s.h - s.t_u / 2}, c_u, f_u});
    o.parts.push_back({true, false, {s.b_u / 2, root_u}, {s.h - s.t_u / 2, s.h - s.t_u / 2}, c_u, f_u});
    o.parts.push_back(
        {false, true, {0, 0}, {s.t_o + o_o, z_u - o_u}, (s.h - s.t_o - s.t_u - o_o - o_u) / s.t_w, f_w});
    return o;
}

Stahlprofil Profile_Of(const Typed& s) {
    Stahlprofil p = testutil::Typed_Profile(s.type, s.h, s.t_w, s.b_o, s.t_o);
    if (s.type == PROFILTYP_I) p.b_fu = s.b_u, p.t_fu = s.t_u;
    p.rolled = s.r > 0, p.r_1 = s.r;
    p.a_o = s.a_o, p.a_u = s.a_u;
    Default_Material_Params(&p.material);
    p.material.grade = s.grade;
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0) << s.what;
    return p;
}

// The compressed share of a part under the field g (negative: compression)
// about the centroid c, and whether its first end is the more compressed.
// A part the axis halves to the integration's digits is halved: Table 5.2
// steps there from 83 eps to 456/5.5 eps.
double Share(const Part& part, const double g[3], const double c[2], bool* first_more) {
    double at[2];
    for (int k = 0; k < 2; k++) at[k] = g[0] + g[1] * (part.y[k] - c[0]) + g[2] * (part.z[k] - c[1]);
    *first_more = at[0] <= at[1];
    const double lo = std::min(at[0], at[1]), hi = std::max(at[0], at[1]);
    if (!(lo < 0)) return 0;
    if (std::fabs(lo + hi) <= 1e-9 * (hi - lo)) return 0.5;
    return hi <= 0 ? 1.0 : lo / (lo - hi);
}

// The class 2 utilisation of a part under the field.
double Class_2(const Part& part, const double g[3], const double c[2]) {
    bool tip_more = false;
    const double alpha = Share(part, g, c, &tip_more);
    return testutil::Table_Class_2(alpha, part.c_t, std::sqrt(235 / part.f_y), part.outstand, tip_more);
}

// Area, centroid, second moments (the integrals of y^2 and z^2 about the
// centroid) and plastic normal force of an outline by the shoelace formula.
struct Outline_Values {
    double N_pl = 0, A = 0, J_y = 0, J_z = 0, c[2] = {0, 0};
};

Outline_Values Integrate_Outline(const Outline& o) {
    Outline_Values r;
    for (const Piece& piece : o.pieces) {
        double m[5] = {0, 0, 0, 0, 0};
        for (size_t k = 0; k < piece.p.size(); k++) {
            const auto &u = piece.p[k], &v = piece.p[(k + 1) % piece.p.size()];
            const double x = u[0] * v[1] - v[0] * u[1];
            m[0] += x / 2, m[1] += x * (u[0] + v[0]) / 6, m[2] += x * (u[1] + v[1]) / 6;
            m[3] += x * (u[0] * u[0] + u[0] * v[0] + v[0] * v[0]) / 12;
            m[4] += x * (u[1] * u[1] + u[1] * v[1] + v[1] * v[1]) / 12;
        }
        const double sense = m[0] < 0 ? -1 : 1;
        r.A += sense * m[0], r.N_pl += sense * m[0] * piece.f_y;
        r.c[0] += sense * m[1], r.c[1] += sense * m[2], r.J_y += sense * m[3], r.J_z += sense * m[4];
    }
    r.c[0] /= r.A, r.c[1] /= r.A;
    r.J_y -= r.A * r.c[0] * r.c[0], r.J_z -= r.A * r.c[1] * r.c[1];
    return r;
}

// A welded double-T of S420 N/NL (f_y 420 up to 40 mm, 390 beyond),
// without weld throats.
Stahlprofil Welded_I(double h, double t_w, double b_o, double t_o, double b_u, double t_u) {
    return Profile_Of({"", PROFILTYP_I, h, t_w, b_o, t_o, b_u, t_u, 0, 0, 0, 6});
}

}  // namespace

// The welded I 600: top flange 150 x 45 (f_y 390), bottom flange 200 x 20
// (420), web 11.6 (420), S420 N/NL; N = +150 kN, M_y = -1000, M_z = -60
// kNm. The web's c = 600 - 45 - 20 = 535, c/t = 46.121, eps = (235/420)^0.5
// = 0.74802. N and M_y alone on the real plates: strengths 150 45 390 =
// 2,632,500 N, 11.6 535 420 = 2,606,520 N, 200 20 420 = 1,680,000 N, in all
// 6,919,020 N; the compressed block carries (6,919,020 - 150,000)/2 =
// 3,384,510 N, from the bottom (M_y < 0 compresses it): the bottom flange
// and (3,384,510 - 1,680,000)/(11.6 420) = 349.86 mm of the web, alpha =
// 0.65394; limit 456 eps/(13 alpha - 1) = 45.472 < 46.121: U_c/t = 1.0143,
// class 3 (the blocks of all three forces compress less of it, 0.5975).
// The elastic check decides, at the bottom flange's corner y = -100, z =
// 600 - 262.52: N/A + M_y z/I_y - M_z y/I_z = -564.84 N/mm2 against the
// section's f_y of its thickest plate, 390: U = 1.448, not verified (the
// bottom flange's own 420 would give the 1.345 of its plate). The model
// had classed the web 2 at 0.995 and passed the section plastically at
// 0.830: its c lay (45 - 20)/4 = 6.25 mm above the flanges' faces.
TEST_F(RealPlates, AMonoSymmetricWebIsClassedOnItsRealPlates) {
    const Stahlprofil p = Welded_I(600, 11.6, 150, 45, 200, 20);
    ASSERT_EQ(p.material.f_y, 390);
    const double eps = std::sqrt(235 / 420.0), c_t = 535 / 11.6;
    const double compressed = (150 * 45 * 390.0 + 11.6 * 535 * 420 + 200 * 20 * 420 - 150e3) / 2;
    const double alpha = (compressed - 200 * 20 * 420) / (11.6 * 420) / 535;
    EXPECT_NEAR(alpha, 0.65394, 1e-5);
    const double U_ct = c_t / (456 * eps / (13 * alpha - 1));
    EXPECT_NEAR(U_ct, 1.0143, 1e-4);
    // the elastic stress at the bottom flange's corner
    const double A = 6750 + 6206 + 4000, z_s = (6750 * 22.5 + 6206 * 312.5 + 4000 * 590) / A;
    const double I_y = 150 * std::pow(45, 3) / 12 + 6750 * std::pow(z_s - 22.5, 2) + 11.6 * std::pow(535, 3) / 12 +
                       6206 * std::pow(312.5 - z_s, 2) + 200 * std::pow(20, 3) / 12 + 4000 * std::pow(590 - z_s, 2);
    const double I_z = (45 * std::pow(150, 3) + 535 * std::pow(11.6, 3) + 20 * std::pow(200, 3)) / 12;
    const double sigma = 150e3 / A - 1000e6 * (600 - z_s) / I_y - 60e6 * 100 / I_z;
    EXPECT_NEAR(sigma, -564.84, 0.005);
    EXPECT_NEAR(-sigma / 390, 1.448, 5e-4);

    double model_out = 0, model_in = 0;
    Model_Class_2(p, 150, -1000, -60, &model_out, &model_in);
    EXPECT_NEAR(model_in, U_ct, 1e-4);
    int web = 0;
    double U = 0;
    EXPECT_EQ(Classify_Section(&p, -150e3, 1000e6, 60e6, 1.0, 1, 0, nullptr, nullptr, &web, 2, &U, nullptr, 0, nullptr), 3);
    EXPECT_EQ(web, 3);
    EXPECT_NEAR(U, U_ct, 1e-4);
    static const int opts[2] = {0, 0};
    double o[8];
    ListCapture list;
    Calc_XS_Resistance_Check(&p, 1.0, opts, 1, 1, 150, -1000, -60, 0, 0, 0, 0, 0, &o[0], &o[1], &o[2], &o[3], &o[4],
                             &o[5], &o[6], &o[7], list.f(), 2);
    const std::string text = list.Take_Ended();
    char line[3][200];
    std::snprintf(line[0], sizeof line[0],
                  " Querschnitt in Klasse 3 (c/t bzgl. Q-Klasse 2: U╬\\c/t╬r = %.3f  >  1): elastischer Nachweis\n"_cp, U_ct);
    std::snprintf(line[1], sizeof line[1],
                  " min \xCC╬\\x╬r ╬tbei y = -100.0 mm, z = 337.5 mm: ╬t\xCC╬\\x╬r = %.2f N/mm\xFD"_cp, sigma);
    std::snprintf(line[2], sizeof line[2], "U╬\\\xCC╬r = %.3f  >  1  "_cp, -sigma / 390);
    for (const char* l : line) EXPECT_NE(text.find(l), std::string::npos) << l << "\n" << text;
    EXPECT_NEAR(o[1], -sigma / 390, 1e-4);
}

// Flanges of equal areas, 150 x 40 over 300 x 20, web 12, h 600, S420 N/NL
// (every plate 420): under M_y alone the blocks part at the middle of the
// web, alpha = 0.5 for either sign, limit 41.5 eps/0.5 = 83 eps = 62.086,
// c/t = 540/12 = 45: U_c/t = 0.7248. On the model's c, 5 mm off the
// flanges' faces, it was 0.711 and 0.741.
TEST_F(RealPlates, FlangesOfEqualAreasPartTheWebInHalvesUnderMy) {
    const Stahlprofil p = Welded_I(600, 12, 150, 40, 300, 20);
    const double U_web = 45 / (83 * std::sqrt(235 / 420.0));
    EXPECT_NEAR(U_web, 0.7248, 1e-4);
    for (const double M_y : {300.0, -300.0}) {
        SCOPED_TRACE(M_y);
        double model_out = 0, model_in = 0;
        Model_Class_2(p, 0, M_y, 0, &model_out, &model_in);
        EXPECT_NEAR(model_in, U_web, 1e-4);
        double a_top = 0, a_bottom = 0, a_web = 0, sig[3];
        Calc_Alpha_Plastic(&p, &a_top, &a_bottom, 0, -1e6 * M_y, 0, &a_web, &sig[0], &sig[1], &sig[2], 420, nullptr);
        EXPECT_NEAR(a_web, 0.5, 1e-9);
    }
}

// Every typed family whose parts meet plates of another thickness, weld or
// fillet: double-T of unequal flanges at several proportions, welded and
// rolled (a rolled one with its four root fillets), one of equal flanges
// and unequal welds, tees and channels welded and rolled, under N of either
// sign and none, M_y of either sign, with and without M_z. Their parts
// classed by the section model (outstands, internal parts) and the check by
// class, and the web's or stem's alpha on the record's plates, against the
// blocks integrated over the real outline (Plastic_Blocks): each flange in
// the direction of the forces, the web or stem the worse of that and of N
// and M_y alone. The elastic stresses where the web's c ends (the class 3
// stress ratio, DIN 18800's b/t) against N/A + M_y z/I_y - M_z y/I_z of the
// same outline. The model had taken a web's c in the middle of its line
// between the flanges' centre lines, (t_o - t_u)/4 + (a_o - a_u)/2^0.5 off
// its faces, and the strip of the web within a flange's thickness at the
// web's strength: the first section classed its web 2 at 0.995 (1.0143).
TEST_F(RealPlates, EveryTypedFamilysPartsAreClassedOnTheirRealOutline) {
    const Typed sections[] = {
        {"welded I 600, 150x45 over 200x20, web 11.6, S420", PROFILTYP_I, 600, 11.6, 150, 45, 200, 20, 0, 0, 0, 6},
        {"welded I 600, 200x20 over 150x45, welds 5 and 8, S355", PROFILTYP_I, 600, 11.6, 200, 20, 150, 45, 5, 8, 0, 2},
        {"welded I 800, 300x25 over 200x12, welds 4 and 7, S235", PROFILTYP_I, 800, 9, 300, 25, 200, 12, 4, 7, 0, 0},
        {"welded I 900, 420x50 over 260x22, web 12, S460", PROFILTYP_I, 900, 12, 420, 50, 260, 22, 6, 4, 0, 7},
        {"welded I 500, 250x20 both, welds 8 and 3, S355", PROFILTYP_I, 500, 10, 250, 20, 250, 20, 8, 3, 0, 2},
        {"rolled I 400x200, 9/14, r 21, S355", PROFILTYP_I, 400, 9, 200, 14, 200, 14, 0, 0, 21, 2},
        {"rolled I 600, 150x45 over 200x20, r 24, S420", PROFILTYP_I, 600, 11.6, 150, 45, 200, 20, 0, 0, 24, 6},
        {"welded T 300x200, 10/20, weld 5, S355", PROFILTYP_T, 300, 10, 200, 20, 0, 0, 5, 0, 0, 2},
        {"rolled T 260x250, 12/45, r 18, S355", PROFILTYP_T, 260, 12, 250, 45, 0, 0, 0, 0, 18, 2},
        {"welded C 400x12, 120x45, S355", PROFILTYP_C, 400, 12, 120, 45, 0, 0, 0, 0, 0, 2},
        {"rolled C 300x10, 100x15, r 15, S235", PROFILTYP_C, 300, 10, 100, 15, 0, 0, 0, 0, 15, 0},
    };
    // N as a share of the section's plastic resistance; moments kNm
    const struct {
        double n, M_y, M_z;
    } loads[] = {{0, 200, 0},     {0, -200, 0},    {0.25, 200, 0},   {-0.25, -200, 0},
                 {0.25, -200, 30}, {-0.25, 200, -30}, {0.1, 200, 60}, {-0.1, -200, -60}};
    for (const Typed& s : sections) {
        SCOPED_TRACE(s.what);
        const Stahlprofil p = Profile_Of(s);
        const Outline o = Real_Outline(s);
        const Outline_Values ov = Integrate_Outline(o);
        const double N_pl = ov.N_pl, A = ov.A, J_y = ov.J_y, J_z = ov.J_z, *c = ov.c;
        // the outline is the section the program computes with
        EXPECT_NEAR(A, p.A, 2e-4 * A);
        EXPECT_NEAR(c[1], p.z_s, 0.01);
        for (const auto& load : loads) {
            const double N = load.n * N_pl / 1000, M_y = load.M_y, M_z = load.M_z;
            SCOPED_TRACE(testing::Message() << "N " << N << ", M_y " << M_y << ", M_z " << M_z);
            double forces[3], own[3], c2[2];
            ASSERT_TRUE(testutil::Plastic_Blocks(o.pieces, 1e3 * N, 1e6 * M_y, 1e6 * M_z, forces, c2));
            ASSERT_TRUE(testutil::Plastic_Blocks(o.pieces, 1e3 * N, 1e6 * M_y, 0, own, c2));
            double U_out = 0, U_in = 0, web_alpha = 0;
            for (const Part& part : o.parts) {
                double U = Class_2(part, forces, c);
                bool more = false;
                double alpha = Share(part, forces, c, &more);
                if (part.on_axis && M_z != 0 && Class_2(part, own, c) > U) {
                    U = Class_2(part, own, c);
                    alpha = Share(part, own, c, &more);
                }
                (part.outstand ? U_out : U_in) = std::max(part.outstand ? U_out : U_in, U);
                if (&part == &o.parts.back()) web_alpha = alpha;
            }
            double model_out = -1, model_in = -1;
            Model_Class_2(p, N, M_y, M_z, &model_out, &model_in);
            // (a rolled fillet's arc in the model's pieces)
            EXPECT_NEAR(model_out, U_out, 3e-4 * U_out + 1e-4);
            EXPECT_NEAR(model_in, U_in, 3e-4 * U_in + 1e-4);
            // the web's elastic stresses where its c ends
            double sum = 0;
            for (int i = 0; i < Get_Section_Part_Count(); i++) {
                double y[2], z[2], factor, sigma[2];
                if (Get_Section_Part_Ends(i, y, z) == CT_NO_PART || std::fabs(y[0] - y[1]) > 1e-9) continue;
                Get_Section_Point(i, &factor, &sigma[0], &sigma[1]);
                const Part& web = o.parts.back();
                for (int e = 0; e < 2; e++) {
                    // the model's end e is the outline's end k (z down in both)
                    const int k = std::fabs(10 * z[e] - (web.z[0] - c[1])) < std::fabs(10 * z[e] - (web.z[1] - c[1])) ? 0 : 1;
                    const double hand = 1e3 * N / A + 1e6 * M_y * (web.z[k] - c[1]) / J_z -
                                        1e6 * M_z * (web.y[k] - c[0]) / J_y;
                    EXPECT_NEAR(sigma[e], hand, 2e-4 * std::fabs(hand) + 0.02) << e;
                    sum += 1;
                }
            }
            EXPECT_EQ(sum, 2);
            // (a section beyond the class 3 limits is named class 4 there)
            const double by_class = Check_By_Class_2(p, N, M_y, M_z), U = std::max(U_out, U_in);
            if (U < 0.01) {
                EXPECT_LT(by_class, 0.01);
            } else if (by_class >= 0 || U <= 1) {
                EXPECT_NEAR(by_class, U, 1e-3 * U + 6e-4);
            }
            // the record's web or stem (an outstand's alpha negative with its tip less compressed)
            double a_top = 0, a_bottom = 0, a_web = 0, sig[3];
            Calc_Alpha_Plastic(&p, &a_top, &a_bottom, -1e3 * N, -1e6 * M_y, -1e6 * M_z, &a_web, &sig[0], &sig[1],
                               &sig[2], p.material.f_y, nullptr);
            if (web_alpha < 0.99) {
                EXPECT_NEAR(std::fabs(a_web), web_alpha, 2e-4);
            }
        }
    }
}

}  // namespace test_real_plates
