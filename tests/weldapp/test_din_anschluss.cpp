// The hand-over of one DIN 18800 load case to the welded-connection library
// (Print_Zeichnung_und_Profil): the weld table by position, the library's
// dimensions of a flat bar, the contact share, the refused profile types,
// the rounding of a utilisation just above 1, and the evaluation without a
// print list. A round bar d = 40 mm with a ring weld of 6 mm on a 20 mm
// plate (at least sqrt(40) - 0.5 = 5.82 mm), S235, gamma_M 1.1 throughout:
// A_w = pi 4·0.6 cm², sigma_w,R,d = 0.95·240/1.1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "printlist/list_capture.h"
#include "profiles/catalogue_fixture.h"
#include "profiles/geschweisster_anschluss.h"
#include "support/global_state.h"
#include "support/testutil.h"
#include "weldapp/din_anschluss.h"
#include "weldapp/last_schweissnaht.h"
#include "weldapp/schweissnaht.h"
#include "weldcheck/din_check.h"

namespace {

const testutil::Global_Reset reset_din(Reset_Anschluss_State);

const double kA_w = M_PI * 4 * 0.6, kR = 0.95 * 240 / 1.1 / 10;  // cm², kN/cm²

struct Din_Case {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss c{};
    LastfallErgebnis e{};
    Din_Case() {
        Default_Schweissnaht(&c);
        c.code_setting = 1;
        c.gamma_M = 1.1;
        Stahlprofil& p = c.naht.profile;
        p.kind = 0;
        p.type = 2;
        p.h = 40.0;
        p.t_w = 0.0;
        c.naht.plate.t = 20.0;
        c.naht.all_round = 1;
        c.naht.a_w = 6.0;
        c.naht.contact_fraction = 0.0;
        Update_Weld_Layout(&c.naht, nullptr, 0);
    }
    ~Din_Case() { Free_Schweissnaht(&c); }
    int Run(double N_kN) {
        e.forces.N = N_kN * 1e3;
        return Print_Zeichnung_und_Profil(&c, &e, nullptr);
    }
    // The library's record of the case as the evaluation gets it.
    GeschweissterAnschluss Handed_Over() {
        GeschweissterAnschluss r;
        EXPECT_EQ(Din_Hand_Over(&c, &e, &r), 1);
        return r;
    }
};

}  // namespace

// Without a print list the utilisations are written all the same; one just
// above 1 (below 1.001) counts as 1, 1.001 stays. The section's only while
// its check is switched on: off, the case reports none.
TEST(DinHandOver, UtilisationsWithoutAPrintList) {
    const struct {
        double U, counted;
    } rows[] = {{0.5, 0.5}, {1.0, 1.0}, {1.0004, 1.0}, {1.0005, 1.0}, {1.001, 1.001}, {1.0011, 1.0011}};
    for (int section_check : {1, 0})
        for (const auto& [U, counted] : rows) {
            Din_Case k;
            k.c.section_check = section_check;
            ASSERT_EQ(k.Run(U * kR * kA_w), 0);
            EXPECT_NEAR(k.e.U_w.U, counted, 1e-9) << U;
            // The bar: N / A against 240/1.1.
            const double sigma = U * kR * kA_w / (M_PI * 4) / (240 / 1.1 / 10);
            EXPECT_NEAR(k.e.U_sigma.U, section_check ? sigma : 0.0, 1e-9);
            EXPECT_EQ(k.e.U_sigma.status, section_check ? ERGEBNIS_GEFUEHRT : ERGEBNIS_NICHT_GEFUEHRT);
        }
}

// The connection keeps the contact share as a fraction: all of a
// compressive force by contact leaves the welds without normal stress.
TEST(DinHandOver, ContactShareAsAFraction) {
    Din_Case k;
    k.c.naht.contact_fraction = 1.0;
    ASSERT_EQ(k.Run(-20.0), 0);
    EXPECT_EQ(k.Handed_Over().load[ANSCHLUSS_CONTACT], 100.0);
    EXPECT_EQ(k.e.U_w.U, 0.0);
}

// Bar and plate of own strengths, f_y,k 355 and beta_w 0.9: alpha_w of
// DIN 18800-1 Table 21 by f_y,k is 0.80 (0.95 up to 240 N/mm²), never the
// material's beta_w: sigma_w,R,d = 0.80·355/1.1 (beta_w gave 0.9·355/1.1).
// A plate of f_y,k 200 with beta_w 1.0 gets 0.95.
TEST(DinHandOver, OwnStrengthsTakeTheWeldFactorOfTheStandard) {
    Din_Case k;
    for (Materialparameter_Record* m : {&k.c.naht.profile.material, &k.c.naht.plate.material})
        m->own_values = 1, m->f_y = 355.0, m->beta_w = 0.9;
    ASSERT_EQ(k.Run(10.0), 0);
    EXPECT_NEAR(k.Handed_Over().grades.weld_alpha_w, 0.80, 1e-6);
    EXPECT_NEAR(k.e.U_w.U, 10.0 / kA_w / (0.80 * 355 / 1.1 / 10), 1e-6);
    Din_Case weak;
    Materialparameter_Record& m = weak.c.naht.plate.material;
    m.own_values = 1, m.f_y = 200.0, m.beta_w = 1.0;
    ASSERT_EQ(weak.Run(10.0), 0);
    EXPECT_NEAR(weak.Handed_Over().grades.weld_alpha_w, 0.95, 1e-6);
}

// Every material the DIN check takes by its own strengths - steel of own
// values from the weld grade table (a plain grade and a fine-grain one) or
// from DIN's steel list - takes the alpha_w of the listed grade of its
// f_y,k's band (S235 (St37) up to
// 240 N/mm² 0.95, S355 (St52) up to 360 0.80, S460 N/NL up to 460 0.60), as
// the window's row shows it; above 460 N/mm² DIN lists no grade: the welds
// are refused (no utilisation, "kein Nachweis"), the bar is checked with its
// own f_y,k. The round bar d = 40 mm, ring a = 6 mm, N = 10 kN: sigma_w =
// 10 / A_w against alpha_w f_y,k / 1.1; the bar's sigma = 10 / (pi 4)
// against f_y,k / 1.1 (kN, cm). A record of the stainless row whose
// strengths are typed as own values is own steel like the others (the list
// prints it as "Stahlparameter:", not as stainless). Stainless steel as the
// list holds it, without own values, is no steel of DIN 18800 at all: no
// alpha_w in any band, and a case that reaches the check (the list refuses
// the connection before any) has no result.
TEST(DinHandOver, OwnStrengthsOfEveryFamilyTakeTheirBandsWeldFactor) {
    const struct {
        const char* what;
        int kind, grade, own;
    } families[] = {{"own values", 0, 0, 1},
                    {"fine-grain grade with own values", 0, 7, 1},
                    {"DIN's list with own values", 1, 5, 1},
                    {"stainless row with own values", 0, WELD_GRADE_STAINLESS, 1},
                    {"stainless row held in DIN's list with own values", 1, WELD_GRADE_STAINLESS, 1},
                    {"stainless steel", 0, WELD_GRADE_STAINLESS, 0},
                    {"stainless steel held in DIN's list", 1, WELD_GRADE_STAINLESS, 0}};
    const struct {
        double f_y, alpha_w;
    } bands[] = {{235, 0.95}, {240, 0.95}, {240.5, 0.80}, {355, 0.80}, {360, 0.80}, {360.5, 0.60},
                 {420, 0.60}, {460, 0.60}, {460.5, 0.0},  {690, 0.0}};
    for (const auto& f : families)
        for (const auto& b : bands) {
            SCOPED_TRACE(f.what);
            SCOPED_TRACE(b.f_y);
            Din_Case k;
            k.c.section_check = 1;
            for (Materialparameter_Record* m :
                 {&k.c.naht.material, &k.c.naht.profile.material, &k.c.naht.plate.material}) {
                m->kind = f.kind, m->grade = f.grade, m->own_values = f.own;
                m->f_y = m->f_y1 = b.f_y, m->f_u = m->f_u1 = b.f_y + 100, m->beta_w = 1.0;
            }
            const Materialparameter_Record& plate = k.c.naht.plate.material;
            if (!f.own) {
                EXPECT_EQ(k.Run(10.0), 1);
                EXPECT_EQ(k.e.U_w.status, ERGEBNIS_FEHLER);
                EXPECT_EQ(Din_Fillet_Alpha_w(&plate), 0.0);
                EXPECT_EQ(Din_Connection_Weld_Alpha_w(&k.c), 0.0);
                EXPECT_STREQ(Din_Material_Refused(&k.c), "DIN 18800 kennt keinen nichtrostenden Stahl (Edelstahl)");
                continue;
            }
            ASSERT_EQ(k.Run(10.0), 0);
            EXPECT_EQ(Din_Material_Refused(&k.c), nullptr);
            EXPECT_NEAR(k.Handed_Over().grades.weld_alpha_w, b.alpha_w, 1e-7);
            EXPECT_DOUBLE_EQ(Din_Fillet_Alpha_w(&plate), b.alpha_w);
            EXPECT_EQ(Din_Material_Beyond_The_List(&plate), b.alpha_w == 0.0);
            EXPECT_NEAR(k.e.U_sigma.U, 10.0 / (M_PI * 4) / (b.f_y / 1.1 / 10), 1e-6);
            if (b.alpha_w > 0) {
                EXPECT_EQ(k.e.U_w.status, ERGEBNIS_GEFUEHRT);
                EXPECT_NEAR(k.e.U_w.U, 10.0 / kA_w / (b.alpha_w * b.f_y / 1.1 / 10), 1e-6);
                EXPECT_EQ(Din_Welds_Refused(&k.c, true), nullptr);
            } else {
                EXPECT_EQ(k.e.U_w.status, ERGEBNIS_EINGABE_ABGELEHNT);
                EXPECT_EQ(k.e.U_w.U, 0.0);
                EXPECT_STREQ(Din_Welds_Refused(&k.c, false),
                             "Schwei\xE1n\x84hte: DIN 18800 kennt keine Stahlsorte mit fy,k > 460 N/mm\xFD");
                EXPECT_STREQ(Din_Welds_Refused(&k.c, true),
                             "f\xCE\\y,k\xCEr > 460 N/mm\xFD, kein \xBA\xCE\\w\xCEr nach DIN 18800");
            }
        }
    // One part beyond the list is enough; under EC 3 nothing is refused.
    Din_Case k;
    Materialparameter_Record& m = k.c.naht.profile.material;
    m.own_values = 1, m.f_y = m.f_y1 = 500, m.f_u = m.f_u1 = 600;
    ASSERT_EQ(k.Run(10.0), 0);
    EXPECT_EQ(k.e.U_w.status, ERGEBNIS_EINGABE_ABGELEHNT);
    EXPECT_NE(Din_Welds_Refused(&k.c, true), nullptr);
    k.c.code_setting = 0;
    EXPECT_EQ(Din_Welds_Refused(&k.c, true), nullptr);
}

// Types the library does not handle (box, trapezoid), and an I whose bottom
// flange is not its top one (the library keeps one flange: it would check
// the symmetric section of the top flange): 1, the result as it was,
// nothing printed. The same I with equal flanges is the library's.
TEST(DinHandOver, RefusedProfileTypes) {
    for (int type : {16, 17, -200, -300}) {
        Din_Case k;
        Stahlprofil& p = k.c.naht.profile;
        p.type = type;
        if (type < 0) {
            p.type = PROFILTYP_I, p.rolled = 0, p.h = 800, p.t_w = 8, p.b_fo = 300, p.t_fo = p.t_fu = 25, p.b_fu = -type;
            Update_Weld_Layout(&k.c.naht, nullptr, 0);
            GeschweissterAnschluss r;
            EXPECT_EQ(Din_Hand_Over(&k.c, &k.e, &r), type == -300 ? 1 : 0);
            if (type == -300) continue;
        }
        k.e.U_w.U = 0.25;
        k.e.forces.N = 1e4;
        FILE* f = std::tmpfile();
        EXPECT_EQ(Print_Zeichnung_und_Profil(&k.c, &k.e, f), 1) << type;
        EXPECT_EQ(testutil::Stream_All(f), "");
        std::fclose(f);
        EXPECT_EQ(k.e.U_w.U, 0.25);
    }
}

// A flat bar of the weld program (h x t_w) is a bar h x t of the library;
// its welds take the positions of the faces they lie on (slot 1: position
// 2, slot 2: position 3), whatever their numbers; a position without a
// weld is 0. The evaluation leaves the library's own record alone.
TEST(DinHandOver, WeldsByFaceAndFlatBarDimensions) {
    Din_Case k;
    Nahtbild& n = k.c.naht;
    n.profile.type = 1;
    n.profile.h = 200.0;
    n.profile.t_w = 20.0;
    n.all_round = 0;
    n.weld_count = 3;
    const int number[3] = {0, 3, 1};
    const double throat[3] = {7.0, 4.0, 5.0}, length[3] = {20.0, 200.0, 200.0};
    for (int i = 0; i < 3; i++) n.number[i] = number[i], n.throat[i] = throat[i], n.length[i] = length[i];
    for (int i = 3; i < NAHT_SLOTS; i++) n.number[i] = 0;
    Geschweisster_Anschluss.h = 123.0;
    ASSERT_EQ(k.Run(10.0), 0);
    EXPECT_EQ(Geschweisster_Anschluss.h, 123.0);
    GeschweissterAnschluss r = k.Handed_Over();
    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
    EXPECT_EQ(r.a_pos[2], 5.0);
    EXPECT_EQ(r.l_pos[2], 200.0);
    EXPECT_EQ(r.a_pos[1], 4.0);
    EXPECT_EQ(r.a_pos[0], 0.0);  // slot 0 carries no number: no weld
    EXPECT_EQ(r.l_pos[4], 0.0);
    EXPECT_EQ(r.family, ANSCHLUSS_FLAT);
    EXPECT_EQ(r.h, 200.0);
    EXPECT_EQ(r.t, 20.0);
    EXPECT_EQ(r.weld_kind, 1);
    EXPECT_EQ(r.end_crater, 1);
    // Two 200 mm welds of 5 and 4 mm less the end craters on the two faces
    // of the bar, N at its axis midway between them: each takes N / 2, the
    // 4 mm weld 5 kN on 0.4 (20 - 0.8) cm².
    EXPECT_NEAR(r.weld_values.sigma_max, 10 * 5 / (0.4 * (20 - 0.8)), 1e-9);
    EXPECT_NEAR(r.weld_values.sigma_min, 10 * 5 / (0.5 * (20 - 1.0)), 1e-9);
}

// A typed rectangular tube keeps the corners it was given: rolled, its
// radii (outside, inside), which its joined section then has; welded,
// sharp ones, whatever radius the record still holds. A typed rolled angle,
// channel or tee hands over its toe radius, where its inner faces' welds
// end; a welded one has none.
TEST(DinHandOver, TypedProfilesKeepTheirRadii) {
    const struct {
        int type, rolled;
        double toe;
    } toes[] = {{PROFILTYP_L, 1, 6}, {PROFILTYP_U, 1, 6}, {PROFILTYP_T, 1, 6}, {PROFILTYP_L, 0, 0}};
    for (const auto& c : toes) {
        Din_Case k;
        Stahlprofil& p = k.c.naht.profile;
        p.type = c.type, p.h = 100, p.b_fo = p.b_fu = 80, p.t_w = p.t_fo = p.t_fu = 10;
        p.rolled = c.rolled, p.r_1 = 12, p.r_2 = 6;
        EXPECT_EQ(k.Handed_Over().r_toe, c.toe) << c.type << " " << c.rolled;
    }
    const struct {
        int rolled;
        double r_1, r_2, r, r_inner;
    } cases[] = {{1, 37.5, 25, 37.5, 25}, {0, 37.5, 25, 0, 0}, {1, 12, 0, 12, 0}};
    for (const auto& c : cases) {
        Din_Case k;
        Stahlprofil& p = k.c.naht.profile;
        p.type = PROFILTYP_RECHTECK, p.h = p.b_fo = p.b_fu = 100, p.t_w = p.t_fo = p.t_fu = 25;
        p.rolled = c.rolled, p.r_1 = c.r_1, p.r_2 = c.r_2;
        const GeschweissterAnschluss r = k.Handed_Over();
        EXPECT_EQ(r.r, c.r) << c.rolled << " " << c.r_1;
        EXPECT_EQ(r.r_inner, c.r_inner) << c.rolled << " " << c.r_1;
    }
}

// The DIN positions follow the faces the welds lie on, as the Eurocode
// check places them, however a file numbers the welds; the numbers stay
// their names. Welds of full length, the shear of each axis spread over the
// welds along it, the moment of the forces at the profile's centroid about
// that shear's resultant taken by the polar moment I_p of the thin lines
// about their centroid; tau = tau_V + |M_t| rho / I_p at the farthest end.
// L 150 x 100 x 10, centroid (d, z) = (23.75, 101.25) mm from the heel's
// outer top corner, 5 mm welds: slot 0 (outer, 100) and 1 (inner, 90)
// along d at z = 150 and 140, slot 2 (outer, 150) and 6 (inner, 140) along
// z at d = 0 and 10.
// - All four, V_y = 50 kN: 50e3 / (5 190) = 52.63 N/mm²; resultant at z =
//   (100 150 + 90 140) / 190 = 145.26, M_t = 50 (145.26 - 101.25) = 2200.7
//   kNmm; weld centroid (23.65, 101.35), I_p = 767.4 cm⁴, rho = 90.53 mm at
//   (100, 150): 52.63 + 2200.7e3 90.53 / 767.4e4 = 78.59 N/mm².
// - Slots 2 and 6, V_z = 50 kN: 50e3 / (5 290) = 34.48 N/mm²; resultant at
//   d = 140 10 / 290 = 4.83, M_t = 50 (23.75 - 4.83) = 946.1 kNmm; weld
//   centroid z = (150 75 + 140 70) / 290 = 72.59, I_p = 5 (150³ + 140³) / 12
//   + 5 150 (2.41² + 4.83²) + 5 140 (2.59² + 5.17²) = 259.5 cm⁴, rho = 77.56
//   mm at (0, 150): 34.48 + 946.1e3 77.56 / 259.5e4 = 62.76 N/mm².
// Welded I 300 x 8, flanges 200 x 12, 6 mm flange welds (outer 200, inner
// 96 each side), 5 mm web welds 276, V_y = 100 kN: doubly symmetric, no
// torsion, 100e3 / (6 2 (200 + 96 + 96)) = 21.26 N/mm².
TEST(DinHandOver, WeldPositionsFollowTheFacesNotTheNumbers) {
    struct Weld {
        int slot;
        double a, l;
    };
    const std::vector<Weld> angle = {{0, 5, 100}, {1, 5, 90}, {2, 5, 150}, {6, 5, 140}};
    const std::vector<Weld> i8 = {{0, 6, 200}, {1, 6, 96}, {5, 6, 96}, {3, 6, 200},
                                  {4, 6, 96},  {7, 6, 96}, {2, 5, 276}, {6, 5, 276}};
    const struct {
        bool angle;
        std::vector<Weld> welds;
        std::vector<int> numbers;  // of the welds in their order
        double V_y, V_z, tau;      // kN, N/mm² by hand
    } cases[] = {
        // The program's own numbering, then the faces' order (took V_y on
        // the upright leg: 55.7).
        {true, angle, {4, 3, 1, 2}, 50, 0, 78.59},
        {true, angle, {1, 2, 3, 4}, 50, 0, 78.59},
        // The upright leg's welds numbered the other way round keep their
        // own lengths (took each other's: 62.32).
        {true, {angle[2], angle[3]}, {2, 1}, 0, 50, 62.76},
        // Numbered in slot order (took 19.73).
        {false, i8, {1, 2, 6, 4, 5, 8, 3, 7}, 100, 0, 21.26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.numbers));
        Din_Case k;
        Nahtbild& n = k.c.naht;
        n.profile = Stahlprofil{};
        n.profile.type = c.angle ? 3 : 4;
        n.profile.h = c.angle ? 150 : 300, n.profile.t_w = c.angle ? 10 : 8;
        n.profile.b_fo = n.profile.b_fu = c.angle ? 100 : 200;
        n.profile.t_fo = n.profile.t_fu = c.angle ? 10 : 12;
        n.all_round = 0, n.full_length = 1, n.no_throat_check = 1, n.weld_count = 8;
        for (int i = 0; i < NAHT_SLOTS; i++) n.number[i] = 0;
        for (size_t i = 0; i < c.welds.size(); i++) {
            const Weld& w = c.welds[i];
            n.number[w.slot] = c.numbers[i], n.throat[w.slot] = w.a, n.length[w.slot] = w.l;
        }
        Update_Weld_Layout(&n, nullptr, 0);
        k.e.forces.V_y = c.V_y * 1e3, k.e.forces.V_z = c.V_z * 1e3;
        GeschweissterAnschluss r = k.Handed_Over();
        ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
        EXPECT_NEAR(r.weld_values.tau, c.tau, 0.005);
    }
}

// A line of the block names a weld by the number the connection gives it,
// not by its position: the inner weld of the angle's upright leg (slot 6,
// position 2) numbered 1 with a throat of 1.5 mm below 2 mm. The case keeps
// its utilisations and fails by the limit, which the notes of the welds
// name with the weld's number and its throat.
TEST(DinHandOver, BlockNamesAWeldByItsNumber) {
    Din_Case k;
    Nahtbild& n = k.c.naht;
    n.profile = Stahlprofil{};
    n.profile.type = 3, n.profile.h = 150, n.profile.t_w = 10, n.profile.b_fo = 100, n.profile.t_fo = 10;
    n.all_round = 0;
    for (int i = 0; i < NAHT_SLOTS; i++) n.number[i] = 0;
    n.number[2] = 2, n.throat[2] = 5.0, n.length[2] = 150.0;
    n.number[6] = 1, n.throat[6] = 1.5, n.length[6] = 140.0;
    n.weld_count = 7;
    Update_Weld_Layout(&n, nullptr, 0);
    k.e.forces.V_z = 10e3;
    ListCapture list;
    Clear_Weld_Notes();
    EXPECT_EQ(Print_Zeichnung_und_Profil(&k.c, &k.e, list.f()), 0);
    const std::string text = list.Take();
    EXPECT_NE(text.find("Mindestnahtdicke 2 mm unterschritten! (aw1 = 1.5 mm)\n"), std::string::npos) << text;
    EXPECT_TRUE(k.e.limits_broken);
    EXPECT_EQ(k.e.U_w.status, ERGEBNIS_GEFUEHRT);
    const Weld_Notes& weld1 = Weld_Notes_By_Number()[1];
    ASSERT_TRUE(weld1.rules & Weld_Note_Bit(WELD_RULE_DIN_BELOW_2MM));
    EXPECT_DOUBLE_EQ(Weld_Note_Values(weld1, WELD_RULE_DIN_BELOW_2MM)->v[0], 1.5);
}

// The input protocol's material on the DIN path: the strengths the check
// takes, of DIN 18800-1 Table 1 (S235 240 / 215 N/mm², S355 360 / 325 up
// to and above 40 mm) and the alpha_w of Table 21 (0.95, 0.80); own values
// with their one f_y,k and the alpha_w of the listed grade of their band
// (0.80 up to 360, 0.60 up to 460; a profile of own values takes the
// plate's where that is less), above 460 N/mm² why the welds are not
// checked. No Eurocode value: no f_u, no beta_w.
TEST(DinHandOver, ProtocolPrintsTheDinStrengths) {
    const std::string fy = " char. Streckgrenze f\xCE\\y,k,t\xF3" "40mm\xCEr = ";
    const std::string above = " N/mm\xFD,  f\xCE\\y,k,t>40mm\xCEr = ";
    const std::string alpha = " Beiwert f\x81r Kehln\x84hte \xBA\xCE\\w\xCEr = ";
    const std::string own = " char. Streckgrenze f\xCE\\y,k\xCEr = ";
    const std::string beyond = " DIN 18800 kennt keine Stahlsorte mit f\xCE\\y,k\xCEr > 460 N/mm\xFD: kein "
                               "\xBA\xCE\\w\xCEr, Schwei\xE1n\x84hte nicht nachgewiesen\n";
    const struct {
        int profile, plate;  // weld grade index; -1: own values of f_y below
        double f_y;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 300, {" Stahlg\x81te S235\n", fy + "240.0" + above + "215.0 N/mm\xFD\n", alpha + "0.95\n"}},
        {2, 0, 300,
         {" Profil: Stahlg\x81te S355\n", fy + "360.0" + above + "325.0 N/mm\xFD\n", alpha + "0.80\n",
          " Platte: Stahlg\x81te S235\n", fy + "240.0" + above + "215.0 N/mm\xFD\n", alpha + "0.95\n"}},
        {-1, -1, 300, {" Stahlparameter:\n", own + "300.0 N/mm\xFD\n", alpha + "0.80\n"}},
        {-1, -1, 460, {" Stahlparameter:\n", own + "460.0 N/mm\xFD\n", alpha + "0.60\n"}},
        {-1, -1, 690, {" Stahlparameter:\n", own + "690.0 N/mm\xFD\n", beyond}},
        {-1, 2, 400,
         {" Profil: Stahlparameter:\n", own + "400.0 N/mm\xFD\n", alpha + "0.60\n", " Platte: Stahlg\x81te S355\n",
          fy + "360.0" + above + "325.0 N/mm\xFD\n", alpha + "0.80\n"}},
    };
    for (const auto& c : cases) {
        Din_Case k;
        const int grades[2] = {c.profile, c.plate};
        Materialparameter_Record* m[2] = {&k.c.naht.profile.material, &k.c.naht.plate.material};
        for (int i = 0; i < 2; i++) {
            m[i]->kind = 0;
            m[i]->grade = grades[i] < 0 ? 0 : grades[i];
            m[i]->own_values = grades[i] < 0;
            m[i]->f_y = c.f_y;
        }
        ListCapture list;
        Print_Din_Materials(&k.c, list.f());
        OLI_End_Text(list.f());
        const std::string text = list.Take();
        size_t at = text.find(" \xCEHMaterial\n");
        ASSERT_NE(at, std::string::npos) << text;
        for (const std::string& line : c.lines) {
            at = text.find(line, at);
            ASSERT_NE(at, std::string::npos) << line << "\n" << text;
        }
        EXPECT_EQ(text.find("Zugfestigkeit"), std::string::npos);
        EXPECT_EQ(text.find("Korrelationsbeiwert"), std::string::npos);
    }
}


// A rolled hollow rectangle typed in with its corner radii (r_o 1.5 t, r_i
// t) has on the DIN path the section of the catalogue profile of its
// dimensions, as on the Eurocode roads; the square corners gave it more.
// MSH 140 x 140 x 16: A = 2 16 (140 + 140 - 32) - (4 - pi)(24^2 - 16^2) =
// 7936 - 274.69 = 7661.3 mm2 (square: 7936), I_y = (140^4 - 108^4)/12 + (4
// - pi)((16 (70 - 16 - 0.22337 16))^2 - (24 (70 - 0.22337 24))^2) = 1916.88
// cm4 (the corners' spandrels; square: 2067.5 cm4).
TEST(DinHandOver, TypedRolledTubeHasItsCatalogueTwinsSection) {
    const double A = 2 * 16 * (140 + 140 - 32) - (4 - M_PI) * (24 * 24 - 16 * 16);
    const double I_y = (std::pow(140, 4) - std::pow(108, 4)) / 12 +
                       (4 - M_PI) * (std::pow(16 * (70 - 16 - 0.22337 * 16), 2) - std::pow(24 * (70 - 0.22337 * 24), 2));
    const struct {
        const char* name;
        double h, b, t;
    } sizes[] = {{"MSH140X140X16.0", 140, 140, 16}, {"MSH200X100X8.0", 200, 100, 8}, {"MSH100X100X10.0", 100, 100, 10}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        Anschluss_Profilwerte v[2];
        for (int typed = 0; typed < 2; typed++) {
            Din_Case k;
            Stahlprofil& p = k.c.naht.profile;
            if (typed) {
                p.kind = 0, p.type = PROFILTYP_RECHTECK, p.h = s.h, p.b_fo = s.b, p.t_w = p.t_fo = s.t;
                p.rolled = 1, p.r_1 = 1.5 * s.t, p.r_2 = s.t;
            } else {
                ASSERT_EQ(Init_Profile_From_Name(&p, s.name), 0);
            }
            Update_Weld_Layout(&k.c.naht, nullptr, 0);
            k.e.forces.N = 1e5;
            GeschweissterAnschluss r;
            ASSERT_EQ(Din_Hand_Over(&k.c, &k.e, &r), 1);
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
            v[typed] = r.profile_values;
        }
        EXPECT_NEAR(v[1].A, v[0].A, 3e-3 * v[0].A);
        EXPECT_NEAR(v[1].I_y, v[0].I_y, 3e-3 * v[0].I_y);
        EXPECT_NEAR(v[1].I_z, v[0].I_z, 3e-3 * v[0].I_z);
        if (s.t == 16) {
            EXPECT_NEAR(v[1].A, A / 100, 0.02);
            EXPECT_NEAR(v[1].I_y, I_y / 1e4, 1.0);
        }
    }
}
