// The evaluation of a whole connection with stand-in checks whose
// utilisations are known by hand (print_connection.h): the maxima, the
// refusals, the verdict, the input protocol, the preface and the case in
// detail.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "base/cp850.h"
#include "platform/font.h"
#include "platform/msgbox.h"
#include "printlist/oli_para.h"
#include "printlist/verdict.h"
#include "weldapp/print_connection.h"
#include "weldapp/user_comment.h"

using namespace print_test;

TEST(Evaluation, MaximumGoverningCaseAndSectionOutputs) {
    struct Case {
        int section_check;
        std::vector<double> n_kN;
        double max, ct;
        int governing;
    } cases[] = {
        // U_w 0.4 0.7 0.7 0.5: the first of two equal maxima governs.
        {0, {-400, -700, 700, -500}, 0.7, 0.0, 2},
        // U_sigma 0.8 1.4 1.4 1.0 from its own field, never the decoy.
        {1, {-400, -700, 700, -500}, 1.4, 0.25, 2},
        // U_sigma 1.0005 is stored as 1.0 and beats U_w 0.50025; 1.001 and
        // 1.0011 stay as they are.
        {1, {500.25}, 1.0, 0.25, 1},
        {1, {500.5}, 1.001, 0.25, 1},
        {1, {500.55}, 1.0011, 0.25, 1},
    };
    for (const Case& c : cases) {
        Connection k(c.n_kN);
        k.r.section_check = c.section_check;
        Print_Schweissnaht(&k.r, nullptr);
        EXPECT_NEAR(k.r.max_utilisation, c.max, 1e-12) << c.n_kN[0];
        EXPECT_NEAR(k.r.max_ct_utilisation, c.ct, 1e-12);
        EXPECT_EQ(k.r.governing_case, c.governing);
        EXPECT_EQ(k.r.input_error, 0);
    }
}

TEST(Evaluation, ForcesBelowTheSectionThresholdAreNotAFailure) {
    // 0.5 N is load for the weld check but below 0.001 kN for the section check.
    Connection k({0.0005});
    k.r.section_check = 1;
    Print_Schweissnaht(&k.r, nullptr);
    EXPECT_EQ(s_xs_calls, 0);
    EXPECT_EQ(k.r.input_error, 0);
    EXPECT_EQ(k.r.results[0].U_sigma.status, ERGEBNIS_NICHT_GEFUEHRT);
    EXPECT_EQ(k.r.results[0].U_sigma.U, 0.0);
}

// A check that leaves a utilisation that is no number (the section check
// of a profile whose catalogue values were damaged did) fails its case: the
// case has no result (its status says so, no value stands for it), the
// maximum is that of the results (U_w of case 2, 500/1000), the failed case
// governs and is named.
TEST(Evaluation, UtilisationThatIsNoNumberFailsTheCase) {
    struct Nan_XS {
        static unsigned Check(const Stahlprofil*, const XS_Check_Input* in, XS_Check_Result* r, FILE*, int) {
            r->U_sigma = in->forces.N < -400 ? std::nan("") : 0.2;
            r->U_ct = 0.25;
            return 0x100;
        }
    };
    Connection k({-300, -500});  // U_w 0.3 and 0.5
    Set_XS_Check_Seam(Nan_XS::Check);
    k.r.section_check = 1;
    const std::string list = k.Run();
    EXPECT_EQ(k.r.results[1].U_sigma.status, ERGEBNIS_FEHLER);
    EXPECT_EQ(k.r.results[1].U_sigma.U, 0.0);
    EXPECT_EQ(k.r.max_utilisation, 0.5);
    EXPECT_EQ(k.r.governing_case, 2);
    EXPECT_EQ(k.r.input_error, 1);
    EXPECT_NE(list.find("Berechnungsfehler:\xCEr\xCEtLk 2  " + std::string(Mark_Alert()) + "\n"), std::string::npos);
    EXPECT_NE(list.find(std::string("\xCE" "B") + Line_Proof_Failed() + "\n"), std::string::npos);
    EXPECT_EQ(list.find(Line_Proof_Ok()), std::string::npos);
}

// A section check that cannot be made asks for the profile to be chosen
// again only where its designation is the fault: a catalogue profile the
// catalogue does not know. Any name of 14 characters asked it before.
TEST(Evaluation, ProfileNameMessageOnlyForAnUnknownDesignation) {
    struct No_XS {
        static unsigned Check(const Stahlprofil*, const XS_Check_Input*, XS_Check_Result* r, FILE*, int) {
            *r = {};
            return 0;
        }
    };
    const struct {
        int kind;
        const char* name;
        size_t boxes;
    } cases[] = {{STAHLPROFIL_KIND_DIMENSIONS, "Blechtr. 14 Z.", 0},
                 {STAHLPROFIL_KIND_CATALOGUE, "HE200A", 0},
                 {STAHLPROFIL_KIND_CATALOGUE, "HE 999 XYZ 123", 1}};
    for (const auto& c : cases) {
        Connection k({-100});
        Set_XS_Check_Seam(No_XS::Check);
        k.r.section_check = 1;
        k.r.naht.profile.kind = c.kind;
        std::snprintf(k.r.naht.profile.name, sizeof k.r.naht.profile.name, "%s", c.name);
        VEK_Clear_Recorded_Messages();
        Print_Schweissnaht(&k.r, nullptr);
        size_t boxes = 0;
        for (const VEKRecordedMessage& m : VEK_Recorded_Messages())
            if (!m.lines.empty() && m.lines[0] == "Fehler bei der Profilbezeichnung") boxes++;
        EXPECT_EQ(boxes, c.boxes) << c.name;
    }
}

// The DIN library keeps one flange of an I (h, b, t_f, t_w, r): a welded I
// 800 x 8 with flanges 300 x 25 over 200 x 15 was checked as 300 x 25 twice,
// A = 210.0 cm2 and I_y = 253437.5 cm4 in place of 165.8 cm2 and 170762 cm4:
// M_y = 901.6 kNm gave sigma = 142.3 N/mm2 where the bottom fibre, 502.4 mm
// below the centroid, has 901.6e6 502.4 / 1.70762e9 = 265.3 N/mm2 (U 1.216
// in place of 0.65 at sigma_R,d 218.2). It is refused as the Z is; the same
// I on the Eurocode path, and an I of equal flanges on the DIN path, are not.
TEST(Evaluation, RefusalsMarkTheRecordAndVerifyNothing) {
    struct Case {
        int code, profile_type;
        double b_fu, t_fu;  // 0: the top flange's
        const char* line;   // null: not refused
    } cases[] = {
        {1, 14, 0, 0, "Profil nicht implementiert"},
        {1, 4, 200, 15, "Profil mit ungleichen Flanschen nicht implementiert"},
        {1, 4, 300, 15, "Profil mit ungleichen Flanschen nicht implementiert"},
        {1, 4, 200, 25, "Profil mit ungleichen Flanschen nicht implementiert"},
        {1, 4, 0, 0, nullptr},
        {0, 4, 200, 15, nullptr},
    };
    for (const Case& c : cases) {
        Connection k({-300});
        k.r.code_setting = c.code;
        if (c.profile_type == 4) {
            k.Weld_Profile(4, 800, 8, 300, 25, 5, true);
            Stahlprofil& p = k.r.naht.profile;
            if (c.b_fu > 0) p.b_fu = c.b_fu, p.t_fu = c.t_fu;
            Calc_Profile_Cross_Section(&p, nullptr, 0, "");
        } else {
            k.r.naht.profile.type = c.profile_type;
        }
        const std::string list = k.Run();
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.b_fu) + " " + std::to_string(c.t_fu));
        EXPECT_EQ(k.r.input_error, c.line ? 1 : 0);
        if (!c.line) {
            EXPECT_EQ(list.find("nicht implementiert"), std::string::npos);
            continue;
        }
        EXPECT_NE(list.find(c.line), std::string::npos);
        EXPECT_EQ(list.find(Line_Proof_Ok()), std::string::npos);
        EXPECT_EQ(k.r.max_utilisation, 0.0);
    }
}

// A weld longer than its face is named with the face's length and
// verifies nothing; one within the files' rounding of its face (0.001 mm)
// is the face. HE 280 A: web face 270 - 2 13 - 2 24 = 196 mm (slot 2, weld
// 4), inner flange face (280 - 8) / 2 - 24 = 112 mm (slot 1, weld 2). The
// input file's reader no longer takes a single weld beyond its face (more
// than its 0.0001 mm of noise): those records are checked as they are;
// the others go through the file and back.
TEST(Evaluation, WeldLongerThanItsFaceIsNamedAndVerifiesNothing) {
    struct Case {
        int slot;
        double length;
        int all_round;
        const char* line;  // the refusal, "" for none
        int read;          // Read_Schweissnaht of the record written
    } const cases[] = {
        {2, 250.0, 0, "l╬\\w4╬r = 250.0 mm  \x88  länger als die Fläche am Profil (196.0 mm)"_cp, 1},
        {2, 196.02, 0, "l╬\\w4╬r = 196.020 mm  \x88  länger als die Fläche am Profil (196.000 mm)"_cp, 1},
        {1, 120.0, 0, "l╬\\w2╬r = 120.0 mm  \x88  länger als die Fläche am Profil (112.0 mm)"_cp, 1},
        {2, 196.0009, 0, "", 1},
        {2, 196.00005, 0, "", 0},
        {2, 250.0, 1, "", 0},  // all round: the welds take the faces
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Connection k({-300});
        k.r.naht.length[c.slot] = c.length;
        k.r.naht.all_round = c.all_round;
        FILE* f = std::tmpfile();
        ASSERT_EQ(Write_Schweissnaht(f, &k.r), 0);
        std::rewind(f);
        if (c.read == 0) {
            ASSERT_EQ(Read_Schweissnaht(f, &k.r), 0);
        } else {
            SchweissnahtAnschluss refused{};
            EXPECT_EQ(Read_Schweissnaht(f, &refused), c.read);
            Free_Schweissnaht(&refused);
        }
        std::fclose(f);
        const std::string list = k.Run();
        const bool refused = c.line[0] != 0;
        const std::string line =
            "╬HFehler╬r: "_cp + std::string(c.line) + ", Nachweis nicht möglich "_cp + Mark_Not_Ok() + "\n";
        EXPECT_EQ(list.find(line) != std::string::npos, refused);
        EXPECT_EQ(k.r.input_error, refused ? 1 : 0);
        EXPECT_EQ(list.find(Line_Proof_Ok()) == std::string::npos, refused);
    }
}

// Welds are not checked with a length the input refused: each case says
// so once instead of a utilisation that reads "ok", and the final result
// names the refusal where the welds' maximum would stand. The Eurocode
// cross-section check does not take the welds and runs (its row: 400 / 500
// = 0.800); the DIN block checks profile and welds together and does not.
// HE 280 A, web weld 250 mm on its 196 mm face, two cases.
TEST(Evaluation, RefusedWeldGeometryIsNotChecked) {
    const std::string why = "Nahtl\x84nge l\x84nger als die Fl\x84" "che am Profil (";
    for (int code : {0, 1}) {
        Connection k({-300, -400});
        k.r.code_setting = code, k.r.section_check = 1;
        k.r.print.ergebnisumfang = ERGEBNISUMFANG_STANDARD;  // every case in the list
        k.r.naht.length[2] = 250.0;
        const std::string list = k.Run();
        const std::string line = (code ? " Kein Nachweis von Profil und Schwei\xE1n\x84hten: " : " Kein Nachweis: ") +
                                 why + "s. Eingabe) " + Mark_Alert() + "\n";
        int lines = 0;
        for (size_t at = list.find(line); at != std::string::npos; at = list.find(line, at + 1)) ++lines;
        EXPECT_EQ(lines, 2) << code;
        EXPECT_NE(list.find("\xCEtSchwei\xE1n\x84hte\xCEtkein Nachweis: " + why + "Eingabe)  " + Mark_Alert()),
                  std::string::npos);
        EXPECT_EQ(list.find("U\xCE\\w\xCEr ="), std::string::npos);  // no weld utilisation anywhere
        EXPECT_EQ(list.find(Line_Proof_Ok()), std::string::npos);
        EXPECT_EQ(list.find("\xCEtQuerschnitt\xCEtLk 2\xCEtU\xCE\\\xCC\xCEr = 0.800  <  1") != std::string::npos, !code);
        EXPECT_EQ(k.r.results[1].U_w.status, ERGEBNIS_EINGABE_ABGELEHNT);
    }
}

// The evaluation the chart shows names why it verified nothing: the first
// refused input as the list words it (t below 1 mm), a refusal before the
// load cases, the first case without a result; nothing when every case has
// its result. An evaluation that writes a list leaves the reason alone.
TEST(Evaluation, ChartEvaluationNamesWhyItVerifiedNothing) {
    struct Case {
        double plate_t, n_kN;
        int code, type;
        const char* reason;
    } cases[] = {
        {0.0, -300, 0, 0, "Eingabe: Blechdicke t = 0.0 mm < 1 mm"},
        {35.0, -300, 1, 14, "Profil nicht implementiert"},
        {35.0, HUGE_VAL, 0, 0, "Lastkombination 2: Schnittgr\x94\xE1" "e keine g\x81ltige Zahl oder zu gro\xE1"},
        {35.0, -300, 0, 0, ""},
    };
    for (const Case& c : cases) {
        Connection k({-100, c.n_kN});
        k.r.naht.plate.t = c.plate_t;
        k.r.code_setting = c.code;
        if (c.type) k.r.naht.profile.type = c.type;
        Print_Schweissnaht(&k.r, nullptr);
        EXPECT_EQ(k.r.input_error, c.reason[0] ? 1 : 0) << c.reason;
        EXPECT_EQ(std::string(Evaluation_Refusal_Reason()), c.reason);
        k.Run();
        EXPECT_EQ(std::string(Evaluation_Refusal_Reason()), c.reason);
    }
}

TEST(Evaluation, ToleranceOfTheFinalVerdict) {
    // U_w = 1.03: within 5 % the blue line with its note, beyond 3 % failed.
    // The band is open at its top: U = 1 + 3/100 fails with 3 %, a hair below
    // it passes, a hair above fails. The row of the maximum above the verdict
    // judges alike: within the band against the band's limit 1 + t/100, else
    // against 1, with the places that show the hair (1030 -+ 1e-4 kN on
    // 1000 kN: 1.03 -+ 1e-7, seven places), never "1.030  <=  1.03" nor a
    // failing "1.030" that reads as the band's limit. A tolerance of 2.5 %
    // keeps its digits.
    const std::string ok = std::string("\xCE" "B") + Line_Proof_Ok() + "\xCEr  (";
    const std::string failed = std::string("\xCE" "B") + Line_Proof_Failed() + "\n";
    const std::string row = "U\xCE\\w\xCEr = ";
    const std::string not_ok = std::string("  >  1  ") + Mark_Not_Ok() + "\n";
    struct Case {
        double n_kN, tolerance;
        std::string expect, expect_row;
    } cases[] = {
        {1030, 5.0, ok + "5% Toleranz)\n", row + "1.030  \xF3  1.05  " + Mark_Ok() + "\xCEr (5% Toleranz)\n"},
        {1030, 3.0, failed, row + "1.030" + not_ok},
        {1030 - 1e-4, 3.0, ok + "3% Toleranz)\n", row + "1.0299999  \xF3  1.03  " + Mark_Ok() + "\xCEr (3% Toleranz)\n"},
        {1030 + 1e-4, 3.0, failed, row + "1.0300001" + not_ok},
        {1020, 2.5, ok + "2.5% Toleranz)\n", row + "1.020  \xF3  1.025  " + Mark_Ok() + "\xCEr (2.5% Toleranz)\n"},
    };
    for (const Case& c : cases) {
        Connection k({c.n_kN});
        k.r.print.toleranz = c.tolerance;
        const std::string list = k.Run();
        EXPECT_NE(list.find(c.expect), std::string::npos) << c.n_kN << " " << c.tolerance;
        EXPECT_NE(list.find(c.expect_row), std::string::npos) << c.n_kN << " " << c.tolerance;
    }
}

// A c/t ratio beyond its class limit fails the proof, also when every
// utilisation of the stresses is far below 1.
TEST(Evaluation, CtBeyondItsLimitFailsTheProof) {
    Connection k({-100});
    k.r.section_check = 1;
    s_ct = 1.2;
    const std::string list = k.Run();
    EXPECT_NE(list.find("c/t-Verh\x84ltnis\xCEtLk 1\xCEtU\xCE\\c/t\xCEr = 1.200  >  1  " + std::string(Mark_Not_Ok())),
              std::string::npos);
    EXPECT_NE(list.find(Line_Proof_Failed()), std::string::npos);
    EXPECT_EQ(list.find(Line_Proof_Ok()), std::string::npos);
}

// The sign and the marker of a utilisation come from one comparison in
// double: U_w = 1 + 2e-8 (1 as a float) is above 1 and not ok, with the
// eight places that show it above 1; U_w = 1 + 5e-10 lies on 1 and is ok.
TEST(Evaluation, VerdictOfAUtilisationJustAboveOne) {
    const std::string head = "\xCEtLk 1, Naht 11, Pkt. 1\xCEtU\xCE\\w\xCEr = ";
    struct Case {
        double U;
        std::string line, proof;
    } cases[] = {
        {1 + 2e-8, head + "1.00000002  >  1  " + Mark_Not_Ok(), Line_Proof_Failed()},
        {1 + 5e-10, head + "1.000  \xF3  1  " + Mark_Ok(), Line_Proof_Ok()},
    };
    for (const Case& c : cases) {
        Connection k({1000 * c.U});
        const std::string list = k.Run();
        EXPECT_NE(list.find(c.line + "\n"), std::string::npos) << c.U;
        EXPECT_NE(list.find(c.proof), std::string::npos) << c.U;
    }
}

TEST(Preface, WrappedAtTheLineWidth) {
    int left = 0, right = 0;
    pxQTxX("aaaaaaaaaa", 10, &left, &right);
    const int saved = User_Comment_Line_Width;
    User_Comment_Line_Width = right - left;  // ten characters of the font
    struct Case {
        const char* text;
        const char* lines;
    } cases[] = {
        {"aaaa bbbb cccc", "aaaa bbbb \ncccc\n"},      // broken after the last blank
        {"a\n\nb", "a\n \nb\n"},                      // an empty line is one blank
        {"abcdefghijkl", "abcdefghijk\nl\n"},         // no blank: the too-wide prefix
        {"aaaaaaaaaaa bb", "aaaaaaaaaaa \nbb\n"},     // a blank just behind stays on the line
    };
    for (const Case& c : cases) {
        FILE* f = std::tmpfile();
        OLI_New_Paragraph();
        Write_Wrapped_Text(f, c.text);
        OLI_End_Text(f);
        std::string text = testutil::Stream_All(f);
        std::fclose(f);
        // The paragraph body: each line behind the writer's leading blank.
        std::string body;
        for (size_t at = text.find("\n-1\n"); at != std::string::npos && at + 4 < text.size();) {
            size_t from = at + 4, end = text.find("#END_OF_TEXT", from);
            std::string block = text.substr(from, end - from);
            for (size_t p = 0; p < block.size();) {
                size_t nl = block.find('\n', p);
                body += block.substr(p + 1, nl - p - 1) + "\n";
                p = nl + 1;
            }
            break;
        }
        EXPECT_EQ(body, c.lines) << c.text << "\n" << text;
    }
    User_Comment_Line_Width = saved;
}

// An IPE 600 in S355 (t_f 19 mm: f_y 355, eps = (235/355)^0.5), the
// program's cross-section check, welds at U_w = 0.5:
//  Lk 1, N = -5000 kN: the web c/t = (600 - 2 19 - 2 24) / 12 = 42.83 lies
//   beyond the class 3 limit 42 eps (355/sigma)^0.5 with sigma = 5000e3 /
//   15600 = 320.5 N/mm2: 35.97, U_c/t = 1.191. Class 4 is not covered: no
//   U_sigma, nothing failed, the proof is not complete.
//  Lk 2, N = -2000 kN: sigma = 128.2 N/mm2, U_sigma = 128.2 / 355 = 0.361.
TEST(Evaluation, ClassFourSectionIsNotCoveredAndNoCalculationError) {
    Connection k({-5000, -2000});
    k.Checked_Section_And_Welds_At_Half();
    k.r.naht.profile.material.grade = 2;  // S355
    ASSERT_EQ(Init_Profile_From_Name(&k.r.naht.profile, "IPE600"), 0);
    // The welds along the new profile's faces, as the window sets them.
    k.r.naht.weld_count = Get_Profile_Plate_Elements(&k.r.naht.profile, k.r.naht.length, k.r.naht.number);
    Print_Schweissnaht(&k.r, nullptr);
    EXPECT_STREQ(Evaluation_Refusal_Reason(), "");
    EXPECT_EQ(k.r.input_error, 0);
    const LastfallErgebnis& r = k.r.results[0];
    EXPECT_EQ(r.U_sigma.status, ERGEBNIS_NICHT_ABGEDECKT);
    EXPECT_EQ(r.U_sigma.U, 0.0);
    EXPECT_NEAR(r.U_ct.U, 514 / 12.0 / (42 * std::sqrt(235.0 / 355) * std::sqrt(355 / (5000e3 / 15600))), 5e-4);
    const std::string alert = Mark_Alert() + std::string("\n");
    const std::string lines[][2] = {
        // the chapter of Lk 1: the check's own line in place of U_sigma
        {"\n elastischer Spannungsnachweis für  N = -5000.00 kN\n Querschnittsklasse 4: Nachweis mit wirksamem "
         "Querschnitt nach EC 3-1-5 nicht abgedeckt "_cp + alert},
        // the table: the mark in the U_sigma column, U_c/t as it is, the legend
        {"\n 1    -5000.00      ╬HQK4╬r  1.191 "_cp,
         "\n ╬HQK4╬r) Querschnittsklasse 4: Nachweis nicht abgedeckt\n"_cp}};
    for (int extent : {ERGEBNISUMFANG_STANDARD, ERGEBNISUMFANG_TABELLARISCH}) {
        k.r.print.ergebnisumfang = extent;
        const std::string list = k.Run(), result = list.substr(list.find("Endergebnis"));
        for (const std::string& line : lines[extent == ERGEBNISUMFANG_TABELLARISCH])
            EXPECT_NE(list.find(line), std::string::npos) << line;
        EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
        EXPECT_EQ(result.find("Berechnungsfehler"), std::string::npos);
        EXPECT_EQ(result.find("Nicht erf"), std::string::npos);
        EXPECT_NE(result.find("╬tQuerschnitt╬tLk 2╬tU╬\\╠╬r = 0.361  <  1"_cp), std::string::npos);
        EXPECT_NE(result.find("\n ╬HQuerschnittsklasse 4 (nicht abgedeckt):╬r╬tLk 1  "_cp + alert), std::string::npos);
        EXPECT_NE(result.find(std::string("\xCE" "B") + Line_Proof_Failed() + "\n"), std::string::npos);
    }
}

// The welded I 1000 x 300, web 8, flanges 20, S355 under V_z = 1000 kN: its
// web h_w/t_w = (1000 - 2 * 20)/8 = 120.00 lies beyond 72 eps/eta = 72 *
// (235/355)^0.5 / 1.2 = 48.82. The case says why the section is not
// verified instead of naming a calculation error; the table marks it, the
// final result lists it under its reason and fails; the chart names it. The
// welds are still checked.
TEST(Evaluation, ShearBucklingOfTheWebIsNamedNotACalculationError) {
    Connection k({0});
    k.Checked_Section_And_Welds_At_Half();
    Stahlprofil& p = k.r.naht.profile;
    p.material.grade = 2;  // S355
    Check_Material_Params(&p.material, 10, nullptr, 0, nullptr);
    k.Weld_Profile(PROFILTYP_I, 1000, 8, 300, 20, 5.0, true);
    ASSERT_DOUBLE_EQ(p.material.f_y, 355.0);
    k.r.loads[0].forces.V_z = 1000e3;
    const char* const ratio = "Schubbeulen: h╬\\p╬r/t╬\\p╬r = 120.00 "_cp;
    const char* const not_verified = "Querschnitt nicht nachgewiesen: Schubbeulen erfordert einen genaueren Nachweis "_cp;
    const char* const cell = "\n 1     1000.00       ╬HSB╬r"_cp;
    const char* const legend = "\n ╬HSB╬r) Schubbeulen: genauer Nachweis erforderlich, nicht nachgewiesen\n"_cp;
    const char* const row = "\n ╬HSchubbeulen (genauer Nachweis nötig):╬r╬tLk 1  "_cp;
    for (int extent : {ERGEBNISUMFANG_STANDARD, ERGEBNISUMFANG_TABELLARISCH}) {
        SCOPED_TRACE(extent);
        k.r.print.ergebnisumfang = extent;
        const std::string list = k.Run(), result = list.substr(list.find("Endergebnis"));
        EXPECT_NE(list.find(ratio), std::string::npos);
        EXPECT_NE(list.find(not_verified + std::string(Mark_Alert()) + "\n"), std::string::npos) << list;
        EXPECT_EQ(list.find("Fehler bei der Berechnung"), std::string::npos);
        EXPECT_EQ(list.find("Der Nachweis kann nicht geführt werden"_cp), std::string::npos);
        if (extent == ERGEBNISUMFANG_TABELLARISCH) {
            EXPECT_NE(list.find(cell), std::string::npos) << list;
            EXPECT_NE(list.find(legend), std::string::npos);
        }
        EXPECT_NE(result.find(row + std::string(Mark_Alert()) + "\n"), std::string::npos) << result;
        EXPECT_EQ(result.find("Berechnungsfehler"), std::string::npos);
        EXPECT_NE(result.find(std::string("\xCE" "B") + Line_Proof_Failed() + "\n"), std::string::npos);
        EXPECT_NE(result.find("U╬\\w╬r = 0.500"_cp), std::string::npos) << result;
    }
    EXPECT_EQ(k.r.results[0].U_sigma.status, ERGEBNIS_SCHUBBEULEN);
    Print_Schweissnaht(&k.r, nullptr);
    EXPECT_STREQ(Evaluation_Refusal_Reason(), "Lastkombination 1: Schubbeulen, genauer Nachweis erforderlich");
}

// A flat bar 200 x 20, S235, gamma_M0 1.0 in tension: sigma = N/A, so N =
// 1.0005 * 4000 * 235 N = 940.47 kN gives U = 1.0005. The case's value
// reaches the final result as computed, with the rule, and so does the
// verdict.
TEST(Evaluation, SectionCountedAsOneReachesTheFinalResult) {
    Connection k({1.0005 * 4000 * 235 / 1000});
    Set_XS_Check_Seam(Check_XS_Resistance);
    k.r.section_check = 1;
    k.Weld_Profile(PROFILTYP_FLACH, 200, 20, 0, 0, 5.0, true);
    ASSERT_DOUBLE_EQ(k.r.naht.profile.material.f_y, 235.0);
    ASSERT_DOUBLE_EQ(k.r.naht.profile.A, 4000.0);
    k.r.print.ergebnisumfang = ERGEBNISUMFANG_STANDARD;
    const std::string list = k.Run(), result = list.substr(list.find("Endergebnis"));
    const char* const row = "╬tQuerschnitt╬tLk 1╬tU╬\\╠╬r = 1.0005  ≈  1  "_cp;
    const char* const note = "╬r (< 1.001 zählt als 1)\n"_cp;
    const char* const rule = "╬r  (Ausnutzung über 1 und unter 1.001 zählt als 1)\n"_cp;
    EXPECT_NE(result.find(row + std::string(Mark_Ok()) + note), std::string::npos) << result;
    EXPECT_NE(result.find(std::string("\xCE" "B") + Line_Proof_Ok() + rule), std::string::npos) << result;
    EXPECT_EQ(k.r.results[0].U_sigma.U, 1.0);
}

// The input protocol says how the lists name the halves of the outer
// flange welds that the split with N and M divides at the web axis.
TEST(InputProtocol, SplitFlangeWeldsNameTheirHalves) {
    for (int split : {0, 2}) {
        Connection k({-300});
        k.r.print.eingabeparameter = 1;
        k.r.naht.all_round = 0;
        k.r.shear_split = split;
        const Nahtbild& n = k.r.naht;
        const std::string list = k.Run();
        for (int face : {WELD_FACE_TOP_OUTER, WELD_FACE_BOTTOM_OUTER}) {
            const int w = n.number[face];
            ASSERT_GT(w, 0);
            ASSERT_GT(n.throat[face], 0.1);
            char line[96];
            std::snprintf(line, sizeof line, "Naht %d wird an der Stegachse geteilt: Naht %da links, Naht %db rechts\n",
                          w, w, w);
            EXPECT_EQ(list.find(line) != std::string::npos, split == 2) << line;
        }
    }
}

// A case in detail of the tabular extent that the connection does not have
// (a number stored with more cases, or cases dropped since: an empty one is
// dropped before the evaluation) is said in one line after the final
// result, with the cases there are; a case that exists gets its chapter.
TEST(DetailCase, ChosenCaseThatDoesNotExistIsSaid) {
    const struct {
        std::vector<double> n_kN;
        int detail;
        const char* there;  // the cases there are; null: case -detail has its chapter
    } cases[] = {
        {{-400, -700, 700}, -7, "Lk 1 bis 3"},
        {{-400}, -2, "Lk 1"},
        {{-400, 0, 700}, -3, "Lk 1 bis 2"},
        {{-400, -700}, INT_MIN, "Lk 1 bis 2"},
        {{-400, -700, 700}, -2, nullptr},
    };
    const std::string what(" für die detaillierte Ausgabe ist nicht vorhanden (vorhanden: "_cp);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.detail);
        Connection k(c.n_kN);
        k.r.print.ergebnisumfang = ERGEBNISUMFANG_TABELLARISCH;
        k.r.print.detailausgabe = c.detail;
        const std::string list = k.Run();
        const size_t final_result = list.find("Endergebnis");
        ASSERT_NE(final_result, std::string::npos);
        const std::string number = std::to_string(-static_cast<long long>(c.detail));
        const size_t note = list.find("\n Lk " + number + what);
        EXPECT_EQ(note == std::string::npos, !c.there);
        if (c.there) {
            EXPECT_GT(note, final_result);
            const std::string want = "\n Lk " + number + what + c.there + ") " + Mark_Note() + "\n";
            EXPECT_EQ(list.substr(note, want.size()), want);
        }
        EXPECT_EQ(list.find("Lk 2\n", final_result) != std::string::npos, !c.there);
    }
}
