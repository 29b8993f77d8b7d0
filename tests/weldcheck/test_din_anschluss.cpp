// The DIN 18800 check of the welded connection (the geometry of its welds
// worked out from the record, no drawing anywhere), every expected value from a hand calculation by DIN 18800-1 (sigma_R,d = f_y,k /
// gamma_M, sigma_w,R,d = alpha_w f_y,k / gamma_M, sigma_w,v = sqrt(sigma_perp²
// + tau²)), the print block's texts and verdicts, the torsion table, the
// plate-built I and the profile file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/cp850.h"
#include "codes/nad.h"
#include "printlist/verdict.h"
#include "profiles/geschweisster_anschluss.h"
#include "profiles/kehlnaht_geometry.h"
#include "support/global_state.h"
#include "support/testutil.h"
#include "weldcheck/din_check.h"
#include "weldcheck/din_internal.h"
#include "weldcheck/weld_fixture.h"

namespace {

const testutil::Global_Reset reset_din(Reset_Anschluss_State);

constexpr double kGammaM = 1.1;
constexpr int kS235 = 5, kS355 = 7;  // rows of the DIN steel catalogue

// A typed-in profile of family, S235 on a 20 mm S235 plate, gamma_M 1.1.
GeschweissterAnschluss Connection(int family, double h, double b, double t, double s) {
    GeschweissterAnschluss r;
    Init_Geschweisster_Anschluss(&r);
    r.family = family;
    r.h = r.h2 = h, r.b = r.b2 = b, r.t = r.t2 = t, r.s = r.s2 = s;
    r.grades.grade = r.grades.weld_grade = kS235;
    r.load[ANSCHLUSS_GAMMA_M] = kGammaM;
    r.t_p = 20.0;
    r.end_crater = 2;
    return r;
}

// An I 300 x 200 x 15 (flanges) x 10 (web) with welds a = 5 mm by position
// on both outer flange faces (1, 8) and both web faces (4, 5): lines along
// the flange faces z = 0 and 30 cm, y = -10 .. 10 cm, and the web faces
// y = -+0.5 cm, z = 1.5 .. 28.5 cm.
GeschweissterAnschluss I_By_Position() {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_I, 300, 200, 15, 10);
    r.weld_kind = 1;
    const struct {
        int p;
        double l;
    } welds[] = {{1, 200}, {4, 270}, {5, 270}, {8, 200}};
    for (const auto& w : welds) {
        r.a_pos[w.p - 1] = 5.0;
        r.l_pos[w.p - 1] = w.l;
    }
    return r;
}

}  // namespace

// The block prints the W_y and W_z its stresses use, of the section's own
// shape (exact rectangles, mm; the closed I formula printed 26.8 cm³ W_z
// for the RHS and twice the flange for the tee, and the tee's W_y was that
// of its flange side). M_y or M_z = 10 kNm: sigma = 1000 / W.
// RHS 200 x 100 x 8: I_z = (200·100³ - 184·84³)/12 = 7 578 539, W_z =
// I_z / 50; I_y = (100·200³ - 84·184³)/12, W_y = I_y / 100. Channel 200 x
// 80, t_f 11, t_w 8: web 178 x 8 at x = 4, flanges 2 x 80 x 11 at x = 40;
// x_s = (1424·4 + 1760·40)/3184 = 23.899, I_z = 178·8³/12 + 1424·19.899² +
// 2·11·80³/12 + 1760·16.101² = 1 966 389, W_z = I_z / (80 - x_s) at the
// toes; I_y = (80·200³ - 72·178³)/12, W_y = I_y / 100. Tee 150 x 150, t_f
// 12, t_w 8: I_z = (12·150³ + 138·8³)/12 = 3 380 888, W_z = I_z / 75;
// flange 1800 mm² at 6 mm from its top, stem 1104 mm² at 81 mm: z_s =
// 34.51 mm, I_y = 150·12³/12 + 1800 (z_s - 6)² + 8·138³/12 + 1104 (81 -
// z_s)² = 5 622 813, W_y = I_y / (150 - z_s) = 48.69 cm³ at the stem's tip
// (162.9 cm³ at the flange).
TEST(DinAnschluss, PrintedModuliAreTheOnesOfTheStresses) {
    const double x_s = (1424.0 * 4 + 1760.0 * 40) / 3184;
    const double I_channel = 178 * 512.0 / 12 + 1424 * (4 - x_s) * (4 - x_s) + 2 * 11 * 512000.0 / 12 +
                             1760 * (40 - x_s) * (40 - x_s);
    const double z_s = (1800.0 * 6 + 1104.0 * 81) / 2904;
    const double I_tee = 150 * 1728.0 / 12 + 1800 * (z_s - 6) * (z_s - 6) + 8 * 138.0 * 138 * 138 / 12 +
                         1104 * (81 - z_s) * (81 - z_s);
    const struct {
        int family;
        double h, b, t, s, W_y, W_z;  // cm³
    } cases[] = {{ANSCHLUSS_RHS, 200, 100, 8, 8, (100 * 8e6 - 84 * 6229504.0) / 12 / 100 / 1000,
                  (200 * 1e6 - 184 * 592704.0) / 12 / 50 / 1000},
                 {ANSCHLUSS_CHANNEL, 200, 80, 11, 8, (80 * 8e6 - 72 * 5639752.0) / 12 / 100 / 1000,
                  I_channel / (80 - x_s) / 1000},
                 {ANSCHLUSS_TEE, 150, 150, 12, 8, I_tee / (150 - z_s) / 1000,
                  (12 * 3375000.0 + 138 * 512.0) / 12 / 75 / 1000}};
    for (const auto& c : cases) {
        for (const int moment : {ANSCHLUSS_M_Y, ANSCHLUSS_M_Z}) {
            GeschweissterAnschluss r = Connection(c.family, c.h, c.b, c.t, c.s);
            r.weld_kind = 2;
            r.a_w = 5.0;
            r.load[moment] = 10;
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.family;
            const Anschluss_Profilwerte& p = r.profile_values;
            const double W = moment == ANSCHLUSS_M_Y ? c.W_y : c.W_z;
            EXPECT_NEAR(std::max(std::fabs(p.sigma_max), std::fabs(p.sigma_min)), 10 * 1000 / W, 1e-2) << c.family;
            char line[64];
            std::snprintf(line, sizeof line, "W\xCE\\%c\xCEr = %6.1f cm", moment == ANSCHLUSS_M_Y ? 'y' : 'z', W);
            EXPECT_NE(Din_Printed(&r, 1).find(line), std::string::npos) << line;
        }
    }
}

// Side ratio n: the table's rows, linear between them, 1/n below 1, 100 for
// 0, nothing from 10000 on.
TEST(DinAnschluss, RectangleTorsionCoefficients) {
    const struct {
        double n, alpha, beta;
    } cases[] = {{1.0, 0.141, 0.208},    {0.5, 0.229, 0.246}, {1.25, 0.1685, 0.2195}, {2.0, 0.229, 0.246},
                 {10.0, 0.313, 0.313}, {0.0, 0.313 + 90.0 / 990.0 * 0.019, 0.313 + 90.0 / 990.0 * 0.019}};
    for (const auto& c : cases) {
        double alpha = -1, beta = -1;
        Get_Rect_Torsion_Coefficients(c.n, &alpha, &beta);
        EXPECT_NEAR(alpha, c.alpha, 1e-12) << c.n;
        EXPECT_NEAR(beta, c.beta, 1e-12) << c.n;
    }
    double alpha = -1, beta = -2;
    Get_Rect_Torsion_Coefficients(20000.0, &alpha, &beta);
    EXPECT_EQ(alpha, -1);
    EXPECT_EQ(beta, -2);
}

// I of plates 200 x 10 flanges, 180 x 6.5 web (cm): A = 2·20 + 18·0.65 =
// 51.7; I_y = 2·20/12 + 0.65·18³/12 + 2·20·9.5² = 3929.23; I_z = (2·20³ +
// 18·0.65³)/12; I_T = (18·0.65³ + 2·20)/3; W_y = I_y / 10.
TEST(DinAnschluss, SectionValuesOfAPlateBuiltI) {
    double A, I_y, I_z, I_T, W_b, W_t, W_z, S_y, S_z, S_1, S_2;
    Calc_I_Section_Values(200, 200, 180, 10, 10, 6.5, &A, &I_y, &I_z, &I_T, &W_b, &W_t, &W_z, &S_y, &S_z, &S_1, &S_2);
    const double iy = 2 * 20.0 / 12 + 0.65 * 18 * 18 * 18 / 12 + 2 * 20 * 9.5 * 9.5;
    const double iz = (2 * 8000.0 + 18 * 0.65 * 0.65 * 0.65) / 12;
    EXPECT_NEAR(A, 51.7, 1e-9);
    EXPECT_NEAR(I_y, iy, 1e-9);
    EXPECT_NEAR(I_z, iz, 1e-9);
    EXPECT_NEAR(I_T, (18 * 0.65 * 0.65 * 0.65 + 2 * 20.0) / 3, 1e-9);
    EXPECT_NEAR(W_b, iy / 10, 1e-9);
    EXPECT_NEAR(W_t, iy / 10, 1e-9);
    EXPECT_NEAR(W_z, 2 * iz / 20, 1e-9);
    EXPECT_NEAR(S_z, 2 * 400.0 * 1 / 8, 1e-9);
    // No area: zeros, no division.
    Calc_I_Section_Values(0, 0, 0, 0, 0, 0, &A, &I_y, &I_z, &I_T, &W_b, &W_t, &W_z, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(W_b, 0.0);
    EXPECT_EQ(W_z, 0.0);
}

TEST(DinAnschluss, ProfileFileLookUp) {
    const std::string data = std::string(WELD_PROFIL_FILE).substr(0, std::string(WELD_PROFIL_FILE).rfind('/'));
    setenv("DATA", data.c_str(), 1);
    char name[16] = "he200a";
    double h = 0, b = 0, tf = 0, tw = 0, Iy = 0, Iz = 0, IT = 0, Wy = 0, Wz = 0, A = 0, r = 0;
    ASSERT_EQ(Read_Profil_from_File_2(' ', name, &h, &b, &tf, &tw, &Iy, &Iz, &IT, &Wy, &Wz, &A, &r), 1);
    EXPECT_STREQ(name, "HE200A         ");
    // HE 200 A (cm in the file, mm out): 190 x 200 x 6.5 x 10, r 18.
    EXPECT_NEAR(h, 190.0, 1e-4);
    EXPECT_NEAR(b, 200.0, 1e-4);
    EXPECT_NEAR(tw, 6.5, 1e-4);
    EXPECT_NEAR(tf, 10.0, 1e-4);
    EXPECT_NEAR(r, 18.0, 1e-4);
    EXPECT_NEAR(A, 53.8, 0.05);
    EXPECT_NEAR(Iy, 3692.0, 1.0);
    // A name the file does not hold, or another shape letter: 0, outputs
    // as they were.
    char unknown[16] = "HE201A";
    EXPECT_EQ(Read_Profil_from_File_2(' ', unknown, &h, &b, &tf, &tw, &Iy, &Iz, &IT, &Wy, &Wz, &A, &r), 0);
    char angle[16] = "HE200A";
    h = -1;
    EXPECT_EQ(Read_Profil_from_File_2('L', angle, &h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr),
              0);
    EXPECT_EQ(h, -1);
    unsetenv("DATA");
}

// Welds by position on an I (a = 5 mm, full lengths, lines on the faces):
// A_w = 0.5 (2·20 + 2·27) = 47 cm², z_s at mid height, I_w,y = 2·20·0.5·15²
// + 2·0.5·27³/12 = 6140.25 cm⁴, A_w,z = 27 cm² (the web welds take V_z).
// N = 200 kN, M_y = 50 kNm, V_z = 100 kN: at the bottom flange weld
// sigma_perp = 200/47 + 5000·15/6140.25 = 16.470 kN/cm² with no shear; at
// the lower end of a web weld sigma_perp = 4.2553 + 5000·13.5/6140.25 and
// tau_par = 100/27: sigma_w,v = 15.692. DIN: 164.70 / (0.95·240/1.1).
TEST(DinAnschluss, WeldLinesByPositionByHand) {
    GeschweissterAnschluss r = I_By_Position();
    r.load[ANSCHLUSS_N] = 200, r.load[ANSCHLUSS_M_Y] = 50, r.load[ANSCHLUSS_V_Z] = 100;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    const Anschluss_Nahtwerte& v = r.weld_values;
    const double I_w = 2 * 20 * 0.5 * 225 + 2 * 0.5 * 27 * 27 * 27 / 12;
    EXPECT_NEAR(v.A_w, 47.0, 1e-9);
    EXPECT_NEAR(v.z_s, 15.0, 1e-9);
    EXPECT_NEAR(v.I_y, I_w, 1e-6);
    EXPECT_NEAR(r.A_w_z, 27.0, 1e-9);
    EXPECT_NEAR(r.A_w_y, 20.0, 1e-9);
    const double s = 10 * (200.0 / 47 + 5000 * 15 / I_w);
    EXPECT_NEAR(v.sigma_max, s, 1e-6);
    EXPECT_NEAR(v.tau, 1000.0 / 27, 1e-6);
    EXPECT_NEAR(v.sigma_v, s, 1e-6);
    const double R = 0.95 * 240 / kGammaM;
    EXPECT_NEAR(v.sigma_R_d, R, 1e-9);
    EXPECT_NEAR(r.U_w[2], s / R, 1e-9);
    // The point of sigma_max: the bottom flange weld, from the centroid.
    EXPECT_NEAR(v.point[0][1], 15.0, 1e-9);
}

// The forces act at the profile's centroid, not at the welds'. A flat bar
// 200 x 10 on a 20 mm plate with welds on its two faces, 7 mm (position 2)
// and 4 mm (position 3), l - 2a: 0.7·18.6 = 13.02 and 0.4·19.2 = 7.68 cm².
// N = 300 kN at the bar's axis, midway between the faces: each face takes
// N / 2 (lever rule), 150 / 7.68 = 19.531 kN/cm² in the 4 mm weld and
// 150 / 13.02 in the 7 mm one, U = 195.31 / (0.95·240/1.1) = 0.942 (the
// welds' common centroid gave 300 / 20.70 = 144.93, U 0.699).
TEST(DinAnschluss, FlatBarNormalForceBesideUnequalWelds) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 200, 10, 10, 10);
    r.weld_kind = 1;
    r.end_crater = 1;
    r.a_pos[1] = 7.0, r.a_pos[2] = 4.0;
    r.l_pos[1] = r.l_pos[2] = 200.0;
    r.load[ANSCHLUSS_N] = 300;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.weld_values.sigma_max, 10 * 150 / (0.4 * 19.2), 1e-9);
    EXPECT_NEAR(r.weld_values.sigma_min, 10 * 150 / (0.7 * 18.6), 1e-9);
    EXPECT_NEAR(r.U_w[0], 10 * 150 / (0.4 * 19.2) / (0.95 * 240 / kGammaM), 1e-12);
    EXPECT_NE(Din_Printed(&r, 0).find("Alle erforderlichen"), std::string::npos);
}

// Equilibrium of the weld stresses with the forces at the profile's
// centroid: over the welds (linear along each, Simpson exact) the normal
// stresses give back N', and about the origin of the welds' axes M_y +
// N' z_P and -M_z + N' y_P (sigma = ... + M_y z / I_y - M_z y / I_z), the
// centroid (y_P, z_P) by hand (y = -x, z = y of the profile's drawing, cm).
// Channel 200 x 80 x 10 / 8 all round: flanges 2 x 80 x 10 at x = 40, web
// 180 x 8 at x = 4: x_P = (1600·40 + 1440·4)/3040 mm, z_P = h / 2. Angle
// 150 x 100 x 10 all round: leg 10 x 150 at (5, 75), leg 90 x 10 at (55,
// 145): x_P = (1500·5 + 900·55)/2400, y_P = (1500·75 + 900·145)/2400 mm.
// The channel's N = 200 kN alone by hand (a = 5 mm, full lengths; welds as
// (area cm², x cm, own a l³/12 of the lines along x): web back (10, 0), the
// flanges' outer faces (8, 4, 2·0.5·8³/12), toes (1, 8), the flanges' inner
// faces (7.2, 4.4, 2·0.5·7.2³/12), the web's inner face (9, 0.8): the
// largest sigma at the toes, N/A_w + N (x_P - x_w)(8 - x_w)/I_z (N/A_w =
// 56.8 N/mm² at the welds' centroid).
// The shear stresses (the split's and those of the group turning about its
// centroid) give back V_y, V_z and, about the welds' centroid, M_x with the
// moment of V_y and V_z acting at the profile's centroid: 100 M_x + V_z
// (y_P - y_s) - V_y (z_P - z_s).
TEST(DinAnschluss, WeldsBalanceTheForcesAtTheProfileCentroid) {
    const struct {
        int family;
        double h, b, t, s, a, x_P, y_P;       // mm
        double N, M_y, M_z, V_y, V_z, M_x;   // kN, kNm
    } cases[] = {
        {ANSCHLUSS_CHANNEL, 200, 80, 10, 8, 5, (1600.0 * 40 + 1440.0 * 4) / 3040, 100, -150, 12, -4, 20, 60, 3},
        {ANSCHLUSS_ANGLE, 150, 100, 10, 10, 4, (1500.0 * 5 + 900.0 * 55) / 2400, (1500.0 * 75 + 900.0 * 145) / 2400,
         100, 5, 3, -30, 40, -1},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Connection(c.family, c.h, c.b, c.t, c.s);
        r.weld_kind = 2, r.a_w = c.a;
        r.load[ANSCHLUSS_N] = c.N, r.load[ANSCHLUSS_M_Y] = c.M_y, r.load[ANSCHLUSS_M_Z] = c.M_z;
        r.load[ANSCHLUSS_V_Y] = c.V_y, r.load[ANSCHLUSS_V_Z] = c.V_z, r.load[ANSCHLUSS_M_X] = c.M_x;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.family;
        Kehlnaht_Geometry geometry;
        ASSERT_EQ(Build_Kehlnaht_Geometry(&r, Kehlnaht_Family(c.family), 0, "", &geometry), KEHLNAHT_BUILT);
        const Din_Outline outline = Din_Outline_Of(geometry);
        const double y_P = -0.1 * c.x_P, z_P = 0.1 * c.y_P;
        ASSERT_TRUE(outline.has_centroid);
        EXPECT_NEAR(outline.y_c, y_P, 1e-9);
        EXPECT_NEAR(outline.z_c, z_P, 1e-9);
        const int T = Kehlnaht_Family(c.family);
        const Din_Weld_Line_Section section = Calc_Weld_Line_Section(&r, outline, Din_Weld_Roles(T), c.a);
        const Din_Weld_Group& g = section.group;
        const Din_Weld_Forces f = Din_Forces_About(&r, g, outline.y_c, outline.z_c);
        double N = 0, M_z = 0, M_y = 0, V_y = 0, V_z = 0, M_x = 0;
        for (int i = 0; i < section.n; i++) {
            const Din_Weld_Line& k = section.line[i];
            const double w[3] = {1, 4, 1};
            for (int j = 0; j < 3; j++) {
                const double y = k.yc + (j - 1) * k.l / 2 * k.c, z = k.zc + (j - 1) * k.l / 2 * k.s;
                const double dy = y - g.y_s, dz = z - g.z_s;
                const double dA = k.a * k.l * w[j] / 6, sigma = Din_Weld_Sigma(g, f, dy, dz);
                N += sigma * dA, M_y += sigma * z * dA, M_z += sigma * y * dA;
                const Din_Weld_Shear t = Din_Weld_Shear_At(g, f, k.role, dy, dz);
                const double t_y = t.V_y + t.T_y, t_z = t.V_z + t.T_z;
                V_y += t_y * dA, V_z += t_z * dA, M_x += (dy * t_z - dz * t_y) * dA;
            }
        }
        const double tol = 1e-8 * (100 + std::fabs(c.N) * 10);
        EXPECT_NEAR(N, c.N, 1e-9 * std::fabs(c.N)) << c.family;
        EXPECT_NEAR(M_y, 100 * c.M_y + c.N * z_P, tol) << c.family;
        EXPECT_NEAR(M_z, -100 * c.M_z + c.N * y_P, tol) << c.family;
        EXPECT_NEAR(V_y, c.V_y, 1e-9 * std::fabs(c.V_y)) << c.family;
        EXPECT_NEAR(V_z, c.V_z, 1e-9 * std::fabs(c.V_z)) << c.family;
        EXPECT_NEAR(M_x, 100 * c.M_x + c.V_z * (y_P - g.y_s) - c.V_y * (z_P - g.z_s), tol) << c.family;
    }
    // The channel under N alone.
    const double A[5] = {10, 8, 1, 7.2, 9}, x[5] = {0, 4, 8, 4.4, 0.8}, own[5] = {0, 8.0 * 8 * 8 / 12, 0,
                                                                              7.2 * 7.2 * 7.2 / 12, 0};
    double A_w = 0, S = 0;
    for (int i = 0; i < 5; i++) A_w += A[i], S += A[i] * x[i];
    const double x_w = S / A_w, x_P = 0.1 * cases[0].x_P;
    double I_z = 0;
    for (int i = 0; i < 5; i++) I_z += A[i] * (x[i] - x_w) * (x[i] - x_w) + own[i];
    GeschweissterAnschluss r = Connection(ANSCHLUSS_CHANNEL, 200, 80, 10, 8);
    r.weld_kind = 2, r.a_w = 5, r.load[ANSCHLUSS_N] = 200;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.weld_values.A_w, 35.2, 1e-9);
    EXPECT_NEAR(r.weld_values.sigma_max, 10 * (200 / A_w + 200 * (x_P - x_w) * (8 - x_w) / I_z), 1e-9);
}

// gamma_M outside 0.5 .. 3, the Eurocode checks' range, is refused as an
// input error (0.45 verified at U 0.423 what 1.1 fails at 1.034); its
// limits are taken.
TEST(DinAnschluss, GammaMOutsideItsRangeIsRefused) {
    const struct {
        double gamma;
        int status;
    } cases[] = {{0.45, 1}, {0.009, 1}, {3.01, 1}, {std::nan(""), 1}, {0.5, 0}, {3.0, 0}, {1.1, 0}};
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, 40, 40, 0, 0);
        r.weld_kind = 2, r.a_w = 6.0;
        r.load[ANSCHLUSS_GAMMA_M] = c.gamma;
        r.load[ANSCHLUSS_N] = 100;
        EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), c.status) << c.gamma;
        EXPECT_EQ(Din_Printed(&r, 1).find("schwerer Eingabefehler") != std::string::npos, c.status == 1) << c.gamma;
    }
}

// A shear force that no weld takes: web welds only under V_y is an input
// error (words 0 and 2), the block ends with its error lines, and the case
// reports 1.
TEST(DinAnschluss, ShearForceWithoutWeldIsAnInputError) {
    GeschweissterAnschluss r = I_By_Position();
    r.a_pos[0] = r.a_pos[7] = 0.0;
    r.load[ANSCHLUSS_V_Y] = 5;
    EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), 1);
    EXPECT_EQ(r.status.word[0], 1);
    EXPECT_EQ(r.status.word[1], 0);
    EXPECT_EQ(r.status.word[2], 1);
    const std::string text = Din_Printed(&r, 0);
    EXPECT_NE(text.find("\n \xCE" "b\xCEu  Achtung, schwerer Eingabefehler! \n \xCE" "b\xCEu  Ergebnisse nicht brauchbar!\n"
                        "\n \xCE" "b\xCEu  Es gibt keine nutzbaren Schwei\xE1n\x84hte zur Aufnahme der Querkraft Vy,d!\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Spannungen"), std::string::npos);
    EXPECT_EQ(text.find("Vz,d"), std::string::npos);
}

// Torsion of welds by position on an open profile (the check left it out):
// the group turns about its centroid, tau = M_t rho / I_p at the farthest
// weld point, the flange ends (10, 15) cm from the centroid. I_p = I_w,y +
// I_w,z with I_w,z = 2·0.5·20³/12 + 2·27·0.5·0.5².
TEST(DinAnschluss, TorsionOfWeldsByPositionTurnsTheGroup) {
    GeschweissterAnschluss r = I_By_Position();
    r.load[ANSCHLUSS_M_X] = 10;  // kNm
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    const double I_y = 2 * 20 * 0.5 * 225 + 2 * 0.5 * 27 * 27 * 27 / 12;
    const double I_z = 2 * 0.5 * 8000.0 / 12 + 2 * 27 * 0.5 * 0.25;
    const double tau = 10 * 1000 * std::hypot(10.0, 15.0) / (I_y + I_z);
    EXPECT_NEAR(r.weld_values.sigma_v, tau, 1e-6);
    EXPECT_NEAR(r.weld_values.tau_T, tau, 1e-6);
    // The profile end takes it too (the check left it out of the open
    // shapes): St. Venant on the centre lines, I_T = (2·20·1.5³ + 28.5·1³)/3
    // = 54.5 cm⁴, tau = M_x t_f / I_T in the flanges; the section model's own
    // I_T (its junctions) lies within 3 % of that.
    EXPECT_NEAR(r.profile_values.tau, 10 * 1000 * 1.5 / 54.5, 0.03 * 275.2);
}

// V_z acts at the profile's centroid, beside the welds of an angle 150 x
// 100 x 10 welded by position on both faces of its upright leg (a = 5 mm,
// full lengths): the back (position 1, y = 0, z = 0 .. 15 cm) and the inner
// face (2, y = -1, z = 0 .. 14): A = 7.5 + 7 = 14.5 cm², y_s = -7 / 14.5 cm,
// z_s = (7.5·7.5 + 7·7) / 14.5 cm; the profile's centroid x_P = (1500·5 +
// 900·55) / 2400 = 23.75 mm, y_P = -2.375 cm. Both welds take V_z = 50 kN:
// its moment about them, 50 (y_P - y_s) = -94.61 kNcm, turns the group,
// I_p = 0.5 (15³ + 14³) / 12 + 7.5 (7.5 - z_s)² + 7 (7 - z_s)² + 7.5 y_s² +
// 7 (1 + y_s)², farthest at the top of the back weld (-y_s, 15 - z_s):
// tau = 50 / 14.5 + |M_t| rho / I_p (the check left M_t out: 50 / 14.5
// alone). An M_x of +0.9461 kNm takes the moment off, one of -0.9461 kNm
// doubles it.
TEST(DinAnschluss, ShearBesideTheWeldsTurnsTheGroup) {
    const double y_s = -7 / 14.5, z_s = (7.5 * 7.5 + 7 * 7) / 14.5, lever = -2.375 - y_s;
    const double I_p = 0.5 * (3375 + 2744) / 12.0 + 7.5 * (7.5 - z_s) * (7.5 - z_s) + 7 * (7 - z_s) * (7 - z_s) +
                       7.5 * y_s * y_s + 7 * (1 + y_s) * (1 + y_s);
    const double rho = std::hypot(y_s, 15 - z_s), tau_V = 50 / 14.5;
    const struct {
        double M_x, tau;  // kNm, kN/cm²
    } cases[] = {{0.0, tau_V + 50 * std::fabs(lever) * rho / I_p},
                 {-0.5 * lever, tau_V},
                 {0.5 * lever, tau_V + 100 * std::fabs(lever) * rho / I_p}};
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_ANGLE, 150, 100, 10, 10);
        r.weld_kind = ANSCHLUSS_WELDS_BY_POSITION;
        r.a_pos[0] = r.a_pos[1] = 5.0;
        r.l_pos[0] = 150, r.l_pos[1] = 140;
        r.load[ANSCHLUSS_V_Z] = 50, r.load[ANSCHLUSS_M_X] = c.M_x;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.M_x;
        EXPECT_NEAR(r.weld_values.y_s, y_s, 1e-9);
        EXPECT_NEAR(r.weld_values.tau, 10 * c.tau, 1e-6) << c.M_x;
        EXPECT_NEAR(r.weld_values.sigma_v, 10 * c.tau, 1e-6) << c.M_x;
        EXPECT_NEAR(r.U_w[1], 10 * c.tau / (0.95 * 240 / kGammaM), 1e-9) << c.M_x;
    }
}

// The contact share takes a compressive N off the welds; a tensile N is
// carried in full. One weld ring of a round bar d = 40 mm, a = 4 mm:
// A_w = pi 4·0.4 cm².
TEST(DinAnschluss, ContactShareOfACompressiveForce) {
    for (double N : {-50.0, 50.0}) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, 40, 40, 0, 0);
        r.weld_kind = 2;
        r.a_w = 4.0;
        r.load[ANSCHLUSS_N] = N;
        r.load[ANSCHLUSS_CONTACT] = 100.0;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        const double s = N < 0 ? 0.0 : 10 * N / (M_PI * 4 * 0.4);
        EXPECT_NEAR(r.weld_values.sigma_max, s, 1e-9) << N;
        EXPECT_NEAR(r.weld_values.sigma_min, s, 1e-9) << N;
        // The profile carries N whatever the contact.
        EXPECT_NEAR(r.profile_values.sigma_max, 10 * N / (M_PI * 4), 1e-9) << N;
    }
}

// Round bar under shear and torsion only, tau_T = tau_V at the edge (M_t =
// 2/3 V r): torsion grows with the radius, the shear of V falls off as
// 1 - (rho/r)², so the comparison stress peaks inside, at rho = r/2:
// sqrt(3)·1.25 tau (the factor 4 s² in place of 2 s kept it at sqrt(3)·tau).
TEST(DinAnschluss, RoundBarComparisonStressInsideTheBar) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, 60, 60, 0, 0);
    r.weld_kind = 2;
    r.a_w = 6.0;
    r.load[ANSCHLUSS_V_Z] = 30;
    r.load[ANSCHLUSS_M_X] = 2.0 / 3 * 30 * 3 / 100;  // kNm
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    const double tau = 4.0 / 3 * 30 / (M_PI * 9);
    EXPECT_NEAR(r.profile_values.sigma_v, 10 * std::sqrt(3.0) * 1.25 * tau, 1e-9);
    EXPECT_NEAR(r.profile_values.s_v, 0.25, 1e-12);
    EXPECT_NEAR(r.profile_values.tau, 10 * 1.25 * tau, 1e-9);  // the shear the comparison stress takes
}

// The shear the block shows for a tube or a round bar is the one its
// comparison stress takes, the torsion's with the shear force's (under M_x
// alone the list showed tau 0 beside sigma_v = sqrt 3 tau): CHS 168.3 x 8,
// W_T = pi (d⁴ - d_i⁴) / (16 d), M_x 20 kNm, with V_z 100 kN the thin ring's
// 2 V / A beside it; the round bar 60, W_T = pi d³ / 16, M_x 1 kNm at its
// face.
TEST(DinAnschluss, TheShearShownIsTheOneTheComparisonStressTakes) {
    const double W_chs = M_PI * (std::pow(16.83, 4) - std::pow(15.23, 4)) / (16 * 16.83);
    const double A_chs = M_PI * (16.83 * 16.83 - 15.23 * 15.23) / 4, W_bar = M_PI * 216 / 16;
    const struct {
        GeschweissterAnschluss r;
        double M_x, V_z, tau;  // kNm, kN, N/mm²
    } cases[] = {
        {Connection(ANSCHLUSS_CHS, 168.3, 168.3, 8, 8), 20, 0, 10 * 2000 / W_chs},
        {Connection(ANSCHLUSS_CHS, 168.3, 168.3, 8, 8), 20, 100, 10 * (2000 / W_chs + 2 * 100 / A_chs)},
        {Connection(ANSCHLUSS_ROUND, 60, 60, 0, 0), 1, 0, 10 * 100 / W_bar},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = c.r;
        r.weld_kind = 2, r.a_w = 5.0;
        r.load[ANSCHLUSS_M_X] = c.M_x, r.load[ANSCHLUSS_V_Z] = c.V_z;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.V_z;
        const Anschluss_Profilwerte& p = r.profile_values;
        EXPECT_NEAR(p.tau, c.tau, 1e-9 * c.tau) << r.family << " " << c.V_z;
        EXPECT_NEAR(r.U_tau, c.tau / p.tau_R_d, 1e-9) << r.family;
        if (c.V_z == 0) {
            EXPECT_NEAR(p.sigma_v, std::sqrt(3.0) * c.tau, 1e-9 * c.tau) << r.family;
        }
    }
}

// Flat bar 200 x 20, welds by position on the long sides only (a = 5 mm):
// a negative V_z stresses the welds and the bar as a positive one does.
TEST(DinAnschluss, FlatBarShearOfEitherSign) {
    double sv[2], tau[2];
    for (int k = 0; k < 2; k++) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 200, 20, 20, 20);
        r.weld_kind = 1;
        r.a_pos[1] = r.a_pos[2] = 5.0;
        r.l_pos[1] = r.l_pos[2] = 200.0;
        r.load[ANSCHLUSS_V_Z] = k == 0 ? 40.0 : -40.0;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        sv[k] = r.weld_values.sigma_v;
        tau[k] = r.profile_values.tau;
    }
    // tau_par = 40 / (2·20·0.5); the bar: 1.5·40/40 at its middle.
    EXPECT_NEAR(sv[0], 20.0, 1e-9);
    EXPECT_NEAR(sv[1], 20.0, 1e-9);
    EXPECT_NEAR(tau[0], 15.0, 1e-9);
    EXPECT_NEAR(tau[1], 15.0, 1e-9);
}

// DIN 18800-1 Table 1: f_y,k of S235 240 N/mm² (t <= 40 mm), of S355 360
// (t <= 40 mm) and 325 (40 < t <= 80 mm); alpha_w 0.95 and 0.80. The weld
// is as strong as the weaker part: an S235 bar on an S355 plate gives
// 0.95·240/1.1, not the plate's 0.8·360/1.1; a part thicker than 40 mm
// counts with 325, the bar (d = 50 mm) in its sigma_R,d = 325/1.1 too.
TEST(DinAnschluss, StrengthsByGradeAndThickness) {
    const struct {
        int profile, plate;
        double d, t_p, alpha_w, R, sigma_R_d;
    } cases[] = {{kS235, kS355, 30.0, 20.0, 0.95, 0.95 * 240 / kGammaM, 240 / kGammaM},
                 {kS355, kS355, 30.0, 20.0, 0.8, 0.8 * 360 / kGammaM, 360 / kGammaM},
                 {kS355, kS355, 30.0, 50.0, 0.8, 0.8 * 325 / kGammaM, 360 / kGammaM},
                 {kS355, kS355, 50.0, 20.0, 0.8, 0.8 * 325 / kGammaM, 325 / kGammaM}};
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, c.d, c.d, 0, 0);
        r.weld_kind = 2;
        r.a_w = 3.0;
        r.grades.grade = c.profile;
        r.grades.weld_grade = c.plate;
        r.t_p = c.t_p;
        r.load[ANSCHLUSS_N] = 10;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_NEAR(r.weld_values.sigma_R_d, c.R, 1e-9) << c.profile << " " << c.plate << " " << c.t_p;
        EXPECT_NEAR(r.profile_values.sigma_R_d, c.sigma_R_d, 1e-9) << c.profile << " " << c.d;
        EXPECT_NEAR(r.alpha_w, c.alpha_w, 1e-12);
    }
    // Own values above the largest alpha_w of a fillet weld count as 0.95;
    // none at all is an input error.
    GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, 30, 30, 0, 0);
    r.weld_kind = 2;
    r.a_w = 3.0;
    r.grades.weld_grade = DIN_GRADE_OWN_VALUES;
    r.grades.weld_f_y = 240.0f;
    r.grades.weld_alpha_w = 1.0f;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.alpha_w, 0.95, 1e-12);
    r.grades.weld_alpha_w = 0.0f;
    EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), 1);
}

// Own strengths take the alpha_w of the listed grade of their f_y,k's band,
// the next of the DIN list at or above it (S235 (St37) 240 N/mm² 0.95, S355
// (St52) 360 0.80, S460 N/NL 460 0.60), never a larger one given with them
// (the end-plate library's typed alpha_w, 1.0 here); above 460 N/mm² the
// list has no grade: the welds are not checked, the profile end is. A
// flat bar 200 x 20 welded all round, a = 5 mm with end craters: A_w
// = 2 5 (190 + 10) = 2000 mm², N = +600 kN: sigma_w = 300 N/mm²; f_y,k 460:
// sigma_w,R,d = 0.60 460/1.1 = 250.91, U_w = 1.1957 (0.95 gave 397.3, the
// program's own values 0.80 334.5). The bar's sigma = 600e3/4000 = 150 N/mm². A profile of own 400
// N/mm² on an S355 plate: the weld is as strong as the weaker, 0.60 400 =
// 240 < 0.80 360 = 288 (the plate's 0.80 stood for the profile's: 320).
TEST(DinAnschluss, OwnStrengthsTakeTheListedGradeOfTheirBand) {
    auto bar = [](double f_y_profile, int plate, double f_y_plate) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 200, 20, 20, 20);
        r.weld_kind = ANSCHLUSS_WELD_ALL_ROUND;
        r.end_crater = ANSCHLUSS_END_CRATERS;
        r.a_w = 5.0;
        r.grades.grade = DIN_GRADE_OWN_VALUES;
        r.grades.user_f_y = static_cast<float>(f_y_profile);
        r.grades.weld_grade = plate;
        r.grades.weld_f_y = static_cast<float>(f_y_plate);
        r.grades.weld_alpha_w = 1.0f;
        r.load[ANSCHLUSS_N] = 600;
        return r;
    };
    const double sigma_w = 600e3 / (2 * 5 * (190 + 10));
    EXPECT_DOUBLE_EQ(sigma_w, 300.0);
    const struct {
        double f_y, alpha_w;
    } bands[] = {{200, 0.95}, {240, 0.95}, {240.5, 0.80}, {300, 0.80}, {360, 0.80},
                 {360.5, 0.60}, {430, 0.60}, {460, 0.60}};
    for (const auto& b : bands) {
        SCOPED_TRACE(b.f_y);
        GeschweissterAnschluss r = bar(b.f_y, DIN_GRADE_OWN_VALUES, b.f_y);
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_EQ(r.status.word[ANSCHLUSS_WELDS_NOT_CHECKED], 0);
        EXPECT_NEAR(r.alpha_w, b.alpha_w, 1e-12);
        EXPECT_NEAR(r.weld_values.sigma_R_d, b.alpha_w * b.f_y / kGammaM, 1e-9);
        EXPECT_NEAR(r.U_w[2], sigma_w / (b.alpha_w * b.f_y / kGammaM), 1e-9);
    }
    GeschweissterAnschluss r = bar(460, DIN_GRADE_OWN_VALUES, 460);
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.weld_values.sigma_R_d, 250.91, 0.005);
    EXPECT_NEAR(Din_Weld_Utilisation(&r), 1.1957, 5e-5);
    // The profile of own 400 on an S355 plate.
    r = bar(400, kS355, 0);
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_NEAR(r.alpha_w, 0.60, 1e-12);
    EXPECT_NEAR(r.weld_values.sigma_R_d, 0.60 * 400 / kGammaM, 1e-9);
    // Beyond the list, either part: the bar checked against f_y,k / 1.1, no
    // weld strength, nothing of the welds; the block says why.
    for (const auto& [profile, plate] : {std::pair{690.0, 690.0}, {460.5, 460.0}, {300.0, 460.5}}) {
        SCOPED_TRACE(profile);
        SCOPED_TRACE(plate);
        r = bar(profile, DIN_GRADE_OWN_VALUES, plate);
        EXPECT_EQ(Din_Welds_Beyond_The_List(&r), 1);
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_EQ(r.status.word[ANSCHLUSS_WELDS_NOT_CHECKED], 1);
        EXPECT_NEAR(r.profile_values.sigma_R_d, profile / kGammaM, 1e-4);
        EXPECT_NEAR(r.U_sigma, 150 / (profile / kGammaM), 1e-4);
        EXPECT_EQ(r.alpha_w, 0.0);
        EXPECT_EQ(Din_Weld_Utilisation(&r), 0.0);
        EXPECT_EQ(r.weld_values.sigma_R_d, 0.0);
        FILE* f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        Anschluss_Exceeded_Checks = 0;
        Print_Stahlprofil(f, &r, 1, 1);
        std::rewind(f);
        std::string text;
        for (int c; (c = std::fgetc(f)) != EOF;) text.push_back(static_cast<char>(c));
        std::fclose(f);
        std::string why = "   Kein Nachweis (";
        char part[120];
        if (profile > 460) {
            std::snprintf(part, sizeof part, "Profil f\xCE\\y,k\xCEr = %.1f N/mm\xCE/2\xCEr", profile);
            why += part;
        }
        if (plate > 460) {
            std::snprintf(part, sizeof part, "%sAnschlussplatte f\xCE\\y,k\xCEr = %.1f N/mm\xCE/2\xCEr",
                          profile > 460 ? ", " : "", plate);
            why += part;
        }
        // The reason on a row of its own: the block keeps its size.
        why += "):\n   DIN 18800 kennt keine Stahlsorte mit f\xCE\\y,k\xCEr > 460 N/mm\xFD, kein \xBA\xCE\\w\xCEr  " +
               std::string(Mark_Alert()) + "\n";
        EXPECT_NE(text.find(" \n \xCE" "b\xCEuSchwei\xE1n\x84hte\xCEr\n" + why), std::string::npos) << why << "\n" << text;
        EXPECT_NE(text.find("Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!"), std::string::npos);
        EXPECT_EQ(text.find("Schwei\xE1naht-Spannungen"), std::string::npos) << text;
        EXPECT_EQ(Anschluss_Exceeded_Checks, 1);
    }
    // At the list's own values and below, no part is beyond it.
    r = bar(460, DIN_GRADE_OWN_VALUES, 460);
    EXPECT_EQ(Din_Welds_Beyond_The_List(&r), 0);
    r = bar(690, kS355, 0);
    r.grades.grade = kS355;
    EXPECT_EQ(Din_Welds_Beyond_The_List(&r), 0);
}

// Throats below 2 mm are checked as given; the 0.7 t limits of the plate,
// flange and web (warnings) take them at 2 mm where the weld has a length.
// The least throats are switched off here.
TEST(DinAnschluss, ThroatDetailingRule) {
    GeschweissterAnschluss r = I_By_Position();
    r.no_throat_check = 1;
    r.a_pos[0] = 1.5;
    r.a_pos[2] = 1.0;   // position 3 without length keeps its throat
    r.t_p = 10.0;       // 5 mm within 0.7·10
    r.s = r.s2 = 6.0;   // 5 mm above 0.7·6: the web warning
    r.load[ANSCHLUSS_N] = 10;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_EQ(r.a_pos[0], 1.5);
    EXPECT_EQ(r.warnings.word[2], 0);
    EXPECT_EQ(r.warnings.word[3], 0);
    EXPECT_EQ(r.warnings.word[4], 1);
    EXPECT_EQ(r.warnings.word[0], 1);
    // The checked area holds the 1.5 mm weld: 0.15·20 + 0.5 (20 + 2·27).
    EXPECT_NEAR(r.weld_values.A_w, 0.15 * 20 + 0.5 * 74, 1e-9);
    // The limit with its numbers: the first web weld, aw4 = 5 mm, above 0.7 t
    // = 0.7·6 = 4.20 mm.
    const std::string text = Din_Printed(&r, 0);
    const std::string web = "\n \xCE" "b\xCEu  Zul\x84ssige Nahtdicke 0.7t = 4.20 mm \x81" "berschritten! (Steg, aw4 = 5.0 mm, t = 6.0 mm)\n";
    EXPECT_NE(text.find(web), std::string::npos) << text;
    // With a warning and no exceeded check: no verdict line.
    EXPECT_EQ(text.find("Alle erforderlichen"), std::string::npos);
    EXPECT_EQ(text.find("einzelne Nachweise"), std::string::npos);
    EXPECT_EQ(Din_Throat_Limits_Broken(&r), 0);
    // With the throat checks on, the web's limit is a check not met, and so
    // are the least throats of the 1.5 mm weld at position 1 on the 15 mm
    // flange: 2 mm and sqrt(15) - 0.5 = 3.37 mm.
    r.no_throat_check = 0;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    Anschluss_Exceeded_Checks = 0;
    const std::string on = Din_Printed(&r, 0);
    EXPECT_NE(on.find(web), std::string::npos);
    EXPECT_NE(on.find("(max t)^0.5 - 0.5 = 3.37 mm unterschritten! (aw1 = 1.5 mm, max t = 15.0 mm)"), std::string::npos);
    EXPECT_EQ(Anschluss_Exceeded_Checks, 3);
    EXPECT_NE(on.find("einzelne Nachweise"), std::string::npos);
    EXPECT_EQ(Din_Throat_Limits_Broken(&r), 1);
}

// The least throats of a fillet weld (DIN 18800-1 element 519): a >= 2 mm
// and a >= sqrt(max t) - 0.5, max t the thickest part the weld joins, which
// a throat of 5 mm meets where max t is 30 mm or more (as the Eurocode check
// applies it). Each names its limit and first weld in the block and is a
// check not met.
TEST(DinAnschluss, LeastThroats) {
    const std::string two_mm = "Mindestnahtdicke 2 mm unterschritten! ";
    const struct {
        int family;
        double h, b, t, s, t_p, a;  // a: all round; 0 the I by position
        int off;                    // the connection's throat checks off
        std::string line_2mm, line_root;  // after "Mindestnahtdicke "
    } cases[] = {
        // Flat bar 60 x 5 on a 5 mm plate, all round 1.9 mm: sqrt(5) - 0.5
        // = 1.74 mm is met, 2 mm is not.
        {ANSCHLUSS_FLAT, 60, 5, 5, 5, 5, 1.9, 0, "(aw = 1.9 mm)", ""},
        // Flat bar 100 x 10 on a 10 mm plate, 1.5 mm: both, sqrt(10) - 0.5 =
        // 2.66 mm.
        {ANSCHLUSS_FLAT, 100, 10, 10, 10, 10, 1.5, 0, "(aw = 1.5 mm)",
         "(max t)^0.5 - 0.5 = 2.66 mm unterschritten! (aw = 1.5 mm, max t = 10.0 mm)"},
        // The I's welds of 4 mm on a 25 mm plate: sqrt(25) - 0.5 = 4.5 mm,
        // first at position 1.
        {ANSCHLUSS_I, 300, 200, 15, 10, 25, 4.0, 0, "",
         "(max t)^0.5 - 0.5 = 4.50 mm unterschritten! (aw1 = 4.0 mm, max t = 25.0 mm)"},
        // On a plate of exactly 30 mm sqrt(30) - 0.5 = 4.98 mm is less than
        // 5 mm: the root rule holds there, not the 5 mm one.
        {ANSCHLUSS_I, 300, 200, 15, 10, 30, 4.9, 0, "",
         "(max t)^0.5 - 0.5 = 4.98 mm unterschritten! (aw1 = 4.9 mm, max t = 30.0 mm)"},
        // On a 35 mm plate sqrt(35) - 0.5 = 5.42 mm, but 5 mm will do: the
        // I's 5 mm welds hold, 4.5 mm ones do not; switched off nothing.
        {ANSCHLUSS_I, 300, 200, 15, 10, 35, 0, 0, "", ""},
        {ANSCHLUSS_I, 300, 200, 15, 10, 35, 4.5, 0, "",
         "5 mm f\x81r max t \xF2 30 mm unterschritten! (aw1 = 4.5 mm, max t = 35.0 mm)"},
        {ANSCHLUSS_I, 300, 200, 15, 10, 35, 4.5, 1, "", ""},
        // A round bar d = 40 mm is the thickest part: 5 mm will do for it
        // (sqrt(40) - 0.5 = 5.82 mm), 4.5 mm not.
        {ANSCHLUSS_ROUND, 40, 40, 0, 0, 20, 5, 0, "", ""},
        {ANSCHLUSS_ROUND, 40, 40, 0, 0, 20, 4.5, 0, "",
         "5 mm f\x81r max t \xF2 30 mm unterschritten! (aw = 4.5 mm, max t = 40.0 mm)"},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = c.family == ANSCHLUSS_I ? I_By_Position() : Connection(c.family, c.h, c.b, c.t, c.s);
        if (c.family != ANSCHLUSS_I) r.weld_kind = 2, r.a_w = c.a;
        if (c.family == ANSCHLUSS_I && c.a > 0)
            for (double& a : r.a_pos) a = a > 0 ? c.a : 0.0;
        r.t_p = c.t_p;
        r.no_throat_check = c.off;
        r.load[ANSCHLUSS_N] = 10;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.family << " " << c.a;
        Anschluss_Exceeded_Checks = 0;
        const std::string text = Din_Printed(&r, 0);
        const int expected = !c.line_2mm.empty() + !c.line_root.empty();
        EXPECT_EQ(Anschluss_Exceeded_Checks, expected) << c.family << " " << c.a;
        EXPECT_EQ(r.warnings.word[5], !c.line_2mm.empty());
        EXPECT_EQ(r.warnings.word[6], !c.line_root.empty());
        if (!c.line_2mm.empty()) {
            EXPECT_NE(text.find(two_mm + c.line_2mm), std::string::npos) << text;
        }
        if (!c.line_root.empty()) {
            EXPECT_NE(text.find("Mindestnahtdicke " + c.line_root), std::string::npos) << text;
        }
        if (expected == 0) {
            EXPECT_EQ(text.find("Mindestnahtdicke"), std::string::npos) << text;
        }
        EXPECT_EQ(text.find("Alle erforderlichen") == std::string::npos, expected > 0);
    }
}

// The throat design (the end plate's mode) grows the throat of a ring or a
// weld all round in steps of 0.5 mm until the welds hold. A ring on a round
// bar d = 40 mm under N = 150 kN needs a >= 150000 / (pi 40 · 0.95·240/1.1)
// = 5.76 mm: from 3 mm it ends at 6 mm, U = 5.76 / 6. Welds by position
// keep their throats: overloaded, they are not designed up to the 30 mm
// limit (M_y = 200 kNm on the I by position).
TEST(DinAnschluss, ThroatDesignOfTheOneThroatOnly) {
    GeschweissterAnschluss ring = Connection(ANSCHLUSS_ROUND, 40, 40, 0, 0);
    ring.weld_kind = 2, ring.a_w = 3.0, ring.throat_design = 1;
    ring.load[ANSCHLUSS_N] = 150;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&ring), 0);
    const double a_required = 150000 / (M_PI * 40 * 0.95 * 240 / kGammaM);
    EXPECT_EQ(ring.a_w_designed, 6.0);
    EXPECT_NEAR(ring.U_w[0], a_required / 6.0, 1e-9);
    EXPECT_EQ(ring.warnings.word[1], 0);
    GeschweissterAnschluss lines = I_By_Position();
    lines.throat_design = 1;
    lines.load[ANSCHLUSS_M_Y] = 200;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&lines), 0);
    EXPECT_GT(lines.U_w[0], 1.0);
    EXPECT_EQ(lines.warnings.word[1], 0);
    EXPECT_EQ(lines.a_w_designed, 2.0);
}

// The block: its start with and without the profile part, the passing form
// of exactly 1.00 (the less-or-equal sign: "1.00 < 1" is false as printed),
// the counted ">" form and the verdict of each case.
TEST(DinAnschluss, PrintBlockVerdicts) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_ROUND, 30, 30, 0, 0);
    r.weld_kind = 2;
    r.end_crater = 1;
    r.weld_values.sigma_R_d = 200.0;
    r.alpha_w = 0.95;
    std::string text = Din_Printed(&r, 0);
    EXPECT_EQ(text.rfind(" \n \xCE" "b\xCEuSchwei\xE1n\x84hte\xCEr\n \xCE" "bQuerschnittswerte (mit Endkraterabzug)\xCEr\n", 0),
              0u);
    EXPECT_NE(text.find("\n \xCE" "bAlle erforderlichen Spannungsnachweise wurden erfolgreich gef\x81hrt!\xCEr\n"),
              std::string::npos);
    EXPECT_NE(text.find(" \n \xCE" "bAusnutzung   \xCEr(\xBA\xCE\\w\xCEr = 0.95     \xCC\xCE\\w,R,d\xCEr = 200.0 N/mm\xCE/2\xCEr)\n"),
              std::string::npos);
    r.U_w[2] = 1.0;
    Anschluss_Exceeded_Checks = 0;
    text = Din_Printed(&r, 1);
    EXPECT_EQ(text.rfind(" \xCE" "b\xCEuStahlprofil\n \xCE" "bAbmessungen und Querschnittswerte\n   d =  30.0 mm\n", 0), 0u);
    EXPECT_NE(text.find("\xCC\xCE\\w,v\xCEr/\xCC\xCE\\w,R,d\xCEr =  1.00  \xF3  1\xCEr\n"), std::string::npos);
    EXPECT_EQ(Anschluss_Exceeded_Checks, 0);
    r.U_w[2] = 1.01;
    r.U_tau = 1.2;
    text = Din_Printed(&r, 1);
    // A ratio above 1 carries the failure marker; the blanks before the
    // next ratio give way to it.
    const std::string alert = std::string("  ") + Mark_Alert() + "\xCEr";
    EXPECT_NE(text.find("\xCC\xCE\\w,v\xCEr/\xCC\xCE\\w,R,d\xCEr =  1.01  >  1\xCEr" + alert + "\n"), std::string::npos);
    EXPECT_NE(text.find("              \xD6/\xD6\xCE\\R,d\xCEr =  1.20  >  1\xCEr" + alert + "          \xCC\xCE\\v"),
              std::string::npos);
    EXPECT_EQ(Anschluss_Exceeded_Checks, 2);
    // Within the list's tolerance (5 %) 1.03 passes, as the final result
    // says it, and is not counted; 1.20 fails still. The note of the
    // verdict stands in a row of its own under the ratios (in the row it made
    // the row the widest, and the block was set smaller to fit it).
    Anschluss_Exceeded_Checks = 0;
    r.U_w[2] = 1.03;
    Set_Verdict_Tolerance(5.0);
    text = Din_Printed(&r, 1);
    Set_Verdict_Tolerance(0.0);
    EXPECT_NE(text.find("\xCC\xCE\\w,v\xCEr/\xCC\xCE\\w,R,d\xCEr =  1.03  \xF3  1.05  " + std::string(Mark_Ok()) +
                        "\xCEr\n   (5% Toleranz)\n"),
              std::string::npos);
    EXPECT_EQ(Anschluss_Exceeded_Checks, 1);
    EXPECT_NE(text.find("\n \xCE" "b\xCEu  Achtung, einzelne Nachweise konnten nicht gef\x81hrt werden!\n"),
              std::string::npos);
    // The 30 mm condition silences the 0.7 t lines.
    Anschluss_Exceeded_Checks = 0;
    r.U_w[2] = r.U_tau = 0.5;
    r.warnings.word[0] = r.warnings.word[1] = r.warnings.word[2] = 1;
    text = Din_Printed(&r, 0);
    EXPECT_NE(text.find("30mm erreicht! \n \xCE" "b\xCEu  Lastabtrag nicht m\x94glich!\n"), std::string::npos);
    EXPECT_EQ(text.find("0.7t"), std::string::npos);
    EXPECT_EQ(text.find("Alle erforderlichen"), std::string::npos);
    // Nothing for a null list or record.
    Print_Stahlprofil(nullptr, &r, 1, 1);
    FILE* f = std::tmpfile();
    Print_Stahlprofil(f, nullptr, 1, 1);
    EXPECT_EQ(testutil::Stream_All(f), "");
    std::fclose(f);
}

// A record that cannot be evaluated (a dimension or force that is no
// number, a height of nothing, a typed tube's inner corner radius, a typed
// angle's toe radius or a welded I's weld leg that is no number, negative
// or beyond 10^6 mm, as its outer radius would be) is an input error, and
// its block shows numbers only.
TEST(DinAnschluss, UnusableRecordIsAnInputError) {
    const struct {
        int family;
        double h, N, r_inner, r_toe, leg = 0;
    } cases[] = {{ANSCHLUSS_ROUND, std::nan(""), 10.0, 0, 0}, {ANSCHLUSS_ROUND, 60.0, HUGE_VAL, 0, 0},
                 {ANSCHLUSS_ROUND, 0.0, 10.0, 0, 0},          {ANSCHLUSS_ROUND, 1e-300, 10.0, 0, 0},
                 {ANSCHLUSS_RHS, 200, 10.0, std::nan(""), 0}, {ANSCHLUSS_RHS, 200, 10.0, HUGE_VAL, 0},
                 {ANSCHLUSS_RHS, 200, 10.0, -5, 0},           {ANSCHLUSS_ANGLE, 100, 10.0, 0, std::nan("")},
                 {ANSCHLUSS_ANGLE, 100, 10.0, 0, 2e6},        {ANSCHLUSS_ANGLE, 100, 10.0, 0, -1},
                 {ANSCHLUSS_I, 100, 10.0, 0, 0, std::nan("")}, {ANSCHLUSS_I, 100, 10.0, 0, 0, -1}};
    for (const auto& c : cases) {
        const bool round = c.family == ANSCHLUSS_ROUND;
        GeschweissterAnschluss r = Connection(c.family, c.h, round ? c.h : 100, round ? 0 : 10, round ? 0 : 10);
        r.weld_kind = 2;
        r.full_penetration = c.family == ANSCHLUSS_RHS;
        r.r = c.family == ANSCHLUSS_RHS ? 15 : 0, r.r_inner = c.r_inner, r.r_toe = c.r_toe;
        r.weld_leg_top = c.leg;
        r.load[ANSCHLUSS_N] = c.N;
        EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), 1) << c.h << " " << c.N << " " << c.r_inner << " " << c.r_toe
                                                     << " " << c.leg;
        EXPECT_EQ(Din_Usable_Input(&r), 0);
        const std::string text = Din_Printed(&r, 1);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        EXPECT_NE(text.find("schwerer Eingabefehler"), std::string::npos);
    }
}

// The library's Eurocode cross-section block of a flat bar 100 x 10, S235
// (f_y 235 N/mm², gamma_M0 1.0): no forces, no stress lines; N = 100 kN
// gives sigma = 100 N/mm², U = 100/235 = 0.426; N = 1.0005·235 kN a
// utilisation just above 1, which the record keeps as 1 and the summary
// shows as computed with the rule that counts it as 1.
TEST(DinAnschluss, EurocodeCrossSectionBlock) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 100, 10, 10, 10);
    auto block = [&r](double N) {
        r.load[ANSCHLUSS_N] = N;
        FILE* f = std::tmpfile();
        Print_Querschnittstragfaehigkeit(0, f, &r, 0);
        std::string text = testutil::Stream_Text(f);
        std::fclose(f);
        return text;
    };
    std::string text = block(0.0);
    EXPECT_NE(text.find("\xCEH\xCEuStahlprofil\xCEr\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Ausnutzungen"), std::string::npos);
    text = block(100.0);
    EXPECT_NE(text.find("max ╠╬\\x╬r = 100.0 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NE(text.find("U╬\\╠╬r = 0.426  <  1  "_cp), std::string::npos) << text;
    // U = N / 235 kN: above 1 by less than 0.001 it counts as 1.
    const struct {
        double u, counted;
    } rows[] = {{1.0, 1.0}, {1.0005, 1.0}, {1.001, 1.001}, {1.0011, 1.0011}};
    for (const auto& row : rows) {
        text = block(row.u * 235.0);
        EXPECT_NEAR(r.U_sigma, row.counted, 1e-12) << row.u;
    }
    text = block(1.0005 * 235.0);
    const char* const rule = "╬r (< 1.001 zählt als 1),  U╬\\c/t╬r = 0.000  <  1  "_cp;
    EXPECT_NE(text.find(std::string("Ausnutzungen: ╬tU╬\\╠╬r = 1.0005  "_cp) + "\xF7  1  " + Mark_Ok() + rule +
                        Mark_Ok() + "\xCEr\n"),
              std::string::npos)
        << text;
    // A flat bar 300 x 5 under N = -300 kN: sigma = 200 N/mm², h/t = 60
    // beyond the class 3 limit 42 (235/200)^0.5 = 45.53, U_c/t = 1.318: class
    // 4, not covered. The block names it and gives no stress utilisation.
    r = Connection(ANSCHLUSS_FLAT, 300, 5, 5, 5);
    text = block(-300.0);
    EXPECT_NE(text.find("min ╠╬\\x╬r = -200.0 N/mm²"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("Querschnittsklasse 4: Nachweis mit wirksamem Querschnitt nach EC 3-1-5 nicht "
                                    "abgedeckt ") + Mark_Alert() + "\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Ausnutzungen: ╬tU╬\\c/t╬r = 1.318  >  1  "_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("U╬\\╠"_cp), std::string::npos) << text;
    EXPECT_EQ(r.U_sigma, -1.0);  // no result
}

// The block's summary names why the check gave no result, and the record
// keeps no utilisation (-1): an annex gamma_M0 of 0 on the flat bar 100 x 10
// under N = 300 kN (before: U 0 "ok", true 300/235 = 1.277); the welded I
// 1000 x 300, web 8, flanges 20, S355 under V_z = 1000 kN, whose web
// 960/8 = 120.00 lies beyond 72 (235/355)^0.5/1.2 = 48.82.
TEST(DinAnschluss, EurocodeCrossSectionBlockWithoutResult) {
    // The texts named first and the lines joined in steps, as clang 14 needs.
    const char* const cannot = "Der Nachweis kann nicht geführt werden "_cp;
    const char* const factor =
        "Teilsicherheitsbeiwert └╬\\M0╬r = 0.00 ungültig (nicht zwischen 0.5 und 3)  ê  Nachweis nicht möglich "_cp;
    const char* const ratio = "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 120.00 "_cp;
    const char* const greater = "╬H>╬r"_cp;
    const char* const limit = " 72╬/.╬r¥/┴ = 48.82  ê  genauer Nachweis erforderlich "_cp;
    auto refusal = [&](std::string line) {
        line += Mark_Alert();
        line += "\n ";
        line += cannot;
        line += Mark_Alert();
        line += "\n";
        return line;
    };
    auto block = [](GeschweissterAnschluss* r) {
        FILE* f = std::tmpfile();
        Print_Querschnittstragfaehigkeit(0, f, r, 0);
        std::string text = testutil::Stream_Text(f);
        std::fclose(f);
        return text;
    };
    GeschweissterAnschluss flat = Connection(ANSCHLUSS_FLAT, 100, 10, 10, 10);
    flat.load[ANSCHLUSS_N] = 300.0;
    NAD_EC3_Block* annex = Get_NAD_EC3();
    ASSERT_NE(annex, nullptr);
    const double kept = annex->ec3_1.gamma_M0;
    annex->ec3_1.gamma_M0 = 0.0;
    std::string text = block(&flat);
    annex->ec3_1.gamma_M0 = kept;
    EXPECT_NE(text.find(refusal(factor)), std::string::npos) << text;
    EXPECT_EQ(flat.U_sigma, -1.0);
    EXPECT_EQ(block(&flat).find("Teilsicherheitsbeiwert"), std::string::npos);
    EXPECT_NEAR(flat.U_sigma, 1.277, 5e-4);

    GeschweissterAnschluss welded = Connection(ANSCHLUSS_I, 1000, 300, 20, 8);
    welded.grades.grade = kS355;
    welded.load[ANSCHLUSS_V_Z] = 1000.0;
    text = block(&welded);
    std::string line = ratio;
    line += Color_Red_Begin();
    line += greater;
    line += Color_End();
    line += limit;
    EXPECT_NE(text.find(refusal(line)), std::string::npos) << text;
    EXPECT_EQ(welded.U_sigma, -1.0);
}

// The library's Eurocode weld block: a flat bar 100 x 10, S235, welded on
// its long faces (positions 2 and 3) with a = 4 mm over l = 100 mm, under
// N. The simplified method: F_w,Rd = a f_u / (3^0.5 beta_w gamma_M2) = 4 *
// 360 / (3^0.5 * 0.8 * 1.25) = 831.38 N/mm, F_w,Ed = N / 200 mm, so U = 1
// at N = 166.28 kN. U = 1.0005 counts as 1 and says so; 1.0011 fails.
TEST(DinAnschluss, EurocodeWeldBlockShowsTheRuleThatCountsAsOne) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 100, 10, 10, 10);
    r.weld_kind = 1;
    r.settings[0] = 1;
    r.a_pos[1] = r.a_pos[2] = 4.0;
    r.l_pos[1] = r.l_pos[2] = 100.0;
    const double N_Rd = 200 * 4 * 360 / (std::sqrt(3.0) * 0.8 * 1.25) / 1000;
    const char* const stresses =
        "Nachweis: ╬t╠╬\\s╬r = 0.0 N/mm²,  Í╬\\s╬r = 0.0 N/mm²,  Í╬\\p╬r = 0.0 N/mm²  ê  U = "_cp;
    const char* const rule = "╬r (< 1.001 zählt als 1)\n"_cp;
    const struct {
        double u;
        std::string tail;
    } rows[] = {{1.0005, std::string("1.0005  \xF7  1  ") + Mark_Ok() + rule},
                {1.0011, std::string("1.001  >  1  ") + Mark_Not_Ok() + "\n"}};
    for (const auto& row : rows) {
        r.load[ANSCHLUSS_N] = row.u * N_Rd;
        FILE* f = std::tmpfile();
        Print_Anschluss_Schweissnaehte(f, &r, 0);
        const std::string text = testutil::Stream_Text(f);
        std::fclose(f);
        EXPECT_NE(text.find(stresses + row.tail), std::string::npos) << text;
    }
}

// Welds by position lie where their length lies: a face that runs into a
// root fillet at one end is welded from its other end. T 80 x 80 x 9, r 9,
// by its dimensions, welds 1 (flange top, 80), 4 and 5 (stem faces, 80 - 9
// - 9 = 62, from the stem's tip), a = 3, l - 2a, St 37, N 100 kN at the
// section's centroid (root fillets (1 - pi/4) 9² at 0.22337 9 below the
// flange): A_w = 0.3 (7.4 + 2 5.6) cm², the stem welds' centre 1.8 + 6.2 /
// 2 = 4.9 cm below the top; sigma at weld 1 = N/A_w + N e z_s / I_y. (With
// the stem welds centred on the face from the flange, 0.993.) Channel 200
// x 80, web 8, flanges 12, r 12 by its dimensions, welds 3 (web back, 200)
// and 2, 5 (the flanges' inner faces, 80 - 8 - 12 = 60 from the toes), a
// = 4, full lengths, N 100 kN: the welds' centroid x_w = 2 240 50 / 1280
// mm from the back, the section's x_P with its fillets; sigma at the toes
// (x = 80) = N / A_w + N (x_P - x_w)(80 - x_w) / I_z. (The T's outline
// draws its stem 0.001 mm off the flange: 1e-4.)
TEST(DinAnschluss, WeldsByPositionLieWhereTheirLengthLies) {
    const double A_f = (1 - M_PI / 4) * 81, A_T = 720 + 639 + 2 * A_f;
    const double z_P = (720 * 4.5 + 639 * 44.5 + 2 * A_f * (9 + 0.22337 * 9)) / A_T / 10;
    const double A1 = 0.3 * 7.4, A4 = 0.3 * 5.6, A_w = A1 + 2 * A4, z_s = 2 * A4 * 4.9 / A_w;
    const double I_y = A1 * z_s * z_s + 2 * (0.3 * 5.6 * 5.6 * 5.6 / 12 + A4 * (4.9 - z_s) * (4.9 - z_s));
    const double tee = (100 / A_w + 100 * (z_s - z_P) * z_s / I_y) * 10 / (0.95 * 240 / kGammaM);
    const double A_c = 1920 + 1408 + 2 * (1 - M_PI / 4) * 144;
    const double x_P = (1920 * 40 + 1408 * 4 + 2 * (1 - M_PI / 4) * 144 * (8 + 0.22337 * 12)) / A_c;
    const double x_w = 2 * 240 * 50 / 1280.0;
    const double I_z = 800 * x_w * x_w + 2 * (4 * 216000 / 12.0 + 240 * (50 - x_w) * (50 - x_w));
    const double channel = (100e3 / 1280 + 100e3 * (x_P - x_w) * (80 - x_w) / I_z) / (0.95 * 240 / kGammaM);
    const struct {
        int family;
        double h, b, t, s, r, a, U;
        int end_crater;
        double l[8];
    } cases[] = {
        {ANSCHLUSS_TEE, 80, 80, 9, 9, 9, 3, tee, 1, {80, 0, 0, 62, 62, 0, 0, 0}},
        {ANSCHLUSS_CHANNEL, 200, 80, 12, 8, 12, 4, channel, 2, {0, 60, 200, 0, 60, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = Connection(c.family, c.h, c.b, c.t, c.s);
        r.r = r.r2 = c.r, r.weld_kind = 1, r.end_crater = c.end_crater;
        for (int k = 0; k < 8; k++) r.l_pos[k] = c.l[k], r.a_pos[k] = c.l[k] > 0 ? c.a : 0.0;
        r.load[ANSCHLUSS_N] = 100;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.family;
        EXPECT_NEAR(r.U_w[0], c.U, 1e-4 * c.U) << c.family;
    }
}

// A profile typed with its root radius (and toe radius) and the same
// profile from the catalogue give the same welds by position (their
// lengths those of the faces' straight parts) the same utilisations, under
// N, M_y and M_z, within 0.5 %: the typed one's centroid counts its root
// fillets and its toes' roundings, the catalogue's is the profile file's
// (its outline draws the fillets with chords). An angle's inner leg welds lie
// between the toe's rounding and the root fillet: L 100 x 10 (r 12, toe 6),
// welds 100 (outer, along the width at the heel), 72, 72 (inner, from 6 to
// 78 mm off the tips) and 100 (back), each l - 2a = l - 10 effective: their
// centroid (90 50 + 62 58 + 62 10) / 304 = 28.67 mm off the back and (90
// 100 + 62 90 + 62 42 + 90 50) / 304 = 71.33 mm below the tip of the
// upright leg (from the tips, 29.9 and 70.1; centred on the lines drawn to
// the fillets, 29.28 and 70.72).
TEST(DinAnschluss, TypedProfileAndCatalogueProfileAgree) {
    const std::string file = WELD_PROFIL_FILE;
    setenv("DATA", file.substr(0, file.rfind('/')).c_str(), 1);
    const struct {
        const char* name;
        int family;
        double h, b, t, s, r, toe;
        double l[8];
    } cases[] = {
        {"1/2IPB300", ANSCHLUSS_TEE, 150, 300, 19, 11, 27, 0, {300, 117.5, 117.5, 104, 104, 0, 0, 0}},
        {"1/2IPE300", ANSCHLUSS_TEE, 150, 150, 10.7, 7.1, 15, 0, {150, 56.45, 56.45, 124.3, 124.3, 0, 0, 0}},
        {"HE300B", ANSCHLUSS_I, 300, 300, 19, 11, 27, 0, {300, 117.5, 117.5, 208, 208, 117.5, 117.5, 300}},
        {"L100X10", ANSCHLUSS_ANGLE, 100, 100, 10, 10, 12, 6, {100, 72, 72, 100, 0, 0, 0, 0}},
        {"L150X100X10", ANSCHLUSS_ANGLE, 150, 100, 10, 10, 12, 6, {150, 122, 72, 100, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        double U[2][3] = {};
        for (int catalogue = 0; catalogue < 2; catalogue++) {
            GeschweissterAnschluss r = Connection(c.family, c.h, c.b, c.t, c.s);
            r.r = r.r2 = c.r, r.weld_kind = 1, r.end_crater = 1, r.catalogue = catalogue, r.r_toe = c.toe;
            if (catalogue) std::snprintf(r.profile_name, sizeof r.profile_name, "%s", c.name);
            std::snprintf(r.drawing_name, sizeof r.drawing_name, "%s", r.profile_name);
            for (int k = 0; k < 8; k++) r.l_pos[k] = c.l[k], r.a_pos[k] = c.l[k] > 0 ? 5.0 : 0.0;
            r.load[ANSCHLUSS_N] = 300, r.load[ANSCHLUSS_M_Y] = 8, r.load[ANSCHLUSS_M_Z] = 3;
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.name;
            for (int k = 0; k < 3; k++) U[catalogue][k] = r.U_w[k];
            if (c.toe > 0 && c.h == 100) {
                EXPECT_NEAR(std::fabs(r.weld_values.y_s), 2.867, 0.001) << c.name << " " << catalogue;
                EXPECT_NEAR(std::fabs(r.weld_values.z_s), 7.133, 0.001) << c.name << " " << catalogue;
            }
        }
        for (int k = 0; k < 3; k++) EXPECT_NEAR(U[0][k], U[1][k], 0.005 * U[1][k]) << c.name << " U_w" << k + 1;
    }
    unsetenv("DATA");
}

// The library's Eurocode weld block of a full-penetration weld: the weld is
// the bar 100 x 10 whatever throat the record keeps (none at the
// positions, 7 mm all round): sigma_w,x = 100 kN / 1000 mm².
TEST(DinAnschluss, EurocodeWeldBlockOfAFullPenetrationWeld) {
    GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 100, 10, 10, 10);
    r.weld_kind = ANSCHLUSS_WELD_ALL_ROUND, r.full_penetration = 1, r.a_w = 7.0;
    r.settings[0] = 1;
    r.load[ANSCHLUSS_N] = 100;
    FILE* f = std::tmpfile();
    Print_Anschluss_Schweissnaehte(f, &r, 0);
    const std::string text = testutil::Stream_Text(f);
    std::fclose(f);
    EXPECT_NE(text.find("Spannungen: ╬t╠╬\\w,x╬r = 100.0 N/mm²"_cp), std::string::npos) << text;
}

// A tube typed with its corner radii (1.5 t outside, t inside, as the
// series has them) is, on the DIN path's profile check, the catalogue tube
// of the same dimensions: the same A, I, W and I_T (the catalogue's are
// the published values of the rounded outline), the same extreme fibres
// under M_y and M_z and the same shear under V_z and M_x. Taken as the
// sharp tube of the same dimensions it had the corners' steel: 100 x 50 x
// 10 with 26.0 cm² for 24.93 and I_y 288.7 cm⁴ for 258.8, its extreme
// fibre under M_y at 145.1 N/mm² for 159.5.
TEST(DinAnschluss, TypedRoundedTubeIsTheCatalogueTube) {
    const std::string file = WELD_PROFIL_FILE;
    setenv("DATA", file.substr(0, file.rfind('/')).c_str(), 1);
    const struct {
        const char* name;
        double h, b, t;
    } tubes[] = {{"MSH100X100X5.0", 100, 100, 5}, {"MSH100X50X10.0", 100, 50, 10}, {"MSH80X80X8.8", 80, 80, 8.8}};
    const int loads[] = {ANSCHLUSS_M_Y, ANSCHLUSS_M_Z, ANSCHLUSS_V_Z, ANSCHLUSS_M_X, ANSCHLUSS_N};
    for (const auto& c : tubes) {
        for (const int load : loads) {
            Anschluss_Profilwerte p[2];
            for (int catalogue = 0; catalogue < 2; catalogue++) {
                GeschweissterAnschluss r = Connection(ANSCHLUSS_RHS, c.h, c.b, c.t, c.t);
                r.weld_kind = 2, r.a_w = 4.0, r.catalogue = catalogue;
                if (catalogue) std::snprintf(r.profile_name, sizeof r.profile_name, "%s", c.name);
                else r.r = 1.5 * c.t, r.r_inner = c.t;
                std::snprintf(r.drawing_name, sizeof r.drawing_name, "%s", r.profile_name);
                r.load[load] = 5;
                ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.name << " " << catalogue;
                p[catalogue] = r.profile_values;
            }
            // A, I_y, I_z, I_T, W_y, W_z, then the stresses.
            using V = double Anschluss_Profilwerte::*;
            for (const V v : {&Anschluss_Profilwerte::A, &Anschluss_Profilwerte::I_y, &Anschluss_Profilwerte::I_z,
                              &Anschluss_Profilwerte::I_T, &Anschluss_Profilwerte::W_y, &Anschluss_Profilwerte::W_z,
                              &Anschluss_Profilwerte::sigma_max, &Anschluss_Profilwerte::sigma_min,
                              &Anschluss_Profilwerte::tau, &Anschluss_Profilwerte::sigma_v})
                EXPECT_NEAR(p[0].*v, p[1].*v, 2e-3 * std::fabs(p[1].*v) + 1e-9) << c.name << " load " << load;
        }
    }
    unsetenv("DATA");
}

// A weld by position whose end craters take it whole (l - 2a not above 0)
// is left out of the weld section and named, in the block and among the
// final result's notes, as the Eurocode path names it; not a check failed.
// Flat bar 100 x 10, welds 2 and 3 a 5 l 100 (l_eff 90: A_w = 2 0.5 9 = 9
// cm²) and welds 1 and 4 a 5 short: l 10 gives l_eff 0, l 8 less than
// nothing; with full-length welds all count (A_w 2 0.5 10 + 2 0.5 1). An I 300
// whose web weld 5 is 8 mm long with a 5 mm throat, numbered 7 by the
// connection.
TEST(DinAnschluss, WeldsTheirCratersTakeWholeAreNamed) {
    const char* zero = "wirksame Nahtlänge l╬\\eff╬r = 0.0 mm, statisch nicht wirksam  "_cp;
    const char* none = "wirksame Nahtlänge l╬\\eff╬r = 0 mm (Naht kürzer als ihre Endkrater), statisch nicht wirksam  "_cp;
    const struct {
        double l;
        int end_crater;
        unsigned named;
        double A_w;
        const char* text;
    } flats[] = {{10, 1, 0x12, 9.0, zero}, {8, 1, 0x12, 9.0, none}, {10, 2, 0, 2 * 0.5 * 10.0 + 2 * 0.5 * 1.0, nullptr}};
    for (const auto& c : flats) {
        GeschweissterAnschluss r = Connection(ANSCHLUSS_FLAT, 100, 10, 10, 10);
        r.weld_kind = 1, r.end_crater = c.end_crater;
        for (int i = 0; i < 4; i++) r.a_pos[i] = 5.0, r.l_pos[i] = i == 0 || i == 3 ? c.l : 100.0;
        r.load[ANSCHLUSS_N] = 100;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_EQ(r.warnings.not_effective, c.named) << c.l;
        EXPECT_NEAR(r.weld_values.A_w, c.A_w, 1e-9) << c.l;
        const std::string text = Din_Printed(&r, 0);
        for (int n : {1, 4})
            EXPECT_EQ(text.find("   Naht " + std::to_string(n) + ": " + (c.text ? c.text : "")) != std::string::npos,
                      c.text != nullptr)
                << c.l;
        EXPECT_NE(text.find("Alle erforderlichen"), std::string::npos) << c.l;
        Weld_Notes notes[ANSCHLUSS_WELD_POSITIONS + 1];
        int numbers[ANSCHLUSS_WELD_POSITIONS + 1];
        Din_Weld_Notes(&r, notes, numbers);
        for (int p = 0; p <= ANSCHLUSS_WELD_POSITIONS; p++)
            EXPECT_EQ((notes[p].rules & WELD_NOTE_NOT_EFFECTIVE) != 0, (c.named >> p & 1u) != 0) << p;
    }
    GeschweissterAnschluss r = I_By_Position();
    r.end_crater = 1;
    r.l_pos[4] = 8.0, r.number_pos[4] = 7;
    r.load[ANSCHLUSS_N] = 100;
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_EQ(r.warnings.not_effective, 1u << 5);
    EXPECT_NEAR(r.warnings.l_eff[5], 8.0 - 10.0, 1e-12);
    EXPECT_NE(Din_Printed(&r, 0).find(std::string("   Naht 7: ") + none), std::string::npos);
    Weld_Notes notes[ANSCHLUSS_WELD_POSITIONS + 1];
    int numbers[ANSCHLUSS_WELD_POSITIONS + 1];
    Din_Weld_Notes(&r, notes, numbers);
    EXPECT_EQ(numbers[5], 7);
    char text[160];
    const Weld_Note* v = Weld_Note_Values(notes[5], WELD_RULE_NOT_EFFECTIVE);
    ASSERT_NE(v, nullptr);
    EXPECT_STREQ(Weld_Note_Text(WELD_RULE_NOT_EFFECTIVE, *v, text, sizeof text),
                 "wirksame Nahtlänge l╬\\eff╬r = 0 mm (Naht kürzer als ihre Endkrater), statisch nicht wirksam"_cp);
}

// A partial-penetration butt weld's throat lies in the part it joins, from
// the welded face in; a fillet weld's on the face (cm, S235). A ring of
// throat a in a wall of outer radius R is the annulus R .. R - a (a throat
// deeper than the wall ends at the bore): A = pi (R² - r²), I = pi (R⁴ -
// r⁴) / 4, W_t = pi (R⁴ - r⁴) / (2 R); the fillet's thin ring on the face A
// = 2 pi R a, I = pi R³ a. CHS 168.3 x 8, a 5: 25.65 cm², 855.8 cm⁴ (on the
// face 26.44 and 936.1: M_y 28 kNm gave 251.7 N/mm² for 275.3). The lines
// of the other families lie half a throat inside their faces with their
// own l a³ / 12 across, and where a throat along z meets one along y the
// corner is the latter's. RHS 200 x 120 x 10 all round, full length, a 5:
// flanges 12 x 0.5 at 10 - 0.25 from the centre, webs (20 - 2 0.5) x 0.5,
// A 31.0 cm², I_y = 2 (6 9.75² + 12 0.5³ / 12) + 2 0.5 19³ / 12 = 1712.6
// cm⁴, the ring's Bredt area on the throats' midline (20 - 0.5)(12 - 0.5);
// as fillet welds on the faces (12 and 20 long) I_y = 2 6 10² + 2 0.5 20³
// / 12 and A_m = 20 12. The I of I_By_Position: its flange welds' centres
// 14.75 from the centroid, the web's 27 cm between the flanges. A flat bar
// 200 x 20 all round, a 4, under M_z across it: the long faces' throats
// centred 1 - 0.2 = 0.8 from the axis, 20 - 2 0.4 long between the ends'.
TEST(DinAnschluss, PartialPenetrationThroatsLieInTheParts) {
    auto ring = [](double R, double r) { return std::pair(M_PI * (R * R - r * r), M_PI * (R * R * R * R - r * r * r * r) / 4); };
    const auto [A_chs, I_chs] = ring(8.415, 7.915);
    const auto [A_bar, I_bar] = ring(3.0, 2.2);
    const auto [A_thin, I_thin] = ring(3.015, 2.615);  // CHS 60.3 x 4, a 6: the wall's 4 mm
    const double I_rhs = 2 * (6 * 9.75 * 9.75 + 12 * 0.125 / 12) + 0.5 * 19 * 19 * 19 / 6;
    const double I_fillet = 2 * 6 * 100.0 + 0.5 * 8000.0 / 6;
    const double I_i = 2 * 10 * 14.75 * 14.75 + 2 * 20 * 0.125 / 12 + 27.0 * 27 * 27 / 12;
    const double I_flat = 2 * 0.4 * 8 / 12 + 2 * (0.4 * 19.2 * 0.64 + 19.2 * 0.064 / 12);
    const struct {
        const char* what;
        GeschweissterAnschluss r;
        bool partial;
        int load;
        double F, A, I, e;  // kNm, cm², cm⁴, cm: sigma = 100 F e / I
        double W_t;         // cm³ of the ring's torsion (0: not checked)
    } cases[] = {
        {"CHS 168.3 x 8, a 5", Connection(ANSCHLUSS_CHS, 168.3, 168.3, 8, 8), true, ANSCHLUSS_M_Y, 28, A_chs, I_chs,
         8.415, 2 * I_chs / 8.415},
        {"the same, fillet", Connection(ANSCHLUSS_CHS, 168.3, 168.3, 8, 8), false, ANSCHLUSS_M_Y, 28,
         2 * M_PI * 8.415 * 0.5, M_PI * std::pow(8.415, 3) * 0.5, 8.415, 2 * M_PI * 8.415 * 8.415 * 0.5},
        {"round bar 60, a 8", Connection(ANSCHLUSS_ROUND, 60, 60, 0, 0), true, ANSCHLUSS_M_Y, 6.555, A_bar, I_bar, 3.0,
         2 * I_bar / 3.0},
        {"CHS 60.3 x 4, a 6", Connection(ANSCHLUSS_CHS, 60.3, 60.3, 4, 4), true, ANSCHLUSS_M_Z, 1, A_thin, I_thin, 3.015,
         2 * I_thin / 3.015},
        {"RHS 200 x 120 x 10, a 5", Connection(ANSCHLUSS_RHS, 200, 120, 10, 10), true, ANSCHLUSS_M_Y, 30, 31.0, I_rhs,
         10, 2 * 19.5 * 11.5 * 0.5},
        {"the same, fillet", Connection(ANSCHLUSS_RHS, 200, 120, 10, 10), false, ANSCHLUSS_M_Y, 30, 32.0, I_fillet, 10,
         2 * 20 * 12 * 0.5},
        {"I by position, a 5", I_By_Position(), true, ANSCHLUSS_M_Y, 50, 47.0, I_i, 15, 0},
        {"flat bar 200 x 20, a 4", Connection(ANSCHLUSS_FLAT, 200, 20, 20, 20), true, ANSCHLUSS_M_Z, 1,
         2 * 0.4 * 2 + 2 * 0.4 * 19.2, I_flat, 1.0, 0},
    };
    for (const auto& c : cases) {
        GeschweissterAnschluss r = c.r;
        if (r.weld_kind != ANSCHLUSS_WELDS_BY_POSITION) r.weld_kind = ANSCHLUSS_WELD_ALL_ROUND;
        r.a_w = r.family == ANSCHLUSS_FLAT ? 4.0 : r.family == ANSCHLUSS_ROUND ? 8.0 : r.family == ANSCHLUSS_CHS && r.h < 100 ? 6.0 : 5.0;
        r.partial_penetration = c.partial;
        r.load[c.load] = c.F;
        r.load[ANSCHLUSS_M_X] = c.W_t > 0 ? 1 : 0;
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0) << c.what;
        const Anschluss_Nahtwerte& v = r.weld_values;
        EXPECT_NEAR(v.A_w, c.A, 1e-6 * c.A) << c.what;
        EXPECT_NEAR(c.load == ANSCHLUSS_M_Y ? v.I_y : v.I_z, c.I, 1e-6 * c.I) << c.what;
        EXPECT_NEAR(std::max(v.sigma_max, -v.sigma_min), 1000 * c.F * c.e / c.I, 1e-6 * c.F * c.e / c.I) << c.what;
        if (c.W_t > 0) {
            EXPECT_NEAR(v.W_t, c.W_t, 1e-6 * c.W_t) << c.what;
            EXPECT_NEAR(v.tau_T, 1000 / c.W_t, 1e-6 / c.W_t) << c.what;
        }
    }
}
