// The DIN 18800 path's full-penetration butt weld and its plates' b/t
// limits. The weld is the joined section: its section values are the
// profile's own as the section engine of the profiles computes them (never
// a throat), its limits DIN 18800-1's for butt welds of unproven quality:
// alpha_w f_y,k / gamma_M in tension and shear (alpha_w 0.95 for St 37,
// 0.80 for St 52), f_y,k / gamma_M in compression; gamma_M 1.1, f_y,k 240
// and 360 N/mm². The b/t limits are DIN 18800-1's for the elastic method,
// grenz(b/t) = 37.8 sqrt(240 / (sigma_1 gamma_M)) for an internal plate
// and 12.9 sqrt(240 / (sigma_1 gamma_M)) for an outstand in uniform
// compression, and for a web in shear the b/t below which DIN 18800-3 asks
// no buckling check, lambda_P <= 0.84: 0.84 sqrt(5.34 189800 / (tau
// gamma_M)).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "memberchecks/outline_plastic.h"
#include "profiles/geschweisster_anschluss.h"
#include "profiles/profil.h"
#include "profiles/profil_dwqb_model.h"
#include "profiles/section_stress.h"
#include "profiles/stahlprofil.h"
#include "profiles/stahlprofil_library.h"
#include "thinwall/ct_limits.h"
#include "support/global_state.h"
#include "support/testutil.h"
#include "weldcheck/din_check.h"
#include "weldcheck/din_internal.h"
#include "weldcheck/joined_section.h"
#include "weldcheck/weld_check.h"
#include "weldcheck/weld_fixture.h"

namespace test_din_full_penetration {
namespace {

const testutil::Global_Reset reset_din(Reset_Anschluss_State);

constexpr int kSt37 = 5, kSt52 = 7;  // rows of the DIN steel catalogue
const double kTension37 = 0.95 * 240 / 1.1, kTension52 = 0.80 * 360 / 1.1;
const double kCompression37 = 240 / 1.1, kCompression52 = 360 / 1.1;

// A profile of the weld program, typed (type, h, t_w, b, t_f) or from the
// catalogue (name), with its section values.
struct Shape {
    int type;
    double h, t_w, b, t_f;
    const char* name;
    double r_o = 0, r_i = 0;  // rolled when r_o is given: its root radius (a tube's corner radii)
    double a = 0;             // welded: the throat of the fillet welds joining its web and flanges
};

Stahlprofil Profile_Of(const Shape& c) {
    Stahlprofil p;
    Init_Profile(&p);
    if (c.name) {
        EXPECT_EQ(Init_Profile_From_Name(&p, c.name), 0) << c.name;
        return p;
    }
    p.type = c.type, p.h = c.h, p.t_w = c.t_w, p.b_fo = p.b_fu = c.b, p.t_fo = p.t_fu = c.t_f;
    p.rolled = c.r_o > 0, p.r_1 = c.r_o, p.r_2 = c.r_i;
    p.a_o = p.a_u = c.a;
    Calc_Profile_Cross_Section(&p, nullptr, 0, "");
    return p;
}

// The library record of the profile as the weld program hands it over:
// its full-penetration weld all round, a hidden throat a_w that must not
// count.
GeschweissterAnschluss Record(const Stahlprofil& p, int grade, double a_w = 8.0) {
    GeschweissterAnschluss r = Din_Record_Of(p, grade, a_w);
    r.full_penetration = 1;
    return r;
}

// St. Venant's I_T of a rectangle L x s (mm, L the longer side) by the
// exact series of the Prandtl stress function: L s³ / 3 (1 - 192 s /
// (pi⁵ L) sum over odd n of tanh(n pi L / 2s) / n⁵).
double Rect_I_T(double L, double s) {
    double sum = 0;
    for (int n = 1; n < 100; n += 2) sum += std::tanh(n * M_PI * L / (2 * s)) / std::pow(n, 5);
    return L * s * s * s / 3 * (1 - 192 * s / (std::pow(M_PI, 5) * L) * sum);
}

}  // namespace

// Every family the DIN path takes, at several sizes with thick plates (t/h
// from 0.3) and from the catalogue (root fillets, sloped flanges, rounded
// corners): the weld's A, I_y, I_z and I_yz are the section engine's; its
// St. Venant I_T (the plates' without the fillets) is never more than the
// engine's (within 0.5 %), a flat bar's is the rectangle's exact series
// (above the engine's by up to 0.6 % when thick), a circle's is its polar
// moment pi (d⁴ - d_i⁴) / 32. The hidden throat changes
// nothing. (The catalogue keeps its values as floats: 5e-4.) And the weld
// is never stronger than the weaker part joined: its U is at least the
// base metal's sqrt(sigma² + 3 tau²) gamma_M / f_y,k at its points of the
// largest normal and shear stress, and under N with a shear force at least
// sqrt((N / A)² + 3 (V / A)²) gamma_M / f_y,k, A the engine's (N is even
// over the section, and no point's shear below the mean V / A); f_y,k of
// St 37 240 N/mm², 215 above 40 mm of the profile's governing thickness
// (the thicker of flange and web, a flat bar's thickness, a tube's wall, a
// round bar's diameter), the end plate 20 mm.
TEST(DinFullPenetration, TheWeldIsTheJoinedSection) {
    const std::string file = WELD_PROFIL_FILE;
    setenv("DATA", file.substr(0, file.rfind('/')).c_str(), 1);
    const Shape shapes[] = {
        {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr},      {PROFILTYP_FLACH, 40, 30, 0, 0, nullptr},
        {PROFILTYP_RUND, 60, 0, 0, 0, nullptr},         {PROFILTYP_ROHR, 114.3, 4, 0, 0, nullptr},
        {PROFILTYP_ROHR, 100, 30, 0, 0, nullptr},       {PROFILTYP_RECHTECK, 200, 6, 120, 12, nullptr},
        {PROFILTYP_RECHTECK, 100, 30, 100, 30, nullptr}, {PROFILTYP_I, 300, 8, 200, 12, nullptr},
        {PROFILTYP_I, 100, 30, 100, 30, nullptr},       {PROFILTYP_H, 200, 40, 200, 60, nullptr},
        {PROFILTYP_T, 100, 10, 300, 40, nullptr},       {PROFILTYP_T, 80, 30, 80, 30, nullptr},
        {PROFILTYP_HALB_I, 150, 11, 300, 19, nullptr},  {PROFILTYP_U, 200, 6, 75, 12, nullptr},
        {PROFILTYP_U, 100, 30, 80, 30, nullptr},        {PROFILTYP_L, 100, 6, 150, 14, nullptr},
        {PROFILTYP_L, 100, 30, 100, 30, nullptr},       {0, 0, 0, 0, 0, "IPE300"},
        {0, 0, 0, 0, 0, "HE300M"},                      {0, 0, 0, 0, 0, "IPN200"},
        {0, 0, 0, 0, 0, "1/2IPB300"},                   {0, 0, 0, 0, 0, "L100X10"},
        {0, 0, 0, 0, 0, "MSH100X100X5.0"},             {0, 0, 0, 0, 0, "MSH80X80X8.8"},
        {PROFILTYP_RECHTECK, 200, 8, 100, 8, nullptr, 12, 8},
    };
    for (const Shape& c : shapes) {
        const Stahlprofil p = Profile_Of(c);
        const std::string what = c.name ? c.name : std::to_string(c.type) + " " + std::to_string(c.h);
        double U_hidden[3] = {};
        for (const double a_w : {3.0, 8.0}) {
            GeschweissterAnschluss r = Record(p, kSt37, a_w);
            r.load[ANSCHLUSS_N] = 100, r.load[ANSCHLUSS_M_Y] = 2, r.load[ANSCHLUSS_V_Z] = 20;
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << what;
            const Anschluss_Nahtwerte& v = r.weld_values;
            EXPECT_NEAR(v.A_w, p.A / 100, 5e-4 * p.A / 100) << what;
            EXPECT_NEAR(v.I_y, p.I_y / 1e4, 5e-4 * p.I_y / 1e4) << what;
            EXPECT_NEAR(v.I_z, p.I_z / 1e4, 5e-4 * p.I_z / 1e4) << what;
            EXPECT_NEAR(std::fabs(v.I_yz), std::fabs(p.I_yz) / 1e4, 1e-4 * (p.I_y + p.I_z) / 1e4) << what;
            const double d = p.h, d_i = p.type == PROFILTYP_ROHR ? p.h - 2 * p.t_w : 0.0;
            if (p.type == PROFILTYP_ROHR || p.type == PROFILTYP_RUND)
                EXPECT_NEAR(v.I_t, M_PI * (std::pow(d, 4) - std::pow(d_i, 4)) / 32 / 1e4, 1e-6 * v.I_t) << what;
            else if (p.type == PROFILTYP_FLACH)
                EXPECT_NEAR(v.I_t, Rect_I_T(p.h, p.t_w) / 1e4, 1e-5 * v.I_t) << what;
            else
                EXPECT_LE(v.I_t, p.I_T / 1e4 * 1.005) << what;
            EXPECT_EQ(r.a_w_designed, 0.0) << what;
            if (a_w == 3.0)
                for (int k = 0; k < 3; k++) U_hidden[k] = r.U_w[k];
            else
                for (int k = 0; k < 3; k++) EXPECT_EQ(r.U_w[k], U_hidden[k]) << what;
        }
        const double t_gov = p.type == PROFILTYP_RUND                                 ? p.h
                             : p.type == PROFILTYP_FLACH || p.type == PROFILTYP_ROHR ? p.t_w
                                                                                      : std::max(p.t_fo, p.t_w);
        const double f_y = t_gov > 40 ? 215 : 240, R = f_y / 1.1;
        const double forces[][3] = {{100, 0, 50}, {-100, 50, 0}, {0, 0, 80}, {0, 80, 0}};  // N, V_y, V_z
        for (const auto& F : forces) {
            GeschweissterAnschluss r = Record(p, kSt37);
            r.load[ANSCHLUSS_N] = F[0], r.load[ANSCHLUSS_V_Y] = F[1], r.load[ANSCHLUSS_V_Z] = F[2];
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << what;
            const Anschluss_Nahtwerte& v = r.weld_values;
            const double U = Din_Weld_Utilisation(&r);
            const double sigma = F[0] * 1e3 / p.A, tau = std::hypot(F[1], F[2]) * 1e3 / p.A;
            EXPECT_EQ(r.base_metal.f_y, f_y) << what;
            for (const double s_v : {std::fabs(v.sigma_max), std::fabs(v.sigma_min), std::sqrt(3.0) * v.tau,
                                     r.base_metal.sigma_v, std::sqrt(sigma * sigma + 3 * tau * tau)})
                EXPECT_GE(U, s_v / R * (1 - 1e-9)) << what << " N " << F[0];
        }
    }
    unsetenv("DATA");
}

namespace {

// The weld of a typed profile (DIN grade; the end plate's t_p mm, of the
// profile's grade or its own) under the forces (kN, kNm: N, M_y, M_z,
// V_y, V_z, M_x); its record after the evaluation.
GeschweissterAnschluss Evaluated(const Shape& c, int grade, const double F[6], int plate_grade = 0,
                                 double t_p = 20) {
    GeschweissterAnschluss r = Record(Profile_Of(c), grade);
    if (plate_grade) r.grades.weld_grade = plate_grade;
    r.t_p = t_p;
    const int at[6] = {ANSCHLUSS_N, ANSCHLUSS_M_Y, ANSCHLUSS_M_Z, ANSCHLUSS_V_Y, ANSCHLUSS_V_Z, ANSCHLUSS_M_X};
    for (int k = 0; k < 6; k++) r.load[at[k]] = F[k];
    EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    return r;
}

// The angle 100 x 100, legs 30, under M_y 5 by hand: its legs (area, y, z
// of their centres, own I_y, I_z), mm; y across to the horizontal leg's
// tip, z up from the vertical leg's end; sigma at (y, z).
double Angle_Sigma(double y, double z) {
    const double A1 = 30 * 70, A2 = 100 * 30, y1 = 15, z1 = 35, y2 = 50, z2 = 85;
    const double y_c = (A1 * y1 + A2 * y2) / (A1 + A2), z_c = (A1 * z1 + A2 * z2) / (A1 + A2);
    const double Iy = 30 * 70.0 * 70 * 70 / 12 + A1 * (z1 - z_c) * (z1 - z_c) + 100 * 27000.0 / 12 +
                      A2 * (z2 - z_c) * (z2 - z_c);
    const double Iz = 70 * 27000.0 / 12 + A1 * (y1 - y_c) * (y1 - y_c) + 30 * 1e6 / 12 + A2 * (y2 - y_c) * (y2 - y_c);
    const double Iyz = A1 * (y1 - y_c) * (z1 - z_c) + A2 * (y2 - y_c) * (z2 - z_c);
    return 5e6 * (Iz * (z - z_c) - Iyz * (y - y_c)) / (Iy * Iz - Iyz * Iyz);
}

// The typed tube 100 x 100 x 25, r 37.5 outside and 25 inside, by hand.
struct Rounded_Tube {
    double A, I_y, K, I_T;
};

Rounded_Tube Typed_Rounded_Tube() {
    // the width of a rounded rectangle w x d at u from its middle, summed
    // in strips for I_y
    const double k_c = 4 - M_PI;
    auto width = [](double w, double d, double r, double u) {
        const double into = std::fabs(u) - (d / 2 - r);
        return std::fabs(u) >= d / 2 ? 0.0 : into <= 0 ? w : w - 2 * (r - std::sqrt(r * r - into * into));
    };
    Rounded_Tube t{};
    t.A = (1e4 - k_c * 37.5 * 37.5) - (2500 - k_c * 25 * 25);
    for (int i = 0; i < 20000; i++) {
        const double u = -50 + (i + 0.5) * 100 / 20000;
        t.I_y += u * u * (width(100, 100, 37.5, u) - width(50, 50, 25, u)) * 100 / 20000;
    }
    const double A_m = 75.0 * 75 - k_c * 31.25 * 31.25, h_p = 4 * 75.0 - 2 * 31.25 * k_c;
    t.K = 2 * A_m * 25 / h_p;
    t.I_T = std::pow(25.0, 3) * h_p / 3 + 2 * t.K * A_m;
    return t;
}

}  // namespace

// Worked by hand, each with the limit that governs. CHS 114.3 x 4: A =
// pi (114.3² - 106.3²) / 4. Flat 250 x 12 across its thickness: I = 250
// 12³ / 12; V over the bar's area. IPE 300 twisted: the plates' I_T = 2
// I_T(150, 10.7) + I_T(300 - 2 10.7, 7.1), tau = M_x 10.7 / I_T in the
// flanges. Box 200 x 120, flanges 12, webs 6: the closed tube on the
// midline, A_m = (120 - 6)(200 - 12), ∮ds/t = 2 114 / 12 + 2 188 / 6, K =
// 2 A_m / ∮ds/t, I_T = 4 A_m² / ∮ds/t + (2 114 12³ + 2 188 6³) / 3, tau =
// M_x (K / 6 + 6) / I_T at the faces of the 6 mm webs (Bredt's M_x / (2
// A_m 6), which this was before, left out the walls' own share of the
// torque and the shear it adds at the faces). A compressed point takes
// f_y,k / gamma_M, and with shear each stress against its own limit. The
// angle 100 x 100, legs 30 (thick), under M_y: I_y, I_z, I_yz of its two
// legs (vertical 30 x 70, horizontal 100 x 30) about the centroid, sigma =
// M_y (I_z z - I_yz y) / (I_y I_z - I_yz²) at its corners (y across, z
// along the height from the free end of the vertical leg); the leg tip
// (30, 0) is compressed most. The round bar of 60 mm has f_y,k 215 N/mm²
// (over 40 mm), its largest shear 4/3 V / A, which at its face meets the
// bending stress of a moment about the same axis: M_y with V_y at (0, r).
// A rounded tube shears on its walls between the walls across them (MSH
// 80 x 80 x 8.8, V_y on 2 (80 - 2 8.8) 8.8); a typed one has the corners it
// was given: 100 x 100 x 25 with r 37.5 outside and 25 inside is its
// outline less its bore, each corner (1 - pi/4) r² less, I_y by strips of
// its height, the closed tube round the mean radius 31.25 (A_m = 75² - (4
// - pi) 31.25², h_p = 4 75 - 2 31.25 (4 - pi), K = 2 A_m 25 / h_p, I_T =
// 25³ h_p / 3 + 2 K A_m, tau = M_x (K / 25 + 25) / I_T: the walls' own share
// is large in a wall this thick, and Bredt's M_x / (2 A_m 25) put tau 31 %
// low). Each point is held
// against the weaker part joined too, sqrt(sigma² + 3 tau²) against f_y,k
// / gamma_M, which governs where shear is (a tie with the weld's
// compression leaves the weld named): flat 200 x 10, St 37, V_z 300: tau =
// 150 N/mm², the weld 150 / 207.3 = 0.724, the part sqrt 3 150 / 218.2 =
// 1.191; on a St 37 plate a St 52 bar keeps both (the plate the weaker);
// on a plate of 50 mm, f_y,k 215, the plate's 215 for both: 150 / (0.95
// 215 / 1.1) = 0.808 and sqrt 3 150 / (215 / 1.1) = 1.329. The round bar
// under M_y and V_y: the part's largest at the face where both meet, the
// mean of V over the bar's radius at its centre (sqrt 3 4/3 V / A) less.
// A stress so small that its square is no double keeps its ratio.
TEST(DinFullPenetration, WorkedCasesAndTheLimitThatGoverns) {
    const double A_chs = M_PI * (114.3 * 114.3 - 106.3 * 106.3) / 4;
    const double I_T_ipe = 2 * Rect_I_T(150, 10.7) + Rect_I_T(300 - 2 * 10.7, 7.1);
    const double A_m = (120.0 - 6) * (200 - 12), circuit = 2 * 114.0 / 12 + 2 * 188.0 / 6, K_box = 2 * A_m / circuit;
    const double I_T_box = 4 * A_m * A_m / circuit + (2 * 114 * std::pow(12.0, 3) + 2 * 188 * std::pow(6.0, 3)) / 3;
    const double I_p = M_PI * (std::pow(114.3, 4) - std::pow(106.3, 4)) / 32;
    auto angle_sigma = [](double y, double z) { return Angle_Sigma(y, z); };
    const Rounded_Tube tube = Typed_Rounded_Tube();
    const double A_tube = tube.A, I_tube = tube.I_y, K_tube = tube.K, I_T_tube = tube.I_T;
    const double I_bar = M_PI * std::pow(30.0, 4) / 4;
    // The weaker part's ratios: sigma and tau at a point against f_y,k / 1.1.
    auto part = [](double f_y, double sigma, double tau) {
        return std::sqrt(sigma * sigma + 3 * tau * tau) / (f_y / 1.1);
    };
    const double tau_chs = 2e6 * 57.15 / I_p, tau_ipe = 4e6 * 10.7 / I_T_ipe, tau_bar = 4.0 / 3 * 100e3 / (M_PI * 900);
    const double tau_msh = 100e3 / (2 * (80 - 2 * 8.8) * 8.8), tau_box = 10e6 * (K_box / 6 + 6) / I_T_box;
    const double s_flat = 1.8e6 * 6 / (250 * 1728.0 / 12), s_I = 10e6 * 50 / ((100 * 1e6 - 70 * 64000.0) / 12);
    const double s_bar = 1e6 * 30 / I_bar, t_bar = 4.0 / 3 * 60e3 / (M_PI * 900);
    const double s_tube = 20e6 * 50 / I_tube, t_tube = 10e6 * (K_tube / 25 + 25) / I_T_tube;
    const struct {
        const char* what;
        Shape s;
        int grade;
        double F[6];
        double U;
        int governs;
        double U_part;
        bool part_governs;
        int plate_grade = 0;  // the end plate's grade, 0: the profile's
        double t_p = 20;
        int weaker = ANSCHLUSS_PART_PROFILE;
    } cases[] = {
        {"CHS 114.3 x 4, N 400", {PROFILTYP_ROHR, 114.3, 4, 0, 0, nullptr}, kSt52, {400, 0, 0, 0, 0, 0},
         400e3 / A_chs / kTension52, ANSCHLUSS_BUTT_TENSION, part(360, 400e3 / A_chs, 0), false},
        {"CHS 114.3 x 4, M_x 2", {PROFILTYP_ROHR, 114.3, 4, 0, 0, nullptr}, kSt37, {0, 0, 0, 0, 0, 2},
         2e6 * 57.15 / I_p / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, tau_chs), true},
        {"flat 250 x 12, M_z 1.8", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt52, {0, 0, 1.8, 0, 0, 0},
         s_flat / kTension52, ANSCHLUSS_BUTT_TENSION, part(360, s_flat, 0), false},
        {"flat 100 x 10, V_y 60", {PROFILTYP_FLACH, 100, 10, 0, 0, nullptr}, kSt52, {0, 0, 0, 60, 0, 0},
         60e3 / 1000 / kTension52, ANSCHLUSS_BUTT_SHEAR, part(360, 0, 60), true},
        {"flat 250 x 12, V_y 180", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt52, {0, 0, 0, 180, 0, 0},
         180e3 / 3000 / kTension52, ANSCHLUSS_BUTT_SHEAR, part(360, 0, 60), true},
        {"flat 250 x 12, N -500", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt37, {-500, 0, 0, 0, 0, 0},
         500e3 / 3000 / kCompression37, ANSCHLUSS_BUTT_COMPRESSION, part(240, 500e3 / 3000, 0), false},
        {"flat 250 x 12, N 300, V_z 200", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt37, {300, 0, 0, 0, 200, 0},
         std::hypot(100.0, 200e3 / 3000) / kTension37, ANSCHLUSS_BUTT_COMPARISON, part(240, 100, 200e3 / 3000), true},
        {"flat 250 x 12, N -300, V_z 200", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt37, {-300, 0, 0, 0, 200, 0},
         std::hypot(100.0 / kCompression37, 200e3 / 3000 / kTension37), ANSCHLUSS_BUTT_COMPARISON,
         part(240, 100, 200e3 / 3000), true},
        {"IPE 300, M_x 4", {0, 0, 0, 0, 0, "IPE300"}, kSt52, {0, 0, 0, 0, 0, 4}, 4e6 * 10.7 / I_T_ipe / kTension52,
         ANSCHLUSS_BUTT_SHEAR, part(360, 0, tau_ipe), true},
        {"box 200 x 120, M_x 10", {PROFILTYP_RECHTECK, 200, 6, 120, 12, nullptr}, kSt37, {0, 0, 0, 0, 0, 10},
         tau_box / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, tau_box), true},
        {"round bar 60, V_z 100", {PROFILTYP_RUND, 60, 0, 0, 0, nullptr}, kSt37, {0, 0, 0, 0, 100, 0},
         4.0 / 3 * 100e3 / (M_PI * 900) / (0.95 * 215 / 1.1), ANSCHLUSS_BUTT_SHEAR, part(215, 0, tau_bar), true},
        {"I 100 x 100, plates 30, M_y 10", {PROFILTYP_I, 100, 30, 100, 30, nullptr}, kSt37, {0, 10, 0, 0, 0, 0},
         s_I / kTension37, ANSCHLUSS_BUTT_TENSION, part(240, s_I, 0), false},
        {"L 100 x 100, legs 30, M_y 5", {PROFILTYP_L, 100, 30, 100, 30, nullptr}, kSt37, {0, 5, 0, 0, 0, 0},
         -angle_sigma(30, 0) / kCompression37, ANSCHLUSS_BUTT_COMPRESSION, part(240, angle_sigma(30, 0), 0), false},
        {"round bar 60, M_y 1, V_y 60", {PROFILTYP_RUND, 60, 0, 0, 0, nullptr}, kSt37, {0, 1, 0, 60, 0, 0},
         std::hypot(s_bar, t_bar) / (0.95 * 215 / 1.1), ANSCHLUSS_BUTT_COMPARISON, part(215, s_bar, t_bar), true},
        {"MSH 80 x 80 x 8.8, V_y 100", {0, 0, 0, 0, 0, "MSH80X80X8.8"}, kSt37, {0, 0, 0, 100, 0, 0},
         100e3 / (2 * (80 - 2 * 8.8) * 8.8) / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, tau_msh), true},
        {"typed tube r 37.5 / 25, N 500", {PROFILTYP_RECHTECK, 100, 25, 100, 25, nullptr, 37.5, 25}, kSt37,
         {500, 0, 0, 0, 0, 0}, 500e3 / A_tube / kTension37, ANSCHLUSS_BUTT_TENSION, part(240, 500e3 / A_tube, 0), false},
        {"typed tube r 37.5 / 25, M_y 20", {PROFILTYP_RECHTECK, 100, 25, 100, 25, nullptr, 37.5, 25}, kSt37,
         {0, 20, 0, 0, 0, 0}, s_tube / kTension37, ANSCHLUSS_BUTT_TENSION, part(240, s_tube, 0), false},
        {"typed tube r 37.5 / 25, M_x 10", {PROFILTYP_RECHTECK, 100, 25, 100, 25, nullptr, 37.5, 25}, kSt37,
         {0, 0, 0, 0, 0, 10}, t_tube / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, t_tube), true},
        {"flat 250 x 12, V_y 1e-290 (its square no double)", {PROFILTYP_FLACH, 250, 12, 0, 0, nullptr}, kSt52,
         {0, 0, 0, 1e-290, 0, 0}, 1e-287 / 3000 / kTension52, ANSCHLUSS_BUTT_SHEAR,
         std::sqrt(3.0) * 1e-287 / 3000 / kCompression52, true},
        {"flat 200 x 10, V_z 300", {PROFILTYP_FLACH, 200, 10, 0, 0, nullptr}, kSt37, {0, 0, 0, 0, 300, 0},
         150 / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, 150), true},
        {"flat 200 x 10 St 52 on St 37, V_z 300", {PROFILTYP_FLACH, 200, 10, 0, 0, nullptr}, kSt52,
         {0, 0, 0, 0, 300, 0}, 150 / kTension37, ANSCHLUSS_BUTT_SHEAR, part(240, 0, 150), true, kSt37, 20,
         ANSCHLUSS_PART_PLATE},
        {"flat 200 x 10 on a 50 mm plate, V_z 300", {PROFILTYP_FLACH, 200, 10, 0, 0, nullptr}, kSt37,
         {0, 0, 0, 0, 300, 0}, 150 / (0.95 * 215 / 1.1), ANSCHLUSS_BUTT_SHEAR, part(215, 0, 150), true, kSt37, 50,
         ANSCHLUSS_PART_PLATE},
    };
    for (const auto& c : cases) {
        const std::string file = WELD_PROFIL_FILE;
        setenv("DATA", file.substr(0, file.rfind('/')).c_str(), 1);
        GeschweissterAnschluss r = Evaluated(c.s, c.grade, c.F, c.plate_grade, c.t_p);
        EXPECT_NEAR(std::max({r.U_w[0], r.U_w[1], r.U_w[2]}), c.U, 1e-4 * c.U) << c.what;
        EXPECT_EQ(r.butt_governs, c.governs) << c.what;
        EXPECT_NEAR(r.base_metal.U, c.U_part, 1e-4 * c.U_part) << c.what;
        EXPECT_NEAR(Din_Weld_Utilisation(&r), std::max(c.U, c.U_part), 1e-4 * c.U_part) << c.what;
        EXPECT_EQ(r.base_metal.governs, c.part_governs) << c.what;
        EXPECT_EQ(r.base_metal.part, c.weaker) << c.what;
        unsetenv("DATA");
    }
}

// The angle of the worked cases above under M_y 5: its most stretched
// corner is its outer one (0, 100), its most compressed the leg's tip.
TEST(DinFullPenetration, TheAnglesExtremeStressesAreAtItsOuterCornerAndLegTip) {
    const double F[6] = {0, 5, 0, 0, 0, 0};
    GeschweissterAnschluss r = Evaluated({PROFILTYP_L, 100, 30, 100, 30, nullptr}, kSt37, F);
    EXPECT_NEAR(r.weld_values.sigma_max, Angle_Sigma(0, 100), 1e-3);
    EXPECT_NEAR(r.weld_values.sigma_min, Angle_Sigma(30, 0), 1e-3);
}

// The block of a full-penetration weld: the joined section's values, both
// limits, the weaker part joined with its limit, what governs in words, no
// throat and no throat limit. CHS 114.3 x 4, St 52, N 400: sigma = 400e3 /
// 1386.3 = 288.6 N/mm², the weld 288.6 / 261.8 = 1.10, the part 288.6 /
// 327.3 = 0.88 (profile and plate alike: the profile named). Flat 200 x 10
// on a St 37 plate of 50 mm (f_y,k 215), V_z 300: tau = 150, sqrt 3 150 =
// 259.8 N/mm² against 215 / 1.1 = 195.5 of the plate, 1.33; the weld 150 /
// (0.95 215 / 1.1) = 0.81; the cross-section check off, the weld holds
// the part all the same.
TEST(DinFullPenetration, TheBlockNamesItsLimitAndNoThroat) {
    const struct {
        Shape s;
        int grade;
        double F[6], t_p;
        int section_check;
        const char* lines[8];  // not a vector: clang 14 crashes on _cp texts in a vector's braces
    } cases[] = {
        {{PROFILTYP_ROHR, 114.3, 4, 0, 0, nullptr}, kSt52, {400, 0, 0, 0, 0, 0}, 20, 1,
         {" ╬bDurchgeschweißte Stumpfnaht: Querschnittswerte des angeschlossenen Querschnitts╬r\n"
          "   A╬\\w╬r = 13.86 cm╬/2╬r\n"_cp,
          "   \xCC╬\\w,max╬r = 288.6 N/mm╬/2╬r"_cp,
          "(\xBA╬\\w╬r = 0.80: \xCC╬\\w,R,d╬r = 261.8 N/mm╬/2╬r für Zug und Schub,  \xCC╬\\w,R,d╬r = 327.3 "
          "N/mm╬/2╬r für Druck)"_cp,
          "   \xCC╬\\w╬r/\xCC╬\\w,R,d╬r =  1.10  >  1╬r"_cp,
          " \n ╬bSchwächeres verbundenes Bauteil   ╬r(Profil, t = 4.0 mm:  \xCC╬\\R,d╬r = f╬\\y,k╬r/\xC0╬\\M╬r = "
          "360.0/1.10 = 327.3 N/mm╬/2╬r)\n"_cp,
          "   \xCC = 288.6 N/mm╬/2╬r    \xD6 = 0.0 N/mm╬/2╬r    \xCC╬\\v╬r = (\xCC╬/2╬r + 3 \xD6╬/2╬r)╬/1/2╬r = 288.6 "
          "N/mm╬/2╬r\n   \xCC╬\\v╬r/\xCC╬\\R,d╬r =  0.88  <  1╬r\n"_cp,
          "   maßgebend: Naht, Zugspannung senkrecht zur Naht gegen \xBA╬\\w╬r f╬\\y,k╬r/\xC0╬\\M╬r\n"_cp,
          "einzelne Nachweise konnten nicht geführt werden"_cp}},
        {{PROFILTYP_FLACH, 200, 10, 0, 0, nullptr}, kSt37, {0, 0, 0, 0, 300, 0}, 50, 0,
         {"            \xD6╬\\w╬r/\xCC╬\\w,R,d╬r =  0.81  <  1╬r"_cp,
          " \n ╬bSchwächeres verbundenes Bauteil   ╬r(Anschlussplatte, t = 50.0 mm:  \xCC╬\\R,d╬r = "
          "f╬\\y,k╬r/\xC0╬\\M╬r = 215.0/1.10 = 195.5 N/mm╬/2╬r)\n"_cp,
          "   \xCC = 0.0 N/mm╬/2╬r    \xD6 = 150.0 N/mm╬/2╬r    \xCC╬\\v╬r = (\xCC╬/2╬r + 3 \xD6╬/2╬r)╬/1/2╬r = 259.8 "
          "N/mm╬/2╬r\n   \xCC╬\\v╬r/\xCC╬\\R,d╬r =  1.33  >  1╬r"_cp,
          "   maßgebend: schwächeres verbundenes Bauteil (Anschlussplatte), Vergleichsspannung gegen "
          "f╬\\y,k╬r/\xC0╬\\M╬r\n"_cp,
          "einzelne Nachweise konnten nicht geführt werden"_cp}},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Evaluated(c.s, c.grade, c.F, 0, c.t_p);
        const std::string text = Din_Printed(&r, c.section_check);
        for (const char* line : c.lines) {
            if (!line) break;
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        }
        for (const char* absent : {"Nahtdicke", "aw", "Endkrater"})
            EXPECT_EQ(text.find(absent), std::string::npos) << absent;
        EXPECT_FALSE(Din_Throat_Limits_Broken(&r));
    }
}

// The b/t limits at their boundary, 2 % of the stress inside and outside
// (b/t against grenz(b/t) by sqrt(1 -+ 0.02)), then at the full design
// strength, where the grade decides (sqrt(240 / 360) = 0.8165 of the St 37
// limits). Welded I sections whose web-to-flange welds are not given: a
// plate's clear width reaches the faces of the plates it meets, the web b =
// h - 2 t_f, a flange's outstand c = b / 2 - t_w / 2; the web in shear its
// height between the flanges, under V_z / ((h - 2 t_f) t_w).
TEST(DinFullPenetration, PlatesAgainstTheirBtLimits) {
    // Web 464 / 8 = 58 in compression: sigma_1 gamma_M = 240 (37.8 / 58)².
    const double A_web = 2 * 200 * 20 + 464 * 8, N_web = 240 * std::pow(37.8 / 58, 2) / 1.1 * A_web / 1e3;
    // Flange outstand (170 - 10) / 10 = 16: 240 (12.9 / 16)².
    const double A_fl = 2 * 340 * 10 + 280 * 20, N_fl = 240 * std::pow(12.9 / 16, 2) / 1.1 * A_fl / 1e3;
    // Web 960 / 8 = 120 in shear: tau gamma_M = 0.84² 5.34 189800 / 120².
    const double V_web = 0.84 * 0.84 * 5.34 * 189800 / (120.0 * 120) / 1.1 * 960 * 8 / 1e3;
    // At the design strength: web 34 (h 312), outstand 12 (b 260), web in
    // shear 65 (h 560): 37.8, 12.9 and 0.84 sqrt(5.34 189800 sqrt 3 / 240)
    // = 71.8 (St 37), 30.9, 10.5 and 58.7 (St 52).
    auto full_N = [](double A, double f_y) { return A * f_y / 1.1 / 1e3; };
    const double A34 = 2 * 200 * 20 + 272 * 8, A12 = 2 * 260 * 10 + 280 * 20;
    auto full_V = [](double f_y) { return f_y / std::sqrt(3.0) / 1.1 * 520 * 8 / 1e3; };
    const struct {
        const char* what;
        Shape s;
        int grade;
        double N, V_z;
        bool refused;
        int kind;
    } cases[] = {
        {"web, compression, inside", {PROFILTYP_I, 504, 8, 200, 20, nullptr}, kSt37, -0.98 * N_web, 0, false, 2},
        {"web, compression, outside", {PROFILTYP_I, 504, 8, 200, 20, nullptr}, kSt37, -1.02 * N_web, 0, true, 2},
        {"web, compression, St 52 outside", {PROFILTYP_I, 504, 8, 200, 20, nullptr}, kSt52, -1.02 * N_web, 0, true, 2},
        {"flange, compression, inside", {PROFILTYP_I, 300, 20, 340, 10, nullptr}, kSt52, -0.98 * N_fl, 0, false, 1},
        {"flange, compression, outside", {PROFILTYP_I, 300, 20, 340, 10, nullptr}, kSt37, -1.02 * N_fl, 0, true, 1},
        {"web, shear, inside", {PROFILTYP_I, 1000, 8, 300, 20, nullptr}, kSt52, 0, 0.98 * V_web, false, 3},
        {"web, shear, outside", {PROFILTYP_I, 1000, 8, 300, 20, nullptr}, kSt37, 0, 1.02 * V_web, true, 3},
        {"web 1000 x 8, St 52, V_z 900", {PROFILTYP_I, 1000, 8, 300, 20, nullptr}, kSt52, 0, 900, true, 3},
        {"web 34 at f_y,k 240", {PROFILTYP_I, 312, 8, 200, 20, nullptr}, kSt37, -full_N(A34, 240), 0, false, 2},
        {"web 34 at f_y,k 360", {PROFILTYP_I, 312, 8, 200, 20, nullptr}, kSt52, -full_N(A34, 360), 0, true, 2},
        {"outstand 12 at f_y,k 240", {PROFILTYP_I, 300, 20, 260, 10, nullptr}, kSt37, -full_N(A12, 240), 0, false, 1},
        {"outstand 12 at f_y,k 360", {PROFILTYP_I, 300, 20, 260, 10, nullptr}, kSt52, -full_N(A12, 360), 0, true, 1},
        {"web 65 in shear at 240", {PROFILTYP_I, 560, 8, 300, 20, nullptr}, kSt37, 0, full_V(240), false, 3},
        {"web 65 in shear at 360", {PROFILTYP_I, 560, 8, 300, 20, nullptr}, kSt52, 0, full_V(360), true, 3},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Record(Profile_Of(c.s), c.grade);
        r.full_penetration = 0, r.a_w = 5;
        r.load[ANSCHLUSS_N] = c.N, r.load[ANSCHLUSS_V_Z] = c.V_z;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.what;
        EXPECT_EQ(Din_Plate_Buckling_Check_Needed(&r), c.refused ? 1 : 0) << c.what;
        EXPECT_EQ(r.plate_buckling.kind, c.kind) << c.what;
        const std::string text = Din_Printed(&r, 1);
        const bool named = text.find("Beulsicherheitsnachweis nach DIN 18800-3 erforderlich") != std::string::npos;
        EXPECT_EQ(named, c.refused) << c.what;
    }
    // The web 1000 x 8 of St 52 under V_z 900: 120 against 0.84 sqrt(5.34
    // 189800 / (117.19 1.1)) = 74.48 under tau = 900 / (96 0.8) kN/cm².
    GeschweissterAnschluss r = Record(Profile_Of(cases[7].s), kSt52);
    r.full_penetration = 0, r.a_w = 5, r.load[ANSCHLUSS_V_Z] = 900;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.plate_buckling.b_t, 120.0, 1e-9);
    EXPECT_NEAR(r.plate_buckling.stress, 900e3 / 7680, 1e-9);
    EXPECT_NEAR(r.plate_buckling.limit, 0.84 * std::sqrt(5.34 * 189800 / (900e3 / 7680 * 1.1)), 1e-9);
    EXPECT_NE(Din_Printed(&r, 1).find("   b/t = 120.0 > grenz(b/t) = 74.5 nach DIN 18800-1, "
                                  "beidseitig gelagerter Plattenstreifen unter Schub \xD6 = 117.2 N/mm"_cp),
              std::string::npos);
    // A hair outside, 2e-5 more shear: grenz(b/t) = 120 / sqrt(1.00002) =
    // 119.9988, which one place (and two) print as 120.0 as b/t: three
    // places tell them apart, never "120.0 > 120.0".
    r = Record(Profile_Of(cases[6].s), kSt37);
    r.full_penetration = 0, r.a_w = 5, r.load[ANSCHLUSS_V_Z] = 1.00002 * V_web;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.plate_buckling.limit, 120 / std::sqrt(1.00002), 1e-9);
    EXPECT_NE(Din_Printed(&r, 1).find("   b/t = 120.000 > grenz(b/t) = 119.999 nach DIN 18800-1, "), std::string::npos);
}

// The widths b of DIN 18800-1's b/t end where the profile's own clear widths
// end, at its root radius or at the toes of the welds that join its plates
// (legs a√2), not at the thinner plate's thickness: the clear web height h_w
// and the outstands c_o, c_u the profile computes for itself (a tube's walls
// between its inner corners, or its outer face's flat b - 2 r_o where that
// is the longer, b - 3 t of a hot-finished tube). Every plate of the DIN
// check's section model, and of the Eurocode check's library section, is
// one of them with its own thickness, over every family the DIN path takes:
// welded with and without those welds, rolled, from the catalogue, thick.
// The two cases by hand: welded I 400 x 576 x 20 x 20 with welds a 4, its
// outstand (278 - 4 sqrt 2) / 20 = 13.62 (min(t_w, t_f) took 12.9), past
// 12.9 sqrt(240 / (216 1.1)) = 12.97 under N with sigma 216; rolled I 360 x
// 170 x 8 x 12.7, r 18, its web (360 - 2 (12.7 + 18)) / 8 = 37.33 (39.83
// before), within 37.8 sqrt(240 / (0.99 240)) = 37.99 at 0.99 f_y,k / 1.1.
TEST(DinFullPenetration, PlateWidthsEndWhereTheProfilesOwnEnd) {
    const auto data = Catalogue_Data();
    const Shape shapes[] = {
        {PROFILTYP_I, 400, 20, 576, 20, nullptr, 0, 0, 4},  {PROFILTYP_I, 400, 8, 200, 12, nullptr},
        {PROFILTYP_I, 800, 8, 300, 14, nullptr, 0, 0, 6},   {PROFILTYP_I, 100, 30, 100, 30, nullptr, 0, 0, 8},
        {PROFILTYP_I, 360, 8, 170, 12.7, nullptr, 18},      {PROFILTYP_H, 120, 40, 120, 40, nullptr, 12},
        {PROFILTYP_T, 200, 10, 200, 15, nullptr, 0, 0, 4},  {PROFILTYP_T, 80, 9, 80, 9, nullptr, 9},
        {PROFILTYP_HALB_I, 150, 7.1, 150, 10.7, nullptr, 15}, {PROFILTYP_U, 300, 10, 100, 16, nullptr},
        {PROFILTYP_U, 200, 8.5, 75, 11.5, nullptr, 11.5},   {PROFILTYP_C, 100, 30, 100, 30, nullptr, 10},
        {PROFILTYP_L, 150, 10, 100, 10, nullptr},           {PROFILTYP_L, 100, 10, 100, 10, nullptr, 12},
        {PROFILTYP_L, 100, 30, 100, 30, nullptr, 10},       {PROFILTYP_RECHTECK, 200, 6, 120, 12, nullptr},
        {PROFILTYP_RECHTECK, 140, 16, 140, 16, nullptr, 24, 16}, {PROFILTYP_RECHTECK, 160, 30, 160, 30, nullptr, 45, 30},
        {PROFILTYP_RECHTECK, 200, 10, 100, 10, nullptr, 15, 0}, {0, 0, 0, 0, 0, "IPE300"},
        {0, 0, 0, 0, 0, "HE300M"},                          {0, 0, 0, 0, 0, "U260"},
        {0, 0, 0, 0, 0, "1/2IPE300"},                       {0, 0, 0, 0, 0, "L150X100X10"},
        {0, 0, 0, 0, 0, "MSH200X100X8.0"},
    };
    for (const Shape& c : shapes) {
        const Stahlprofil p = Profile_Of(c);
        const std::string what = c.name ? c.name : std::to_string(c.type) + " " + std::to_string(c.h);
        // The profile's own clear widths (mm) with the thickness of each.
        struct Width {
            double c, t;
            bool internal;
        };
        std::vector<Width> own;
        // A rounded tube's outer flat: b - 2 r_o.
        const double flat = p.rolled ? 2 * p.r_1 : 1e30;
        switch (p.type) {
        case PROFILTYP_RECHTECK:
            own = {{std::max(p.c_o, p.b_fo - flat), p.t_fo, true}, {std::max(p.h_w, p.h - flat), p.t_w, true}};
            break;
        case PROFILTYP_L: own = {{p.h_w, p.t_w, false}, {p.c_o, p.t_fo, false}}; break;
        case PROFILTYP_T: case PROFILTYP_HALB_I: own = {{p.h_w, p.t_w, false}, {p.c_o, p.t_fo, false}}; break;
        case PROFILTYP_C: case PROFILTYP_U: own = {{p.h_w, p.t_w, true}, {p.c_o, p.t_fo, false}}; break;
        default: own = {{p.h_w, p.t_w, true}, {p.c_o, p.t_fo, false}, {p.c_u, p.t_fu, false}}; break;
        }
        auto check_model = [&](const char* road) {
            int parts = 0;
            for (int i = 0; i < Get_Section_Part_Count(); i++) {
                const int code = Get_Section_Point(i, nullptr, nullptr, nullptr);
                if (code == CT_NO_PART) continue;
                parts++;
                const double t = 10 * Get_Section_Part_Thickness(i), b = Get_Section_Part_Ratio(i) * t;
                bool found = false;
                for (const Width& w : own)
                    found |= std::fabs(b - w.c) < 0.01 && std::fabs(t - w.t) < 0.01 && w.internal == (code == CT_INTERNAL);
                EXPECT_TRUE(found) << what << " " << road << ": part " << i << " b " << b << " t " << t;
            }
            EXPECT_GE(parts, 2) << what << " " << road;
        };
        GeschweissterAnschluss r = Record(p, kSt37);
        r.full_penetration = 0, r.a_w = 5, r.load[ANSCHLUSS_N] = -10;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << what;
        check_model("DIN");
        ASSERT_NE(Setup_Stahlprofil_DWQB(&p, 0), nullptr) << what;
        check_model("EN");
        // A web in shear, the same width: V_z alone compresses no plate.
        const int web = p.type == PROFILTYP_RECHTECK ? 1 : 0;
        if (!own[web].internal) continue;
        GeschweissterAnschluss v = Record(p, kSt37);
        v.full_penetration = 0, v.a_w = 5, v.load[ANSCHLUSS_V_Z] = 10;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&v), 0) << what;
        EXPECT_EQ(v.plate_buckling.kind, ANSCHLUSS_PLATE_SHEAR) << what;
        EXPECT_NEAR(v.plate_buckling.b_t, own[web].c / own[web].t, 1e-3) << what;
    }
    // The two cases by hand under uniform compression.
    const struct {
        Shape s;
        double sigma, b_t;  // N/mm², the plate's b/t
        bool refused;
    } cases[] = {
        {{PROFILTYP_I, 400, 20, 576, 20, nullptr, 0, 0, 4}, 216, (278 - 4 * std::sqrt(2.0)) / 20, true},
        {{PROFILTYP_I, 360, 8, 170, 12.7, nullptr, 18}, 0.99 * 240 / 1.1, (360 - 2 * (12.7 + 18)) / 8, false},
    };
    for (const auto& c : cases) {
        // The check's section of a typed profile is its plates.
        const Shape& s = c.s;
        const double A = 2 * s.b * s.t_f + (s.h - 2 * s.t_f) * s.t_w;
        GeschweissterAnschluss r = Record(Profile_Of(s), kSt37);
        r.full_penetration = 0, r.a_w = 5, r.load[ANSCHLUSS_N] = -c.sigma * A / 1e3;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_EQ(Din_Plate_Buckling_Check_Needed(&r), c.refused ? 1 : 0) << c.s.h;
        EXPECT_NEAR(r.plate_buckling.b_t, c.b_t, 1e-6) << c.s.h;
    }
}


// MSH 140 x 140 x 16 with its corner radii 24 and 16 (typed and from the
// catalogue): every road and every print takes one torsion constant and one
// torsion modulus of the tube. The hot-finished hollow sections' formula
// written out: R_c = 20, A_p = 124² - 20² (4 - pi) = 15032.6 mm², h_p = 4 124
// - 2 20 (4 - pi) = 461.66 mm, K = 2 A_p 16 / h_p, I_t = 16³ h_p / 3 + 2 K
// A_p = 3195.8 cm⁴ (published 3196), W_t = I_t / (16 + K / 16) = 393.94
// cm³ (published 393.9), the shear at the walls' faces. Before, the list
// printed 2915.87 (the rounded A_p over straight walls) for the weld and
// 3118.32 (the sharp mid-line) for the profile, and then Bredt's mean 2 A_p
// 16 = 481.04 cm³ for the modulus, which leaves out the walls' own share of
// the torque and the shear it adds at the faces (tau 18 % low).
TEST(DinFullPenetration, TheClosedTubesTorsionIsOneValueOnEveryRoad) {
    const auto data = Catalogue_Data();
    const double R = 20, A_p = 124.0 * 124 - R * R * (4 - M_PI), h_p = 4 * 124.0 - 2 * R * (4 - M_PI);
    const double K = 2 * A_p * 16 / h_p, I_t = std::pow(16.0, 3) * h_p / 3 + 2 * K * A_p, W_T = I_t / (16 + K / 16);  // mm
    EXPECT_NEAR(I_t / 1e4, 3196, 0.01 * 3196);
    EXPECT_NEAR(W_T / 1e3, 393.9, 0.05);
    for (const Shape& c : {Shape{PROFILTYP_RECHTECK, 140, 16, 140, 16, nullptr, 24, 16},
                           Shape{0, 0, 0, 0, 0, "MSH140X140X16.0"}}) {
        const Stahlprofil p = Profile_Of(c);
        const char* what = c.name ? c.name : "typed";
        EXPECT_NEAR(p.I_T, I_t, 0.01 * I_t) << what;  // the profile's print
        Joined_Section j;
        ASSERT_EQ(Build_Joined_Section(&p, &j), 1) << what;
        EXPECT_NEAR(j.I_T, I_t, 1e-6 * I_t) << what;
        EXPECT_NEAR(1 / j.tau_T_per_M_x, W_T, 1e-6 * W_T) << what;
        GeschweissterAnschluss r = Record(p, kSt52);
        r.load[ANSCHLUSS_M_X] = 50;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << what;
        EXPECT_NEAR(r.profile_values.I_T, I_t / 1e4, 0.01 * I_t / 1e4) << what;
        EXPECT_NEAR(r.weld_values.I_t, I_t / 1e4, 1e-6 * I_t / 1e4) << what;
        EXPECT_NEAR(r.weld_values.W_t, W_T / 1e3, 1e-6 * W_T / 1e3) << what;
        EXPECT_NEAR(r.weld_values.tau_T, 50e6 / W_T, 1e-6 * 50e6 / W_T) << what;
        if (c.name) {
            // A catalogue tube has the radii its record gives, not 1.5 t
            // and t whatever the record says.
            float v[PROFIL_VALUES] = {};
            char code[PROFIL_CODE_SIZE] = {};
            ASSERT_GT(Get_Profil_Values(c.name, v, code), 0);
            EXPECT_NEAR(r.r2, 10 * v[25], 1e-4);
            EXPECT_NEAR(r.r2_inner, 10 * v[26], 1e-4);
            GeschweissterAnschluss other = r;
            other.r2 = 30, other.r2_inner = 10;
            const Din_Corners corners = Din_Corners_Of(&other, KEHLNAHT_RHS);
            EXPECT_EQ(corners.outer, 30);
            EXPECT_EQ(corners.top, 10);
        }
        Plastic_Outline o;
        ASSERT_EQ(Build_Hollow_Outline(140, 140, 16, 16, 24, 16, &o), 1);
        Hollow_Shear s;
        ASSERT_EQ(Calc_Hollow_Shear(&o, 355, 0, 0, 50, &s), 1);
        EXPECT_NEAR(s.tau_t, 50e6 / W_T, 1e-6 * 50e6 / W_T) << what;
    }
}

// The torsion shear of a fully penetrated closed tube on every road, thin
// and thick, rolled (rounded corners) and welded (sharp, walls of unequal
// thickness): the closed tube's values written out (mid-line corners at
// R_c = (r_o + r_i) / 2; A_m = (b - t_w)(h - t_f) - (4 - pi) R_c², the
// circuit ∮ds/t = 2 (b - t_w - 2 R_c) / t_f + 2 (h - t_f - 2 R_c) / t_w + 2
// pi R_c / ((t_w + t_f) / 2), K = 2 A_m / ∮ds/t, I_T = 4 A_m² / ∮ds/t + ∮t³
// ds / 3) give each wall M_x (K / t + t) / I_T at its faces, W_T over the
// wall where it is largest; the hot-finished tubes' published W_t agree.
// The Eurocode weld prints that W_w,t (the same as DIN's W_Tw) and its
// shear, its weaker part (S235, gamma_M0 1.0, which governs the weld
// metal's 360) sqrt 3 tau / 235; the DIN butt weld, the plastic check's
// reduction for torsion take it too, and the section engine's own torsion
// shear of the profile lies within 1.5 % of it (its corners as it models
// them) where the walls are thin against the tube (t up to a fifth of its
// width). Where they are a quarter of it the thin-walled models part: the
// engine adds each wall's own share to Bredt's flow of the whole torque
// (the sharp 100 x 100 x 25: 118.5 N/mm² at 20 kNm for 103.2), while a
// finite-difference solution of Prandtl's stress function of that section
// gives 101.8 at the middle of an outer face.
TEST(DinFullPenetration, EveryRoadTakesTheClosedTubesShearAtItsWallFaces) {
    const auto data = Catalogue_Data();
    const struct {
        Shape s;
        double h, b, t_w, t_f, r_o, r_i;  // mm
        double W_t;                       // published, cm³ (0: none)
    } tubes[] = {
        {{0, 0, 0, 0, 0, "MSH200X100X8.0"}, 200, 100, 8, 8, 12, 8, 251.2},
        {{0, 0, 0, 0, 0, "MSH140X70X12.5"}, 140, 70, 12.5, 12.5, 18.75, 12.5, 141},
        {{0, 0, 0, 0, 0, "MSH100X100X4.0"}, 100, 100, 4, 4, 6, 4, 68.15},
        {{0, 0, 0, 0, 0, "MSH250X150X12.5"}, 250, 150, 12.5, 12.5, 18.75, 12.5, 716.6},
        {{PROFILTYP_RECHTECK, 160, 6.3, 80, 6.3, nullptr, 9.45, 6.3}, 160, 80, 6.3, 6.3, 9.45, 6.3, 127.1},
        {{PROFILTYP_RECHTECK, 100, 25, 100, 25, nullptr, 37.5, 25}, 100, 100, 25, 25, 37.5, 25, 0},
        {{PROFILTYP_RECHTECK, 200, 6, 120, 12, nullptr}, 200, 120, 6, 12, 0, 0, 0},
        {{PROFILTYP_RECHTECK, 200, 12, 100, 8, nullptr}, 200, 100, 12, 8, 0, 0, 0},
        {{PROFILTYP_RECHTECK, 100, 25, 100, 25, nullptr}, 100, 100, 25, 25, 0, 0, 0},
    };
    const double T = 20;  // kNm
    for (const auto& c : tubes) {
        const char* what = c.s.name ? c.s.name : "typed";
        SCOPED_TRACE(std::string(what) + " " + std::to_string(c.h) + " x " + std::to_string(c.b) + " x " +
                     std::to_string(c.t_w) + " / " + std::to_string(c.t_f));
        const double R = (c.r_o + c.r_i) / 2, across = c.b - c.t_w - 2 * R, down = c.h - c.t_f - 2 * R;
        const double A_m = (c.b - c.t_w) * (c.h - c.t_f) - (4 - M_PI) * R * R, t_c = (c.t_w + c.t_f) / 2;
        const double circuit = 2 * across / c.t_f + 2 * down / c.t_w + 2 * M_PI * R / t_c, K = 2 * A_m / circuit;
        const double I_T = 4 * A_m * A_m / circuit +
                           (2 * across * std::pow(c.t_f, 3) + 2 * down * std::pow(c.t_w, 3) + 2 * M_PI * R * std::pow(t_c, 3)) / 3;
        const double W_T = I_T / std::max(K / c.t_w + c.t_w, K / c.t_f + c.t_f), tau = T * 1e6 / W_T;  // mm³, N/mm²
        const bool thin = std::max(c.t_w, c.t_f) <= 0.2 * std::min(c.b, c.h);
        if (c.W_t > 0) {
            EXPECT_NEAR(W_T / 1e3, c.W_t, 0.0005 * c.W_t);
        }
        const Stahlprofil p = Profile_Of(c.s);
        Joined_Section j;
        ASSERT_EQ(Build_Joined_Section(&p, &j), 1);
        EXPECT_NEAR(1 / j.tau_T_per_M_x, W_T, 1e-6 * W_T);
        // DIN: the butt weld and its weaker part.
        GeschweissterAnschluss r = Record(p, kSt52);
        r.load[ANSCHLUSS_M_X] = T;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_NEAR(r.weld_values.W_t, W_T / 1e3, 1e-6 * W_T / 1e3);
        EXPECT_NEAR(r.weld_values.tau_T, tau, 1e-6 * tau);
        // The Eurocode weld.
        SchweissnahtNachweis e;
        Init_Weld_Check_Record(&e);
        e.gamma_M2 = 1.25, e.gamma_M0 = 1.0;
        Steel_Plate(&e.plate, 20.0);
        e.profile = p;
        e.profile.material = e.plate.material;  // S235 by its own values
        for (int k = 0; k < 12; ++k) e.number[k] = k + 1, e.a[k] = 99.0;
        e.weld_kind = WELD_BUTT, e.full_penetration = 1, e.all_round = 1;
        e.full_treatment = 1, e.check_field = 1, e.method = 1;
        e.forces.M_x = T * 1e6;
        ListCapture l;
        const int refused = Calc_Weld_Check(&e, l.f(), 1, 0, 0, 0);
        const std::string list = l.Take();
        ASSERT_EQ(refused, 0) << list;
        const std::string key = "W╬\\w,t╬r = "_cp;
        const size_t at = list.find(key);
        ASSERT_NE(at, std::string::npos);
        EXPECT_NEAR(std::atof(list.c_str() + at + key.size()), W_T / 1e3, 0.005);
        EXPECT_NEAR(e.U_w, std::sqrt(3.0) * tau / 235, 1e-6 * e.U_w);
        // The plastic check's reduction for torsion and the section engine.
        Plastic_Outline o;
        ASSERT_EQ(Build_Hollow_Outline(c.h, c.b, c.t_w, c.t_f, c.r_o, c.r_i, &o), 1);
        Hollow_Shear h;
        ASSERT_EQ(Calc_Hollow_Shear(&o, 355, 0, 0, T, &h), 1);
        EXPECT_NEAR(h.tau_t, tau, 1e-6 * tau);
        if (!thin) continue;
        ASSERT_NE(Setup_Stahlprofil_DWQB(&p, 0, nullptr), nullptr);
        ASSERT_EQ(Calc_Section_Stress_Extremes(0, 0, 0, 100 * T, 0, 0, 0, 0), 0);
        EXPECT_NEAR(10 * Profil_DWQB_Extremes.tau_abs, tau, 0.015 * tau);
    }
}

}  // namespace test_din_full_penetration
