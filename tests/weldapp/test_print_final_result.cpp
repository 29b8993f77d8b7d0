// The chapter "Endergebnis" of the list: each check's maximum with its
// place, the cases named, the notes of the welds, the verdict, and how
// its rows stand on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cp850.h"
#include "printlist/laid_out.h"
#include "printlist/oli_para.h"
#include "printlist/verdict.h"
#include "weldapp/endergebnis.h"
#include "weldapp/print_connection.h"

using namespace print_test;

// The final result gives each check's largest utilisation with its own
// load case (and for the welds the weld and end point), lists the cases
// that fail and those without result, and writes the verdict at every
// result extent. By hand, with the stand-ins:
// 1. N -300, -400 kN: U_sigma 0.6, 0.8 (Lk 2); U_w 0.3, 0.4 (Lk 2);
//    U_c/t 0.45 - 300/2000 = 0.30, 0.45 - 400/2000 = 0.25 (Lk 1, not the
//    case of the other maxima).
// 2. N -300, -1200, -600 kN, welds only: U_w 0.3, 1.2, 0.6: Lk 2 fails.
// 3. A force that is no number in Lk 2: no result there.
// 4. The minimal extent: the verdict of a passing check is written too.
TEST(FinalResult, EachCheckWithItsCaseAndPlaceAndTheVerdict) {
    const std::string max = "Maximale Ausnutzung:╬r\n "_cp, ok = std::string("  ") + Mark_Ok() + "\n";
    const std::string proven = std::string("\xCE" "B") + Line_Proof_Ok() + "\n";
    const std::string failed = std::string("\xCE" "B") + Line_Proof_Failed() + "\n";
    struct Case {
        std::vector<double> n_kN;
        int section_check, extent;
        std::vector<std::string> lines;
    } cases[] = {
        {{-300, -400}, 1, 1,
         {"╬H"_cp + max + "╬tQuerschnitt╬tLk 2╬tU╬\\╠╬r = 0.800  <  1"_cp + ok,
          "╬tSchweißnähte╬tLk 2, Naht 11, Pkt. 1╬tU╬\\w╬r = 0.400  <  1"_cp + ok,
          "╬tc/t-Verhältnis╬tLk 1╬tU╬\\c/t╬r = 0.300  <  1"_cp + ok, proven}},
        {{-300, -1200, -600}, 0, 1,
         {"╬H"_cp + max + "╬tSchweißnähte╬tLk 2, Naht 11, Pkt. 1╬tU╬\\w╬r = 1.200  >  1  "_cp + Mark_Not_Ok(),
          std::string("╬HNicht erfüllt in:╬r╬tLk 2  "_cp) + Mark_Alert() + "\n", failed}},
        {{-300, HUGE_VAL}, 0, 1, {std::string("╬HBerechnungsfehler:╬r╬tLk 2  "_cp) + Mark_Alert() + "\n", failed}},
        {{-300}, 0, 0, {max + "╬tSchweißnähte╬tLk 1, Naht 11, Pkt. 1╬tU╬\\w╬r = 0.300  <  1"_cp + ok, proven}},
        // The right half of weld 1, split at the web axis (number 21).
        {{-500}, 0, 1, {"╬tSchweißnähte╬tLk 1, Naht 1b, Pkt. 1╬tU╬\\w╬r = 0.500  <  1"_cp + ok}},
    };
    for (const Case& c : cases) {
        Connection k(c.n_kN);
        if (c.n_kN[0] == -500) s_governing_number = 21;
        k.r.section_check = c.section_check;
        k.r.print.ergebnisumfang = c.extent;
        s_ct = 0.45, s_ct_per_kN = 1.0 / 2000.0;
        const std::string list = k.Run();
        const std::string result = list.substr(list.find("Endergebnis"));
        for (const std::string& line : c.lines) EXPECT_NE(result.find(line), std::string::npos) << line << result;
    }
}

// Every limit the weld check noted reaches the final result with its
// numbers, each text once with the welds that share it, rule by rule: weld
// 3's throat below the annex's t_max^1/2 - 0.5 = 25^1/2 - 0.5 = 4.50 mm
// (which brings the annex's warning after the verdict), weld 4's above
// 0.7 t_min = 0.7 * 8 = 5.6 mm, welds 1 and 4 too short (l_eff = 20 mm <
// 30 mm), weld 2 too short for its throat (40 mm < 6 a = 6 * 7 = 42 mm).
TEST(FinalResult, NotesOfTheWelds) {
    Connection k({-300, -400});
    Add_Weld_Note(&s_notes[0], WELD_RULE_NOT_EFFECTIVE, 20.0, 30.0, 5.0);
    Add_Weld_Note(&s_notes[1], WELD_RULE_NOT_EFFECTIVE, 40.0, 42.0, 7.0);
    Add_Weld_Note(&s_notes[2], WELD_RULE_THROAT_BELOW_ROOT, 3.0, 4.5, 25.0);
    Add_Weld_Note(&s_notes[3], WELD_RULE_NOT_EFFECTIVE, 20.0, 30.0, 5.0);
    Add_Weld_Note(&s_notes[3], WELD_RULE_THROAT_ABOVE_MAX, 8.0, 5.6, 8.0);
    const std::string list = k.Run();
    const std::string notes =
        "\n ╬HHinweise:╬r\n ╬tNaht 3: Nahtdicke a = 3.0 mm < a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 4.50 mm (NA-DE, t╬\\max╬r = 25.0 mm)  "_cp +
        std::string(Mark_EC3_Condition()) +
        "\n ╬tNaht 4: Nahtdicke a = 8.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 5.6 mm (Schweißtechnik, t╬\\min╬r = 8.0 mm)  "_cp +
        Mark_Alert() + "\n ╬tNähte 1, 4: wirksame Nahtlänge l╬\\eff╬r = 20.0 mm < 30 mm, statisch nicht wirksam  "_cp +
        Mark_Note() + "\n ╬tNaht 2: wirksame Nahtlänge l╬\\eff╬r = 40.0 mm < 6╬/.╬ra = 42.0 mm, statisch nicht wirksam  "_cp +
        Mark_Note() + "\n";
    EXPECT_NE(list.find(notes), std::string::npos) << list.substr(list.find("Endergebnis"));
    EXPECT_NE(list.find("Bedingung nach EC 3-1-8 sollte eingehalten werden !!"), std::string::npos);
    // The next evaluation starts without them.
    for (Weld_Notes& n : s_notes) n = {};
    const std::string again = k.Run();
    EXPECT_EQ(again.find("Hinweise"), std::string::npos);
    EXPECT_EQ(again.find("Bedingung nach EC 3-1-8"), std::string::npos);
}

// The place of the DIN check's governing stress prints a coordinate that
// shows zero without its sign (-0.04 cm and -0.0 at one decimal).
TEST(FinalResult, PlaceOfTheDinStressWithoutSignedZero) {
    Endergebnis e;
    e.w = {0.5, 2};
    e.w.at_yz = true, e.w.y = -0.04, e.w.z = -0.0;
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    FILE* f = std::tmpfile();
    Print_Endergebnis(&r, e, nullptr, 0, f);
    OLI_End_Text(f);
    EXPECT_NE(testutil::Stream_All(f).find("\xCEtLk 2, y = 0.0, z = 0.0 cm\xCEtU"), std::string::npos);
    std::fclose(f);
    Free_Schweissnaht(&r);
}

namespace {

// The final result of e with the notes at the result extent, set on the
// page: its lines by block and line, each with its texts in order (the
// foot line left out), and the pages.
struct Laid_Out_Lines {
    std::map<std::pair<int, int>, std::vector<OliTextBox>> lines;
    int pages;
};
Laid_Out_Lines Final_Result_Lines(const Endergebnis& e, const Weld_Notes* notes, int count, int extent) {
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    r.print.ergebnisumfang = extent;
    FILE* f = std::tmpfile();
    Print_Endergebnis(&r, e, notes, count, f);
    OLI_End_Text(f);
    Free_Schweissnaht(&r);
    const auto& [doc, boxes, ink, pages] = Lay_Out(f);
    Laid_Out_Lines laid{{}, pages};
    for (const OliTextBox& b : boxes)
        if (b.kind == OLI_TEXT_PARA) laid.lines[{b.block, b.line}].push_back(b);
    return laid;
}

}  // namespace

// The final result as the page shows it (17 cm of text): every line on one
// row at every result extent, with the widest texts its rows hold: the
// place "Lk 10000, Naht 20, Pkt. 7", a utilisation of four digits failing
// each check, every labelled row (the longest labels "Querschnittsklasse 4
// (nicht abgedeckt):" and "Schubbeulen (genauer Nachweis nötig):"), but a note of the 12 welds of an I section welded
// all round, which names its numbers and may take a second row at its stop.
// Before, the c/t row's "nicht ok !!" and the long place went on under
// their row, and the cases of "Querschnittsklasse 4" stood a column right
// of the others. The checks, places and utilisations stand in three
// columns, the cases behind the labels in the utilisations' column.
TEST(FinalResult, EveryRowFitsItsLineOnThePage) {
    Endergebnis e;
    e.sigma = e.ct = {1234.567, 10000};
    // The longest places: a half of a split flange weld, and the point of
    // the DIN check's governing stress.
    Endergebnis_Maximum half{1234.567, 10000, 12, 7, 'b'}, din{1234.567, 10000};
    din.at_yz = true, din.y = -10.0, din.z = 19.0;
    const std::pair<Endergebnis_Maximum, std::string> places[2] = {{half, "Lk 10000, Naht 12b, Pkt. 7"},
                                                                   {din, "Lk 10000, y = -10.0, z = 19.0 cm"}};
    e.failing = e.without_result = e.not_covered = e.shear_buckling = {10000};
    // a = 8 mm above 0.7 t_min = 0.7 * 8 = 5.6 mm; l_eff = 25 mm < 30 mm.
    Weld_Notes notes[13] = {};
    for (int k = 1; k <= 12; ++k) {
        Add_Weld_Note(&notes[k], WELD_RULE_THROAT_ABOVE_MAX, 8.0, 5.6, 8.0);
        Add_Weld_Note(&notes[k], WELD_RULE_NOT_EFFECTIVE, 25.0, 30.0, 8.0);
    }
    const std::string welds = "N\u00e4hte 1 bis 12";
    const std::string fails = "1234.567  >  1  nicht ok !!";
    std::vector<std::vector<std::string>> want = {
        {"Maximale Ausnutzung:"},
        {"Querschnitt", "Lk 10000", "U\u03c3 = " + fails},
        {"Schwei\u00dfn\u00e4hte", "", "Uw = " + fails},
        {"c/t-Verh\u00e4ltnis", "Lk 10000", "Uc/t = " + fails},
        {"Nicht erf\u00fcllt in:", "Lk 10000  !!"},
        {"Berechnungsfehler:", "Lk 10000  !!"},
        {"Querschnittsklasse 4 (nicht abgedeckt):", "Lk 10000  !!"},
        {"Schubbeulen (genauer Nachweis n\u00f6tig):", "Lk 10000  !!"},
        {"Hinweise:"},
        {welds + ": Nahtdicke a = 8.0 mm > amax = 0.7.tmin = 5.6 mm (Schwei\u00dftechnik, tmin = 8.0 mm)  !!"},
        {welds + ": wirksame Nahtl\u00e4nge leff = 25.0 mm < 30 mm, statisch nicht wirksam  !!"},
        {"Tragf\u00e4higkeit nicht gew\u00e4hrleistet !!"}};
    for (int run = 0; run < 2 * (ERGEBNISUMFANG_MASSGEBEND + 1); ++run) {
        const int extent = run % (ERGEBNISUMFANG_MASSGEBEND + 1);
        SCOPED_TRACE(extent);
        e.w = places[run / (ERGEBNISUMFANG_MASSGEBEND + 1)].first;
        want[2][1] = places[run / (ERGEBNISUMFANG_MASSGEBEND + 1)].second;
        const auto lines = Final_Result_Lines(e, notes, 12, extent).lines;
        ASSERT_EQ(lines.size(), want.size());
        std::vector<std::set<long>> columns(3);  // cell k's left edges in 0.1 mm
        size_t i = 0;
        for (auto [at, cells] : lines) {
            const bool note = want[i][0].rfind(welds, 0) == 0;
            for (const OliTextBox& b : cells) EXPECT_LE(b.row, note ? 1 : 0) << b.text;
            // A note's second row goes on at its stop; its words are the
            // note's (the rows break it at blanks).
            if (note) {
                std::string all, words;
                for (size_t k = 0; k < cells.size(); ++k) {
                    all += cells[k].text;
                    if (k > 0 && cells[k].row == 1 && cells[k - 1].row == 0) {
                        EXPECT_NEAR(cells[k].x, cells[0].x, 0.05);  // the ink of the first letters
                    }
                }
                for (char c : want[i][0])
                    if (c != ' ') words += c;
                all.erase(std::remove(all.begin(), all.end(), ' '), all.end());
                EXPECT_EQ(all, words);
                ++i;
                continue;
            }
            ASSERT_EQ(cells.size(), want[i].size()) << want[i][0];
            for (size_t k = 0; k < cells.size(); ++k) EXPECT_EQ(cells[k].text, want[i][k]);
            if (cells.size() == 3)
                for (size_t k = 0; k < 3; ++k) columns[k].insert(std::lround(cells[k].x * 100));
            if (cells.size() == 2) columns[2].insert(std::lround(cells[1].x * 100));
            ++i;
        }
        for (const std::set<long>& c : columns) EXPECT_LE(*c.rbegin() - *c.begin(), 2) << *c.begin();
    }
}

// A refused input fails the verdict whatever the cases gave, so the final
// result names it in a row of its own, as the input check wrote it; the
// welds' row beside it keeps its "ok" (the stand-in's U_w = 300 / 1000 =
// 0.300 under the Eurocode). Before, every row read "ok" above "nicht
// gewährleistet". A round bar d 120 in S235: the grade's table ends at t =
// 80 mm; a plate of 0.5 mm (below 1 mm); 150 % of N by contact (0 to 100 %
// allowed). Both codes.
TEST(FinalResult, RefusedInputHasARowOfItsOwn) {
    const std::string label = "╬HEingabe:╬r\n"_cp;
    const std::string failed = std::string("\xCE" "B") + Line_Proof_Failed() + "\n";
    const struct {
        const char* what;
        void (*make)(Connection&);
        const char* row;
    } cases[] = {
        {"round bar d 120 S235",
         [](Connection& k) {
             k.Weld_Profile(PROFILTYP_RUND, 120, 0, 0, 0, 10.0, true);
             k.r.naht.a_w = 10.0;
         },
         "Stahldicke t = 120.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)"_cp},
        {"plate 0.5 mm", [](Connection& k) { k.r.naht.plate.t = 0.5; }, "Blechdicke t = 0.5 mm < 1 mm"_cp},
        {"contact 150 %", [](Connection& k) { k.r.naht.contact_fraction = 1.5; },
         "╬HFehler╬r: Abtrag der Normalkraft über Druckkontakt = 150 %  \x88  zulässig sind 0 bis 100 %, "
         "Nachweis nicht möglich"_cp},
    };
    for (int code : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (code ? " DIN" : " EC"));
            Connection k({-300});
            k.r.code_setting = code;
            k.r.print.ergebnisumfang = ERGEBNISUMFANG_STANDARD;
            c.make(k);
            const std::string list = k.Run(), result = list.substr(list.find("Endergebnis"));
            const std::string row = "╬t"_cp + std::string(c.row) + "  " + Mark_Alert() + "\n";
            EXPECT_NE(result.find(label + " " + row), std::string::npos) << result;
            EXPECT_NE(result.find(failed), std::string::npos);
            if (!code) {
                EXPECT_NE(result.find("╬tU╬\\w╬r = 0.300  <  1  "_cp + std::string(Mark_Ok())),
                          std::string::npos);
            }
            EXPECT_EQ(k.r.input_error, 1);
        }
}

// The welds of a catalogue profile whose record the catalogue refused were
// checked on the input file's dimensions; their row read "U_w = 0.300 < 1
// ok" beside a verdict that failed. It says that the profile was refused,
// and the refusal has its row. HE 280 A with t_f (value 3) 1.5 % above its
// record's, as a damaged profile file would hold it. Both codes.
TEST(FinalResult, WeldsOnARefusedProfileSayItInTheirRow) {
    // In code page 850 bytes: clang 14 crashes folding the literal operator's
    // text into this initialiser.
    const std::string welds =
        std::string("\xCEtSchwei\xE1n\x84hte\xCEtkein Nachweis: Profil abgelehnt (Eingabe)  ") + Mark_Alert() + "\n";
    for (int code : {0, 1}) {
        SCOPED_TRACE(code);
        Connection k({-300});
        k.r.code_setting = code;
        k.r.print.ergebnisumfang = ERGEBNISUMFANG_STANDARD;
        std::string file = testutil::Read_File(k.tree.Data("PROFIL"));
        const size_t at = file.find("HE280A          ");
        ASSERT_NE(at, std::string::npos);
        float t_f;
        std::memcpy(&t_f, file.data() + at + 16 + 4 * 3, 4);
        file.replace(at + 16 + 4 * 3, 4, testutil::Le_Float(t_f * 1.015f));
        testutil::Write_File(k.tree.Data("PROFIL"), file);
        Reset_Profile_Catalogue();
        const std::string list = k.Run(), result = list.substr(list.find("Endergebnis"));
        EXPECT_NE(result.find(welds), std::string::npos) << result;
        EXPECT_NE(result.find("╬HEingabe:╬r\n ╬tProfil \"HE280A\": Wert Nr. 3 = "_cp), std::string::npos) << result;
        EXPECT_EQ(result.find("U╬\\w╬r ="_cp), std::string::npos);
        EXPECT_EQ(result.find(Mark_Ok()), std::string::npos);
        EXPECT_NE(result.find(std::string("\xCE" "B") + Line_Proof_Failed() + "\n"), std::string::npos);
    }
}

// The rows of refused inputs stand under their label at the rows' first
// stop; the longest the input check writes (the share of N by contact,
// 116 characters) goes on in a second row at that stop, and the room the
// evaluation keeps for the final result holds them all.
TEST(FinalResult, RefusedInputRowsStandAtTheirStop) {
    Endergebnis e;
    e.input_refusals = {"Blechdicke t = 0.5 mm < 1 mm"_cp,
                        "╬HFehler╬r: Abtrag der Normalkraft über Druckkontakt = 150 %  \x88  zulässig sind 0 bis 100 "
                        "%, Nachweis nicht möglich"_cp};
    const auto [lines, pages] = Final_Result_Lines(e, nullptr, 0, ERGEBNISUMFANG_STANDARD);
    double top = 1e9, bottom = -1e9;
    for (const auto& [at, cells] : lines)
        for (const OliTextBox& b : cells) top = std::min(top, b.y), bottom = std::max(bottom, b.y + b.h);
    ASSERT_EQ(lines.size(), 4u);
    auto line = lines.begin();
    ASSERT_EQ(line->second.size(), 1u);
    EXPECT_EQ(line->second[0].text, "Eingabe:");
    const double label = line->second[0].x;
    const std::vector<OliTextBox>& plate = (++line)->second;
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_EQ(plate[0].text, "Blechdicke t = 0.5 mm < 1 mm  !!");
    EXPECT_NEAR(plate[0].x - label, 0.6, 0.05);  // the stop 0.6 cm in
    const std::vector<OliTextBox>& share = (++line)->second;
    ASSERT_GE(share.size(), 2u);
    EXPECT_EQ(share.front().text, "Fehler:");
    EXPECT_NEAR(share.front().x, plate[0].x, 0.05);
    EXPECT_EQ(share.back().text, "Nachweis nicht m\u00f6glich  !!");
    EXPECT_EQ(share.back().row, 1);  // its second row starts at the stop
    EXPECT_NEAR(share.back().x, plate[0].x, 0.05);
    EXPECT_EQ((++line)->second[0].text, "Tragf\u00e4higkeit nicht gew\u00e4hrleistet !!");
    EXPECT_EQ(pages, 1);
    EXPECT_LE(bottom - top, Endergebnis_Height_CM(e, nullptr, 0));
}
