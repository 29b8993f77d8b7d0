// Cross-section check of the connected profile against hand calculations:
// flat and round bars under each force through the resistance check with
// the printed check line, the classes of a rolled I in bending and
// compression at S235 and S355 against the classification table (and the
// c/t limits of the thin-walled engine), the c/t limits of single parts, the
// refusals by mode, and one case of the plastic chain for each shape.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/cp850.h"
#include "memberchecks/ct_check.h"
#include "memberchecks/plastic_axis.h"
#include "memberchecks/plate_buckling.h"
#include "memberchecks/section_class.h"
#include "memberchecks/xs_ct_check.h"
#include "memberchecks/xs_plastic.h"
#include "memberchecks/xs_resistance.h"
#include "printlist/list_capture.h"
#include "printlist/verdict.h"
#include "profiles/stahlprofil.h"
#include "thinwall/ct_limits.h"
#include "plastic_blocks.h"

namespace test_xs_check {
namespace {

const double kS355Eps = std::sqrt(235.0 / 355.0);  // 0.81362

void Steel(Stahlprofil* p, double f_y) {
    p->material.f_y = f_y;
    p->material.E = 210000;
}

// Flat bar a x b (a the depth) with its closed-form section values.
Stahlprofil Flat(double a, double b, double f_y) {
    Stahlprofil p;
    Init_Profile(&p);
    p.type = PROFILTYP_FLACH;
    p.h = a, p.t_w = b;
    p.A = a * b, p.I_y = b * a * a * a / 12, p.I_z = a * b * b * b / 12;
    p.z_s = a / 2;
    p.A_vz = p.A_vy = p.A;
    p.W_pl_y = b * a * a / 4, p.W_pl_z = a * b * b / 4;
    Steel(&p, f_y);
    return p;
}

Stahlprofil Round(double d, double f_y) {
    Stahlprofil p;
    Init_Profile(&p);
    p.type = PROFILTYP_RUND;
    p.h = d;
    p.A = M_PI * d * d / 4, p.I_y = p.I_z = M_PI * std::pow(d, 4) / 64;
    p.z_s = d / 2;
    Steel(&p, f_y);
    return p;
}

// Rolled I 300 x 150 x 7.1 x 10.7, root radius 15 (the IPE 300 of the
// catalogues).
Stahlprofil RolledI(double f_y) {
    Stahlprofil p;
    Init_Profile(&p);
    p.type = PROFILTYP_I;
    p.h = 300, p.t_w = 7.1, p.b_fo = p.b_fu = 150, p.t_fo = p.t_fu = 10.7;
    p.rolled = 1, p.r_1 = 15;
    Default_Material_Params(&p.material);
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0);
    Steel(&p, f_y);
    return p;
}

struct Outs {
    double v[8] = {-9, -9, -9, -9, -9, -9, -9, -9};
};

unsigned Check(const Stahlprofil& p, int mode, const double f[6], Outs* o, FILE* file, int level) {
    static const int opts[2] = {0, 0};
    return Calc_XS_Resistance_Check(&p, 1.0, opts, 1, mode, f[0], f[1], f[2], f[3], f[4], f[5], 0, 0, &o->v[0],
                                    &o->v[1], &o->v[2], &o->v[3], &o->v[4], &o->v[5], &o->v[6], &o->v[7], file,
                                    level);
}

std::string Cp(const char* s) { return s; }

// The list's text so far, its open paragraph ended.
}  // namespace

// Flat bar 100 x 10 (A 1000, I_y 833333, I_z 8333 mm4) and round bar d 40
// (A 1256.64, I 125663.7 mm4) in S235, gamma_M0 1.0: sigma_v,Rd 235.
TEST(XsResistance, CompactBarsAgainstHandValues) {
    const Stahlprofil flat = Flat(100, 10, 235), round = Round(40, 235);
    const double A_r = M_PI * 400, I_r = M_PI * 2560000 / 64;
    const double tau_t = 0.1e6 / (0.313 * 100 * 10 * 10);  // W_t = 0.313 a b^2 at a/b = 10
    struct Case {
        const char* what;
        const Stahlprofil* p;
        double f[6];  // N, M_y, M_z, V_y, V_z, T_t
        double s_max, s_min, tau;
        double U_ct;
        const char* forces;  // the printed force list
    } cases[] = {
        {"flat N", &flat, {100, 0, 0, 0, 0, 0}, 100, 100, 0, 0, "N╬\\Ed╬r = 100.00 kN"_cp},
        // web in pure bending: alpha 0.5, c/t 10 against the class 3 limit
        // 124 raised by (f_y/sigma_com)^0.5 for sigma_com 120 below f_y
        {"flat M_y", &flat, {0, 2, 0, 0, 0, 0}, 120, -120, 0, 10 / (124 * std::sqrt(235 / 120.0)),
         "M╬\\y,Ed╬r = 2.00 kNm"_cp},
        {"flat M_z", &flat, {0, 0, 0.2, 0, 0, 0}, 120, -120, 0, 0, "M╬\\z,Ed╬r = 0.20 kNm"_cp},
        {"flat V_z", &flat, {0, 0, 0, 0, 50, 0}, 0, 0, 75, 0, "V╬\\z,Ed╬r = 50.00 kN"_cp},
        {"flat N+V", &flat, {100, 0, 0, 0, 50, 0}, 100, 100, 75, 0, "N╬\\Ed╬r = 100.00 kN, V╬\\z,Ed╬r = 50.00 kN"_cp},
        {"flat T", &flat, {0, 0, 0, 0, 0, 0.1}, 0, 0, tau_t, 0, "T╬\\t,Ed╬r = 0.10 kNm"_cp},
        // uniform compression: c/t 10 against 42 raised for sigma_com 50
        {"flat -N", &flat, {-50, 0, 0, 0, 0, 0}, -50, -50, 0, 10 / (42 * std::sqrt(235 / 50.0)),
         "N╬\\Ed╬r = -50.00 kN"_cp},
        // both moments on the same fibre d/2 as their resultant 0.5 kNm;
        // a resultant has no axis: M_Ed, V_Ed (never "M_,Ed")
        {"round M_y+M_z", &round, {0, 0.3, 0.4, 0, 0, 0}, 0.5e6 * 20 / I_r, -0.5e6 * 20 / I_r, 0, 0,
         "M╬\\Ed╬r = 0.50 kNm"_cp},
        {"round V", &round, {0, 0, 0, 30, 40, 0}, 0, 0, 4.0 / 3 * 50e3 / A_r, 0, "V╬\\Ed╬r = 50.00 kN"_cp},
        {"round T", &round, {0, 0, 0, 0, 0, 0.5}, 0, 0, 0.5e6 / (M_PI / 2 * 8000), 0, "T╬\\t,Ed╬r = 0.50 kNm"_cp},
        {"round N", &round, {-100, 0, 0, 0, 0, 0}, -1e5 / A_r, -1e5 / A_r, 0, 0, "N╬\\Ed╬r = -100.00 kN"_cp},
    };
    for (const Case& c : cases) {
        const double s = std::fmax(std::fabs(c.s_max), std::fabs(c.s_min));
        const double s_v = std::sqrt(s * s + 3 * c.tau * c.tau), U = s_v / 235;
        Outs o;
        ListCapture list;
        EXPECT_EQ(Check(*c.p, 0, c.f, &o, list.f(), 1), XS_CHECK_DONE) << c.what;
        EXPECT_NEAR(o.v[3], c.s_max, 1e-9 * 235 + 1e-6) << c.what;
        EXPECT_NEAR(o.v[4], c.s_min, 1e-6) << c.what;
        EXPECT_NEAR(o.v[5], c.tau, 1e-3 * c.tau + 1e-9) << c.what;
        EXPECT_NEAR(o.v[6], s_v, 1e-3 * s_v) << c.what;
        EXPECT_NEAR(o.v[1], U, 1e-3 * U) << c.what;
        EXPECT_NEAR(o.v[2], c.U_ct, 1e-9) << c.what;
        EXPECT_NEAR(o.v[0], std::fmax(U, c.U_ct), 1e-3 * U) << c.what;
        EXPECT_EQ(o.v[7], 0.0) << c.what;
        char line[200];
        std::snprintf(line, sizeof line, "╠╬\\v╬r = %.2f N/mm²  <  ╠╬\\v,Rd╬r = 235.00 N/mm²  ê  U = %.3f  <  1  "_cp,
                      s_v, U);
        const std::string text = list.Take_Ended();
        EXPECT_NE(text.find(Cp("elastischer Spannungsnachweis für  "_cp) + Cp(c.forces) + "\n"), std::string::npos)
            << c.what << "\n" << text;
        EXPECT_NE(text.find(std::string("Nachweis: ╬t"_cp) + line + Mark_Ok() + "\n"), std::string::npos)
            << c.what << "\n" << text;
    }
}

// N 100 kN with V_z 50 kN on the flat bar 100 x 10: sigma 100, tau
// 1.5 * 50000/1000 = 75, sqrt(100^2 + 3 * 75^2) = 163.94 N/mm2.
TEST(XsResistance, VonMisesCombinesNormalAndShearStress) {
    const Stahlprofil flat = Flat(100, 10, 235);
    const double f[6] = {100, 0, 0, 0, 50, 0};
    Outs o;
    ListCapture list;
    Check(flat, 0, f, &o, list.f(), 2);
    EXPECT_NEAR(o.v[6], 163.936, 0.001);
    const std::string text = list.Take_Ended();
    EXPECT_NE(text.find("min / max ╠╬\\x╬r = 100.00 / 100.00 N/mm², max Í = 75.00 N/mm²,  max ╠╬\\v╬r = 163.94 N/mm²\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("zul. Vergleichsspannung: ╠╬\\v,Rd╬r = 235.0 N/mm²\n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\╠v╬r = 0.698"_cp), std::string::npos) << text;
}

TEST(XsResistance, RefusalsAndNotRequired) {
    Stahlprofil flat = Flat(100, 10, 235), user = Flat(100, 10, 235), empty = Flat(100, 10, 235);
    user.kind = 2;
    empty.A = 0;
    const double f[6] = {100, 0, 0, 0, 0, 0};
    const std::string vuve = "Q7-VUVE-Profil: Nachweis nicht möglich "_cp;
    struct Case {
        const Stahlprofil* p;
        int mode;
        std::string text;
    } cases[] = {
        {&user, 0, vuve},      {&user, 1, vuve},      {&user, 2, vuve},
        {&empty, 0, "Nachweis nicht möglich "_cp},
    };
    for (const Case& c : cases) {
        Outs o;
        ListCapture list;
        EXPECT_EQ(Check(*c.p, c.mode, f, &o, list.f(), 1), 0u) << c.text << c.mode;
        EXPECT_NE(list.Take_Ended().find(c.text + Mark_Alert() + "\n"), std::string::npos) << c.text << c.mode;
    }
    // Without a class-based road a rolled section is not checked.
    XS_Class_Check_Road road = Set_XS_Class_Check_Road(nullptr);
    Stahlprofil I = RolledI(235);
    Outs o;
    EXPECT_EQ(Check(I, 0, f, &o, nullptr, 0), 0u);
    Set_XS_Class_Check_Road(road);

    // Forces below the thresholds: nothing to carry, done with zero results.
    const double tiny[6] = {0.009, 0.00009, 0, 0.005, 0, 0};
    for (int mode : {0, 1}) {
        Outs z;
        ListCapture list;
        const unsigned bits = Check(flat, mode, tiny, &z, list.f(), 1);
        EXPECT_TRUE(bits & XS_CHECK_DONE);
        EXPECT_EQ(bits & XS_CHECK_NOT_VERIFIABLE, 0u);
        EXPECT_EQ((bits & XS_CHECK_PLASTIC_LIMIT) != 0, mode == 1);
        for (double v : z.v) EXPECT_EQ(v, 0.0);
        EXPECT_NE(list.Take_Ended().find("Schnittgrößen = 0: Nachweis nicht erforderlich "_cp + std::string(Mark_Note())),
                  std::string::npos);
    }
}

// Asked for a plastic check, a flat bar gets its elastic one after the note
// that it has none (a note, not a fault: no alert mark), and the answer
// counts as given: N 100 kN with V_z 50 kN on the bar 100 x 10 as above,
// U = 163.94 / 235.
TEST(XsResistance, BarsAskedForThePlasticCheckGetTheElasticOne) {
    const Stahlprofil flat = Flat(100, 10, 235);
    const double f[6] = {100, 0, 0, 0, 50, 0};
    const double U = std::sqrt(100.0 * 100 + 3 * 75.0 * 75) / 235;
    for (int mode : {1, 2}) {
        Outs o;
        ListCapture list;
        EXPECT_EQ(Check(flat, mode, f, &o, list.f(), 1), XS_CHECK_DONE | XS_CHECK_PLASTIC_LIMIT) << mode;
        EXPECT_NEAR(o.v[1], U, 1e-6) << mode;
        const std::string text = list.Take_Ended();
        const size_t note = text.find(
            "Für diesen Querschnitt gibt es keinen plastischen Nachweis; er wird elastisch nachgewiesen.\n"_cp);
        EXPECT_NE(note, std::string::npos) << text;
        EXPECT_EQ(text.find(Mark_Alert()), std::string::npos) << text;
        EXPECT_NE(text.find("elastischer Spannungsnachweis für  "_cp, note), std::string::npos) << text;
    }
}

// The class-based road gets the forces, the orientation and the options.
TEST(XsResistance, ClassRoadReceivesItsArguments) {
    static int got_orientation, got_mode, got_circular;
    static double got_B;
    auto road = [](const Stahlprofil*, int orientation, const int options[10], int, double, int circular,
                   const XS_Check_Forces* forces, double* const outputs[XS_OUTPUTS], FILE*, int) -> unsigned {
        got_orientation = orientation, got_mode = options[0], got_circular = circular, got_B = forces->B;
        *outputs[XS_OUT_U_SIGMA] = 0.4, *outputs[XS_OUT_U_CT] = 0.3;
        return XS_CHECK_DONE;
    };
    XS_Class_Check_Road previous = Set_XS_Class_Check_Road(road);
    Stahlprofil tube = Flat(100, 10, 235);
    tube.type = PROFILTYP_ROHR;
    static const int opts[2] = {0, 0};
    double u_s = 0, u_ct = 0;
    ListCapture list;
    EXPECT_EQ(Calc_XS_Resistance_Check(&tube, 1.0, opts, 1, 2, 10, 0, 0, 0, 0, 0, 0, 0.5, nullptr, &u_s, &u_ct,
                                       nullptr, nullptr, nullptr, nullptr, nullptr, list.f(), 1),
              XS_CHECK_DONE);
    EXPECT_EQ(got_orientation, 0);
    EXPECT_EQ(got_mode, 2);
    EXPECT_EQ(got_circular, 1);
    EXPECT_EQ(got_B, 0.0);  // warping dropped with its note
    EXPECT_EQ(u_s, 0.4);
    EXPECT_EQ(u_ct, 0.3);
    EXPECT_NE(list.Take_Ended().find("Hohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht berücksichtigt.\n"_cp),
              std::string::npos);
    Calc_XS_Resistance_Check(&tube, 1.0, opts, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0, nullptr, &u_s, &u_ct, nullptr,
                             nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(got_orientation, 1);
    // The plastic check of hollow sections is the class-based road's.
    Stahlprofil box = tube;
    box.type = PROFILTYP_RECHTECK;
    for (const Stahlprofil* p : {&tube, &box}) {
        got_mode = -1;
        EXPECT_EQ(Calc_XS_Resistance_Check(p, 1.0, opts, 1, 1, 10, 0, 0, 0, 0, 0, 0, 0, nullptr, &u_s, &u_ct,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0),
                  XS_CHECK_DONE);
        EXPECT_EQ(got_mode, 1);
        EXPECT_EQ(got_orientation, 0);
    }
    Set_XS_Class_Check_Road(previous);
}

// Limits of single parts as multiples of epsilon (S235, epsilon 1), from
// the classification table: the class-3 limit is found from U = (c/t)/L3.
TEST(CtCheck, PartLimits) {
    struct Case {
        int kind;
        double alpha;
        double L1, L2, L3;
    } cases[] = {
        {CT_PART_INTERNAL, 1000, 33, 38, 42},
        {CT_PART_INTERNAL, 0.5, 72, 83, 124},
        // psi = -2/3: 396/(13 * 0.6 - 1), 456/6.8, 42/(0.67 - 0.22)
        {CT_PART_INTERNAL, 0.6, 396 / 6.8, 456 / 6.8, 42 / 0.45},
        // psi = -4 taken as -3: 62 * 4 * sqrt(3)
        {CT_PART_INTERNAL, 0.2, 180, 207.5, 62 * 4 * std::sqrt(3.0)},
        {CT_PART_OUTSTAND, 1000, 9, 10, 14},
        // tip in tension, psi = -1: k 1.7 + 5 + 17.1 = 23.8
        {CT_PART_OUTSTAND, -0.5, 9 / (0.5 * std::sqrt(0.5)), 10 / (0.5 * std::sqrt(0.5)), 21 * std::sqrt(23.8)},
        // tip compressed, psi = -1: k 0.57 + 0.21 + 0.07 = 0.85
        {CT_PART_OUTSTAND, 0.5, 18, 20, 21 * std::sqrt(0.85)},
        {CT_PART_ANGLE_1, 1000, 9, 10, 15},
        {CT_PART_ANGLE_2, 1000, 9, 10, 11.5},
        {CT_PART_TUBE, 1000, 50, 70, 90},
    };
    for (const Case& c : cases) {
        const double L[3] = {c.L1, c.L2, c.L3};
        for (int m = 1; m <= 3; m++) {
            double U = 0;
            Check_Ct_Part(c.kind, m, &U, 5.0, 235, 0, c.alpha, 0, 0, nullptr, 0, nullptr);
            EXPECT_NEAR(5.0 / U, L[m - 1], 1e-9 * L[m - 1]) << c.kind << " " << c.alpha << " class " << m;
        }
        // a ratio equal to a limit (c/t = L1 eps) stays in the lower class
        const double eps = Print_Epsilon(235, 0, nullptr);
        const double at_L1 = c.kind == CT_PART_TUBE ? c.L1 * eps * eps : c.L1 * eps;
        EXPECT_EQ(Check_Ct_Part(c.kind, 0, nullptr, at_L1, 235, 0, c.alpha, 0, 0, nullptr, 0, nullptr), 1);
        EXPECT_EQ(Check_Ct_Part(c.kind, 0, nullptr, c.L3 * 1.0001, 235, 0, c.alpha, 0, 0, nullptr, 0, nullptr), 4);
        // c/t given on the limit itself: epsilon of S235 comes out as
        // 0.99999999999999994, which must not lift c/t = 72 out of class 1
        for (int m = 0; m < 3 && c.L2 < c.L3; m++) {  // (not the outstand whose class 3 limit lies lower)
            const int at = Check_Ct_Part(c.kind, 0, nullptr, L[m], 235, 0, c.alpha, 0, 0, nullptr, 0, nullptr);
            EXPECT_EQ(at, m + 1) << c.kind << " " << c.alpha << " on the limit of class " << m + 1;
        }
    }
    // The same in the compression check of plate buckling: 33, 38, 42.
    for (int m = 0; m < 3; m++) {
        const double L[3] = {33, 38, 42};
        EXPECT_EQ(Check_Ct_Part_Compression(CT_PART_INTERNAL, L[m], 1, 235, 0, 0, nullptr, 0), m + 1);
    }
    // sigma_com 100 with f_y 355: the class 3 limit 42 rises by sqrt(3.55)
    double U = 0;
    Check_Ct_Part(CT_PART_INTERNAL, 3, &U, 30, 355, 0, 1000, 100, 1.0, nullptr, 0, nullptr);
    EXPECT_NEAR(30 / U, 42 * std::sqrt(3.55) * kS355Eps, 1e-9);
    Check_Ct_Part(CT_PART_INTERNAL, 3, &U, 30, 355, 0, 1000, 400, 1.0, nullptr, 0, nullptr);
    EXPECT_NEAR(30 / U, 42 * kS355Eps, 1e-9);
    // a tube of d/t 60 in S355: 60/eps^2 = 90.64 > 90
    EXPECT_EQ(Check_Ct_Part(CT_PART_TUBE, 0, nullptr, 60, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 4);
}

// U = (c/t) / 42 of an internal part in compression (S235, class 3): a U
// above 1 by less than 0.001 is returned as 1 and printed as computed with
// the rule that counts it as 1.
TEST(CtCheck, UtilisationJustAboveOneCountsAsOne) {
    const double eps = Print_Epsilon(235, 0, nullptr);
    const std::string rule = std::string("  \xF7  1  ") + Mark_Ok() + "╬r (< 1.001 zählt als 1)"_cp;
    const struct {
        double u, counted;
        std::string shown;
    } rows[] = {{1.0, 1.0, "1.000"}, {1.0005, 1.0, "1.0005" + rule}, {1.001, 1.001, "1.001"}, {1.0011, 1.0011, "1.001"}};
    for (const auto& r : rows) {
        double U = 0;
        ListCapture list;
        Check_Ct_Part(CT_PART_INTERNAL, 3, &U, 42 * r.u * eps, 235, 0, 1000, 0, 0, list.f(), 2, nullptr);
        EXPECT_NEAR(U, r.counted, 1e-12) << r.u;
        const std::string text = list.Take_Ended();
        EXPECT_NE(text.find(std::string("U╬\\c/t╬r = (c/t) / (max c/t) = "_cp) + r.shown + ",  max c/t = 42.00"),
                  std::string::npos)
            << text;
    }
}

TEST(CtCheck, PrintedLines) {
    ListCapture list;
    Print_Epsilon(355, 0, list.f());
    EXPECT_NE(list.Take_Ended().find("¥ = (235/355)╬/0.5╬r = 0.814"_cp), std::string::npos);
    Print_Epsilon(235, 200000, list.f());
    EXPECT_NE(list.Take_Ended().find("¥ = (235/235╬/.╬r200000/210000)╬/0.5╬r = 0.976"_cp), std::string::npos);
    double U = 0;
    // bending, c/t 80: 72 < 80 <= 83, class 2; U = 80/124
    Check_Ct_Part(CT_PART_INTERNAL, 3, &U, 80, 235, 0, 0.5, 0, 0, list.f(), 2, "Steg");
    const std::string text = list.Take_Ended();
    // (the list writes every line of a paragraph behind one blank)
    EXPECT_NE(text.find("Steg\n   Q-Klasse 2 für c/t = 80.00 (beidseitig gestützt, Biegung) < 83.00╬/.╬r¥ = "
                        "83.00\n   Ausnutzung U╬\\c/t╬r = (c/t) / (max c/t) = 0.645,  max c/t = "
                        "124.00╬/.╬r¥ = 124.00"_cp),
              std::string::npos)
        << text;
}

// An internal part compressed over about one half (S235, eps 1, c/t 80):
// the limits of pure bending, 72, 83 and 124, where the part's own lie
// above them (alpha 0.495: 36/alpha = 72.73, 41.5/alpha = 83.84, psi = 1 -
// 1/alpha = -1.0202, 62 (1 - psi) (-psi)^0.5 = 126.5); where they lie below
// (alpha 0.505: 396/(13 alpha - 1) = 71.16, 456/(13 alpha - 1) = 81.94, psi
// -0.9802, 42/(0.67 + 0.33 psi) = 121.20) its own, which the table gives
// it: up to 0.51 pure bending's had passed class 2 and 3 by up to 2.4 and
// 4 %.
TEST(CtCheck, AWebCompressedOverJustMoreThanOneHalfTakesItsOwnLimits) {
    const struct {
        double alpha;
        double L[3];
        const char* load;
    } rows[] = {
        {0.5, {72, 83, 124}, "Biegung"},
        {0.495, {72, 83, 124}, "Biegung"},
        {0.505, {396 / (13 * 0.505 - 1), 456 / (13 * 0.505 - 1), 42 / (0.67 + 0.33 * (1 - 1 / 0.505))},
         "Druck+Biegung (Ê = -0.98)"_cp},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.alpha);
        for (int target = 1; target <= 3; target++) {
            double U = 0;
            ListCapture list;
            const int c = Check_Ct_Part(CT_PART_INTERNAL, target, &U, 80, 235, 0, r.alpha, 0, 0, list.f(), 2, "Steg");
            EXPECT_NEAR(U, 80 / r.L[target - 1], 1e-9);
            EXPECT_EQ(c, 80 <= r.L[0] ? 1 : 80 <= r.L[1] ? 2 : 3);
            const std::string text = list.Take_Ended();
            EXPECT_NE(text.find(std::string("(beidseitig gestützt, "_cp) + r.load + ")"), std::string::npos)
                << text;
        }
    }
}

// Rolled I 300 x 150 x 7.1 x 10.7, r 15: flange c = (150 - 7.1 - 30)/2 =
// 56.45, c/t = 5.276; web c = 300 - 21.4 - 30 = 248.6, c/t = 35.01.
// S235 (eps 1): bending web <= 72 class 1; compression web 33 < 35.01 <= 38
// class 2. S355 (eps 0.8136): compression web 42 eps = 34.17 < 35.01 class
// 4; flange 5.28 <= 9 eps = 7.32 class 1 in either state.
TEST(Classification, RolledIInBendingAndCompression) {
    struct Case {
        double f_y;
        double N, M_y;
        int top, bottom, web, section;
    } cases[] = {
        {235, 0, -1e8, 1, 0, 1, 1},
        {235, 1e6, 0, 1, 1, 2, 2},
        {355, 0, -1e8, 1, 0, 1, 1},
        {355, 1e6, 0, 1, 1, 4, 4},
    };
    for (const Case& c : cases) {
        const Stahlprofil p = RolledI(c.f_y);
        ASSERT_NEAR(p.c_o, 56.45, 1e-9);
        ASSERT_NEAR(p.h_w, 248.6, 1e-9);
        int top = -1, bottom = -1, web = -1;
        EXPECT_EQ(Classify_Section(&p, c.N, c.M_y, 0, 1.0, 1, 0, &top, &bottom, &web, 0, nullptr, nullptr, 0, ""),
                  c.section)
            << c.f_y << " " << c.N;
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(bottom, c.bottom);
        EXPECT_EQ(web, c.web);

        // The engine's limits give the same classes for these parts.
        const double eps = std::sqrt(235 / c.f_y);
        auto engine_class = [&](int kind, double s1, double s2, double ct) {
            Ct_Grenzwert_Eingabe in{CT_RULES_EN, 0, kind, c.f_y, 0, 0, s1, s2, 0, 0};
            Ct_Grenzwerte g;
            EXPECT_EQ(Calc_Ct_Grenzwerte(&in, &g), 1);
            return ct > g.ct[2] ? 4 : ct > g.ct[1] ? 3 : ct > g.ct[0] ? 2 : 1;
        };
        if (c.N > 0) {
            EXPECT_EQ(engine_class(CT_INTERNAL, -100, -100, 248.6 / 7.1), c.web);
            EXPECT_EQ(engine_class(CT_OUTSTAND_TIP, -100, -100, 56.45 / 10.7), c.top);
        } else {
            EXPECT_EQ(engine_class(CT_INTERNAL, -100, 100, 248.6 / 7.1), c.web);
        }
        (void)eps;
    }
    // The uniformly compressed outstand alone differs: 14 eps here, 21
    // sqrt(0.43) eps = 13.77 eps in the engine; c/t = 13.9 eps lies between.
    Ct_Grenzwert_Eingabe in{CT_RULES_EN, 0, CT_OUTSTAND_TIP, 355, 0, 0, -100, -100, 0, 0};
    Ct_Grenzwerte g;
    Calc_Ct_Grenzwerte(&in, &g);
    EXPECT_NEAR(g.ct[2], 13.770620901034201 * kS355Eps, 1e-9);
    const double ct = 13.9 * kS355Eps;
    EXPECT_GT(ct, g.ct[2]);
    EXPECT_EQ(Check_Ct_Part(CT_PART_OUTSTAND, 0, nullptr, ct, 355, 0, 1000, 0, 0, nullptr, 0, nullptr), 3);
}

namespace {

// A welded section of the given type with its section values, the plastic
// moduli given as closed forms.
Stahlprofil Welded(int type, double h, double t_w, double b, double t_f, double W_y, double W_z) {
    Stahlprofil p;
    Init_Profile(&p);
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f;
    Default_Material_Params(&p.material);
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0);
    p.W_pl_y = W_y, p.W_pl_z = W_z;
    return p;
}

}  // namespace

// The check takes the shear forces through the shear centre; where that
// lies off the centroid the chapter says so once, with y_M, z_M. Welded
// T 200 x 200 x 10 / 15: A = 3000 + 1850 = 4850 mm², z_s = (3000 7.5 + 1850
// 107.5) / 4850 = 45.644 mm, the shear centre where the flange's and the
// stem's mid-lines meet, 7.5 below the top: z_M = 7.5 - 45.644 = -38.1.
// Welded L 150 x 100 x 12: A = 1800 + 1056 = 2856 mm², the centroid (1800 6
// + 1056 56) / 2856 = 24.487 mm from the long leg's back and (1800 75 +
// 1056 144) / 2856 = 100.513 below the top, the shear centre where the
// legs' mid-lines meet (6, 144): y_M = 24.487 - 6 = 18.5 (y to the left),
// z_M = 144 - 100.513 = 43.5. The I 300 is symmetric about both axes: no
// line, nor without a shear force.
TEST(XsResistance, ShearCentreOffTheCentroidIsNamed) {
    auto road = [](const Stahlprofil*, int, const int*, int, double, int, const XS_Check_Forces*,
                   double* const*, FILE*, int) -> unsigned { return XS_CHECK_DONE; };
    XS_Class_Check_Road previous = Set_XS_Class_Check_Road(road);
    const std::string head = "Die Querkräfte werden im Schubmittelpunkt angesetzt "_cp;
    const std::string tail = "die Torsion aus ihrem Abstand zum Schwerpunkt muss in M╬\\x,Ed╬r enthalten sein "_cp;
    struct Case {
        Stahlprofil p;
        double V_y, V_z;  // kN
        const char* at;   // the shear centre as printed, null: no line
    } const cases[] = {
        {Welded(PROFILTYP_T, 200, 10, 200, 15, 0, 0), 0, 100, "(y╬\\M╬r = 0.0 mm,  z╬\\M╬r = -38.1 mm); "_cp},
        {Welded(PROFILTYP_L, 150, 12, 100, 12, 0, 0), 20, 0, "(y╬\\M╬r = 18.5 mm,  z╬\\M╬r = 43.5 mm); "_cp},
        {Welded(PROFILTYP_T, 200, 10, 200, 15, 0, 0), 0, 0, nullptr},
        {Welded(PROFILTYP_I, 300, 8, 150, 12, 0, 0), 20, 100, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at ? c.at : "no line");
        const double f[6] = {-50, 10, 0, c.V_y, c.V_z, 0};
        Outs o;
        ListCapture list;
        Check(c.p, 0, f, &o, list.f(), 1);
        const std::string text = list.Take_Ended();
        EXPECT_EQ(text.find(head) != std::string::npos, c.at != nullptr);
        if (c.at) {
            EXPECT_NE(text.find(head + c.at + tail + Mark_Note() + "\n"), std::string::npos) << text;
        }
    }
    Set_XS_Class_Check_Road(previous);
}

// The classification table takes alpha of the class 1 and 2 limits from the
// plastic stress distribution and psi of the class 3 limit from the elastic
// one (S235/S355, gamma_M0 1.0; N compression positive, N and Nmm).
//  - IPE 300 (web c/t 35.01, in S355 43.03 eps) under N 539 kN with M_y
//    168.4 kNm: elastically sigma_N = 539e3/5381 = 100.2, +-250.5 N/mm2 at
//    the web ends (z = +-124.3, I_y 8356e4), alpha = 350.7/501 = 0.70,
//    class 1 limit 396/8.1 = 48.9 eps. Plastically the web carries N in its
//    middle 539e3/(7.1 355) = 213.8 mm, the axis 106.9 mm off the centre:
//    alpha = (124.3 + 106.9)/248.6 = 0.930, class 2 limit 456/11.09 =
//    41.11 eps < 43.03: class 3 (psi = -150.3/350.7 = -0.429, 42/(0.67 -
//    0.1414) = 79.5 eps), U to class 2 = 43.03/41.11 = 1.047.
//  - the same web in pure bending (alpha 0.5 both ways, class 1 up to 72 eps)
//    and in pure compression (alpha 1: 43.03 > 42 eps, class 4).
//  - welded T 190 x 200, flange 20, stem 16 thick, 170 long (c/t 10.625),
//    S235, the stem's tip compressed by M_y = 50 kNm: elastically the axis
//    lies at the centroid, (4000 10 + 2720 105)/6720 = 48.45 mm below the
//    top, alpha = (190 - 48.45)/170 = 0.833 and the outstand's class 1 limit
//    9/0.833 = 10.81 holds it; plastically the axis halves the area 6720
//    inside the flange (3.2 mm above its lower face), the whole stem is
//    compressed, alpha = 1: 10.625 > 10, class 3 (k_sigma of psi = -0.201:
//    0.615, 21 sqrt(0.615) = 16.47).
//  The compressed flange of the IPE (c/t 5.276 = 6.485 eps) is class 1 in
//  every case, its U to class 2 0.648 governs where the web's is lower.
TEST(Classification, PlasticAlphaForClassesOneAndTwo) {
    const Stahlprofil I355 = RolledI(355);
    Stahlprofil T = Welded(PROFILTYP_T, 190, 16, 200, 20, 0, 0);
    const double flange = 56.45 / 10.7 / kS355Eps / 10;  // the compressed flange of the I: 0.648
    struct Case {
        const char* what;
        const Stahlprofil* p;
        double N, M_y;
        int web, section;
        double U2;  // to class 2, the largest part's
    } cases[] = {
        {"I, N and M_y", &I355, 539e3, 168.4e6, 3, 3, (35.01 / kS355Eps) / (456 / (13 * 0.9301 - 1))},
        {"I, M_y", &I355, 0, 1e8, 1, 1, flange},
        {"I, N", &I355, 1e6, 0, 4, 4, (35.01 / kS355Eps) / 38},
        {"T, stem tip compressed", &T, 0, 5e7, 3, 3, 10.625 / 10},
    };
    for (const Case& c : cases) {
        int top = -1, bottom = -1, web = -1;
        double U2 = 0;
        EXPECT_EQ(Classify_Section(c.p, c.N, c.M_y, 0, 1.0, 1, 0, &top, &bottom, &web, 2, &U2, nullptr, 0, ""),
                  c.section)
            << c.what;
        EXPECT_EQ(web, c.web) << c.what;
        EXPECT_NEAR(U2, c.U2, 0.005 * c.U2) << c.what;
    }
    // The part check itself: the elastic alpha 0.7 alone keeps the web in
    // class 1, with the plastic 0.93 beside it the web is class 3.
    const double ct = 35.01;
    EXPECT_EQ(Check_Ct_Part(CT_PART_INTERNAL, 0, nullptr, ct, 355, 0, 0.70, 0, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(Check_Ct_Part_Pl(CT_PART_INTERNAL, 0, nullptr, ct, 355, 0, 0.70, 0.93, 0, 0, nullptr, 0, nullptr), 3);
    // A part the plastic blocks do not compress has no class 1 or 2 limit;
    // one the elastic stresses do not compress no class 3 limit (alpha 0.6:
    // 396/6.8 = 58.2, 456/6.8 = 67.1).
    EXPECT_EQ(Check_Ct_Part_Pl(CT_PART_INTERNAL, 0, nullptr, 100, 235, 0, 0.5, 0, 0, 0, nullptr, 0, nullptr), 1);
    EXPECT_EQ(Check_Ct_Part_Pl(CT_PART_INTERNAL, 0, nullptr, 60, 235, 0, 0, 0.6, 0, 0, nullptr, 0, nullptr), 2);
    EXPECT_EQ(Check_Ct_Part_Pl(CT_PART_INTERNAL, 0, nullptr, 500, 235, 0, 0, 0.6, 0, 0, nullptr, 0, nullptr), 3);
    // The full print says how the distributions were found: alpha of
    // classes 1 and 2 plastically, psi of class 3 elastically; the short
    // print says nothing of it, nor does a section under N alone.
    const std::string note = "Der Beiwert ║ wird für die Q-Klassen 1 und 2 plastisch, Ê für die Q-Klasse 3 "
                             "elastisch ermittelt.\n"_cp;
    for (int level : {2, 1}) {
        ListCapture list;
        Classify_Section(&I355, 539e3, 168.4e6, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 2, nullptr, list.f(), level,
                         "");
        const std::string text = list.Take_Ended();
        EXPECT_EQ(text.find(note) != std::string::npos, level == 2) << text;
        EXPECT_EQ(text.find("Der Beiwert ║ wird elastisch"_cp), std::string::npos) << text;
    }
    ListCapture list;
    Classify_Section(&I355, 1e6, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 2, nullptr, list.f(), 2, "");
    EXPECT_EQ(list.Take_Ended().find("ermittelt"), std::string::npos);
}

// A channel's flanges are classed with their own thickness. Welded U 200 x
// 80, web 6, flanges 12, S235 (no weld throats): flange c = 80 - 6 = 74,
// c/t = 6.17 (74/6 = 12.33 with the web's thickness, class 3 in
// compression); web c = 200 - 24 = 176, c/t = 29.33. Under N alone both are
// uniformly compressed: flange 6.17 <= 9 class 1, web 29.33 <= 33 class 1;
// to class 2 the web's 29.33/38 = 0.772 governs over the flange's 6.17/10.
TEST(Classification, ChannelFlangesTakeTheirOwnThickness) {
    Stahlprofil U = Welded(PROFILTYP_U, 200, 6, 80, 12, 0, 0);
    ASSERT_NEAR(U.c_o, 74, 1e-9);
    int top = -1, web = -1;
    double U2 = 0;
    EXPECT_EQ(Classify_Section(&U, 500e3, 0, 0, 1.0, 1, 0, &top, nullptr, &web, 2, &U2, nullptr, 0, ""), 1);
    EXPECT_EQ(top, 1);
    EXPECT_EQ(web, 1);
    EXPECT_NEAR(U2, 176 / 6.0 / 38, 1e-4);
    ListCapture list;
    Classify_Section(&U, 500e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 2, nullptr, list.f(), 2, "");
    const std::string text = list.Take_Ended();
    EXPECT_NE(text.find("c/t = 6.17 "), std::string::npos) << text;
    EXPECT_EQ(text.find("c/t = 12.33"), std::string::npos) << text;
}

// The plastic axis of plates: the T above (flange 200 x 20 on top, stem 16 x
// 170), z down from the top (mm), under a moment about y (the integral of
// sigma z): without N the axis halves the area 6720 - it lies in the
// flange 3.2 mm above its lower face, z = 16.8. With N = 1000 kN of tension
// at f_y 250 the tension side (below the axis) grows by 4000/2 mm2: z =
// 16.8 - 2000/200 = 6.8. The field is scaled to f_y at the farthest corner
// (the stem's foot). Beyond N_pl, or without a moment, the section is one
// block.
TEST(PlasticAxis, PlatesOfATee) {
    const Outline_Point flange[4] = {{-100, 0}, {100, 0}, {100, 20}, {-100, 20}};
    const Outline_Point stem[4] = {{-8, 20}, {8, 20}, {8, 190}, {-8, 190}};
    const Plastic_Ring T[2] = {{flange, 4, 1.0}, {stem, 4, 1.0}};
    const double M[2] = {0, 1e6}, none[2] = {0, 0};
    const struct {
        double N, z_axis;
    } cases[] = {{0, 16.8}, {1e6, 6.8}};
    for (const auto& c : cases) {
        double g[3];
        ASSERT_EQ(Calc_Plastic_Plane(T, 2, c.N, M, 250, g), 1);
        EXPECT_NEAR(g[1], 0, 1e-9);
        EXPECT_NEAR(-g[0] / g[2], c.z_axis, 1e-6);
        EXPECT_NEAR(g[0] + g[2] * 190, 250, 1e-6);
    }
    double g[3];
    ASSERT_EQ(Calc_Plastic_Plane(T, 2, -6720 * 250.0, M, 250, g), 1);
    EXPECT_EQ(g[0], -250.0);  // all compressed
    EXPECT_EQ(g[2], 0.0);
    ASSERT_EQ(Calc_Plastic_Plane(T, 2, 7000 * 250.0, M, 250, g), 1);
    EXPECT_EQ(g[0], 250.0);  // all in tension
    ASSERT_EQ(Calc_Plastic_Plane(T, 2, -1000, none, 250, g), 1);
    EXPECT_EQ(g[0], -250.0);
    EXPECT_EQ(Calc_Plastic_Plane(T, 2, 0, none, 250, g), 0);
    EXPECT_EQ(Calc_Plastic_Plane(T, 0, 0, M, 250, g), 0);
}

// A channel's outline without radii laid on its plates (U 100: flanges 50
// x 8.5, web 6, about their centroid y = (2 425 25 + 498 3)/1348 = 16.869
// from the web's back, z = 50), once with parallel flanges and once with
// an 8 % slope, t_f 25 mm from the tip: each flange between the web's face
// and its tip (44 mm) holds 44 t_f + p (44^2/2 - 25 44) = 374 - 132 p mm2,
// so the sloped outline has 2 132 0.08 = 21.12 mm2 less. The section is
// kept for the next load case: a change of the slope alone takes a new one.
TEST(PlasticAxis, AnOutlineOfAnotherSlopeIsLaidAnew) {
    const double y0 = (2 * 425 * 25 + 498 * 3) / 1348.0, z0 = 50;
    auto at = [&](double y, double z) { return Outline_Point{y - y0, z - z0}; };
    const Outline_Point top[4] = {at(0, 0), at(50, 0), at(50, 8.5), at(0, 8.5)};
    const Outline_Point web[4] = {at(0, 8.5), at(6, 8.5), at(6, 91.5), at(0, 91.5)};
    const Outline_Point bottom[4] = {at(0, 91.5), at(50, 91.5), at(50, 100), at(0, 100)};
    const Plastic_Ring plates[3] = {{top, 4, 1.0}, {web, 4, 1.0}, {bottom, 4, 1.0}};
    auto area = [&](double slope) {
        const Catalogue_Outline outline{'U', 100, 50, 6, 8.5, 0, 0, slope, 25};
        const Plastic_Ring* rings = nullptr;
        const int n = Plastic_Section_Rings(plates, 3, &outline, &rings);
        double a = 0;
        for (int k = 0; k < n; k++)
            for (int i = 0; i < rings[k].n; i++) {
                const Outline_Point &p = rings[k].points[i], &q = rings[k].points[(i + 1) % rings[k].n];
                a += rings[k].share * (p.y * q.z - q.y * p.z) / 2;
            }
        return std::fabs(a);
    };
    const double parallel = area(0), sloped = area(0.08);
    EXPECT_NEAR(parallel - sloped, 2 * 132 * 0.08, 1e-6);
    EXPECT_NEAR(area(0), parallel, 1e-9);
}

// The same tee about its centroid (z_c = (4000 10 + 2720 105)/6720 =
// 48.452 below the flange's top; A = 6720 mm2, f_y 250), its stem an
// outstand on the axis y = 0, tip at z = 190 from the top: it takes the
// worse of the blocks in the forces' direction and those of N and the
// moment along it alone:
//  - N = 0, M_z alone: the axis runs along the stem (symmetry), nothing
//    along it is stressed, nor without M_z: none;
//  - N = 0, M_z and a little M_y compressing the flange: N and M_y alone
//    part the section's area in the flange (z = 3360/200 = 16.8), the stem
//    in tension; the forces' direction turns the axis about the middle of
//    the material it runs through (z = 190/2 = 95), the stem's root
//    compressed, its tip in tension: that one;
//  - N = 1000 f_y of compression, M_z alone: N alone compresses the stem
//    uniformly, the worst an outstand can have: that one (the forces'
//    direction turns the axis across the stem, for the tension block must
//    keep its first moment about the centroid 0);
//  - the same with a little M_y compressing the flange: N and M_y alone
//    compress 3860 mm2 from the top, all within the flange (z = 19.3), the
//    stem in tension: the forces' direction, which compresses its root;
//  - M_y compressing the foot as much as M_z: N and M_y alone compress the
//    stem wholly and the flange below z = 20 - (3860 - 2720)/200 = 14.3, the
//    field 250 (14.3 - z)/175.7 (scaled at the flange's top), the worse;
//  - N = 1000 f_y of tension, M_z alone or with a little M_y compressing
//    the flange: N and M_y alone compress at most (6720 - 1000)/2 = 2860
//    mm2 from the top, within the flange, the stem in tension; the forces'
//    direction turns the axis across the stem near its tip, which it
//    compresses (the share the blocks by hand give, Fibre_Alpha): that one,
//    under a tension as under a compression.
TEST(PlasticAxis, AStemTakesTheWorseOfTheForcesDirectionAndItsOwnMoment) {
    const double z_c = (4000 * 10 + 2720 * 105) / 6720.0;
    const Outline_Point flange[4] = {{-100, -z_c}, {100, -z_c}, {100, 20 - z_c}, {-100, 20 - z_c}};
    const Outline_Point stem[4] = {{-8, 20 - z_c}, {8, 20 - z_c}, {8, 190 - z_c}, {-8, 190 - z_c}};
    const Plastic_Ring T[2] = {{flange, 4, 1.0}, {stem, 4, 1.0}};
    const double f_y = 250, e[2] = {1, 0}, y[2] = {0, 0}, z[2] = {190 - z_c, 20 - z_c};
    const struct {
        double N, M[2];
        double at[2];    // the field at the tip and the root; NaN: the signs only
        double crossing; // where the field changes sign along the stem (from the top)
    } cases[] = {
        {0, {1e6, 0}, {0, 0}, NAN},
        {0, {1e6, 1e4}, {NAN, NAN}, 95},
        {-1000 * f_y, {1e6, 0}, {-250, -250}, NAN},
        {-1000 * f_y, {1e6, 1e3}, {NAN, NAN}, NAN},
        {-1000 * f_y, {4e7, -4e7}, {250 * (14.3 - 190) / 175.7, 250 * (14.3 - 20) / 175.7}, NAN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.N << " " << c.M[0] << " " << c.M[1]);
        double design[3], free[3], g[3];
        ASSERT_EQ(Calc_Plastic_Plane(T, 2, c.N, c.M, f_y, design), 1);
        Calc_Part_Free_Plane(T, 2, c.N, c.M, e, f_y, free);
        Part_Plastic_Field(CT_OUTSTAND_TIP, y, z, design, free, f_y, g);
        const double tip = g[0] + g[2] * z[0], root = g[0] + g[2] * z[1];
        if (!std::isnan(c.at[0])) {
            EXPECT_NEAR(tip, c.at[0], 0.01);
            EXPECT_NEAR(root, c.at[1], 0.01);
            continue;
        }
        EXPECT_LT(root, 0);
        if (!std::isnan(c.crossing)) {
            EXPECT_GT(tip, 0);
            EXPECT_NEAR(-g[0] / g[2] + z_c, c.crossing, 0.5);
        } else {
            EXPECT_GT(free[0] + free[2] * z[1], 0);  // N and M_y alone leave the root in tension
        }
    }
    const std::vector<testutil::Rect> plates = {{100, 0, 20}, {8, 20, 190}};
    for (double M_y : {0.0, 1e4}) {
        SCOPED_TRACE(M_y);
        const double M[2] = {1e6, M_y}, N = 1000 * f_y;
        double design[3], free[3], g[3];
        ASSERT_EQ(Calc_Plastic_Plane(T, 2, N, M, f_y, design), 1);
        Calc_Part_Free_Plane(T, 2, N, M, e, f_y, free);
        Part_Plastic_Field(CT_OUTSTAND_TIP, y, z, design, free, f_y, g);
        for (double at : z) EXPECT_GT(free[0] + free[2] * at, 0);
        const double tip = g[0] + g[2] * z[0], root = g[0] + g[2] * z[1];
        EXPECT_LT(tip, 0);
        EXPECT_GT(root, 0);
        const double alpha = testutil::Fibre_Alpha(plates, f_y, N, M_y, -M[0], 20, 190);
        EXPECT_GT(alpha, 0.1);
        EXPECT_NEAR(-g[0] / g[2] + z_c, 190 - alpha * 170, 0.5);
    }
}

// One case per shape, S235, gamma_M0 1.0, forces in N and Nmm; each
// governing utilisation from EN 1993-1-1 6.2.6, 6.2.8 and 6.2.9 by hand.
TEST(XsPlastic, ChainPerShape) {
    const double fy = 235, s3 = std::sqrt(3.0);
    // I 300 x 150 x 8 x 12 welded: A 5808, A_f 3600, A_w = A_vz 2208,
    // W_pl,y = 150*12*288 + 8*276^2/4 = 670752, flanges' share 518400.
    const Stahlprofil I = Welded(PROFILTYP_I, 300, 8, 150, 12, 670752, 139416);
    const double I_Vpl = 2208 * fy / s3, I_rho = std::pow(200e3 / (0.5 * I_Vpl) - 1, 2);
    const double I_NV = (5808 - I_rho * 2208) * fy, I_n = 300e3 / I_NV;
    const double I_MV = (670752 - I_rho * (670752 - 518400)) * fy;
    const double I_Awr = 2208 * (1 - I_rho), I_a = I_Awr / (I_Awr + 3600);  // 0.3525 < 0.5
    // N 300 kN > min(0.25 N_V, 0.5 h_w t_w (1 - rho) f_y) = 230.3 kN
    const double I_U = 120e6 / ((1 - I_n) / (1 - 0.5 * I_a) * I_MV);  // 0.8353
    // RHS 200 x 100 x 8 welded: A 4544, W_pl,y = (100*200^2 - 84*184^2)/4;
    // a_w = (4544 - 1600)/4544 > 0.5 -> 0.5
    const Stahlprofil R = Welded(PROFILTYP_RECHTECK, 200, 8, 100, 8, 289024, 175424);
    const double R_n = 400e3 / (4544 * fy), R_U = 40e6 / ((1 - R_n) / 0.75 * 289024 * fy);  // 0.7062
    // CHS 200 x 10: A = pi*10*190, A_v = 2A/pi = 3800, W_pl = (200^3 -
    // 180^3)/6; V = (180^2 + 240^2)^0.5 = 300 kN, M = (30^2 + 40^2)^0.5 = 50.
    const Stahlprofil C = Welded(PROFILTYP_ROHR, 200, 10, 200, 10, (8e6 - 5.832e6) / 6, (8e6 - 5.832e6) / 6);
    const double C_Vpl = 3800 * fy / s3, C_rho = std::pow(300e3 / (0.5 * C_Vpl) - 1, 2);
    const double C_U = 50e6 / ((1 - C_rho) * (8e6 - 5.832e6) / 6 * fy);  // 0.6051
    // Flat 100 x 10: V_pl = 1000 f_y/3^0.5, rho from V 90 kN, N_V = A (1 -
    // rho) f_y, M_N = (1 - n^2) (1 - rho) W_pl f_y with W_pl = 25000.
    const Stahlprofil F = Flat(100, 10, 235);
    const double F_Vpl = 1000 * fy / s3, F_rho = std::pow(90e3 / (0.5 * F_Vpl) - 1, 2);
    const double F_n = 100e3 / (1000 * (1 - F_rho) * fy);
    const double F_U = 3e6 / ((1 - F_n * F_n) * (1 - F_rho) * 25000 * fy);  // 0.7394
    struct Case {
        const char* what;
        const Stahlprofil* p;
        double f[6];  // N, M_y, M_z, V_y, V_z, T_t
        double rho, U, U_ct;
    } cases[] = {
        {"I", &I, {-300e3, 120e6, 0, 0, 200e3, 0}, I_rho, I_U, -1},
        {"RHS", &R, {400e3, 40e6, 0, 0, 0, 0}, 0, R_U, -1},
        // d/t 20 against 90 (no raised limit)
        {"CHS", &C, {0, 30e6, 40e6, 180e3, 240e3, 0}, C_rho, C_U, 20.0 / 90},
        {"flat", &F, {-100e3, 3e6, 0, 0, 90e3, 0}, F_rho, F_U, -1},
    };
    for (const Case& c : cases) {
        double o1 = -9, o2 = -9, o3 = -9;
        ListCapture list;
        EXPECT_EQ(Calc_XS_Plastic_Check(c.p, 1.0, 1.0, 1, c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], c.f[5], 0, 0, &o1,
                                        &o2, c.U_ct >= 0 ? &o3 : nullptr, list.f(), 2),
                  0)
            << c.what;
        const std::string text = list.Take_Ended();
        // W_pl is taken from the section's thin-walled model: within 0.05 %
        // of the closed forms above, but for the tube, whose model is a
        // 32-sided ring with a plastic modulus about 0.5 % below the
        // circle's (on the safe side: the utilisation comes out higher).
        const double tol = c.p == &C ? 0.01 : 5e-4;
        EXPECT_NEAR(o2, c.U, tol * c.U) << c.what << "\n" << text;
        EXPECT_GE(o2, c.U * (1 - 5e-4)) << c.what;
        EXPECT_NEAR(o1, std::fmax(c.U, c.U_ct), tol * c.U) << c.what;
        if (c.U_ct >= 0) {
            EXPECT_NEAR(o3, c.U_ct, 1e-9) << c.what;
        }
        char line[80];
        std::snprintf(line, sizeof line, " = %.3f  <  1  ", o2);
        EXPECT_NE(text.find(line + std::string(Mark_Ok())), std::string::npos) << c.what << "\n" << text;
        if (c.rho > 0) {
            std::snprintf(line, sizeof line, "╦ = %.3f\n"_cp, c.rho);
            EXPECT_NE(text.find(line), std::string::npos) << c.what << "\n" << text;
        }
    }
}

// The torsion step of the plastic chain takes the shear at the tube's
// surface, where it is largest: the circular tube 200 x 10 (S235, gamma_M0
// 1.0) T R / I_p with I_p = pi (100⁴ - 90⁴) / 2 (Bredt's mean T / (2 pi 95²
// 10), which it was, is 5 % lower); the welded RHS 200 x 100 x 8 the closed
// tube's (A_m = 92 192, ∮ds/t = 2 (92 + 192) / 8, K = 2 A_m / ∮ds/t, I_T =
// 4 A_m² / ∮ds/t + 2 (92 + 192) 8³ / 3) T (K / 8 + 8) / I_T (Bredt's T / (2
// A_m 8) 11 % lower). U = tau_t / (f_y / sqrt 3).
TEST(XsPlastic, TorsionAtTheTubesSurface) {
    const Stahlprofil C = Welded(PROFILTYP_ROHR, 200, 10, 200, 10, 1, 1);
    const Stahlprofil R = Welded(PROFILTYP_RECHTECK, 200, 8, 100, 8, 289024, 175424);
    const double I_p = M_PI * (std::pow(100.0, 4) - std::pow(90.0, 4)) / 2;
    const double A_m = 92.0 * 192, circuit = 2 * (92.0 + 192) / 8, K = 2 * A_m / circuit;
    const double I_T = 4 * A_m * A_m / circuit + 2 * (92.0 + 192) * 512 / 3;
    const double tau_Rd = 235 / std::sqrt(3.0);
    const struct {
        const Stahlprofil* p;
        double T, tau;  // Nmm, N/mm²
    } cases[] = {{&C, 30e6, 30e6 * 100 / I_p}, {&R, 10e6, 10e6 * (K / 8 + 8) / I_T}};
    for (const auto& c : cases) {
        double o2 = -9;
        EXPECT_EQ(Calc_XS_Plastic_Check(c.p, 1.0, 1.0, 1, 0, 0, 0, 0, 0, c.T, 0, 0, nullptr, &o2, nullptr, nullptr, 0), 0)
            << c.p->type;
        EXPECT_NEAR(o2, c.tau / tau_Rd, 1e-9) << c.p->type;
    }
}

// Within the list's tolerance (5 %) a partial check of 1.03 passes and the
// chain goes on, so that the steps after it count: the flat bar 100 x 10
// (V_pl,Rd = 1000 235 / 3^1/2 = 135677 N) under V_z = 1.03 V_pl,Rd alone
// ends at U = 1.030 "ok (5% Toleranz)"; with M_y = 1 kNm beside it the
// shear leaves nothing for the moment (rho = (2 1.03 - 1)² > 1, counted
// 1, no plastic resistance left): the check is not possible (-1), where
// the chain ended at an "ok" 1.03 before.
TEST(XsPlastic, StepWithinTheToleranceLetsTheChainGoOn) {
    const Stahlprofil F = Flat(100, 10, 235);
    const double V = 1.03 * 1000 * 235 / std::sqrt(3.0);
    Set_Verdict_Tolerance(5.0);
    for (double M : {0.0, 1e6}) {
        ListCapture list;
        double o2 = -9;
        EXPECT_EQ(Calc_XS_Plastic_Check(&F, 1.0, 1.0, 1, 0, M, 0, 0, V, 0, 0, 0, nullptr, &o2, nullptr, list.f(), 1), 0);
        const std::string text = list.Take_Ended();
        if (M == 0.0) {
            EXPECT_NEAR(o2, 1.03, 1e-3) << text;
            EXPECT_NE(text.find("= 1.030  \xF3  1.05  " + std::string(Mark_Ok()) + "\xCEr (5% Toleranz)"), std::string::npos)
                << text;
        } else {
            EXPECT_EQ(o2, -1.0) << text;
        }
    }
    Set_Verdict_Tolerance(0.0);
}

TEST(XsPlastic, Refusals) {
    Stahlprofil unequal = Welded(PROFILTYP_I, 300, 8, 200, 12, 1, 1), angle = Flat(100, 10, 235);
    unequal.b_fu = 225;  // 25 > 10 % of 225
    angle.type = PROFILTYP_L;
    struct Case {
        const Stahlprofil* p;
        std::string text;
    } cases[] = {
        {&unequal, "I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, 6.2 nicht möglich "_cp},
        {&angle, "Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich "_cp},
    };
    for (const Case& c : cases) {
        ListCapture list;
        double o2 = -9;
        EXPECT_EQ(Calc_XS_Plastic_Check(c.p, 1.0, 0, 1, 1e4, 0, 0, 0, 0, 0, 0, 0, nullptr, &o2, nullptr, list.f(), 1),
                  2);
        EXPECT_EQ(o2, 0.0);
        EXPECT_NE(list.Take_Ended().find(c.text + Mark_Alert() + "\n"), std::string::npos) << c.text;
    }
    // 9 N and 99 Nmm count as zero
    double o1 = -9;
    EXPECT_EQ(Calc_XS_Plastic_Check(&angle, 1.0, 0, 1, 9, 99, 0, 0, 0, 0, 0, 0, &o1, nullptr, nullptr, nullptr, 0), 0);
    EXPECT_EQ(o1, 0.0);
}

// S355 (eps 0.8136) with eta 1.2 of the default annex: 72 eps/eta = 48.82;
// a web 500 x 8 (62.5) needs the shear-buckling verification. eta 1.2 holds
// up to S460: 72 (235/460)^0.5/1.2 = 42.89 refuses a web of 45.00; above
// it eta is 1.0, 72 (235/500)^0.5 = 49.36 passes the same web (with 1.2 it
// would be 41.13).
TEST(PlateBuckling, ShearBucklingLimit) {
    const struct {
        double f_y;
        int refused;
        const char* limit;
    } grades[] = {{460, 1, "42.89"}, {500, 0, "49.36"}};
    for (const auto& g : grades) {
        ListCapture list;
        EXPECT_EQ(Check_Shear_Buckling(450, 10, g.f_y, 0, list.f(), 1), g.refused) << g.f_y;
        const std::string text = list.Take_Ended();
        EXPECT_NE(text.find("h╬\\p╬r/t╬\\p╬r = 45.00"_cp), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("72╬/.╬r¥/┴ = "_cp) + g.limit), std::string::npos) << text;
    }
    const double limit = 72 * kS355Eps / 1.2;
    ListCapture list;
    EXPECT_EQ(Check_Shear_Buckling(500, 8, 355, 0, list.f(), 1), 1);
    EXPECT_NE(list.Take_Ended().find("h╬\\p╬r/t╬\\p╬r = 62.50"_cp + std::string(" ") + Color_Red_Begin() + "╬H>╬r"_cp +
                              Color_End() + " 72╬/.╬r¥/┴ = 48.82  ê  genauer Nachweis erforderlich "_cp + Mark_Alert()),
              std::string::npos);
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.0005) * 8, 8, 355, 0, nullptr, 0), 0);
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.002) * 8, 8, 355, 0, nullptr, 0), 1);
    // 0.0015 beyond 48.81699: both 48.82 at two places, three tell them
    // apart (never "48.82 > 48.82").
    ListCapture beyond;
    EXPECT_EQ(Check_Shear_Buckling((limit + 0.0015) * 8, 8, 355, 0, beyond.f(), 1), 1);
    EXPECT_NE(beyond.Take_Ended().find("= 48.818 " + std::string(Color_Red_Begin()) + "╬H>╬r"_cp + Color_End() +
                                       " 72╬/.╬r¥/┴ = 48.817"_cp),
              std::string::npos);
    // A c/t ratio 1e-5 below its class 1 limit 33 eps (S235, eps = 1):
    // 33.00 < 33.00 at two places, five show it below.
    ListCapture ct;
    EXPECT_EQ(Check_Ct_Part(CT_PART_INTERNAL, 3, nullptr, 33 - 1e-5, 235, 0, 1.0, 0.0, 1.0, ct.f(), 2, nullptr), 1);
    const std::string ct_line = ct.Take_Ended();
    EXPECT_NE(ct_line.find("c/t = 32.99999 (beidseitig"), std::string::npos) << ct_line;
    EXPECT_NE(ct_line.find(" < 33.00000╬/.╬r¥ = 33.00000"_cp), std::string::npos) << ct_line;
    // a class 2 section under the elastic-plastic method needs no more; the
    // rolled I in S355 compression is class 4
    const Stahlprofil I = RolledI(355);
    EXPECT_EQ(Check_Plate_Buckling_Profile(&I, 1, 0, -1e8, 0, 1.0, nullptr, 0), 0);
    EXPECT_EQ(Check_Plate_Buckling_Profile(&I, 0, 1e6, 0, 0, 1.0, nullptr, 0), 1);
    EXPECT_EQ(Check_Plate_Buckling_Web(&I, 0, 1e6, 0, 0, 1.0, nullptr, 0), 1);
    EXPECT_EQ(Check_Plate_Buckling_Profile(&I, -1, 1e6, 0, 0, 1.0, nullptr, 0), 0);
    EXPECT_EQ(Check_Ct_Part_Compression(CT_PART_INTERNAL, 248.6, 7.1, 355, 0, 0, nullptr, 0), 4);
    EXPECT_EQ(Check_Stiffener_Ct(100, 10, 235, 0, 0, 0, nullptr, 0), 0);  // 10 <= 14
    EXPECT_EQ(Check_Stiffener_Ct(150, 10, 235, 0, 0, 0, nullptr, 0), 1);  // 15 > 14
}

// The class reached and the utilisation from the nine class-limit values.
TEST(XsCtCheck, ClassNamedAndUtilisation) {
    static double limits[9];
    auto fn = [](const Stahlprofil*, const double*, int, double, double, double, double out[9]) {
        for (int i = 0; i < 9; i++) out[i] = limits[i];
        return 1;
    };
    XS_Class_Limits_Fn previous = Set_XS_Class_Limits(fn);
    const Stahlprofil I = RolledI(235);
    // A total or a part just above 1 counts as 1, as it does for the class
    // named, and its line shows it as computed with the rule; 1.0011 fails.
    const std::string counted = std::string("  \xF7  1  ") + Mark_Ok() + "╬r (< 1.001 zählt als 1)"_cp;
    const char* const part = "Ausnutzung U╬\\c/t╬r = "_cp;
    struct Case {
        double u[9];
        int target, named;
        double U;
        int level = 2;
        std::string line = "";
    } cases[] = {
        {{0.8, 0.6, 0.5, 1.2, 0.9, 0.7, 1.2, 0.9, 0.7}, 0, 2, 0.7},
        {{1.5, 1.5, 1.5, 0, 0, 0, 1.5, 1.5, 1.5}, 0, 4, 1.5},  // no class limit met: class 4
        {{0.8, 0.6, 0.5, 0.4, 0.3, 0.2, 0.8, 0.6, 0.5}, 1, 1, 0.6},
        // a total just above 1 meets its class (it counts as 1); 1.001 does not
        {{0, 0, 0, 0, 0, 0, 1.0005, 0.9, 0.7}, 0, 1, 0.7},
        {{0, 0, 0, 0, 0, 0, 1.001, 0.9, 0.7}, 0, 2, 0.7},
        {{0, 0, 0, 0, 0, 0, 1.0011, 1.001, 0.7}, 0, 3, 0.7},
        {{0.5, 0.5, 0.5, 2, 2, 1.0005, 2, 2, 1.0005}, 0, 3, 1.0, 0, " U╬\\c/t╬r = 1.0005"_cp + counted + "\n"},
        {{0.5, 0.5, 0.5, 2, 2, 1.0005, 2, 2, 1.0005}, 0, 3, 1.0, 2,
         " ╬tbeidseitig gestützt: "_cp + std::string(part) + "1.0005" + counted + "\n"},
        {{0.5, 0.5, 0.5, 2, 2, 1.0005, 2, 2, 1.0005}, 0, 3, 1.0, 2,
         " ╬tgesamt: "_cp + std::string(part) + "1.0005" + counted + "  (bzgl. Querschnittsklasse 3)\n"},
        {{0.5, 0.5, 0.5, 2, 2, 1.0011, 2, 2, 1.0011}, 0, 4, 1.0011, 0,
         " U╬\\c/t╬r = 1.001  >  1  "_cp + std::string(Mark_Not_Ok()) + "╬r\n"_cp},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 9; i++) limits[i] = c.u[i];
        double U = -1;
        ListCapture list;
        EXPECT_EQ(Calc_XS_Ct_Check(&I, 1.0, 1, 0, 0, c.target, 100, 0, 0, 0, 0, 0, 0, 0, &U, list.f(), c.level), 0);
        EXPECT_EQ(U, c.U);
        char named[40];
        std::snprintf(named, sizeof named, "Querschnitt in Klasse %d", c.named);
        const std::string text = list.Take_Ended();
        if (c.level >= 2) {
            EXPECT_NE(text.find(named), std::string::npos) << text;
        }
        EXPECT_NE(text.find(c.line), std::string::npos) << c.line << "\n" << text;
    }
    Set_XS_Class_Limits(nullptr);
    double U = -1;
    EXPECT_EQ(Calc_XS_Ct_Check(&I, 1.0, 1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, &U, nullptr, 0), 1);
    EXPECT_EQ(U, 0.0);
    Set_XS_Class_Limits(previous);
}

// The rolled I under a moment that compresses the top: the top flange is
// compressed uniformly (sigma at its mid-plane M (h/2 - t_f/2)/I_y), the
// bottom flange not at all, the web between the root radii in pure bending.
TEST(CtCheck, ElasticAlphaOfRolledIUnderMy) {
    const Stahlprofil I = RolledI(235);
    double a_top = -1, a_bot = -1, a_web = -1, s_top = -1, s_bot = -1, s_web = -1;
    Calc_Alpha_Elastic(&I, &a_top, &a_bot, 0, -1e8, 0, &a_web, &s_top, &s_bot, &s_web, nullptr);
    EXPECT_EQ(a_top, CT_ALPHA_UNIFORM);
    EXPECT_EQ(a_bot, 0.0);
    EXPECT_NEAR(a_web, 0.5, 1e-12);
    EXPECT_NEAR(s_top, 1e8 * (150 - 5.35) / I.I_y, 1e-9);
    EXPECT_NEAR(s_web, 1e8 * (150 - 10.7 - 15) / I.I_y, 1e-9);
}

// A partial factor the check cannot divide by (outside 0.5 .. 3, as an
// annex holds it, or no number) refuses the check: before, gamma_M0 = 0
// gave U = 0 and "ok". Flat bar 100 x 10, S235, N = 200 kN: sigma = 200
// N/mm², U = 200 gamma_M0/235 (0.851 at 1.0).
TEST(XsResistance, UnusablePartialFactorIsRefused) {
    const Stahlprofil flat = Flat(100, 10, 235);
    // named first and joined in steps, as clang 14 needs
    const char* const factor = "Teilsicherheitsbeiwert └╬\\M0╬r = "_cp;
    const char* const invalid = " ungültig (nicht zwischen 0.5 und 3)  ê  Nachweis nicht möglich "_cp;
    const struct {
        double gamma;
        const char* shown;  // null: accepted
    } cases[] = {{0.0, "0.00"},  {-1.0, "-1.00"}, {std::nan(""), "keine Zahl"}, {0.49, "0.49"},
                 {3.01, "3.01"}, {1e300, "1.00e+300"}, {0.5, nullptr}, {1.0, nullptr}, {3.0, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gamma);
        XS_Check_Input in{c.gamma, {0, 0}, 1, 0, {200, 0, 0, 0, 0, 0, 0, 0}};
        XS_Check_Result r;
        ListCapture list;
        const unsigned bits = Check_XS_Resistance(&flat, &in, &r, list.f(), 0);
        const std::string text = list.Take_Ended();
        if (!c.shown) {
            EXPECT_EQ(bits, XS_CHECK_DONE);
            EXPECT_NEAR(r.U_sigma, 200 * c.gamma / 235, 5e-4);
            continue;
        }
        EXPECT_EQ(bits, 0u);
        EXPECT_EQ(r.U_sigma, 0.0);
        EXPECT_EQ(r.U_total, 0.0);
        std::string para = "\n#SHOWPARA\n0x0\n4\n-1\n ";
        para += factor;
        para += c.shown;
        para += invalid;
        para += Mark_Alert();
        para += "\n#END_OF_TEXT\n0x0\n-1\n";
        EXPECT_EQ(text, para);
        // the plastic library check alike
        double u = -9;
        ListCapture plastic;
        EXPECT_EQ(Calc_XS_Plastic_Check(&flat, c.gamma, 0, 1, 200e3, 0, 0, 0, 0, 0, 0, 0, &u, nullptr, nullptr,
                                        plastic.f(), 1),
                  2);
        EXPECT_EQ(u, 0.0);
        EXPECT_EQ(plastic.Take_Ended(), para);
    }
}

}  // namespace test_xs_check
