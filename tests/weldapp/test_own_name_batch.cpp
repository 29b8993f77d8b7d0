// One catalogue record under any name, through the built program: its
// cross-section check by EN 1993-1-1 and DIN 18800, from PROFIL and from the
// profile manager's file, is the designation's and the hand calculation's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "profiles/catalogue_fixture.h"
#include "weldapp/batch_desktop.h"
#include "weldapp/record_fixture.h"

// HE 300 B's record under FLANSCH (once a flat bar: 0.053 "Nachweis
// erbracht"), XHE300B (once no family, no check) and SONDER1, V_z = 430 kN;
// U 200's under SONDER2 (once a double-T: 0.681), V_y = 139.6 kN. The input
// file gives the section typed in, the program takes the catalogue's. By
// hand, S235, elastic, gamma_M0 1.0 (EN) and 1.1 (DIN, f_y,k 240):
//  - HE 300 B: tau = V S_y / (I_y t_w), S_y = W_pl,y / 2 = 934.5 cm3: 430e3
//    934.5e3 / (25170e4 11) = 145.13 N/mm2, sigma_v = 3^0.5 tau = 251.38: EN
//    251.38 / 235 = 1.0697, DIN 251.38 / 218.18 = 1.1522;
//  - U 200: the flanges beside the centroid, b - e_y = 54.9 mm: tau = V (b -
//    e_y)^2 / (2 I_z) = 139.6e3 3014.0 / (2 148e4) = 142.15, EN 1.0477;
//  - U 200 under M_y = 20 and M_z = 3 kNm: the flange tip's outer corner,
//    h/2 = 100 mm and b - e_y = 54.9 mm from the centroid, 20e6 100 /
//    1910e4 + 3e6 54.9 / 148e4 = 215.996 N/mm2: EN 0.9191, DIN 0.9900 (the
//    plates' flange on its parallel mid-line once put the corner 1.5 mm
//    inside: 214.4).
namespace {

// A section and its loads, typed in; the program takes the catalogue's
// record of the name.
struct Catalogue_Run {
    int type;
    double h, t_w, b, t_f, r;  // mm
    int code;                  // 0 EN 1993, 1 DIN 18800
    double N = 0, V_z = 0, V_y = 0, M_y = 0, M_z = 0;  // kN, kNm
};

// Runs the connection of the catalogue profile `name` (all round, a 5)
// through the built program and gives its list.
std::string Run_Catalogue_Profile(Desktop& d, const char* name, const Catalogue_Run& c) {
    testutil::Record k;
    SchweissnahtAnschluss* r = &k.r;
    Default_Schweissnaht(r);
    r->code_setting = c.code, r->gamma_M = 1.1, r->section_check = 1, r->section_method = 0;
    Stahlprofil& p = r->naht.profile;
    const Materialparameter_Record m = p.material;
    p = testutil::Typed_Profile(c.type, c.h, c.t_w, c.b, c.t_f);
    p.material = m, p.rolled = 1, p.r_1 = c.r;
    EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 0, nullptr), 0);
    p.kind = STAHLPROFIL_KIND_CATALOGUE;
    std::snprintf(p.name, sizeof p.name, "%-39s", name);
    r->naht.all_round = r->naht.full_length = 1;
    r->naht.a_w = r->naht.a_w_fo = r->naht.a_w_fu = 5.0;
    r->naht.weld_count = std::max(0, Get_Profile_Plate_Elements(&p, r->naht.length, r->naht.number));
    for (int i = 0; i < r->naht.weld_count; ++i) r->naht.throat[i] = 5.0;
    Update_Weld_Layout(&r->naht, nullptr, 0);
    Alloc_Lasten(r, 1);
    std::snprintf(r->loads[0].name, sizeof r->loads[0].name, "LK 1");
    r->loads[0].forces.N = c.N * 1e3, r->loads[0].forces.V_z = c.V_z * 1e3, r->loads[0].forces.V_y = c.V_y * 1e3;
    r->loads[0].forces.M_y = c.M_y * 1e6, r->loads[0].forces.M_z = c.M_z * 1e6;
    d.Add_Connection("A001", r, "1 Eigene Bezeichnung\n");
    d.Run("A001 0 1 1 -refresh");
    return d.File("A001_01.OLI") + d.out + d.err;
}

// The cross-section's U of the final result, not a number where it has none.
double Section_U(const std::string& list) {
    const size_t row_at = list.find("Querschnitt\xCEtLk 1", list.find("Maximale Ausnutzung:"));
    double U = NAN;
    if (row_at != std::string::npos) std::sscanf(list.c_str() + list.find("r = ", row_at) + 4, "%lf", &U);
    return U;
}

// The shipped file with the given records put in (each name once), in
// order, and a manager's file of them.
void Write_Catalogues(Desktop& d, const std::vector<std::pair<std::string, std::pair<char, std::map<int, float>>>>& put,
                      std::string* manager) {
    const std::string shipped = testutil::Read_File(WELD_PROFIL_FILE);
    std::vector<std::string> records;
    for (size_t at = 0; at < shipped.size(); at += 160) records.push_back(shipped.substr(at, 160));
    std::vector<std::string> done;
    for (const auto& [name, record] : put) {
        if (std::find(done.begin(), done.end(), name) != done.end()) continue;
        done.push_back(name);
        // A record under a shipped name takes its place.
        std::string key = name;
        key.resize(16, ' ');
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [&](const std::string& x) { return x.compare(0, 16, key) == 0; }),
                      records.end());
        records.push_back(testutil::Profil_Record(name, record.first, record.second));
        const int code = std::string("DUTLRK").find(record.first);
        *manager += testutil::ProfilData_Record(code, 3, name, "", testutil::To_ProfilData(record.second));
    }
    std::sort(records.begin(), records.end());
    records.erase(std::unique(records.begin(), records.end()), records.end());
    std::string file;
    for (const std::string& record : records) file += record;
    testutil::Write_File(d.dir.file("data/PROFIL"), file);
}

// Puts the manager's file and a stand-in of the profile manager in place.
void Use_Manager(Desktop& d, const std::string& manager) {
    testutil::Write_File(d.dir.file("data/ProfilData.bin"), manager);
    testutil::Write_File(d.dir.file("exec/ProfDesk.exe"), "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(d.dir.file("exec/ProfDesk.exe"), std::filesystem::perms::owner_all);
}

}  // namespace

TEST(OwnNameBatch, ARecordIsCheckedAsItselfUnderAnyName) {
    const struct {
        const char* record;
        char letter;
        int type;
        double h, t_w, b, t_f, r;
        std::vector<const char*> names;
        int code;
        double V_z, V_y, hand, M_y = 0, M_z = 0;
    } rows[] = {
        {"HE300B", 'D', PROFILTYP_H, 300, 11, 300, 19, 27, {"HE300B", "FLANSCH", "XHE300B", "SONDER1"}, 0, 430, 0, 1.0697},
        {"HE300B", 'D', PROFILTYP_H, 300, 11, 300, 19, 27, {"HE300B", "FLANSCH", "XHE300B", "SONDER1"}, 1, 430, 0, 1.1522},
        {"U200", 'U', PROFILTYP_U, 200, 8.5, 75, 11.5, 11.5, {"U200", "SONDER2"}, 0, 0, 139.6, 1.0477},
        {"U200", 'U', PROFILTYP_U, 200, 8.5, 75, 11.5, 11.5, {"SONDER3"}, 0, 0, 0, 0.9191, 20, 3},
        {"U200", 'U', PROFILTYP_U, 200, 8.5, 75, 11.5, 11.5, {"SONDER3"}, 1, 0, 0, 0.9900, 20, 3},
    };
    EXPECT_NEAR((20e6 * 100 / 1910e4 + 3e6 * 54.9 / 148e4) / 235, 0.9191, 1e-4);
    EXPECT_NEAR((20e6 * 100 / 1910e4 + 3e6 * 54.9 / 148e4) / (240 / 1.1), 0.9900, 1e-4);
    Desktop d;
    // The shipped file with the records under the other names, and a
    // manager's file of the same records (the Eurocode's).
    std::vector<std::pair<std::string, std::pair<char, std::map<int, float>>>> put;
    for (const auto& row : rows)
        for (const char* name : row.names) put.push_back({name, {row.letter, testutil::Shipped_Values(row.record)}});
    std::string manager;
    Write_Catalogues(d, put, &manager);
    for (int road = 0; road < 2; road++) {
        if (road == 1) Use_Manager(d, manager);
        for (const auto& row : rows)
            for (const char* name : row.names) {
                SCOPED_TRACE(std::string(name) + (row.code ? " DIN" : " EN") + (road ? " from the manager's file" : ""));
                const Catalogue_Run c{row.type, row.h, row.t_w, row.b, row.t_f, row.r, row.code, 0, row.V_z, row.V_y,
                                      row.M_y, row.M_z};
                EXPECT_NEAR(Section_U(Run_Catalogue_Profile(d, name, c)), row.hand, 0.003 * row.hand);
            }
    }
}

// A record that breaks what its designation states is refused through the
// built program, by EN 1993-1-1 and DIN 18800, from PROFIL and from the
// profile manager's file, and said; the honest record runs. By hand, S235,
// elastic, gamma_M0 1.0 (EN) and 1.1 (DIN, f_y,k 240):
//  - L 40 x 40 x 4 (A 3.08 cm2) under N 75.28 kN: EN 75.28 / (3.08 x 23.5)
//    = 1.0401, DIN 75.28 / (3.08 x 21.818) = 1.1202; with a wall of 4.48
//    mm and every value of that outline it gave 0.936 "Nachweis erbracht";
//  - HP 220 x 57.2 (EN 10365: h 210, b 224.5, t 11, r 18 mm; I_y 5729.3
//    cm4, W_pl,y 613.65 cm3) under V_z 290.2 kN: tau = V S_y / (I_y t_w),
//    S_y = W_pl,y / 2: 290.2e3 x 306.83e3 / (5729.3e4 x 11) = 141.29 N/mm2,
//    3^0.5 tau / 235 = 1.0414; with a web of 12.1 and flanges of 10.7 mm
//    it gave 0.951;
//  - U 80 as its table had it, e_y 1.42 cm (the outline's 1.452) and
//    W_el,z at the back 19.4 / 1.42: refused.
TEST(OwnNameBatch, ARecordThatBreaksItsDesignationIsRefused) {
    EXPECT_NEAR(75.28 / (3.08 * 23.5), 1.0401, 1e-4);
    EXPECT_NEAR(75.28 / (3.08 * 24.0 / 1.1), 1.1202, 1e-4);
    EXPECT_NEAR(std::sqrt(3.0) * 290.2e3 * 306.825e3 / (5729.3e4 * 11) / 235, 1.0414, 1e-4);
    std::map<int, float> l40 = testutil::Shipped_Values("L40X4"), thick, hp, hp_thick, u80 = testutil::Shipped_Values("U80");
    const testutil::Shipped angle = testutil::Shipped_By_Name("L40X4");
    const std::array<float, 35> l40_thick = testutil::Resized(angle, 2, 1.12f);
    for (int i = 0; i < 35; i++) thick[i] = l40_thick[i];
    const std::array<float, 35> piles[] = {testutil::Of_Outline({'D', 21.0, 22.45, 1.1, 1.1, 1.8, 0, 0, 0}),
                                           testutil::Of_Outline({'D', 21.0, 22.45, 1.21, 1.07, 1.8, 0, 0, 0})};
    for (int i = 0; i < 35; i++) hp[i] = piles[0][i], hp_thick[i] = piles[1][i];
    // The producers' table of HP 220 x 57.2 (the torsion constant of their
    // formula: OwnNameTies.PublishedTorsionConstantsOfPilesAndTeesPassOnBothRoads).
    for (const auto& [i, x] : std::map<int, float>{{4, 72.85f}, {9, 5729.3f}, {13, 5729.3f}, {14, 5729.3f / 10.5f},
                                                   {15, 5729.3f / 10.5f}, {16, 613.65f}, {17, 613.65f}, {23, 44.18f}})
        hp[i] = x;
    u80[7] = 1.42f, u80[19] = 19.4f / 1.42f;
    const struct {
        const char* name;
        char letter;
        std::map<int, float> values;
        Catalogue_Run run;
        double hand;  // not a number: refused
    } rows[] = {
        {"L40X4", 'L', l40, {PROFILTYP_L, 40, 4, 40, 4, 6, 0, 75.28}, 1.0401},
        {"L40X4", 'L', l40, {PROFILTYP_L, 40, 4, 40, 4, 6, 1, 75.28}, 1.1202},
        {"L40X4/X", 'L', thick, {PROFILTYP_L, 40, 4.48, 40, 4.48, 6, 0, 75.28}, NAN},
        {"L40X4/X", 'L', thick, {PROFILTYP_L, 40, 4.48, 40, 4.48, 6, 1, 75.28}, NAN},
        {"HP220X220X57.2", 'D', hp, {PROFILTYP_H, 210, 11, 224.5, 11, 18, 0, 0, 290.2}, 1.0414},
        {"HP220X220X57.2/X", 'D', hp_thick, {PROFILTYP_H, 210, 12.1, 224.5, 10.7, 18, 0, 0, 290.2}, NAN},
        {"HP220X220X57.2/X", 'D', hp_thick, {PROFILTYP_H, 210, 12.1, 224.5, 10.7, 18, 1, 0, 290.2}, NAN},
        {"U80/X", 'U', u80, {PROFILTYP_U, 80, 6, 45, 8, 8, 0, -100, 0, 0, 0, 1}, NAN},
    };
    for (int road = 0; road < 2; road++) {
        for (const auto& row : rows) {
            // "/X" marks the record that breaks the name: it stands under
            // the name in a tree of its own.
            const std::string name = std::string(row.name).substr(0, std::string(row.name).find('/'));
            SCOPED_TRACE(std::string(row.name) + (row.run.code ? " DIN" : " EN") + (road ? " from the manager's file" : ""));
            Desktop d;
            std::string manager;
            Write_Catalogues(d, {{name, {row.letter, row.values}}}, &manager);
            if (road == 1) Use_Manager(d, manager);
            const std::string list = Run_Catalogue_Profile(d, name.c_str(), row.run);
            if (std::isnan(row.hand)) {
                EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
                EXPECT_NE(list.find("passt nicht zu"), std::string::npos);
            } else {
                EXPECT_NEAR(Section_U(list), row.hand, 0.003 * row.hand);
            }
        }
    }
}

// The small channels with the areas of their table (DIN 1026-1: U 40 x 20
// 3.66, U 60 6.46 cm^2), through the built program, from PROFIL and from the
// profile manager's file. By hand, S235, gamma_M0 1.0 (EN) and 1.1 (DIN,
// f_y,k 240), N = 1.005 A f_y,d: U = N / (A f_y,d) = 1.005 "nicht ok":
//  - U 40 x 20: EN 1.005 x 3.66 x 23.5 = 86.440 kN, DIN 1.005 x 3.66 x 24 /
//    1.1 = 80.254 kN;
//  - U 60: EN 1.005 x 6.46 x 23.5 = 152.569 kN, DIN 1.005 x 6.46 x 24 / 1.1
//    = 141.650 kN.
// With the earlier table's 3.7 and 6.5 cm^2 the program printed 0.994 and
// 0.999 "Nachweis erbracht".
TEST(OwnNameBatch, TheSmallChannelsAreCheckedWithTheirTablesArea) {
    const struct {
        const char* name;
        double h, t_w, b, t_f, r, A;  // mm, cm^2
    } rows[] = {{"U40X20", 40, 5, 20, 5.5, 5, 3.66}, {"U60", 60, 6, 30, 6, 6, 6.46}};
    EXPECT_NEAR(1.005 * 3.66 * 23.5, 86.440, 1e-3);
    EXPECT_NEAR(1.005 * 6.46 * 24 / 1.1, 141.650, 1e-3);
    EXPECT_NEAR(1.005 * 3.66 / 3.7, 0.994, 5e-4);  // the earlier areas
    EXPECT_NEAR(1.005 * 6.46 / 6.5, 0.999, 5e-4);
    Desktop d;
    std::string manager;
    std::vector<std::pair<std::string, std::pair<char, std::map<int, float>>>> put;
    for (const auto& row : rows) put.push_back({row.name, {'U', testutil::Shipped_Values(row.name)}});
    Write_Catalogues(d, put, &manager);
    for (int road = 0; road < 2; road++) {
        if (road == 1) Use_Manager(d, manager);
        for (const auto& row : rows)
            for (int code = 0; code < 2; code++) {
                SCOPED_TRACE(std::string(row.name) + (code ? " DIN" : " EN") + (road ? " from the manager's file" : ""));
                const double f_y_d = code ? 24.0 / 1.1 : 23.5;  // kN/cm^2
                const Catalogue_Run c{PROFILTYP_U, row.h, row.t_w, row.b, row.t_f, row.r, code, 1.005 * row.A * f_y_d};
                const std::string list = Run_Catalogue_Profile(d, row.name, c);
                EXPECT_NEAR(Section_U(list), 1.005, 0.0005);
                EXPECT_EQ(list.find("Nachweis erbracht"), std::string::npos);
                EXPECT_NE(list.find("nicht ok !!"), std::string::npos);
            }
    }
}
