// The lengths the input page offers and lays for single welds of a
// catalogue profile whose flanges slope are the lengths of the lines the
// weld check lays on those faces, for every such record of the shipped
// catalogue: the page asks the check's layouts which faces a rolled flange
// shortens, so that a face the layouts lay otherwise cannot leave the page
// offering another length.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "codes/material.h"
#include "profiles/catalogue_fixture.h"
#include "profiles/catalogue_plausibility.h"
#include "profiles/profil.h"
#include "profiles/stahlprofil.h"
#include "weldapp/record_ranges.h"
#include "weldcheck/weld_check.h"
#include "weldcheck/weld_fixture.h"

// Every record whose outline has sloped flanges (the double-T series I,
// IPN and S, the channels U and C, the half I), single fillet welds a = 4
// on every face the page lays, at the page's lengths, no craters deducted:
// each line the check lays is as long as the page offers its face, a
// sloped flange's inner faces and the web's or stem's faces included (the
// length along the line's ends, which run along the slope).
TEST(OfferedRolledFaces, ThePageOffersTheFacesTheCheckLays) {
    const auto env = Catalogue_Data();
    const Weld_Check_Picture_Drawer old = Set_Weld_Check_Picture_Drawer(Collect_Lines);
    std::map<char, int> records;
    for (const testutil::Shipped& s : testutil::Shipped_Records()) {
        Catalogue_Outline o;
        if (!std::strchr("DTU", s.letter) || !Catalogue_Record_Outline(s.letter, s.v.data(), &o) || !(o.slope > 0))
            continue;
        SCOPED_TRACE(s.name);
        Stahlprofil p;
        Init_Profile(&p);
        Default_Material_Params(&p.material);
        ASSERT_EQ(Init_Profile_From_Name(&p, s.name.c_str()), 0);
        const Weld_Edges offered = Page_Weld_Edges(&p);
        ASSERT_TRUE(offered.any);
        double laid[STAHLPROFIL_EDGES] = {};
        int numbers[STAHLPROFIL_EDGES] = {};
        const int count = Lay_Page_Welds(&p, laid, numbers);
        ASSERT_GT(count, 0);
        SchweissnahtNachweis r;
        Init_Weld_Check_Record(&r);
        r.gamma_M2 = 1.25;
        Steel_Plate(&r.plate, 20.0);
        r.profile = p;
        r.weld_kind = WELD_FILLET;
        r.deduct_craters = 0;
        r.no_length_check = r.no_throat_check = 1;
        r.forces.N = 100e3;
        // Single welds: the faces only a weld all round uses stay off.
        auto single = [&](int k) { return numbers[k] > 0 && k < WELD_FACE_TOP_END_LEFT; };
        for (int k = 0; k < count; ++k)
            if (single(k)) r.a[k] = 4.0, r.l[k] = laid[k], r.number[k] = numbers[k];
        // The picture, and so the drawer, comes with a list only.
        for (Line_Ends& e : g_lines) e = Line_Ends{};
        FILE* list = std::tmpfile();
        ASSERT_NE(list, nullptr);
        const int checked = Calc_Weld_Check(&r, list, 1, 0, 1, 0);
        std::fclose(list);
        ASSERT_EQ(checked, 0);
        for (int k = 0; k < count; ++k) {
            if (!single(k)) continue;
            SCOPED_TRACE(k);
            EXPECT_NEAR(laid[k], offered.length[k], 1e-9);
            const Line_Ends& e = g_lines[k];
            ASSERT_TRUE(e.in_use);
            EXPECT_NEAR(std::hypot(e.y[1] - e.y[0], e.z[1] - e.z[0]), offered.length[k], 1e-6);
        }
        records[s.letter]++;
    }
    Set_Weld_Check_Picture_Drawer(old);
    // I 23, IPN 16 and S 6; U 21 and C 22; the half I 7.
    EXPECT_EQ(records, (std::map<char, int>{{'D', 45}, {'T', 7}, {'U', 43}}));
}
