// The DIN 18800 path through the built program (batch path): a flat bar, a
// round bar, a circular tube and an I section welded all round, each
// checked against a hand calculation by DIN 18800-1: the weld stress
// sigma_w,v = sqrt(sigma_perp² + tau_perp² + tau_par²) against
// sigma_w,R,d = alpha_w f_y,k / gamma_M (element 829, alpha_w 0.95 for
// S235, f_y,k 240 N/mm² up to 40 mm and 215 N/mm² above, gamma_M 1.1), and
// the stresses of the profile end against sigma_R,d = f_y,k / gamma_M; and
// the shipped DIN example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "codes/nad.h"
#include "printlist/laid_out.h"
#include "printlist/verdict.h"
#include "support/testutil.h"
#include "weldapp/batch_desktop.h"
#include "weldapp/record_fixture.h"
#include "weldapp/schweissnaht.h"

namespace {

constexpr double kGammaM = 1.1;
constexpr double kSigmaWRd240 = 0.95 * 240.0 / kGammaM;  // 207.27 N/mm²

// The welds' row of the final result of a one-case list, and its
// utilisation (the row names the case and, where the check gives it, the
// point of the governing stress).
const std::string kWeldMaximum = "Schwei\xE1n\x84hte\xCEtLk 1";
const std::string kWeldMaximumU = "U\xCE\\w\xCEr = ";

// The number printed after marker (and its " = "); NAN when not found.
double Value_After(const std::string& list, const std::string& marker, size_t from = 0) {
    const size_t at = list.find(marker, from);
    if (at == std::string::npos) return std::nan("");
    const size_t eq = list.find("= ", at + marker.size() - 2);
    double v = std::nan("");
    if (eq != std::string::npos) std::sscanf(list.c_str() + eq + 2, "%lf", &v);
    return v;
}

// A one-case DIN connection of S235 on a 20 mm end plate of S235, welded all
// round with throat a and the full weld lengths (no end craters); forces N,
// M_y, M_z, V_y, V_z, M_x in kN and kNm. set_profile puts the profile in;
// adjust changes the record last (its load cases too). Its input file goes
// into the desktop's project folder as D901_01, not run.
void Add_Din_Connection(Desktop& d, const std::function<void(Stahlprofil*)>& set_profile, double a,
                        const double forces[6], bool throat_checks = true,
                        const std::function<void(SchweissnahtAnschluss*)>& adjust = nullptr) {
    testutil::Record k;
    SchweissnahtAnschluss* r = &k.r;
    Nahtbild* n = &r->naht;
    {
        // The catalogue of the profile file in the desktop's DATA.
        testutil::ScopedEnv data("DATA", d.dir.file("data")), dram("DRAM", d.dir.file("dram"));
        Default_Schweissnaht(r);
        r->print.ergebnisumfang = 1;
        r->code_setting = 1;
        r->gamma_M = kGammaM;
        r->section_check = 1;
        set_profile(&n->profile);
    }
    n->plate.t = 20.0;
    n->all_round = 1;
    n->full_length = 1;
    n->a_w = n->a_w_fo = n->a_w_fu = a;
    n->contact_fraction = 0.0;
    n->no_throat_check = !throat_checks;
    const int count = Get_Profile_Plate_Elements(&n->profile, n->length, n->number);
    n->weld_count = count > 0 ? count : 0;
    for (int i = 0; i < n->weld_count; ++i) n->throat[i] = a;
    Update_Weld_Layout(n, nullptr, 0);
    Alloc_Lasten(r, 1);
    Lastfall& l = r->loads[0];
    std::snprintf(l.name, sizeof l.name, "%s", "LK 1");
    l.forces.N = forces[0] * 1e3, l.forces.M_y = forces[1] * 1e6, l.forces.M_z = forces[2] * 1e6;
    l.forces.V_y = forces[3] * 1e3, l.forces.V_z = forces[4] * 1e3, l.forces.M_x = forces[5] * 1e6;
    if (adjust) adjust(r);
    d.Add_Connection("D901", r, "1 DIN\n");
}

// The batch list of Add_Din_Connection's connection.
std::string Run_Connection(Desktop& d, const std::function<void(Stahlprofil*)>& set_profile, double a,
                           const double forces[6], bool throat_checks = true,
                           const std::function<void(SchweissnahtAnschluss*)>& adjust = nullptr) {
    Add_Din_Connection(d, set_profile, a, forces, throat_checks, adjust);
    EXPECT_EQ(d.Run("D901 0 1 1 -refresh"), 1) << d.err;
    EXPECT_EQ(d.err.find("message box"), std::string::npos) << d.err;
    return d.File("D901_01.OLI");
}

void Typed(Stahlprofil* p, int type, double h, double t_w) {
    const Materialparameter_Record m = p->material;
    Init_Profile(p);
    p->material = m;
    p->kind = 0;
    p->type = type;
    p->h = h;
    p->t_w = t_w;
}

// Run_Connection of a typed-in profile (type, h, t_w as Typed).
std::string Run_Typed(Desktop& d, int type, double h, double t_w, double a, const double forces[6],
                      bool throat_checks = true, const std::function<void(SchweissnahtAnschluss*)>& adjust = nullptr) {
    return Run_Connection(d, [=](Stahlprofil* p) { Typed(p, type, h, t_w); }, a, forces, throat_checks, adjust);
}

const std::string kSigmaWv = "\xCC\xCE\\w,v\xCEr = ";            // σ_w,v of the tube, round and flat bar
const std::string kUWv = "\xCC\xCE\\w,v\xCEr/\xCC\xCE\\w,R,d\xCEr = ";  // σ_w,v / σ_w,R,d
const std::string kSigmaWRd = "\xCC\xCE\\w,R,d\xCEr = ";
const std::string kSigmaMax = "\xCC\xCE\\max\xCEr = ", kSigmaMin = "\xCC\xCE\\min\xCEr = ";
const std::string kSigmaV = "\xCC\xCE\\v\xCEr = ";

// The EC 3 connection of a circular tube 168.3 x 5 mm in S355, welded all
// round with a = 4 mm, twisted by M_x alone (kNm), checked by the
// directional method, the section check off; the list's tolerance (%).
std::string Run_Tube(Desktop& d, double M_x_kNm, double tolerance) {
    const double F[6] = {0, 0, 0, 0, 0, M_x_kNm};
    return Run_Typed(d, 9, 168.3, 5.0, 4.0, F, true, [tolerance](SchweissnahtAnschluss* r) {
        r->code_setting = 0;
        r->section_check = 0;
        r->weld_method = 1;
        r->print.toleranz = tolerance;
        r->naht.profile.material.grade = r->naht.plate.material.grade = r->naht.material.grade = 2;  // S355
    });
}

}  // namespace

// Flat bar 200 x 20 mm, all round a = 5 mm: welds 2 x 200 + 2 x 20 mm at the
// faces. N = 100 kN, M_y = 10 kNm, V_z = 40 kN.
TEST(DinBatch, FlatBarAllRoundByHand) {
    Desktop d;
    const double F[6] = {100, 10, 0, 0, 40, 0};
    const std::string list = Run_Typed(d, 1, 200.0, 20.0, 5.0, F);
    // Profile: A = 40 cm², W_y = 2·20²/6 = 133.33 cm³; sigma = 2.5 + 7.5 =
    // 10.0 kN/cm² at the short faces, where the shear stress of V_z is 0:
    // sigma_v = 100 N/mm²; sigma_R,d = 240/1.1 = 218.18 N/mm².
    EXPECT_NEAR(Value_After(list, kSigmaMax), 100.0, 0.05);
    EXPECT_NEAR(Value_After(list, kSigmaV), 100.0, 0.05);
    // Welds (lines on the faces): A_w = 0.5·(2·20 + 2·2) = 22 cm², A_w,z =
    // 20 cm² (the long sides take V_z), I_w,y = 2·0.5·20³/12 + 2·0.5·2·10² =
    // 866.667 cm⁴. At the end of a long side (z = 10 cm): sigma_perp =
    // 100/22 + 1000·10/866.667 = 16.0839 kN/cm², tau_par = 40/20 = 2.0:
    // sigma_w,v = sqrt(160.839² + 20²) = 162.078 N/mm².
    const double I_w = 2 * 0.5 * 8000.0 / 12 + 2 * 0.5 * 2 * 100;
    const double s = 10 * (100.0 / 22 + 1000.0 * 10 / I_w), t = 10 * 40.0 / 20;
    const double sv = std::sqrt(s * s + t * t);
    EXPECT_NEAR(Value_After(list, kSigmaWv), sv, 0.006);
    EXPECT_NEAR(Value_After(list, kSigmaWRd), kSigmaWRd240, 0.06);
    EXPECT_NEAR(Value_After(list, kUWv), sv / kSigmaWRd240, 0.006);
    // The case's utilisation is the welds' 0.782.
    EXPECT_NEAR(Value_After(list, kWeldMaximumU, list.find(kWeldMaximum)), sv / kSigmaWRd240, 0.0006);
    EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos);
}

// A ratio the rule counts as 1 keeps the block at its size: the flat bar
// 200 x 20, a = 5 mm all round, N alone: sigma_w,v = N / A_w with A_w =
// 0.5 (2 20 + 2 2) = 22 cm², against 207.27 N/mm²: N = 1.0005 207.27 2200
// = 456.23 kN gives 1.0005 for sigma_w and sigma_w,v alike, N = 300 kN
// 0.658. The rule's note stands once in a row under the ratios (in the
// row, twice, it made the row the widest by far and the viewer set the
// whole block at 60 % to fit it); every row of the block is as high as in
// the block without the note.
TEST(CountedAsOne, TheDinRatiosNoteKeepsTheBlockItsSize) {
    const double N = 1.0005 * kSigmaWRd240 * 2200 / 1e3;
    auto row_height = [](const std::string& list, const std::string& text) {
        const LaidOut l = Lay_Out(list);
        for (const OliTextBox& b : l.boxes)
            if (b.kind == OLI_TEXT_TABLE && b.text.find(text) != std::string::npos) return b.h;
        return -1.0;
    };
    Desktop d, e;
    const double counted[6] = {N, 0, 0, 0, 0, 0}, plain[6] = {300, 0, 0, 0, 0, 0};
    const std::string list = Run_Typed(d, 1, 200.0, 20.0, 5.0, counted), usual = Run_Typed(e, 1, 200.0, 20.0, 5.0, plain);
    EXPECT_NEAR(Value_After(list, kUWv), 1.00, 0.005);
    const std::string note = "\n   (< 1.001 z\x84hlt als 1)\n";
    EXPECT_NE(list.find(note), std::string::npos) << list;
    EXPECT_EQ(list.find(note, list.find(note) + 1), std::string::npos);
    const double h = row_height(usual, "naht-Spannungen");
    ASSERT_GT(h, 0.2);
    EXPECT_NEAR(row_height(list, "naht-Spannungen"), h, 0.01 * h);
}

// The cross-section check switched off: the list reports no utilisation
// of the section (the final result names the welds only) and writes no
// heading "Tragfähigkeit" with nothing below it; switched on, both stand.
// Flat bar 200 x 20, a = 5 mm all round, N = 100 kN.
TEST(DinBatch, SectionCheckOffReportsNoSection) {
    const double F[6] = {100, 0, 0, 0, 0, 0};
    const std::string section_row = "Querschnitt\xCEtLk 1\xCEtU\xCE\\\xCC\xCEr = ";
    const std::string heading = "\xCEHTragf\x84higkeit\n";
    for (int check : {1, 0}) {
        Desktop d;
        const std::string list =
            Run_Typed(d, 1, 200.0, 20.0, 5.0, F, true, [&](SchweissnahtAnschluss* r) { r->section_check = check; });
        EXPECT_EQ(list.find(section_row) != std::string::npos, check == 1) << check;
        EXPECT_EQ(list.find(heading) != std::string::npos, check == 1) << check;
        EXPECT_NE(list.find(kWeldMaximum), std::string::npos) << check;
        EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos) << check;
    }
}

// The flat bar of 200 x 20 mm welded all round with a = 1.5 mm to its
// 20 mm plate, N = 10 kN (U far below 1): below 2 mm and below
// sqrt(20) - 0.5 = 3.97 mm, the case is refused and the proof not made;
// with the connection's throat checks off it is made.
TEST(DinBatch, FlatBarBelowTheLeastThroats) {
    const double F[6] = {10, 0, 0, 0, 0, 0};
    for (bool checks : {true, false}) {
        Desktop d;
        const std::string list = Run_Typed(d, 1, 200.0, 20.0, 1.5, F, checks);
        EXPECT_EQ(list.find("Mindestnahtdicke 2 mm unterschritten! (aw = 1.5 mm)") != std::string::npos, checks);
        EXPECT_EQ(list.find("Mindestnahtdicke (max t)^0.5 - 0.5 = 3.97 mm unterschritten! "
                            "(aw = 1.5 mm, max t = 20.0 mm)") != std::string::npos,
                  checks);
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, !checks);
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos, checks);
    }
}

// A weld overstress beside a broken throat limit: the flat bar 200 x 20 mm
// welded all round with a = 1.5 mm (below 2 mm and below 20^1/2 - 0.5 =
// 3.97 mm), N = 40 kN, M_y = 4 kNm, V_z = 10 kN. As above with a = 0.15 cm:
// A_w = 0.15 (40 + 4) = 6.6 cm², A_w,z = 0.15 40 = 6 cm², I_w,y = 0.15
// (2 20³/12 + 2 2 10²) = 260 cm⁴; sigma = 40/6.6 + 400 10/260 = 21.445
// kN/cm², tau = 10/6 = 1.667 kN/cm², sigma_w,v = 215.10 N/mm², U =
// 215.10/207.27 = 1.038. The block marks the ratio above 1; the final
// result shows the welds' maximum and fails the case for its throat and
// its stress ("Nicht erfüllt in", no "Berechnungsfehler"), and names the
// limits with their numbers: who mends the throat sees the welds fail too.
TEST(DinBatch, WeldOverstressBesideABrokenThroatLimit) {
    Desktop d;
    const double F[6] = {40, 4, 0, 0, 10, 0};
    const std::string list = Run_Typed(d, 1, 200.0, 20.0, 1.5, F);
    const double s = 10 * (40.0 / 6.6 + 400.0 * 10 / 260.0), t = 10 * 10.0 / 6.0;
    const double U = std::sqrt(s * s + t * t) / kSigmaWRd240;
    EXPECT_NEAR(Value_After(list, kUWv), U, 0.006);
    EXPECT_NE(list.find(kUWv + " 1.04  >  1\xCEr  " + Mark_Alert() + "\xCEr\n"), std::string::npos);
    const std::string result = list.substr(list.rfind("Endergebnis"));
    EXPECT_NEAR(Value_After(result, kWeldMaximumU, result.find(kWeldMaximum)), U, 0.0006);
    EXPECT_NE(result.find("  >  1  " + std::string(Mark_Not_Ok())), std::string::npos) << result;
    EXPECT_NE(result.find("Nicht erf\x81llt in:\xCEr\xCEtLk 1  "), std::string::npos) << result;
    EXPECT_EQ(result.find("Berechnungsfehler"), std::string::npos) << result;
    for (const std::string note : {"Umlaufende Naht: Nahtdicke a = 1.5 mm < 2 mm (Mindestnahtdicke)  ",
                                   "Umlaufende Naht: Nahtdicke a = 1.5 mm < (max t)^0.5 - 0.5 = 3.97 mm (max t = 20.0 mm)  "})
        EXPECT_NE(result.find("\xCEt" + note + Mark_Alert() + "\n"), std::string::npos) << note << result;
    EXPECT_NE(result.find(Line_Proof_Failed()), std::string::npos);
}

// IPE 240 welded all round to its 20 mm plate, N = 10 kN (U far below 1).
// DIN 18800-1 El. 519 limits a fillet weld's throat to 0.7 min t: the web's
// 0.7 · 6.2 = 4.34 mm is below a = 5 mm, above a = 4.3 mm (the flange's
// 0.7 · 9.8 = 6.86 mm and the plate's 14 mm hold; the least throats 2 mm
// and sqrt(20) - 0.5 = 3.97 mm are met). With the throat checks on, 5 mm
// fails the case; off, the warning stays and the proof is made.
TEST(DinBatch, ThroatAboveSevenTenthsOfTheWeb) {
    const double F[6] = {10, 0, 0, 0, 0, 0};
    const struct {
        double a;
        bool checks, warned, verified;
    } cases[] = {{5.0, true, true, false}, {5.0, false, true, true}, {4.3, true, false, true}};
    for (const auto& c : cases) {
        Desktop d;
        const std::string list =
            Run_Connection(d, [](Stahlprofil* p) { Init_Profile_From_Name(p, "IPE240"); }, c.a, F, c.checks);
        const std::string web = "\xCE" "b\xCEu  Zul\x84ssige Nahtdicke 0.7t = 4.34 mm \x81" "berschritten! (Steg, aw = 5.0 mm, t = 6.2 mm)\n";
        EXPECT_EQ(list.find(web) != std::string::npos, c.warned) << c.a << " " << c.checks;
        // The final result names it with its numbers, the case failing only
        // with the throat checks on.
        const std::string note = "\xCEtUmlaufende Naht: Nahtdicke a = 5.0 mm > 0.7\xCE/.\xCErt = 4.34 mm (Steg, t = 6.2 mm)  ";
        EXPECT_EQ(list.find(note + Mark_Alert() + "\n") != std::string::npos, c.warned) << c.a << " " << c.checks;
        EXPECT_EQ(list.find("Nicht erf\x81llt in:") != std::string::npos, !c.verified) << c.a << " " << c.checks;
        EXPECT_EQ(list.find("(Flansch"), std::string::npos);
        EXPECT_EQ(list.find("(Anschlussplatte"), std::string::npos);
        EXPECT_EQ(list.find("Mindestnahtdicke"), std::string::npos);
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, c.verified) << c.a << " " << c.checks;
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet") != std::string::npos, !c.verified);
    }
}

// gamma_M as the DIN check takes it: the protocol shows it with the digits
// it has (0.009 is no "0.01"); outside 0.5 .. 3, the range of the Eurocode
// checks and of its field, the input file is refused with the value's line
// and no proof is made (0.45 verified what 1.1 fails). The annex chapter
// shows it too, not the Eurocode annex's factors.
// Flat bar 200 x 20, a = 5 mm all round, N = 10 kN.
TEST(DinBatch, GammaMWithItsDigitsAndItsRange) {
    const double F[6] = {10, 0, 0, 0, 0, 0};
    const struct {
        double gamma;
        const char* shown;
        bool refused;
    } cases[] = {{0.45, "0.45", true}, {0.009, "0.009", true}, {1.125, "1.125", false}};
    const std::string gamma = "Materialsicherheitsbeiwert \xC0\xCE\\M\xCEr = ";
    for (const auto& c : cases) {
        Desktop d;
        const std::string list = Run_Typed(d, 1, 200.0, 20.0, 5.0, F, true, [&](SchweissnahtAnschluss* r) {
            r->gamma_M = c.gamma;
            r->print.eingabeparameter = r->print.sicherheitsbeiwerte = r->print.na_parameter = 1;
        });
        const size_t chapter = list.find("Bemessungsparameter nach DIN 18800-1");
        const std::string refusal = std::string("Teilsicherheitsbeiwert \xC0\xCE\\M\xCEr = ") + c.shown +
                                    " ung\x81ltig (nicht zwischen 0.5 und 3)";
        if (c.refused) {
            EXPECT_NE(list.find(": Zeile 2: " + refusal + "\n"), std::string::npos) << list;
            EXPECT_EQ(chapter, std::string::npos);
            EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << c.shown;
            continue;
        }
        ASSERT_NE(chapter, std::string::npos) << c.gamma;
        EXPECT_NE(list.find(gamma + c.shown), std::string::npos) << c.shown;
        EXPECT_NE(list.find(gamma + c.shown, chapter), std::string::npos) << c.shown;
        EXPECT_EQ(list.find("\xCE\\M0"), std::string::npos);
        EXPECT_EQ(list.find("nationalen Anhangs"), std::string::npos);
        EXPECT_EQ(list.find(refusal), std::string::npos) << c.shown;
        EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos) << c.shown;
        EXPECT_NEAR(Value_After(list, kSigmaWRd), 0.95 * 240 / c.gamma, 0.06);
    }
}

// Round bar d = 60 mm (f_y,k 215 N/mm² above 40 mm), ring weld a = 8 mm
// (at least sqrt(60) - 0.5 = 7.25 mm). N = 50 kN, M_y = 2 kNm, V_z = 20 kN.
TEST(DinBatch, RoundBarByHand) {
    Desktop d;
    const double F[6] = {50, 2, 0, 0, 20, 0};
    const std::string list = Run_Typed(d, 2, 60.0, 0.0, 8.0, F);
    // Profile: A = pi 6²/4 = 28.274 cm², W = pi 6³/32 = 21.206 cm³:
    // sigma_max = 1.7684 + 9.4314 = 11.1998 kN/cm² at the edge, where the
    // shear of V_z is 0, so sigma_v = sigma_max.
    const double A = M_PI * 36 / 4, W = M_PI * 216 / 32;
    const double s_max = 10 * (50 / A + 200 / W);
    EXPECT_NEAR(Value_After(list, kSigmaMax), s_max, 0.05);
    EXPECT_NEAR(Value_After(list, kSigmaV), s_max, 0.05);
    EXPECT_NEAR(Value_After(list, "(" + std::string("\xCC\xCE\\R,d\xCEr = ")), 215 / kGammaM, 0.05);
    // Ring weld on the bar's face: A_w = pi 6·0.8 = 15.080 cm², I_w = pi
    // 6³·0.8/8 = 67.858 cm⁴. At the top (z = r = 3 cm) tau = 0 and
    // sigma_w,v = 50/15.080 + 200·3/67.858 = 12.158 kN/cm². The weld is as
    // strong as the weaker part, the 60 mm bar: 0.95·215/1.1 = 185.68.
    const double A_w = M_PI * 6 * 0.8, I_w = M_PI * 216 * 0.8 / 8;
    const double sv = 10 * (50 / A_w + 200 * 3 / I_w), R = 0.95 * 215 / kGammaM;
    EXPECT_NEAR(Value_After(list, kSigmaWv), sv, 0.006);
    EXPECT_NEAR(Value_After(list, kSigmaWRd), R, 0.06);
    EXPECT_NEAR(Value_After(list, kUWv), sv / R, 0.006);
    EXPECT_NEAR(Value_After(list, kWeldMaximumU, list.find(kWeldMaximum)), sv / R, 0.0006);
}

// Circular tube 168.3 x 8 mm, ring weld a = 5 mm. N = -200 kN, M_y =
// 20 kNm, M_x = 5 kNm (no shear force: the extremes lie at the top and
// bottom, where a shear force would give none either).
TEST(DinBatch, CircularTubeWithTorsionByHand) {
    Desktop d;
    const double F[6] = {-200, 20, 0, 0, 0, 5};
    const std::string list = Run_Typed(d, 9, 168.3, 8.0, 5.0, F);
    // Profile (cm): A = pi (d² - d_i²)/4, I = pi (d⁴ - d_i⁴)/64, W_T =
    // 2 I / (d/2). At the compressed bottom: sigma = -200/A - 2000 (d/2)/I,
    // tau = 500/W_T, sigma_v = sqrt(sigma² + 3 tau²).
    const double D = 16.83, Di = D - 1.6;
    const double A = M_PI * (D * D - Di * Di) / 4, I = M_PI * (std::pow(D, 4) - std::pow(Di, 4)) / 64;
    const double s_min = 10 * (-200 / A - 2000 * (D / 2) / I), tau = 10 * 500 / (2 * I / (D / 2));
    EXPECT_NEAR(Value_After(list, kSigmaMin), s_min, 0.05);
    EXPECT_NEAR(Value_After(list, kSigmaV), std::sqrt(s_min * s_min + 3 * tau * tau), 0.05);
    // Ring weld on the outer face: A_w = pi d a, I_w = pi d³ a/8, W_w,t =
    // pi a d²/2 (Bredt): sigma_perp = -200/A_w - 2000 (d/2)/I_w, tau_par =
    // 500/W_w,t.
    const double a = 0.5, A_w = M_PI * D * a, I_w = M_PI * D * D * D * a / 8, W_t = M_PI * a * D * D / 2;
    const double s = 10 * (-200 / A_w - 2000 * (D / 2) / I_w), t = 10 * 500 / W_t;
    const double sv = std::sqrt(s * s + t * t);
    EXPECT_NEAR(Value_After(list, kSigmaWv), sv, 0.006);
    EXPECT_NEAR(Value_After(list, kUWv), sv / kSigmaWRd240, 0.006);
    EXPECT_NEAR(Value_After(list, kWeldMaximumU, list.find(kWeldMaximum)), sv / kSigmaWRd240, 0.0006);
}

// HE 200 A of the profile file welded all round (a = 4 mm along its outline
// with the root fillets cut at their 45-degree point). N = -150 kN, M_y =
// 30 kNm, V_z = 60 kN.
TEST(DinBatch, ISectionAllRoundByHand) {
    // The profile file's values of HE200A (index 0 h, 1 b, 2 t_w, 3 t_f,
    // 4 A, 14 W_y, 25 r; cm).
    float v[35] = {};
    {
        FILE* f = std::fopen(WELD_PROFIL_FILE, "rb");
        ASSERT_NE(f, nullptr);
        unsigned char rec[160];
        bool found = false;
        while (!found && std::fread(rec, 1, 160, f) == 160)
            if (std::memcmp(rec, "HE200A ", 7) == 0) {
                std::memcpy(v, rec + 16, sizeof v);
                found = true;
            }
        std::fclose(f);
        ASSERT_TRUE(found);
    }
    Desktop d;
    const double F[6] = {-150, 30, 0, 0, 60, 0};
    const std::string list = Run_Connection(
        d,
        [](Stahlprofil* p) {
            Init_Profile_From_Name(p, "HE200A");
        },
        4.0, F);
    // Profile: sigma = N/A -+ M_y/W_y with the file's A and W_y.
    EXPECT_NEAR(Value_After(list, kSigmaMax), 10 * (-150 / v[4] + 3000 / v[14]), 0.05);
    EXPECT_NEAR(Value_After(list, kSigmaMin), 10 * (-150 / v[4] - 3000 / v[14]), 0.05);
    // Welds along the outline (cm, z down from the top face): flanges with
    // their tips, fillet chords from (t_w/2 + r, t_f) to (t_w/2, t_f + r)
    // over the 45-degree point 0.707 r, web faces. Each straight weld of
    // length L from z1 to z2 adds a L (z1² + z1 z2 + z2²)/3 about the top
    // face (a line on its root: no moment of the throat across it).
    const double h = v[0], b = v[1], tw = v[2], tf = v[3], r = v[25], a = 0.4, q = 0.707 * r;
    const double x1 = b / 2, x2 = tw / 2 + r, x3 = tw / 2;
    const double hy[10] = {x1, x1, x2, x2 - q, x3, x3, x2 - q, x2, x1, x1};
    const double hz[10] = {0, tf, tf, tf + r - q, tf + r, h - tf - r, h - tf - r + q, h - tf, h - tf, h};
    double A_w = 0, S = 0, I0 = 0, L_web = 0;
    auto edge = [&](double y1, double z1, double y2, double z2) {
        const double L = std::hypot(y2 - y1, z2 - z1);
        A_w += a * L;
        S += a * L * (z1 + z2) / 2;
        I0 += a * L * (z1 * z1 + z1 * z2 + z2 * z2) / 3;
    };
    for (int side : {1, -1})
        for (int i = 0; i < 9; i++) {
            edge(side * hy[i], hz[i], side * hy[i + 1], hz[i + 1]);
            if (i == 4) L_web += hz[5] - hz[4];
        }
    edge(-x1, 0, x1, 0);
    edge(-x1, h, x1, h);
    const double z_s = S / A_w, I_w = I0 - A_w * z_s * z_s;
    EXPECT_NEAR(z_s, h / 2, 1e-9);
    // Top face: sigma_perp alone; web weld at its top end: sigma_perp with
    // tau_par = V_z / A_w,z of the two web welds.
    const double s_top = 10 * (-150 / A_w - 3000 * z_s / I_w);
    const double s_web = 10 * (-150 / A_w - 3000 * (z_s - hz[4]) / I_w), t_web = 10 * 60 / (a * L_web);
    const double sv = std::max(std::fabs(s_top), std::sqrt(s_web * s_web + t_web * t_web));
    EXPECT_NEAR(Value_After(list, "\xCC\xCE\\vwmax\xCEr = "), sv, 0.006);
    EXPECT_NEAR(Value_After(list, "\xD6\xCE\\wmax\xCEr = "), t_web, 0.006);
    EXPECT_NEAR(Value_After(list, "A\xCE\\w\xCEr = "), A_w, 0.05);
    EXPECT_NEAR(Value_After(list, "I\xCE\\yw\xCEr = "), I_w, 0.05);
    EXPECT_NEAR(Value_After(list, kUWv), sv / kSigmaWRd240, 0.006);
    EXPECT_NEAR(Value_After(list, kWeldMaximumU, list.find(kWeldMaximum)), sv / kSigmaWRd240, 0.0006);
    // The final result names the point of the governing stress as the case
    // lists it, cm from the middle of the top face: the top face's 130.9
    // N/mm² outweigh the web's 116.4, at its corner y = b/2, z = 0.
    ASSERT_GT(std::fabs(s_top), std::sqrt(s_web * s_web + t_web * t_web));
    char place[64];
    std::snprintf(place, sizeof place, ", y = %.1f, z = 0.0 cm\xCEt", x1);
    EXPECT_NE(list.find(kWeldMaximum + place), std::string::npos) << place;
}

// An I section typed in as rolled with root radii r = 15 mm (h 190, b 200,
// t_f 10, t_w 6.5 mm) is the section the protocol names, as its catalogue
// twin: its row shows r = 15.0 and its area has the four root fillets, A =
// 2 b t_f + (h - 2 t_f) t_w + 4 (1 - pi/4) r² = 40 + 11.05 + 1.93 = 52.98
// cm². Typed in without radii, or welded, it is its plates, 51.05 cm², and
// its row shows r = 0 (a welded section has no radius, not even the one the
// page keeps from "gewalzt" once "geschweißt" is chosen).
TEST(DinBatch, TypedRolledSectionHasItsRootFillets) {
    const double F[6] = {100, 20, 0, 0, 0, 0};
    const double plates = 2 * 20 * 1.0 + (19 - 2 * 1.0) * 0.65;
    const struct {
        double radius;
        int rolled;
        const char* row;
        double A;
    } cases[] = {{15.0, 1, "s =   6.5 mm      r =  15.0 mm\n", plates + 4 * (1 - M_PI / 4) * 1.5 * 1.5},
                 {0.0, 1, "s =   6.5 mm      r =   0.0 mm\n", plates},
                 {15.0, 0, "s =   6.5 mm      r =   0.0 mm\n", plates}};
    for (const auto& c : cases) {
        Desktop d;
        const std::string list = Run_Connection(
            d,
            [c](Stahlprofil* p) {
                Typed(p, PROFILTYP_I, 190.0, 6.5);
                p->b_fo = p->b_fu = 200.0, p->t_fo = p->t_fu = 10.0;
                p->rolled = c.rolled, p->r_1 = c.radius;
            },
            4.0, F);
        const bool radius = c.rolled && c.radius > 0.0;
        EXPECT_NE(list.find(c.row), std::string::npos) << c.radius << " " << c.rolled;
        EXPECT_EQ(list.find("Ausrundungsradius") != std::string::npos, radius) << c.rolled;
        EXPECT_EQ(list.find("Blechmodells"), std::string::npos) << c.radius;
        EXPECT_EQ(list.find("gewalztes Profil, Ausrundungsradius r = 15.0 mm") != std::string::npos, radius);
        EXPECT_NEAR(Value_After(list, "\n   A = "), c.A, 0.051) << c.radius;
    }
}

// A full-penetration butt weld through the program (S355, f_y,k 360,
// alpha_w 0.80, gamma_M 1.1): the weld is the joined section, whatever
// throat the record keeps; the final result gives the hand value, and the
// list names the governing limit and no throat. CHS 114.3 x 4, N 400: A =
// pi (114.3² - 106.3²) / 4. Flat 250 x 12, M_z 1.8 across it: W = 250 12²
// / 6; V_y 180 over its area. IPE 300, M_x 4: St. Venant over its plates
// (no fillets), I_T = sum L s³ (1/3 - 0.21 q (1 - q⁴/12)) of the flanges
// 150 x 10.7 and the web (300 - 21.4) x 7.1, tau = M_x 10.7 / I_T. A
// shear stress tau is held against the weaker part joined too, sqrt 3 tau
// against f_y,k / gamma_M = 327.3 N/mm², which governs (V_y 180: 0.318
// for the weld's 0.229). A Z section and a welded box, which the DIN path
// does not take, are refused in words (the box had each case end in a
// calculation error that said nothing of why).
TEST(DinBatch, FullPenetrationButtWeldIsTheJoinedSection) {
    auto I_T = [](double L, double t) {
        const double q = t / L;
        return L * t * t * t * (1.0 / 3 - 0.21 * q * (1 - q * q * q * q / 12));
    };
    const double R = 0.80 * 360 / kGammaM, I_T_ipe = 2 * I_T(150, 10.7) + I_T(300 - 21.4, 7.1);
    const double R_base = 360 / kGammaM / std::sqrt(3.0);  // a shear stress against the weaker part
    const struct {
        const char* what;
        int type;
        double h, t_w;
        const char* name;
        double F[6];
        double U;  // -1: no result
    } cases[] = {
        {"CHS", 9, 114.3, 4, nullptr, {400, 0, 0, 0, 0, 0}, 400e3 / (M_PI * (114.3 * 114.3 - 106.3 * 106.3) / 4) / R},
        {"flat M_z", 1, 250, 12, nullptr, {0, 0, 1.8, 0, 0, 0}, 1.8e6 / (250 * 144.0 / 6) / R},
        {"flat V_y", 1, 250, 12, nullptr, {0, 0, 0, 180, 0, 0}, 180e3 / 3000 / R_base},
        {"IPE 300 M_x", 0, 0, 0, "IPE300", {0, 0, 0, 0, 0, 4}, 4e6 * 10.7 / I_T_ipe / R_base},
        {"Z", PROFILTYP_Z, 200, 8, nullptr, {100, 0, 0, 0, 0, 0}, -1},
        {"box", PROFILTYP_KASTEN, 300, 10, nullptr, {100, 0, 0, 0, 0, 0}, -1},
    };
    for (const auto& c : cases) {
        Desktop d;
        const std::string list = Run_Connection(
            d,
            [&c](Stahlprofil* p) {
                if (c.name) Init_Profile_From_Name(p, c.name);
                else Typed(p, c.type, c.h, c.t_w);
                if (c.type == PROFILTYP_Z) p->b_fo = p->b_fu = 150, p->t_fo = p->t_fu = 11;
                if (c.type == PROFILTYP_KASTEN) p->b_fo = p->b_fu = 200, p->t_fo = p->t_fu = 15, p->b_ueo = p->b_ueu = 20;
            },
            8.0, c.F, true, [](SchweissnahtAnschluss* r) {
                r->naht.weld_kind = 2, r->naht.full_penetration = 1, r->naht.all_round = 1;
                r->naht.profile.material.grade = r->naht.plate.material.grade = r->naht.material.grade = 2;
            });
        const size_t result = list.find("Maximale Ausnutzung:");
        if (c.U < 0) {
            EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos) << c.what;
            EXPECT_NE(list.find("Profil nicht implementiert"), std::string::npos) << c.what;
            continue;
        }
        ASSERT_NE(result, std::string::npos) << c.what;
        EXPECT_NEAR(Value_After(list, kWeldMaximumU, result), c.U, 0.0005) << c.what;
        EXPECT_NE(list.find("   ma\xE1gebend: "), std::string::npos) << c.what;
        EXPECT_NE(list.find("Beiwert f\x81r Stumpfn\x84hte (Zug und Schub"), std::string::npos) << c.what;
        EXPECT_EQ(list.find("Nahtdicke"), std::string::npos) << c.what;
        EXPECT_EQ(list.find(c.U > 1 ? "Nachweis erbracht" : "nicht gew\x84hrleistet"), std::string::npos) << c.what;
    }
}

// A web beyond its b/t limit is refused, not verified: welded I 1000 x 300
// x 8 x 20, St 52, V_z 900 kN, welded all round (a = 5): the web's 960 / 8
// = 120 against 0.84 sqrt(5.34 189800 / (117.19 1.1)) = 74.5 under tau =
// 900 / (96 0.8) kN/cm² (its stresses alone pass, U_sigma 0.66).
TEST(DinBatch, WebBeyondItsBtLimitIsNotVerified) {
    Desktop d;
    const double F[6] = {0, 0, 0, 0, 900, 0};
    const std::string list = Run_Connection(
        d,
        [](Stahlprofil* p) {
            Typed(p, PROFILTYP_I, 1000, 8);
            p->b_fo = p->b_fu = 300, p->t_fo = p->t_fu = 20;
        },
        5.0, F, false, [](SchweissnahtAnschluss* r) {
            r->naht.profile.material.grade = r->naht.plate.material.grade = r->naht.material.grade = 2;
        });
    EXPECT_NE(list.find("   b/t = 120.0 > grenz(b/t) = 74.5 nach DIN 18800-1"), std::string::npos);
    EXPECT_NE(list.find("\n \xCE" "b\xCEu  Beulsicherheitsnachweis nach DIN 18800-3 erforderlich!\n"),
              std::string::npos);
    EXPECT_NE(list.find("Beulnachweis nach DIN 18800-3 n\x94tig:\xCEr\xCEtLk 1"), std::string::npos);
    EXPECT_NE(list.find("Tragf\x84higkeit nicht gew\x84hrleistet"), std::string::npos);
    EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
}

// A circular tube's wall is a part of its profile as a plate is: a fillet
// throat above 0.7 t of it fails the case (CHS 168.3 x 4, a 6 > 0.7 4 =
// 2.80 mm on a 20 mm plate: the run ended "Nachweis erbracht"), and a wall
// beyond its d/t is a shell whose buckling check is DIN 18800-4's, in the
// final result and the table's legend too (CHS 500 x 4, N -776.78 kN: d/t
// 125 > 122.5).
TEST(DinBatch, TubesAreJudgedByTheirWall) {
    Desktop d, e;
    const double N300[6] = {300, 0, 0, 0, 0, 0}, N777[6] = {-776.78, 0, 0, 0, 0, 0};
    const std::string throat = Run_Typed(d, 9, 168.3, 4.0, 6.0, N300);
    EXPECT_NE(throat.find("Nahtdicke a = 6.0 mm > 0.7\xCE/.\xCErt = 2.80 mm (Wand, t = 4.0 mm)"), std::string::npos)
        << throat;
    EXPECT_NE(throat.find("Nicht erf\x81llt in:"), std::string::npos);
    EXPECT_EQ(throat.find("Nachweis erbracht"), std::string::npos);
    const std::string shell = Run_Typed(e, 9, 500.0, 4.0, 2.8, N777, true,
                                        [](SchweissnahtAnschluss* r) { r->print.ergebnisumfang = ERGEBNISUMFANG_TABELLARISCH; });
    EXPECT_NE(shell.find("Beulnachweis nach DIN 18800-4 n\x94tig:"), std::string::npos) << shell;
    EXPECT_NE(shell.find("Beulsicherheitsnachweis nach DIN 18800-4 erforderlich, nicht gef\x81hrt"), std::string::npos);
    EXPECT_EQ(shell.find("18800-3"), std::string::npos);
}

// A case whose plate needs DIN 18800-3's buckling check keeps the stress
// ratio its block prints in the final result. Rolled I 400 x 180 x 6 x 12,
// r 18, S235, full penetration: A = 2 180 12 + 376 6 + 4 (1 - pi/4) 18² =
// 6854.1 mm²; Lk 1 N -1300 kN: sigma = 189.67 N/mm², 0.869 of 240 / 1.1,
// its web (400 - 2 (12 + 18)) / 6 = 56.7 beyond grenz(b/t); Lk 2 N -200 kN
// within its limits at 0.134. The section's maximum is Lk 1's, the case is
// named for its buckling check and the proof is not complete.
TEST(DinBatch, CaseNeedingItsBucklingCheckKeepsItsStressRatio) {
    Desktop d;
    const double F[6] = {-1300, 0, 0, 0, 0, 0};
    const double A = 2 * 180 * 12 + 376 * 6 + 4 * (1 - M_PI / 4) * 18 * 18, R = 240 / kGammaM;
    const std::string list = Run_Connection(
        d,
        [](Stahlprofil* p) {
            Typed(p, PROFILTYP_I, 400, 6);
            p->b_fo = p->b_fu = 180, p->t_fo = p->t_fu = 12, p->rolled = 1, p->r_1 = 18;
        },
        5.0, F, true, [](SchweissnahtAnschluss* r) {
            r->naht.weld_kind = 2, r->naht.full_penetration = 1;
            const Lastfall first = r->loads[0];
            Alloc_Lasten(r, 2);
            r->loads[0] = first, r->loads[1] = first;
            r->loads[1].forces.N = -200e3;
        });
    const size_t result = list.find("Maximale Ausnutzung:");
    ASSERT_NE(result, std::string::npos);
    EXPECT_NE(list.find("b/t = 56.7 > grenz(b/t)"), std::string::npos);
    EXPECT_NE(list.find("Querschnitt\xCEtLk 1\xCEtU", result), std::string::npos);
    EXPECT_NEAR(Value_After(list, "U\xCE\\\xCC\xCEr = ", result), 1300e3 / A / R, 0.0006);
    EXPECT_NE(list.find("Beulnachweis nach DIN 18800-3 n\x94tig:\xCEr\xCEtLk 1 ", result), std::string::npos);
    EXPECT_NE(list.find("Tragf\x84higkeit nicht gew\x84hrleistet", result), std::string::npos);
}

// A plate's width b of its b/t ends where the profile's own plate ends: at
// the toes of the welds that join a welded profile, at a rolled one's root
// radius. Welded I 400 x 576 x 20 x 20 (S235) under sigma = N / A = 216
// N/mm² (A = 2 576 20 + 360 20 = 30240 mm²): its outstand (576 - 20) / 2 =
// 278 mm, (278 - 4 sqrt 2) / 20 = 13.62 from the toes of its welds a 4,
// 13.90 without them, both past 12.9 sqrt(240 / (216 1.1)) = 12.97 (taken
// to end at min(t_w, t_f) it was 12.9 and passed). Rolled I 360 x 170 x 8 x
// 12.7 with r 18, at sigma = 0.99 240 / 1.1 on its plates (A = 2 170 12.7 +
// 334.6 8 = 6994.8 mm²): its web (360 - 2 (12.7 + 18)) / 8 = 37.33 within
// 37.8 sqrt(240 / (0.99 240)) = 37.99 (39.83 to the thinner plate's
// thickness, refused).
TEST(DinBatch, PlateWidthsEndAtTheWeldsOrTheRootRadius) {
    const struct {
        double h, t_w, b, t_f, a, r, sigma, A;
        const char* line;  // null: within its limits
    } cases[] = {
        {400, 20, 576, 20, 4, 0, 216, 30240, "   b/t = 13.6 > grenz(b/t) = 13.0 nach DIN 18800-1, einseitig"},
        {400, 20, 576, 20, 0, 0, 216, 30240, "   b/t = 13.9 > grenz(b/t) = 13.0 nach DIN 18800-1, einseitig"},
        {360, 8, 170, 12.7, 0, 18, 0.99 * 240 / 1.1, 6994.8, nullptr},
    };
    for (const auto& c : cases) {
        Desktop d;
        const double F[6] = {-c.sigma * c.A / 1e3, 0, 0, 0, 0, 0};
        const std::string list = Run_Connection(
            d,
            [&c](Stahlprofil* p) {
                Typed(p, PROFILTYP_I, c.h, c.t_w);
                p->b_fo = p->b_fu = c.b, p->t_fo = p->t_fu = c.t_f;
                p->a_o = p->a_u = c.a, p->rolled = c.r > 0, p->r_1 = c.r;
            },
            5.0, F, false);
        EXPECT_EQ(list.find("Beulsicherheitsnachweis nach DIN 18800-3") != std::string::npos, c.line != nullptr)
            << c.h << " a " << c.a;
        if (c.line) {
            EXPECT_NE(list.find(c.line), std::string::npos) << c.a;
        }
    }
}

// The shipped DIN example: the generator writes its input, the program its
// list and plot file as shipped (examples/din_he200a/expected, each line
// checked by hand: HAND_CHECK.md). A file of the user's named "file" in
// the project folder stays as it was, and the run writes nothing there but
// the component's list and plot file.
TEST(DinBatch, ExampleAsShipped) {
    Desktop d;
    const std::string out = d.dir.file("gen.INP");
    const std::string cmd =
        "DATA='" + d.dir.file("data") + "' '" + WELD_BINARY_DIR + "/bin/make_input' din 4 '" + out + "' 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(testutil::Read_File(out), testutil::Read_File(kExamples + "din_he200a/D001_01.INP"));
    d.Add("din_he200a", "D001");
    const std::string mine = "the user's own notes\n";
    testutil::Write_File(d.project + "/file", mine);
    ASSERT_EQ(d.Run("D001 0 1 1 -refresh"), 1) << d.err;
    EXPECT_EQ(d.out + d.err, "");
    EXPECT_EQ(d.File("file"), mine);
    EXPECT_EQ(d.Files(), (std::vector<std::string>{"D0010001.SPF", "D001_01.INP", "D001_01.OLI", "D001_01.TXT", "file"}));
    for (const char* name : {"D001_01.OLI", "D0010001.SPF"}) {
        const std::string want = testutil::Read_File(kExamples + "din_he200a/expected/" + name);
        ASSERT_FALSE(want.empty()) << name;
        EXPECT_EQ(want, d.File(name)) << name;
    }
}

// A material given by its own strengths takes the alpha_w of the listed
// grade of its f_y,k's band; the list prints the one used.
// A flat bar 200 x 20, profile and plate of own f_y,k 460 / f_u
// 540 N/mm², a = 5 mm all round with end craters, N = +600 kN: A_w = 2 5
// (190 + 10) = 2000 mm², sigma_w = 300.0 N/mm²; alpha_w 0.60 (S460 N/NL, the
// list's grade of the band 360 .. 460): sigma_w,R,d = 0.6 460/1.1 = 250.9,
// U_w = 1.196, not verified - as S460 N/NL from the list. The bar: sigma =
// 600e3/4000 = 150 N/mm² against 460/1.1: 0.359. Own f_y,k 690 / f_u 770:
// DIN lists no grade above 460, the welds are not checked (the list says
// why in the material, the case and the final result), the bar is, 150
// against 690/1.1: 0.239; not verified.
TEST(DinBatch, OwnStrengthsTakeTheWeldFactorOfTheirBandsGrade) {
    const double F[6] = {600, 0, 0, 0, 0, 0};
    const double A_w = 2 * 5 * (190 + 10), sigma_w = F[0] * 1e3 / A_w;
    EXPECT_DOUBLE_EQ(sigma_w, 300.0);
    auto lines = [](const std::string& list) {
        std::vector<std::string> out;
        size_t at = 0;
        for (size_t end; (end = list.find('\n', at)) != std::string::npos; at = end + 1)
            out.push_back(list.substr(at, end - at));
        return out;
    };
    auto format = [](const char* f, auto... v) {
        char text[400];
        std::snprintf(text, sizeof text, f, v...);
        return std::string(text);
    };
    const std::string weld_row = " \xCEtSchwei\xE1n\x84hte\xCEtLk 1\xCEtU\xCE\\w\xCEr = ";
    const std::string section_row = " \xCEtQuerschnitt\xCEtLk 1\xCEtU\xCE\\\xCC\xCEr = ";
    const std::string failed = format(" \xCE" "B%s", Line_Proof_Failed());
    struct Case {
        const char* what;
        int grade;      // of the weld grade table; -1: own values f_y, f_u
        double f_y, f_u;
        std::vector<std::string> want;
    };
    const double R = 0.60 * 460 / kGammaM, U = sigma_w / R;
    EXPECT_NEAR(R, 250.9, 0.05);
    EXPECT_NEAR(U, 1.196, 5e-4);
    const std::vector<std::string> weld_lines = {
        "   l\xCE\\w\xCEr =  40.0 cm\xCEr      A\xCE\\w\xCEr =  20.0 cm\xCE/2\xCEr     y\xCE\\w\xCEr =   0.0 cm      "
        "z\xCE\\w\xCEr =   0.0 cm",
        format(" \xCE" "bAusnutzung   \xCEr(\xBA\xCE\\w\xCEr = 0.60     \xCC\xCE\\w,R,d\xCEr = %5.1f N/mm\xCE/2\xCEr)", R),
        format("%s%.3f  >  1  %s", weld_row.c_str(), U, Mark_Not_Ok()),
        format("%s%.3f  <  1  %s", section_row.c_str(), 150 / (460 / kGammaM), Mark_Ok()), failed};
    std::vector<std::string> own460 = {" Stahlparameter:", " char. Streckgrenze f\xCE\\y,k\xCEr = 460.0 N/mm\xFD",
                                       " Beiwert f\x81r Kehln\x84hte \xBA\xCE\\w\xCEr = 0.60"};
    own460.insert(own460.end(), weld_lines.begin(), weld_lines.end());
    std::vector<std::string> listed = {" Stahlg\x81te S460 N/NL",
                                       " char. Streckgrenze f\xCE\\y,k,t\xF3" "40mm\xCEr = 460.0 N/mm\xFD,  "
                                       "f\xCE\\y,k,t>40mm\xCEr = 430.0 N/mm\xFD",
                                       " Beiwert f\x81r Kehln\x84hte \xBA\xCE\\w\xCEr = 0.60"};
    listed.insert(listed.end(), weld_lines.begin(), weld_lines.end());
    const std::string above = "DIN 18800 kennt keine Stahlsorte mit f\xCE\\y,k\xCEr > 460 N/mm\xFD";
    const std::vector<std::string> own690 = {
        " Stahlparameter:", " char. Streckgrenze f\xCE\\y,k\xCEr = 690.0 N/mm\xFD",
        " " + above + ": kein \xBA\xCE\\w\xCEr, Schwei\xE1n\x84hte nicht nachgewiesen",
        " \xCE" "b\xCEuSchwei\xE1n\x84hte\xCEr",
        "   Kein Nachweis (Profil f\xCE\\y,k\xCEr = 690.0 N/mm\xCE/2\xCEr, Anschlussplatte f\xCE\\y,k\xCEr = 690.0 "
        "N/mm\xCE/2\xCEr):",
        "   " + above + ", kein \xBA\xCE\\w\xCEr  " + std::string(Mark_Alert()),
        format("%s%.3f  <  1  %s", section_row.c_str(), 150 / (690 / kGammaM), Mark_Ok()),
        " \xCEtSchwei\xE1n\x84hte\xCEtkein Nachweis: f\xCE\\y,k\xCEr > 460 N/mm\xFD, kein \xBA\xCE\\w\xCEr nach DIN 18800 "
        "(Eingabe)  " + std::string(Mark_Alert()),
        failed};
    const Case cases[] = {{"own 460", -1, 460, 540, own460}, {"S460 N/NL", 7, 0, 0, listed}, {"own 690", -1, 690, 770, own690}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desktop d;
        const std::string list = Run_Typed(d, 1, 200.0, 20.0, 5.0, F, true, [&c](SchweissnahtAnschluss* r) {
            r->naht.full_length = 0;
            for (Materialparameter_Record* m : {&r->naht.material, &r->naht.profile.material, &r->naht.plate.material}) {
                m->kind = 0;
                m->grade = c.grade < 0 ? 0 : c.grade;
                m->own_values = c.grade < 0;
                if (c.grade >= 0) continue;
                m->f_y = m->f_y1 = m->f_y2 = m->f_y3 = c.f_y;
                m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = c.f_u;
            }
        });
        const std::vector<std::string> got = lines(list);
        for (const std::string& line : c.want)
            EXPECT_NE(std::find(got.begin(), got.end(), line), got.end()) << line << "\n" << list;
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
        // Beyond the list nothing of the welds is shown.
        EXPECT_EQ(list.find("Schwei\xE1naht-Spannungen") == std::string::npos, c.f_y > 460);
    }
}

// An EC 3 case beside the DIN ones, run the same way: a utilisation just
// above 1 through the built program: a circular tube
// 168.3 x 5 mm in S355 welded all round (a = 4 mm, ring at r = 84.15 mm) to
// its plate, twisted by M_x alone, checked by the directional method.
// Bredt: tau = M_x / (2 pi r² a) (W_w,t = 2 pi 84.15² 4 = 177.97 cm³), the
// shear along the weld alone: sigma_1,w,Ed = 3^1/2 tau; f_1w,d = f_u /
// (beta_w gamma_M2) = 490 / (0.9 1.25) = 435.56 N/mm². M_x = 44.776 kNm:
// tau = 251.59, sigma_1 = 435.77 N/mm², U = 1.00048, which the rule counts
// as 1: every line that judges it says so and none puts ">" beside "ok";
// the final result names the rule. With a tolerance of 2 % and M_x = 45.2
// kNm (U = 1.0100) the verdict's note stands in a row of its own under it.
TEST(CountedAsOne, EveryLineSaysTheRuleAndTheFinalResultNamesIt) {
    const double r = 84.15, a = 4.0, M_x = 44.776e6;
    const double tau = M_x / (2 * M_PI * r * r * a), s1 = std::sqrt(3.0) * tau, f1 = 490.0 / (0.9 * 1.25);
    ASSERT_NEAR(s1, 435.77, 0.005);
    ASSERT_NEAR(f1, 435.56, 0.005);
    ASSERT_TRUE(s1 / f1 > 1.0 && s1 / f1 < 1.001);
    const std::string ok = Mark_Ok(), rule = "\xCEr (< 1.001 z\x84hlt als 1)";
    Desktop d;
    const std::string list = Run_Tube(d, 44.776, 0.0);
    // The four points of the ring, "Max:" and the final result.
    const std::string point = "\xCEt\xCEt\xCEt\xCEt\x88  U\xCE\\w\xCEr = 1.0005  \xF7  1  " + ok + "\xCEr\n";
    const std::string note = "\xCEt\xCEt\xCEt\xCEt(< 1.001 z\x84hlt als 1)\n";
    size_t n = 0;
    for (size_t at = list.find(point + " " + note); at != std::string::npos; at = list.find(point + " " + note, at + 1))
        ++n;
    EXPECT_EQ(n, 4u) << list;
    EXPECT_NE(list.find(" Max:  \xCEt\xCC\xCE\\1,w,Ed\xCEr = 435.77 N/mm\xFD  \xF7  f\xCE\\1w,d\xCEr = 435.56 N/mm\xFD  \x88  "
                        "U\xCE\\w\xCEr = 1.0005  \xF7  1  " +
                        ok + "\xCEr\n  \xCEt(< 1.001 z\x84hlt als 1)\n"),
              std::string::npos);
    EXPECT_NE(list.find(" \xCEtSchwei\xE1n\x84hte\xCEtLk 1, Pkt. 0\xCEtU\xCE\\w\xCEr = 1.0005  \xF7  1  " + ok + rule + "\n"),
              std::string::npos);
    EXPECT_NE(list.find(" \xCE" "B" + std::string(Line_Proof_Ok()) +
                        "\xCEr  (Ausnutzung \x81" "ber 1 und unter 1.001 z\x84hlt als 1)\n"),
              std::string::npos);
    EXPECT_EQ(list.find("  >  f\xCE\\1w,d"), std::string::npos);
    EXPECT_EQ(list.find("nicht ok"), std::string::npos);
    // Within a tolerance of 2 %: U = 1.0100, the note under the verdict.
    Desktop t;
    const std::string tolerated = Run_Tube(t, 45.2, 2.0);
    const std::string within = "\x88  U\xCE\\w\xCEr = 1.010  \xF3  1.02  " + ok + "\xCEr\n";
    EXPECT_NE(tolerated.find("\xCEt" + within + " \xCEt\xCEt\xCEt\xCEt(2% Toleranz)\n"), std::string::npos) << tolerated;
    EXPECT_NE(tolerated.find(within + "  \xCEt(2% Toleranz)\n"), std::string::npos) << tolerated;
}

// The materials of a DIN 18800 connection through the built program, in the
// batch and in the window (opened and saved with "Ende": the list the
// window writes is the batch's): two parts of different steels each with
// its own weld factor, own strengths decided on the value the list prints,
// stainless steel and a grade without strengths for its thickness refused
// in words. A flat bar 200 x 20 on a 20 mm plate, welded all round with a
// = 5 mm and end craters: A_w = 2 5 (190 + 10) = 2000 mm², N = +290 kN:
// sigma_w = 145.0 N/mm² against sigma_w,R,d = alpha_w f_y,k / 1.1 (DIN
// 18800-1 El. 829) of the weaker part (the smaller alpha_w f_y,k).
namespace din_materials_roads {

constexpr double kSigmaW = 290e3 / (2 * 5 * (190 + 10));  // 145.0 N/mm²

enum { kS235 = 0, kS355 = 2, kS460N = 7, kS275MH = 22 };  // rows of the weld grade table

// One part's material: a grade of the weld grade table, or own strengths
// f_y / f_u (grade < 0), or stainless steel (its strengths 210 / 520).
struct Steel {
    int grade;
    double f_y, f_u;
    int own;
};
const Steel kStainless = {WELD_GRADE_STAINLESS, 210, 520, 0};
Steel Listed(int grade) { return {grade, 0, 0, 0}; }
Steel Own(double f_y, double f_u) { return {0, f_y, f_u, 1}; }

void Set(Materialparameter_Record* m, const Steel& s) {
    m->kind = 0, m->grade = s.grade, m->own_values = s.own;
    if (!s.own && s.grade != WELD_GRADE_STAINLESS) return;
    m->f_y = m->f_y1 = m->f_y2 = m->f_y3 = s.f_y;
    m->f_u = m->f_u1 = m->f_u2 = m->f_u3 = s.f_u;
    m->beta_w = 1.0;
}

// The flat bar 200 x t_w of Add_Din_Connection on its 20 mm plate, welded
// all round with a = 5 mm and end craters, N = +290 kN, code 1 DIN 18800,
// 0 EC 3.
void Add_Flat_Bar(Desktop& d, const Steel& profile, const Steel& plate, double t_w, int code) {
    const double F[6] = {290, 0, 0, 0, 0, 0};
    Add_Din_Connection(d, [t_w](Stahlprofil* p) { Typed(p, 1, 200.0, t_w); }, 5.0, F, true,
                       [&](SchweissnahtAnschluss* r) {
                           r->code_setting = code;
                           r->naht.full_length = 0;
                           r->naht.uniform_grade = 0;
                           Set(&r->naht.material, profile);
                           Set(&r->naht.profile.material, profile);
                           Set(&r->naht.plate.material, plate);
                       });
}

std::vector<std::string> Lines(const std::string& list) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t end; (end = list.find('\n', at)) != std::string::npos; at = end + 1) out.push_back(list.substr(at, end - at));
    return out;
}

// The batch's list, and the window's of the same file opened and saved
// untouched ("Ende", "speichern und beenden"): they are the same.
std::string Both_Roads(const Steel& profile, const Steel& plate, double t_w = 20.0, int code = 1) {
    Desktop batch, window;
    Add_Flat_Bar(batch, profile, plate, t_w, code);
    Add_Flat_Bar(window, profile, plate, t_w, code);
    EXPECT_EQ(batch.Run("D901 0 1 1 -refresh"), 1) << batch.err;
    testutil::Write_File(window.dir.file("script.txt"), "click 1250 27\nkey 13\n");
    EXPECT_EQ(window.Run("D901 0 1 1", true, "VEK_SCRIPT='" + window.dir.file("script.txt") + "'"), 1) << window.err;
    // The last line names the input file each run wrote the list of: the
    // window saved its own (the grades' strengths refreshed).
    const std::string list = batch.File("D901_01.OLI"), shown = window.File("D901_01.OLI");
    const std::vector<std::string> a = Lines(list.substr(0, list.rfind("#SOURCE"))),
                                   b = Lines(shown.substr(0, shown.rfind("#SOURCE")));
    EXPECT_EQ(a.size(), b.size());
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) {
            ADD_FAILURE() << "line " << i + 1 << ": batch " << a[i] << " | window " << b[i];
            break;
        }
    return list;
}


bool Has_Line(const std::string& list, const std::string& line) {
    for (const std::string& l : Lines(list))
        if (l == line) return true;
    return false;
}

std::string Format(const char* f, double a, double b = 0) {
    char text[300];
    std::snprintf(text, sizeof text, f, a, b);
    return text;
}

// The case's weld lines: the factor and strength it takes, and the final
// result's row of the welds.
std::vector<std::string> Weld_Lines(double alpha_w, double f_y) {
    const double R = alpha_w * f_y / kGammaM;
    return {Format(" \xCE" "bAusnutzung   \xCEr(\xBA\xCE\\w\xCEr = %.2f     \xCC\xCE\\w,R,d\xCEr = %5.1f N/mm\xCE/2\xCEr)",
                   alpha_w, R),
            Format(" \xCEtSchwei\xE1n\x84hte\xCEtLk 1\xCEtU\xCE\\w\xCEr = %.3f  <  1  ", kSigmaW / R) + Mark_Ok()};
}

const std::string kOwnHead = " Stahlparameter:";
// What only a computed case writes (the final result's heading).
const std::string kNoCase = "Maximale Ausnutzung";
std::string Own_F_Y(const char* shown) {
    return std::string(" char. Streckgrenze f\xCE\\y,k\xCEr = ") + shown + " N/mm\xFD";
}
std::string Fillet_Factor(double alpha_w) { return Format(" Beiwert f\x81r Kehln\x84hte \xBA\xCE\\w\xCEr = %.2f", alpha_w); }


// Own f_y,k 240 / f_u 360 on an S460 N/NL plate: each part its own factor
// (own 240: 0.95, S460 N/NL 0.60), 0.95 240 = 228 < 0.60 460 = 276: the
// bar governs, sigma_w,R,d = 207.27, U_w = 145 / 207.27 = 0.700 (the
// plate's 0.60 stood for the bar's: 130.9, 1.108 "nicht ok"); the same as
// the bar of S235 from the list, and with the steels swapped. An own 400
// bar on an S355 plate: 0.60 400 = 240 < 0.80 360 = 288, U_w = 145 /
// 218.18 = 0.665.
TEST(DinMaterialsRoads, EachPartWithItsOwnWeldFactor) {
    const struct {
        const char* what;
        Steel profile, plate;
        double alpha_w, f_y;
        std::vector<std::string> lines;
    } cases[] = {
        {"own 240 on S460 N/NL", Own(240, 360), Listed(kS460N), 0.95, 240,
         {" Profil: Stahlparameter:", Own_F_Y("240.0"), Fillet_Factor(0.95), " Platte: Stahlg\x81te S460 N/NL",
          Fillet_Factor(0.60)}},
        {"S235 on S460 N/NL", Listed(kS235), Listed(kS460N), 0.95, 240, {}},
        {"S460 N/NL on own 240", Listed(kS460N), Own(240, 360), 0.95, 240, {}},
        {"own 400 on S355", Own(400, 500), Listed(kS355), 0.60, 400, {Fillet_Factor(0.60), Fillet_Factor(0.80)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string list = Both_Roads(c.profile, c.plate);
        std::vector<std::string> want = Weld_Lines(c.alpha_w, c.f_y);
        want.insert(want.end(), c.lines.begin(), c.lines.end());
        for (const std::string& line : want) EXPECT_TRUE(Has_Line(list, line)) << line << "\n" << list;
        EXPECT_NE(list.find("Nachweis erbracht"), std::string::npos);
    }
    EXPECT_NEAR(kSigmaW / (0.95 * 240 / kGammaM), 0.6996, 5e-5);
}

// An own f_y,k is decided on the value the list prints (one decimal):
// 460.04 is 460.0, within the list (0.60: 145 / 250.91 = 0.578), not
// refused above 460; 240.001 is 240.0 (0.95: 0.700), not 0.80; 240.06 is
// 240.1 and 0.80: sigma_w,R,d = 0.80 240.1 / 1.1 = 174.62, U_w = 0.830.
TEST(DinMaterialsRoads, OwnYieldStrengthDecidedAsPrinted) {
    const struct {
        double typed;
        const char* shown;
        double f_y, alpha_w;
    } cases[] = {{460.04, "460.0", 460.0, 0.60}, {240.001, "240.0", 240.0, 0.95}, {240.06, "240.1", 240.1, 0.80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Steel own = Own(c.typed, c.typed + 100);
        const std::string list = Both_Roads(own, own);
        std::vector<std::string> want = Weld_Lines(c.alpha_w, c.f_y);
        want.insert(want.end(), {kOwnHead, Own_F_Y(c.shown), Fillet_Factor(c.alpha_w)});
        for (const std::string& line : want) EXPECT_TRUE(Has_Line(list, line)) << line << "\n" << list;
        EXPECT_EQ(list.find("kennt keine Stahlsorte"), std::string::npos);
    }
}

// Stainless steel has no rules in DIN 18800: refused in words before any
// case, in the profile or the plate; the list holds nothing computed. Under
// EC 3 it is checked as before. Its row with the own-values switch holds
// strengths the user typed, printed as own steel parameters: checked as own
// steel of its band, 210 N/mm² 0.95: sigma_w,R,d = 0.95 210 / 1.1 = 181.36,
// U_w = 145 / 181.36 = 0.799.
TEST(DinMaterialsRoads, StainlessSteelIsRefused) {
    Steel own_stainless = kStainless;
    own_stainless.own = 1;
    const std::string own = Both_Roads(own_stainless, own_stainless);
    std::vector<std::string> want = Weld_Lines(0.95, 210);
    want.insert(want.end(), {kOwnHead, Own_F_Y("210.0"), Fillet_Factor(0.95)});
    for (const std::string& line : want) EXPECT_TRUE(Has_Line(own, line)) << line << "\n" << own;
    EXPECT_EQ(own.find("nichtrostend"), std::string::npos);
    const struct {
        Steel profile, plate;
    } cases[] = {{kStainless, kStainless}, {Listed(kS235), kStainless}, {kStainless, Listed(kS355)}};
    const std::string refusal =
        " DIN 18800 kennt keinen nichtrostenden Stahl (Edelstahl)  \x88  Nachweise werden nicht gef\x81hrt ";
    for (const auto& c : cases) {
        const std::string list = Both_Roads(c.profile, c.plate);
        EXPECT_NE(list.find(refusal), std::string::npos) << list;
        EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
        EXPECT_EQ(list.find(kNoCase), std::string::npos);
        // No DIN strength of it (own values stand as given, beside the refusal).
        EXPECT_EQ(list.find("f\xCE\\y,k\xCEr = 210.0"), std::string::npos);
    }
    const std::string ec = Both_Roads(kStainless, kStainless, 20.0, 0);
    EXPECT_EQ(ec.find("nichtrostend"), std::string::npos);
    EXPECT_NE(ec.find(kNoCase), std::string::npos);
}

// S275 MH/MLH (EN 10219) has no strengths above 40 mm. A bar 50 mm thick
// of it is refused by the input check; under DIN its material line shows
// f_y,k up to 40 mm alone (not the 255 of S275 (St44) above), and no case
// is computed. 20 mm thick it is S275 (St44): 0.95 275 = 261.25 < 0.80
// 360 = 288 of an S355 plate, U_w = 145 / 237.5 = 0.611.
TEST(DinMaterialsRoads, GradeWithoutStrengthsForItsThicknessComputesNothing) {
    const std::string only_40 = " char. Streckgrenze f\xCE\\y,k,t\xF3" "40mm\xCEr = 275.0 N/mm\xFD";
    const std::string thick = Both_Roads(Listed(kS275MH), Listed(kS355), 50.0);
    EXPECT_TRUE(Has_Line(thick, only_40)) << thick;
    EXPECT_EQ(thick.find("255.0"), std::string::npos);
    EXPECT_NE(thick.find("Profil: Stahlg\x81te S275 MH/MLH ohne Festigkeitswerte f\x81r t = 50.0 mm  \x88  "
                         "Nachweise werden nicht gef\x81hrt"),
              std::string::npos)
        << thick;
    EXPECT_EQ(thick.find(kNoCase), std::string::npos);
    EXPECT_EQ(thick.find("Nachweis erbracht"), std::string::npos);
    const std::string thin = Both_Roads(Listed(kS275MH), Listed(kS355), 20.0);
    EXPECT_TRUE(Has_Line(thin, only_40)) << thin;
    for (const std::string& line : Weld_Lines(0.95, 275)) EXPECT_TRUE(Has_Line(thin, line)) << line << "\n" << thin;
}

}  // namespace din_materials_roads
