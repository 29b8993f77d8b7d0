// The small channels and the angles as their tables publish them: the
// shipped file holds the tables' three figures, a record typed from the
// table is taken under its designation and under a name of its own, from
// PROFIL and from the profile manager's file, and a root radius other than
// the table's is refused under the designation, named by the radius.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "platform/msgbox.h"
#include "profiles/profil.h"

using namespace testutil;

namespace {

// A channel row of DIN 1026-1 (mm and cm): h, b, t_w, t_f, r_1, r_2 and
// the section values it tabulates. The values it leaves out (the plastic
// moduli, I_t, I_w) are those of the outline of its dimensions, W_el,z at
// the back of the web I_z / e_y, as a user typing the row would give them.
struct Channel_Row {
    const char* name;
    double h, b, t_w, t_f, r_1, r_2;
    double A, e_y, I_y, W_y, I_z, W_z;
};

// DIN 1026-1: U 30 x 15 and U 40 x 20, both 8 % flange slope; the table's
// section values have two figures below 1 cm^4 (U 30 x 15's I_z 0.38, W_z
// 0.39, e_y 0.52 cm).
const Channel_Row DIN_1026[] = {
    {"U30X15", 30, 15, 4, 4.5, 4.5, 2, 2.21, 0.52, 2.53, 1.69, 0.38, 0.39},
    {"U40X20", 40, 20, 5, 5.5, 5, 2.5, 3.66, 0.67, 7.58, 3.79, 1.14, 0.86},
};

std::map<int, float> Typed_From_Table(const Channel_Row& t) {
    std::map<int, float> v = Rounded_Section('U', t.h / 10, t.b / 10, t.t_w / 10, t.t_f / 10, t.r_1 / 10, t.r_2 / 10, 0.08);
    const std::pair<int, double> published[] = {{4, t.A},   {7, t.e_y},  {9, t.I_y},  {13, t.I_y},         {14, t.W_y},
                                                {15, t.W_y}, {10, t.I_z}, {18, t.I_z}, {19, t.I_z / t.e_y}, {20, t.W_z}};
    for (const auto& [i, x] : published) v[i] = static_cast<float>(x);
    return v;
}

// PROFIL's records of the map (sorted by name, as the file must be) and
// the manager's file of the same records, their value 29 left out where
// leave_29 (the manager fills it from the slope the values fit).
void Write_Roads(CatalogueTree& tree, const std::map<std::string, std::map<int, float>>& records, std::string* manager,
                 bool leave_29) {
    std::string file;
    int k = 1;
    for (const auto& [name, v] : records) {
        file += Profil_Record(name, 'U', v);
        std::map<int, float> w = To_ProfilData(v);
        if (leave_29) w.erase(29);
        *manager += ProfilData_Record(1, k++, name, "", w);
    }
    Write_File(tree.Data("PROFIL"), file);
}

}  // namespace

// The rows of the shipped tables that once held fewer figures than their
// standard gives (U 40 x 20 and U 60 with 3.7 and 6.5 cm^2 took N = 1.005
// A f_y at 0.994 and 0.999; L 200 x 24 held 91 for 90.6, which its own
// 71.1 kg/m gives: 71.1 / 0.785 = 90.57), and U 40 x 20's root radius of 5
// mm (it held t_f, 5.5): as the record PROFIL holds them (cm, value index).
TEST(PublishedSmallSections, TheShippedFileHoldsTheTablesFigures) {
    const struct {
        const char* name;
        int index;
        float published;
    } rows[] = {
        {"U40X20", 4, 3.66f},  {"U40X20", 25, 0.5f}, {"U40X20", 26, 0.25f},  // DIN 1026-1
        {"U40X20", 3, 0.55f},  {"U50X25", 4, 4.92f}, {"U60", 4, 6.46f},      // DIN 1026-1
        {"U50", 4, 7.12f},     {"U65", 4, 9.03f},                            // EN 10365 (UPN 50, 65)
        {"IPE80", 4, 7.64f},                                                 // EN 10365
        {"L100X10", 25, 1.2f}, {"L100X10", 26, 0.6f}, {"L200X24", 4, 90.6f}, // EN 10056-1
    };
    for (const auto& row : rows) EXPECT_FLOAT_EQ(Shipped_By_Name(row.name).v[row.index], row.published) << row.name;
}

// U 30 x 15 and U 40 x 20 typed from DIN 1026-1, under their designations
// and as SONDER1 and SONDER2, from PROFIL and from the manager's file (with
// value 29 and without): taken, silently, with the table's area. Before,
// U 40 x 20 was refused by its root radius against the file's 5.5 mm ("Wert
// Nr. 25 = 0.5 passt nicht zur Bezeichnung (0.55)"), under its own name
// read with parallel flanges (its fillet begins at b/2: 20 - 5 - 5 = 20 / 2
// mm, so value 27 = t_f + r_1 tells no slope), and U 30 x 15 by W_el,z =
// I_z / (b - e_y) at its two-figure values: 0.38 / 0.98 = 0.3878 for the
// table's 0.39, which the rounding of I_z (1.3 %) and of e_y covers.
TEST_F(CatalogueTest, TheSmallChannelsOfTheirTableAreTaken) {
    EXPECT_NEAR(0.38 / (1.5 - 0.52), 0.3878, 1e-4);
    for (bool leave_29 : {false, true}) {
        std::map<std::string, std::map<int, float>> records;
        for (const Channel_Row& t : DIN_1026) {
            records[t.name] = Typed_From_Table(t);
            records[t.name == std::string("U30X15") ? "SONDER1" : "SONDER2"] = Typed_From_Table(t);
        }
        std::string manager;
        Write_Roads(tree, records, &manager, leave_29);
        for (int road = 0; road < 2; road++) {
            Reset_Profile_Catalogue();
            Reset_Profil_Library();
            if (road == 1) tree.Install_Manager(manager);
            for (const Channel_Row& t : DIN_1026)
                for (const char* name : {t.name, t.name == std::string("U30X15") ? "SONDER1" : "SONDER2"}) {
                    SCOPED_TRACE(std::string(t.name) + " as " + name + (road ? " from the manager's file" : "") +
                                 (leave_29 ? " without value 29" : ""));
                    float values[PROFIL_VALUES];
                    char code[PROFIL_CODE_SIZE];
                    EXPECT_NE(Get_Profil_Values(name, values, code), 0);
                    EXPECT_FLOAT_EQ(values[4], static_cast<float>(t.A));
                    // PROFIL's value 27 where the fillet begins: t_f + r_1 +
                    // 0.08 (b - t_w - r_1 - b / 2) cm.
                    EXPECT_NEAR(values[27], (t.t_f + t.r_1 + 0.08 * (t.b - t.t_w - t.r_1 - t.b / 2)) / 10, 1e-5);
                    EXPECT_TRUE(VEK_Recorded_Messages().empty())
                        << VEK_Recorded_Messages().at(0).lines.at(0);
                    VEK_Clear_Recorded_Messages();
                }
        }
    }
}

// A root radius that is not its table's is refused under the designation
// and named (the value's index in each file's order: PROFIL's 25, the
// manager's 26), stored and expected as the table gives it; the same record
// under a name of no table is its own consistent section and is taken.
// The records are the shipped ones with r_1 (and r_2 in its share) scaled
// and every section value moved with the outline (I_t where the table
// gives it). Before, L 100 x 10 with
// 18 mm for its 12 (A 1 % high) was taken under its name, and so were 48
// of the 109 shipped angles with 1.5 times their radius; an angle is held
// however its name spells it (both legs of an equal angle, the shorter
// leg first).
TEST(PublishedSmallSections, ARootRadiusOtherThanTheTablesIsRefusedByItsName) {
    const struct {
        const char* record;  // the shipped one
        const char* name;    // the name it stands under
        float factor;
        double r_1;     // cm, as the table gives it
        bool thin_I_t;  // the file's I_t is the thin-walled sum, which does not see the radius
    } rows[] = {
        {"L100X10", "L100X10", 1.5f, 1.2, false},         {"L100X10", "L100X10", 1.1f, 1.2, false},  // EN 10056-1
        {"L100X10", "L100X100X10", 1.5f, 1.2, false},     {"L50X5", "L50X5", 1.2f, 0.7, false},      // EN 10056-1
        {"L200X20", "L200X20", 0.8f, 1.8, false},         {"L150X100X10", "L150X100X10", 1.5f, 1.2, false},
        {"L150X100X10", "L100X150X10", 1.5f, 1.2, false},                                        // EN 10056-1
        {"L100X50X8", "L100X50X8", 1.5f, 0.9, true},                                             // DIN 1029 sizes
        {"U40X20", "U40X20", 1.1f, 0.5, true},                                                   // DIN 1026-1
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " r_1 x" + std::to_string(row.factor));
        const Shipped s = Shipped_By_Name(row.record);
        std::array<float, 35> v = Resized(s, 25, row.factor);
        if (row.thin_I_t) v[23] = s.v[23];
        const Catalogue_Disagreement d = Check_Profil_Outline(s.letter, v.data(), row.name);
        EXPECT_EQ(d.value, 25);
        EXPECT_TRUE(d.by_designation);
        EXPECT_FLOAT_EQ(static_cast<float>(d.stored), static_cast<float>(row.r_1 * row.factor));
        EXPECT_NEAR(d.expected, row.r_1, 1e-6);
        const Catalogue_Disagreement m = Check_ProfilData_Outline(s.letter, 0, As_ProfilData(v).data(), row.name);
        EXPECT_EQ(m.value, 26);
        EXPECT_TRUE(m.by_designation);
        EXPECT_EQ(Profil_Outline_Agrees(s.letter, v.data(), "SONDER1"), 1);
    }
}

// The notice as the user reads it: U 40 x 20 typed with the root radius the
// earlier table gave (5.5 mm, value 25 = 0.55 cm) against DIN 1026-1's 5,
// from PROFIL and from the manager's file (with value 29 and without),
// where its value 27 (t_f + r_1 + 0.08 (b - t_w - r_1 - b / 2) = 0.55 +
// 0.55 - 0.004 = 1.096 cm) tells the slope. Before, the manager's file
// named t_f ("Wert Nr. 3 = 0.55 ergibt keinen Querschnitt").
TEST_F(CatalogueTest, TheEarlierRootRadiusIsNamedInTheNotice) {
    Channel_Row t = DIN_1026[1];
    t.r_1 = 5.5;
    const char* files[] = {"PROFIL", "ProfilData.bin"};
    for (bool leave_29 : {false, true}) {
        std::string manager;
        Write_Roads(tree, {{"U40X20", Typed_From_Table(t)}}, &manager, leave_29);
        for (int road = 0; road < 2; road++) {
            SCOPED_TRACE(std::string(files[road]) + (leave_29 ? " without value 29" : ""));
            Reset_Profile_Catalogue();
            Reset_Profil_Library();
            if (road == 1) tree.Install_Manager(manager);
            float values[PROFIL_VALUES];
            char code[PROFIL_CODE_SIZE];
            EXPECT_EQ(Get_Profil_Values("U40X20", values, code), 0);
            ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
            EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(0),
                      std::string("Profildatei ") + files[road] + ": Profil U40X20, Wert Nr. " + (road ? "26" : "25") +
                          " = 0.55 passt nicht zur Bezeichnung (0.5) - das Profil wird nicht verwendet");
            VEK_Clear_Recorded_Messages();
        }
    }
}

// Where the root fillet begins where t_f stands, value 27 tells no slope,
// yet it is t_f + r_1 whatever the slope (the end form and the channels'
// slope read it): 15 % off it is refused, named, from PROFIL (value 27)
// and from the manager's file (value 29). U 40 x 20 (DIN 1026-1: 20 / 2 = 5
// + 5 mm; 0.55 + 0.5 = 1.05 cm) under its designation and as SONDER1; a
// double-T of parallel flanges whose fillet begins b/4 from the tip (h 200,
// b 90, t_w 7.5, t_f 11.3, r_1 18.75 mm: (90 - 7.5) / 2 - 18.75 = 90 / 4;
// 1.13 + 1.875 = 3.005 cm) as SONDER1.
TEST(PublishedSmallSections, ValueTwentySevenIsHeldWhereItTellsNoSlope) {
    std::array<float, 35> beam{};
    for (const auto& [i, x] : Rounded_Section('D', 20, 9, 0.75, 1.13, 1.875, 1.125)) beam[i] = x;
    const struct {
        char letter;
        std::array<float, 35> v;
        const char* name;
        float value_27;
    } rows[] = {{'U', Shipped_By_Name("U40X20").v, "U40X20", 1.05f},
                {'U', Shipped_By_Name("U40X20").v, "SONDER1", 1.05f},
                {'D', beam, "SONDER1", 3.005f}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(row.v[27], row.value_27);
        EXPECT_EQ(Check_Profil_Outline(row.letter, row.v.data(), row.name).value, -1);
        for (float factor : {1.15f, 0.85f}) {
            SCOPED_TRACE(std::string(row.name) + " value 27 x" + std::to_string(factor));
            std::array<float, 35> v = row.v;
            v[27] *= factor;
            const Catalogue_Disagreement d = Check_Profil_Outline(row.letter, v.data(), row.name);
            EXPECT_EQ(d.value, 27);
            EXPECT_FLOAT_EQ(static_cast<float>(d.stored), row.value_27 * factor);
            EXPECT_EQ(Check_ProfilData_Outline(row.letter, 0, As_ProfilData(v).data(), row.name).value, 29);
        }
    }
}

// A table's rounding widens a modulus's band only by what its figures
// allow: W_el 3 % over its moment over its fibre is refused under the
// designation and as SONDER1, where the moment or the centroid is written
// with trailing zeros or two figures. By hand: HE 1000 A's W_z 933.6 x 1.03
// = 961.6 for I_z / (b / 2) = 14 000 / 15 = 933.3 (14 000 is 1.40e4, not
// 1.4e4 +- 3.6 %); U 120's W_z at the back 27 x 1.03 = 27.81 for 43.2 / 1.6
// = 27.0; C 230 x 64 x 30's W_z with its I_z of 100 cm^4; the tube R 73.0 x
// 14.2's W 32.87 x 1.03 for I 120 / 3.65 = 32.88; L 20 x 3's and L 25 x
// 4's moduli (I of two figures, 0.16 and 1.6 cm^4). These passed with the
// rounding of the moment added to every modulus's band.
TEST(PublishedSmallSections, ATablesRoundingLetsNoDamagedModulusThrough) {
    EXPECT_NEAR(14000.0 / 15, 933.3, 0.05);
    EXPECT_NEAR(43.2 / 1.6, 27.0, 1e-9);
    EXPECT_NEAR(120 / 3.65, 32.88, 0.005);
    const struct {
        const char* name;
        int index;
    } rows[] = {{"HE1000A", 19},      {"HE1000A", 20},     {"U120", 19}, {"C230X64X30", 19}, {"C230X64X30", 20},
                {"C150X51X12.2", 19}, {"R73.0X14.2", 14},  {"L20X3", 19}, {"L25X4", 14},     {"W360X410X744", 19},
                {"HD400X400X314", 14}};
    for (const auto& row : rows) {
        Shipped s = Shipped_By_Name(row.name);
        s.v[row.index] *= 1.03f;
        for (const char* name : {row.name, "SONDER1"}) {
            SCOPED_TRACE(std::string(row.name) + " as " + name + " value " + std::to_string(row.index));
            EXPECT_EQ(Profil_Outline_Agrees(s.letter, s.v.data(), name), 0);
            EXPECT_EQ(ProfilData_Outline_Agrees(s.letter, 0, As_ProfilData(s.v).data(), name), 0);
        }
    }
}

// The rounding a stored value carries is half a unit of the last of the
// fewest significant figures that, printed and read back, give the stored
// single-precision value again. Worked out here by printing every count of
// figures in turn, over decimals of one to nine figures across magnitudes
// from 1e-4 to 1e7 and over single-precision values of every kind.
TEST(PublishedSmallSections, AStoredValuesRoundingIsItsShortestPrintedDecimal) {
    const auto printed = [](double x) {
        const float f = static_cast<float>(x);
        char text[40];
        int digits = 1;
        for (; digits < 9; digits++) {
            std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(f));
            if (static_cast<float>(std::strtod(text, nullptr)) == f) break;
        }
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(static_cast<double>(f)))) - (digits - 1));
        return unit / 2 / std::fabs(x);
    };
    unsigned state = 12345u;
    const auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    int tried = 0;
    for (int digits = 1; digits <= 9; digits++)
        for (int exponent = -4; exponent <= 7; exponent++)
            for (int k = 0; k < 300; k++) {
                double mantissa = 1 + next() % 9;
                for (int d = 1; d < digits; d++) mantissa = mantissa * 10 + next() % 10;
                const double x = mantissa * std::pow(10.0, exponent - (digits - 1)) * (next() % 2 ? 1 : -1);
                ASSERT_EQ(catalogue::Stated_Rounding(x), printed(x)) << x;
                tried++;
            }
    for (int k = 0; k < 200000; k++) {
        const unsigned bits = next() & 0x7f7fffffu;
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f) || f == 0 || std::fabs(f) < 1e-30f) continue;
        ASSERT_EQ(catalogue::Stated_Rounding(f), printed(f)) << f;
        tried++;
    }
    EXPECT_GT(tried, 200000);
    EXPECT_EQ(catalogue::Stated_Rounding(0.0), 0.0);
    EXPECT_EQ(catalogue::Stated_Rounding(NAN), 0.0);
}
