// The welds of a DIN 18800 connection whose two parts are of different
// steels, listed grades and own strengths alike: each part has its own
// alpha_w with its own f_y,k (DIN 18800-1 Table 21: S235 (St37) 0.95 with
// 240 N/mm², S355 (St52) 0.80 with 360, S460 N/NL 0.60 with 460; own
// strengths the factor of the listed grade of their band, up to 240 0.95,
// up to 360 0.80, up to 460 0.60), and the weld is as strong as the weaker
// part: sigma_w,R,d = min(alpha_w f_y,k) / gamma_M (El. 829).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "profiles/geschweisster_anschluss.h"
#include "support/global_state.h"
#include "weldcheck/din_check.h"

// A namespace of its own, the tests in it too: they are built together
// with others.
namespace din_two_steels {

const testutil::Global_Reset reset_din(Reset_Anschluss_State);

constexpr double kGammaM = 1.1;

// One part's steel: its grade code (a row of the DIN catalogue, or own
// strengths), and what the table above gives it.
struct Steel {
    const char* name;
    int code;
    double f_y, alpha_w;
};

const Steel kSteels[] = {
    {"S235 (St37)", 5, 240, 0.95}, {"S355 (St52)", 7, 360, 0.80},  {"S460 N/NL", 12, 460, 0.60},
    {"own 200", DIN_GRADE_OWN_VALUES, 200, 0.95}, {"own 240", DIN_GRADE_OWN_VALUES, 240, 0.95},
    {"own 300", DIN_GRADE_OWN_VALUES, 300, 0.80}, {"own 360", DIN_GRADE_OWN_VALUES, 360, 0.80},
    {"own 400", DIN_GRADE_OWN_VALUES, 400, 0.60}, {"own 460", DIN_GRADE_OWN_VALUES, 460, 0.60},
};

// Every family the check builds, typed in (every part at most 40 mm),
// welded all round, or joined by a full-penetration butt weld.
struct Family {
    int family;
    double h, b, t, s;
};
const Family kFamilies[] = {{ANSCHLUSS_I, 300, 200, 15, 10},    {ANSCHLUSS_RHS, 200, 100, 8, 8},
                            {ANSCHLUSS_CHANNEL, 200, 80, 11, 8}, {ANSCHLUSS_TEE, 150, 150, 12, 8},
                            {ANSCHLUSS_ANGLE, 150, 100, 10, 10}, {ANSCHLUSS_CHS, 168.3, 168.3, 8, 8},
                            {ANSCHLUSS_FLAT, 200, 20, 20, 20},   {ANSCHLUSS_ROUND, 40, 40, 0, 0}};

GeschweissterAnschluss Joint(const Family& f, const Steel& profile, const Steel& plate, bool butt) {
    GeschweissterAnschluss r;
    Init_Geschweisster_Anschluss(&r);
    r.family = f.family;
    r.h = r.h2 = f.h, r.b = r.b2 = f.b, r.t = r.t2 = f.t, r.s = r.s2 = f.s;
    r.load[ANSCHLUSS_GAMMA_M] = kGammaM;
    r.load[ANSCHLUSS_N] = 100;
    r.load[ANSCHLUSS_M_Y] = 2;
    r.t_p = 20.0;
    r.weld_kind = ANSCHLUSS_WELD_ALL_ROUND;
    r.end_crater = ANSCHLUSS_FULL_LENGTH;
    r.full_penetration = butt;
    r.a_w = butt ? 0.0 : 4.0;
    r.grades.grade = profile.code;
    r.grades.user_f_y = static_cast<float>(profile.code == DIN_GRADE_OWN_VALUES ? profile.f_y : 0.0);
    r.grades.weld_grade = plate.code;
    r.grades.weld_f_y = static_cast<float>(plate.code == DIN_GRADE_OWN_VALUES ? plate.f_y : 0.0);
    // What the program hands over with own strengths of the plate: their
    // band's factor.
    r.grades.weld_alpha_w = static_cast<float>(plate.alpha_w);
    return r;
}


// Every family, fillet and full-penetration welds, every pair of the
// steels above as profile and plate: alpha_w is that of the part whose
// alpha_w f_y,k is the smaller (the plate's on a tie), sigma_w,R,d of the
// fillet welds that product / 1.1, and the factor the page shows before
// the check has run (Din_Weld_Alpha_w) is the one the check takes. Own
// 240 on an S460 N/NL plate: 0.95 240 = 228 < 0.60 460 = 276, alpha_w
// 0.95, sigma_w,R,d 207.27 (the plate's 0.60 stood for the profile's:
// 0.60 240 / 1.1 = 130.9).
TEST(DinTwoSteels, EachPartTakesItsOwnFactorAndTheWeakerGoverns) {
    for (const Family& f : kFamilies)
        for (bool butt : {false, true})
            for (const Steel& profile : kSteels)
                for (const Steel& plate : kSteels) {
                    SCOPED_TRACE(std::to_string(f.family) + (butt ? " butt " : " fillet ") + profile.name + " on " +
                                 plate.name);
                    GeschweissterAnschluss r = Joint(f, profile, plate, butt);
                    const double w_profile = profile.alpha_w * profile.f_y, w_plate = plate.alpha_w * plate.f_y;
                    const double alpha_w = w_profile < w_plate ? profile.alpha_w : plate.alpha_w;
                    EXPECT_DOUBLE_EQ(Din_Weld_Alpha_w(&r), alpha_w);
                    ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
                    EXPECT_DOUBLE_EQ(r.alpha_w, alpha_w);
                    if (!butt) {
                        EXPECT_NEAR(r.weld_values.sigma_R_d, std::min(w_profile, w_plate) / kGammaM, 1e-9);
                    }
                }
}

// Own strengths of a listed grade's f_y,k are that grade to the welds, on
// either part and whatever steel the other part is: the same utilisations
// in every family.
TEST(DinTwoSteels, OwnStrengthsOfAListedGradeAreThatGrade) {
    const struct {
        const Steel &own, &listed;
    } same[] = {{kSteels[4], kSteels[0]}, {kSteels[6], kSteels[1]}, {kSteels[8], kSteels[2]}};
    for (const Family& f : kFamilies)
        for (const auto& s : same)
            for (const Steel& other : kSteels)
                for (int part = 0; part < 2; part++) {
                    SCOPED_TRACE(std::to_string(f.family) + " " + s.own.name + " beside " + other.name +
                                 (part ? " (plate)" : " (profile)"));
                    GeschweissterAnschluss own = part ? Joint(f, other, s.own, false) : Joint(f, s.own, other, false);
                    GeschweissterAnschluss listed =
                        part ? Joint(f, other, s.listed, false) : Joint(f, s.listed, other, false);
                    ASSERT_EQ(Calc_Anschluss_Querschnitt(&own), 0);
                    ASSERT_EQ(Calc_Anschluss_Querschnitt(&listed), 0);
                    EXPECT_EQ(own.alpha_w, listed.alpha_w);
                    for (int k = 0; k < 3; k++) EXPECT_NEAR(own.U_w[k], listed.U_w[k], 1e-12) << k;
                }
}

// A part beyond the list, or without a strength, leaves the page nothing
// to show.
TEST(DinTwoSteels, NoFactorWhereTheCheckTakesNone) {
    const Steel beyond = {"own 460.5", DIN_GRADE_OWN_VALUES, 460.5, 0.0};
    const Steel none = {"own 0", DIN_GRADE_OWN_VALUES, 0.0, 0.0};
    for (const Steel& odd : {beyond, none}) {
        SCOPED_TRACE(odd.name);
        GeschweissterAnschluss r = Joint(kFamilies[6], odd, kSteels[0], false);
        EXPECT_EQ(Din_Weld_Alpha_w(&r), 0.0);
        r = Joint(kFamilies[6], kSteels[0], odd, false);
        EXPECT_EQ(Din_Weld_Alpha_w(&r), 0.0);
    }
    EXPECT_EQ(Din_Weld_Alpha_w(nullptr), 0.0);
    // A typed factor of own strengths that is no number is no factor: the
    // strengths are refused, not given their band's.
    GeschweissterAnschluss r = Joint(kFamilies[6], kSteels[0], kSteels[4], false);
    r.grades.weld_alpha_w = std::nanf("");
    EXPECT_EQ(Din_Weld_Alpha_w(&r), 0.0);
    EXPECT_EQ(Calc_Anschluss_Querschnitt(&r), 1);
}

}  // namespace din_two_steels
