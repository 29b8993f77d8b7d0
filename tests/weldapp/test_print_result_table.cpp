// The load-case protocol and the result table of the tabular forms: their
// marks, columns, legend and how they stand on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "printlist/laid_out.h"
#include "printlist/oli_para.h"
#include "printlist/verdict.h"
#include "weldapp/print_connection.h"

using namespace print_test;

TEST(LoadCaseProtocol, ListFormShowsOnlyUsedForces) {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    r.loads[0].forces.N = 5e3;
    r.loads[0].forces.M_y = 10e6;
    FILE* f = std::tmpfile();
    Print_Lastfaelle(&r, f, 1);
    OLI_End_Text(f);
    const std::string text = testutil::Stream_All(f);
    std::fclose(f);
    EXPECT_NE(text.find("Lk 1: \xCEtN\xCE\\Ed\xCEr = 5.00 kN, M\xCE\\y,Ed\xCEr = 10.00 kNm\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("V\xCE\\z"), std::string::npos);
    Free_Schweissnaht(&r);
}

namespace {

// Gives r `count` load cases with results all zero, for the test to fill.
void Give_Zero_Results(SchweissnahtAnschluss* r, int count) {
    Alloc_Lasten(r, count);
    r->load_count = count;
    std::free(r->results);
    r->results = static_cast<LastfallErgebnis*>(std::calloc(count, sizeof(LastfallErgebnis)));
}

// r's result table as the list holds it.
std::string Printed_Result_Table(SchweissnahtAnschluss* r) {
    FILE* f = std::tmpfile();
    Print_Ergebnistabelle(r, f);
    OLI_End_Text(f);
    const std::string text = testutil::Stream_All(f);
    std::fclose(f);
    return text;
}

// The result table of three load cases with these utilisations, the
// largest `max`, within `tolerance` per cent.
std::string Result_Table_Of(const Ausnutzung (&u)[3], double max, double tolerance) {
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    Give_Zero_Results(&r, 3);
    r.print.toleranz = tolerance;
    for (int i = 0; i < 3; ++i) r.results[i].U_w = u[i];
    r.max_utilisation = max;
    const std::string text = Printed_Result_Table(&r);
    Free_Schweissnaht(&r);
    return text;
}

}  // namespace

// The marks of the result table: the maximum "*", a value above 1 "!" (and
// the legend says what "!" means), a case without result "Fehler"; the head
// "U_w" ends over the last digit of its values.
TEST(ResultTable, MarksAndTheLongTableLine) {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    for (int count : {3, 20, 21}) {
        Give_Zero_Results(&r, count);
        r.results[0].U_w = Ausnutzung_Gefuehrt(0.8);
        r.results[1].U_w = Ausnutzung_Gefuehrt(1.002);
        r.results[2].U_w = Ausnutzung_Fehler();
        r.max_utilisation = 0.8;
        const std::string text = Printed_Result_Table(&r);
        EXPECT_NE(text.find(std::string(Color_Blue_Begin()) + "  0.800\xCEH*\xCEr" + Color_End()), std::string::npos);
        EXPECT_NE(text.find(std::string(Color_Red_Begin()) + "  1.002\xCEH!\xCEr" + Color_End()), std::string::npos);
        EXPECT_NE(text.find(std::string(Color_Red_Begin()) + "  Fehler" + Color_End()), std::string::npos);
        EXPECT_NE(text.find("\n \xCEH!\xCEr) Ausnutzung \xF2 1.001, Nachweis nicht erf\x81llt\n"), std::string::npos);
        // In the monospaced table the head's "w" stands over the last digit
        // of the first row's 0.800 (markup counts nothing).
        auto visible_line = [&](const char* start) {
            const size_t at = text.find(start);
            std::string line, raw = text.substr(at + 1, text.find('\n', at + 1) - at - 1);
            for (size_t i = 0; i < raw.size(); ++i) {
                if (raw[i] != '\xCE') line += raw[i];
                else if (i + 1 < raw.size() && raw[i + 1] == '{') i = raw.find('}', i);
                else ++i;
            }
            return line;
        };
        EXPECT_EQ(visible_line("\n Lk ").find('w'), visible_line("\n 1 ").find("0.800") + 4);
        EXPECT_EQ(text.find(" 0 0 0 0 0 0 0 2\n") != std::string::npos, count > 20) << count;
        // No force column: the title is the utilisations alone, one column U_w.
        EXPECT_NE(text.find("#SHOWTABLE\n0 1 0\n \xCEHAusnutzungen\n"), std::string::npos);
        EXPECT_NE(text.find("\n4.4 4.6 4.5 4.5 12.4 12.6\n"), std::string::npos);
    }
    Free_Schweissnaht(&r);
}

// The case column holds its largest number and a blank after it: up to
// 999 cases four characters (" 999 -11532.48", the columns as they always
// stood), from 1,000 on five, so that case 1062 with N = -11532.48 kN (a
// full cell of nine characters) reads " 1062 -11532.48", not
// "1062-11532.48"; the head, the column positions of the table's layout
// (4.4 and 4.6 one character on) and the name column move with it.
TEST(ResultTable, TheCaseColumnHoldsItsLargestNumber) {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    const struct {
        int count;
        const char *row, *head, *layout;
    } cases[] = {
        {999, "\n 999 -11532.48   LK 999\n", "\n Lk        N\xCE\\Ed", "\n4.4 4.6 14.5 14.5 14.4 14.6\n"},
        {1062, "\n 1062 -11532.48   LK 1062\n", "\n Lk         N\xCE\\Ed", "\n5.4 5.6 15.5 15.5 15.4 15.6\n"},
    };
    for (const auto& c : cases) {
        Give_Zero_Results(&r, c.count);
        r.results[c.count - 1].forces.N = -11532.48e3;
        std::snprintf(r.loads[c.count - 1].name, sizeof r.loads[c.count - 1].name, "LK %d", c.count);
        const std::string text = Printed_Result_Table(&r);
        EXPECT_NE(text.find(c.row), std::string::npos) << c.count << "\n" << text.substr(text.size() - 600);
        EXPECT_NE(text.find(c.head), std::string::npos) << c.count;
        EXPECT_NE(text.find(c.layout), std::string::npos) << c.count;
    }
    Free_Schweissnaht(&r);
}

// With the final result's tolerance (5 %) the table judges as the final
// result does: a maximum of 1.032 is blue, not red, and the legend gives
// its verdict "<= 1.05 ok (5% Toleranz)"; another value within the band
// (1.020) is marked "~" with the band in the legend ("> 1 und < 1.05 ok":
// open at its top, as "!" at 1.05 and above says); a value
// beyond it (1.080) fails in red, as the maximum with its "> 1 nicht ok !!"
// or else marked "!" with the band's limit in the legend.
TEST(ResultTable, MarksJudgeAsTheFinalResultWithTheTolerance) {
    testutil::CatalogueTree tree;
    const std::string within = "  \xF3  1.05  " + std::string(Mark_Ok()) + "\xCEr (5% Toleranz)\n";
    const std::string band = "  <  1.05  " + std::string(Mark_Ok()) + "\xCEr (5% Toleranz)\n";
    const std::string red = Color_Red_Begin(), blue = Color_Blue_Begin(), end = Color_End();
    struct Case {
        double u[3], max;
        std::vector<std::string> cells, legend, absent;
    } cases[] = {
        {{1.032, 1.020, 0.5},
         1.032,
         {blue + "  1.032\xCEH*\xCEr" + end, "  1.020\xCEH~\xCEr" + end, "  0.500 " + end},
         {"\n \xCEH*\xCEr) maximale Ausnutzung" + within, "\n \xCEH~\xCEr) Ausnutzung > 1 und" + band},
         {red, "\xCEH!\xCEr)"}},
        {{1.032, 1.080, 0.5},
         1.080,
         {"  1.032\xCEH~\xCEr" + end, red + "  1.080\xCEH*\xCEr" + end},
         {"\n \xCEH*\xCEr) maximale Ausnutzung  >  1  " + std::string(Mark_Not_Ok()) + "\n",
          "\n \xCEH~\xCEr) Ausnutzung > 1 und" + band},
         {"\xCEH!\xCEr)"}},
        {{1.032, 1.080, 1.1},
         1.1,
         {red + "  1.080\xCEH!\xCEr" + end, red + "  1.100\xCEH*\xCEr" + end},
         {"\n \xCEH!\xCEr) Ausnutzung \xF2 1.05, Nachweis nicht erf\x81llt\n"},
         {}},
    };
    for (const Case& c : cases) {
        const Ausnutzung u[3] = {Ausnutzung_Gefuehrt(c.u[0]), Ausnutzung_Gefuehrt(c.u[1]), Ausnutzung_Gefuehrt(c.u[2])};
        const std::string text = Result_Table_Of(u, c.max, 5.0);
        for (const std::string& want : c.cells) EXPECT_NE(text.find(want), std::string::npos) << c.max << ": " << want;
        for (const std::string& want : c.legend) EXPECT_NE(text.find(want), std::string::npos) << c.max << ": " << want;
        const std::string rows = text.substr(0, text.find("#END_OF_TEXT"));
        for (const std::string& no : c.absent)
            EXPECT_EQ((no == red ? rows : text).find(no), std::string::npos) << c.max << ": " << no;
    }
}

// The legend's bands meet nowhere: "!" begins where the values that pass
// end. Without a tolerance, and with one narrower than the rule's 0.1 %, a
// value the rule counts as 1 ("1.0005≈") passes, so "!" begins at 1.001;
// with 1 % the band "~" is open at 1.01, where "!" begins.
TEST(ResultTable, TheLegendsBandsMeetNowhere) {
    testutil::CatalogueTree tree;
    const std::string ok = std::string(Mark_Ok()) + "\xCEr";
    const struct {
        double tolerance, u[3];
        std::vector<std::string> legend;
    } cases[] = {
        {0.0, {1.0005, 1.002, 1.003}, {"\n \xCEH!\xCEr) Ausnutzung \xF2 1.001, Nachweis nicht erf\x81llt\n"}},
        {0.05, {1.0005, 1.002, 1.003}, {"\n \xCEH!\xCEr) Ausnutzung \xF2 1.001, Nachweis nicht erf\x81llt\n"}},
        {1.0, {1.005, 1.02, 1.03},
         {"\n \xCEH!\xCEr) Ausnutzung \xF2 1.01, Nachweis nicht erf\x81llt\n",
          "\n \xCEH~\xCEr) Ausnutzung > 1 und  <  1.01  " + ok + " (1% Toleranz)\n"}},
        // Beside "≈" (1.0005, counted as 1) the band of "~" begins at
        // 1.001, where that of "≈" ends and its cells do: "> 1" shared
        // (1, 1.001) with it.
        {3.0, {1.0005, 1.02, 1.05},
         {"\n \xCEH~\xCEr) Ausnutzung \xF2 1.001 und  <  1.03  " + ok + " (3% Toleranz)\n",
          "\n \xCEH\xF7\xCEr) Ausnutzung \x81" "ber 1 und unter 1.001 z\x84hlt als 1\n"}},
    };
    for (const auto& c : cases) {
        const Ausnutzung u[3] = {Ausnutzung_Gerundet(c.u[0]), Ausnutzung_Gerundet(c.u[1]), Ausnutzung_Gerundet(c.u[2])};
        const std::string text = Result_Table_Of(u, c.u[2], c.tolerance);
        for (const std::string& want : c.legend) EXPECT_NE(text.find(want), std::string::npos) << c.tolerance << ": " << want;
    }
}

// The cells of a utilisation column never run together: a column is as
// wide as its widest digits and a blank before them (eight characters
// with the mark, as the table always stood, for "%.3lf" below 100). Under
// a tolerance of 3 % the lines show 1.0299996 as "1.0299996" (six places
// round it to 1.030000, the band's limit), which ran into the cell before
// it: "1.005~1.0299996~". So did 123.456 after "1.500!", and 0.99996 (five
// places: four give 1.0000) in the c/t column. The column takes the room:
// U_w 9 + 1 characters and its mark, the head, the unit row, the frame's
// positions (4.4 4.6, then 4.5 + the section's columns, 4.4 and 4.6 + all
// of them) and the name column move with it.
TEST(ResultTable, TheCellsNeverRunTogether) {
    testutil::CatalogueTree tree;
    const std::string red = Color_Red_Begin(), end = Color_End();
    const struct {
        double tolerance, u[2][3], max;  // U_sigma, U_c/t, U_w of two cases
        std::string layout, head, row;
    } cases[] = {
        {3.0, {{1.005, 0, 1.0299996}, {1.1, 0, 0.5}}, 1.1, "\n4.4 4.6 4.5 12.5 23.4 23.6\n",
         "\n Lk       U\xCE\\\xCC\xCEr         U\xCE\\w\xCEr \n --  " + std::string(19, ' ') + "\n",
         "\n 1     1.005\xCEH~\xCEr" + end + " 1.0299996\xCEH~\xCEr" + end + "\n"},
        {0.0, {{1.5, 0, 123.456}, {0.5, 0, 0.5}}, 123.456, "\n4.4 4.6 4.5 12.5 21.4 21.6\n",
         "\n Lk       U\xCE\\\xCC\xCEr       U\xCE\\w\xCEr \n --  " + std::string(17, ' ') + "\n",
         "\n 1   " + red + "  1.500\xCEH!\xCEr" + end + " " + red + "123.456\xCEH*\xCEr" + end + "\n"},
        {3.0, {{1.005, 0.99996, 0.5}, {1.1, 0.5, 0.5}}, 1.1, "\n4.4 4.6 4.5 21.5 29.4 29.6\n",
         "\n Lk       U\xCE\\\xCC\xCEr     U\xCE\\c/t\xCEr      U\xCE\\w\xCEr \n --  " + std::string(25, ' ') + "\n",
         "\n 1     1.005\xCEH~\xCEr" + end + " 0.99996   0.500 " + end + "\n"},
    };
    for (const auto& c : cases) {
        SchweissnahtAnschluss r{};
        Init_Schweissnaht(&r);
        Give_Zero_Results(&r, 2);
        r.print.toleranz = c.tolerance;
        for (int i = 0; i < 2; ++i) {
            r.results[i].U_sigma = Ausnutzung_Gefuehrt(c.u[i][0]);
            if (c.u[i][1] > 0) r.results[i].U_ct = Ausnutzung_Gefuehrt(c.u[i][1]);
            r.results[i].U_w = Ausnutzung_Gefuehrt(c.u[i][2]);
        }
        r.max_utilisation = c.max;
        const std::string text = Printed_Result_Table(&r);
        Free_Schweissnaht(&r);
        EXPECT_NE(text.find(c.layout), std::string::npos) << c.row << "\n" << text;
        EXPECT_NE(text.find(c.head), std::string::npos) << c.row << "\n" << text;
        EXPECT_NE(text.find(c.row), std::string::npos) << c.row << "\n" << text;
    }
}

// The legend under the result table stands on one page with the sign line
// under it, wherever the page ends: after 30 to 70 lines of text (a page
// holds about 57) its first line (the columns' names, "N: Schnittgrößen")
// and its last ("Positiv: ...") are on one page; the first ended a page
// before.
TEST(ResultTable, TheLegendStaysOnOnePage) {
    testutil::CatalogueTree tree;
    const Ausnutzung u[3] = {Ausnutzung_Gerundet(1.0005), Ausnutzung_Gerundet(1.02), Ausnutzung_Gerundet(1.05)};
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    Give_Zero_Results(&r, 3);
    r.print.toleranz = 3.0;
    for (int i = 0; i < 3; ++i) {
        r.results[i].forces.N = 100e3 * (i + 1);
        r.results[i].U_sigma = Ausnutzung_Gefuehrt(0.5);
        r.results[i].U_ct = Ausnutzung_Gefuehrt(0.5);
        r.results[i].U_w = u[i];
    }
    r.results[0].U_sigma = Ausnutzung_Fehler();
    r.max_utilisation = 1.05;
    for (int lines = 30; lines <= 70; ++lines) {
        FILE* f = std::tmpfile();
        for (int i = 0; i < lines; ++i) OLI_printf(f, "Zeile %d\n", i);
        OLI_End_Text(f);
        Print_Ergebnistabelle(&r, f);
        OLI_End_Text(f);
        const auto& [doc, boxes, ink, pages] = Lay_Out(f);
        int first = 0, last = 0;
        for (const OliTextBox& b : boxes) {
            if (b.kind != OLI_TEXT_PARA) continue;
            if (b.text.find("Schnittgr") != std::string::npos && !first) first = b.page;
            if (b.text.find("Positiv:") != std::string::npos) last = b.page;
        }
        ASSERT_GT(first, 0) << lines;
        EXPECT_EQ(first, last) << lines;
    }
    Free_Schweissnaht(&r);
}

// Utilisations the rule counts as 1 and one just below 1, as the result
// table shows them: each with the digits of its lines (1.0005, 1.0004,
// 0.9996, where "%.3lf" made three cells of 1.000), the star at the largest
// as computed alone (1.0004 is not the maximum), the rule's mark "≈" on the
// other one it counts, and the legend naming the rule for both.
TEST(ResultTable, ValuesTheRuleCountsAsOneAndJustBelowOne) {
    testutil::CatalogueTree tree;
    const std::string blue = Color_Blue_Begin(), end = Color_End();
    const struct {
        double u[3];
        std::vector<std::string> cells, legend;
    } cases[] = {
        {{1.0004, 1.0005, 0.9996},
         {" 1.0004\xCEH\xF7\xCEr" + end, blue + " 1.0005\xCEH*\xCEr" + end, " 0.9996 " + end},
         {"\n \xCEH*\xCEr) maximale Ausnutzung  \xF7  1  " + std::string(Mark_Ok()) + "\xCEr (< 1.001 z\x84hlt als 1)\n",
          "\n \xCEH\xF7\xCEr) Ausnutzung \x81" "ber 1 und unter 1.001 z\x84hlt als 1\n"}},
        // Below 1 alone: the largest, 0.99996, shows five places, its star.
        {{0.99996, 0.9995, 0.5},
         {blue + "0.99996\xCEH*\xCEr" + end, " 0.9995 " + end, "  0.500 " + end},
         {"\n \xCEH*\xCEr) maximale Ausnutzung\n"}},
    };
    for (const auto& c : cases) {
        const Ausnutzung u[3] = {Ausnutzung_Gerundet(c.u[0]), Ausnutzung_Gerundet(c.u[1]), Ausnutzung_Gerundet(c.u[2])};
        const std::string text = Result_Table_Of(u, Round_Utilisation(*std::max_element(c.u, c.u + 3)), 0);
        for (const std::string& want : c.cells) EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
        for (const std::string& want : c.legend) EXPECT_NE(text.find(want), std::string::npos) << want;
        EXPECT_EQ(text.find("1.000\xCEH"), std::string::npos) << text;
    }
}

// A case name of 39 characters in the result table beside the sign picture
// (3.5 cm wide, 14.5 cm in). With all six forces and U_w the cells take
// 5 + 6 x 10 + 8 = 73 characters and two blanks; a row of 0.18 cm
// characters ends before the picture (0.3 cm kept) at (14.5 - 0.3) / 0.18
// = 78 characters, which leaves 3: the name gets its least, 20, and wraps
// after "Sehr langer Name des" (20) onto a row of its own under its column.
// With N alone (5 + 10 + 8 + 2 = 25) it has 53 and stays on its row. Set
// on the page, the table stands beside the picture at no less than
// 8.5 x 14.2 / (95 x 0.1805) = 7.0 pt (its rows' height against the same
// table without names, set at 8.5 pt); 5.9 pt with the name unwrapped.
TEST(ResultTable, LongCaseNameWrapsInItsColumnBesideThePicture) {
    const std::string name = "Sehr langer Name des Lastkollektivs mit";
    struct Case {
        bool all_forces;
        std::string row_end, next_row;  // next_row empty: none
    } cases[] = {
        {true, "  Sehr langer Name des\n", std::string(75, ' ') + "Lastkollektivs mit\n"},
        {false, "  " + name + "\n", ""},
    };
    testutil::CatalogueTree tree;
    auto table = [](bool all_forces, const std::string& case_name) {
        SchweissnahtAnschluss r{};
        Init_Schweissnaht(&r);
        Give_Zero_Results(&r, 2);
        r.print.skizzen = 1;
        for (int i = 0; i < 2; ++i) {
            Schnittkraefte& f = r.results[i].forces;
            f.N = 100e3;
            if (all_forces) f.M_y = f.M_z = f.M_x = 2e6, f.V_y = f.V_z = 10e3;
            r.results[i].U_w = Ausnutzung_Gefuehrt(0.5);
            snprintf(r.loads[i].name, sizeof r.loads[i].name, "%s", case_name.c_str());
        }
        r.max_utilisation = 0.5;
        const std::string text = Printed_Result_Table(&r);
        Free_Schweissnaht(&r);
        return text;
    };
    auto row_height = [](const std::string& text, double* picture_left) {
        const auto& [doc, boxes, ink, pages] = Lay_Out(text);
        for (const OliInk& k : ink)
            if (k.kind == OLI_INK_PICTURE) *picture_left = k.xy[0];
        double h = 0.0, right = 0.0;
        for (const OliTextBox& b : boxes)
            if (b.kind == OLI_TEXT_TABLE) h = std::max(h, b.h), right = std::max(right, b.x + b.w);
        EXPECT_LT(right, *picture_left) << "the table runs under the picture";
        return h;
    };
    for (const Case& c : cases) {
        const std::string text = table(c.all_forces, name);
        const size_t row = text.find("\n 1 ");
        ASSERT_NE(row, std::string::npos);
        const size_t end = text.find('\n', row + 1);
        EXPECT_EQ(text.substr(end - c.row_end.size() + 1, c.row_end.size()), c.row_end) << c.all_forces;
        if (!c.next_row.empty()) {
            EXPECT_EQ(text.substr(end + 1, c.next_row.size()), c.next_row);
        }
        if (!c.all_forces) continue;
        double left = 0.0;
        const double wrapped = row_height(text, &left), plain = row_height(table(true, ""), &left);
        EXPECT_GE(wrapped, plain * 7.0 / 8.5);
    }
}

// The load-case table of the protocol starts beside its sign picture
// wherever the page ends: after 40 to 64 lines of text (a page holds about
// 57) the picture and the table's first row stand on one page, the row
// beside the picture.
TEST(LoadCaseProtocol, SignPictureStaysWithItsTable) {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss r{};
    Init_Schweissnaht(&r);
    Alloc_Lasten(&r, 6);
    r.load_count = 6;
    r.print.skizzen = 1;
    for (int i = 0; i < 6; ++i) r.loads[i].forces.N = 1e3 * (i + 1);
    for (int lines = 40; lines <= 64; ++lines) {
        FILE* f = std::tmpfile();
        for (int i = 0; i < lines; ++i) OLI_printf(f, "Zeile %d\n", i);
        Print_Lastfaelle(&r, f, 1);
        OLI_End_Text(f);
        const auto& [doc, boxes, ink, pages] = Lay_Out(f);
        const OliInk* picture = nullptr;
        for (const OliInk& k : ink)
            if (k.kind == OLI_INK_PICTURE) picture = &k;
        const OliTextBox* row = nullptr;
        for (const OliTextBox& b : boxes)
            if (b.kind == OLI_TEXT_TABLE && !row) row = &b;
        ASSERT_TRUE(picture && row) << lines;
        EXPECT_EQ(row->page, picture->page) << lines;
        EXPECT_LT(row->y, picture->xy[3]) << lines;
    }
    Free_Schweissnaht(&r);
}
