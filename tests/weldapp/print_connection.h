// The connection of the print tests: stand-in checks whose utilisations
// are known by hand (weld check: U_w = |N| / 1000 kN, governing at weld 11,
// end point 1; section check: U_sigma = |N| / 500 kN, U_c/t = s_ct - |N|
// s_ct_per_kN, a decoy 0.99 in the total) and a record with load cases N.
#ifndef TESTS_WELDAPP_PRINT_CONNECTION_H
#define TESTS_WELDAPP_PRINT_CONNECTION_H

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "memberchecks/xs_resistance.h"
#include "profiles/catalogue_fixture.h"
#include "support/testutil.h"
#include "weldapp/print_schweissnaht.h"
#include "weldapp/schweissnaht.h"
#include "weldcheck/weld_check_record.h"

namespace print_test {

inline int s_xs_calls = 0;
inline double s_ct = 0.25, s_ct_per_kN = 0.0;  // the section check's U_c/t
inline Weld_Notes s_notes[4] = {};             // the weld check's notes of its positions 0..3 (welds 1..4)
inline int s_governing_number = 11;            // the number of the governing position (21: weld 1's right half)

inline int Fake_Weld_Check(SchweissnahtNachweis* rec, FILE*, int, int, int, int) {
    rec->U_w = std::fabs(rec->forces.N) / 1.0e6;
    rec->U_w_status = WELD_CHECK_DONE;
    rec->number[5] = s_governing_number;
    rec->governing_slot = 5;
    rec->governing_point = 1;
    for (int k = 0; k < 4; ++k) {
        rec->number[k] = k + 1;
        rec->notes[k] = s_notes[k];
    }
    return 0;
}

inline unsigned Fake_XS_Check(const Stahlprofil*, const XS_Check_Input* in, XS_Check_Result* r, FILE*, int) {
    ++s_xs_calls;
    r->U_total = 0.99;
    r->U_sigma = std::fabs(in->forces.N) / 500.0;
    r->U_ct = s_ct - std::fabs(in->forces.N) * s_ct_per_kN;
    return 0x100;
}

struct Connection {
    testutil::CatalogueTree tree;
    SchweissnahtAnschluss r{};
    Weld_Check_Function old_weld = Set_Weld_Check_Seam(Fake_Weld_Check);
    XS_Check_Function old_xs = Set_XS_Check_Seam(Fake_XS_Check);
    explicit Connection(const std::vector<double>& n_kN) {
        s_xs_calls = 0;
        s_ct = 0.25, s_ct_per_kN = 0.0;
        s_governing_number = 11;
        for (Weld_Notes& n : s_notes) n = {};
        Default_Schweissnaht(&r);
        Alloc_Lasten(&r, static_cast<int>(n_kN.size()));
        for (size_t i = 0; i < n_kN.size(); ++i) r.loads[i].forces.N = n_kN[i] * 1e3;
    }
    ~Connection() {
        Set_Weld_Check_Seam(old_weld);
        Set_XS_Check_Seam(old_xs);
        Free_Schweissnaht(&r);
    }
    // A profile of the type's sizes (mm; b and t_f the same for both
    // flanges), not rolled, with every weld the type places on the plate of
    // throat a.
    void Weld_Profile(int type, double h, double t_w, double b, double t_f, double a, bool all_round) {
        Nahtbild& n = r.naht;
        Stahlprofil& p = n.profile;
        p.kind = 0, p.type = type, p.rolled = 0, p.r_1 = p.r_2 = 0;
        p.h = h, p.t_w = t_w, p.b_fo = p.b_fu = b, p.t_fo = p.t_fu = t_f;
        Calc_Profile_Cross_Section(&p, nullptr, 0, "");
        n.all_round = all_round;
        n.weld_count = Get_Profile_Plate_Elements(&p, n.length, n.number);
        for (int i = 0; i < NAHT_SLOTS; ++i) n.throat[i] = n.number[i] > 0 ? a : 0.0;
    }
    // The cross-section check the program runs, switched on, and a weld
    // check of U_w = 0.5.
    void Checked_Section_And_Welds_At_Half() {
        Set_Weld_Check_Seam([](SchweissnahtNachweis* rec, FILE*, int, int, int, int) {
            rec->U_w = 0.5;
            rec->U_w_status = WELD_CHECK_DONE;
            return 0;
        });
        Set_XS_Check_Seam(Check_XS_Resistance);
        r.section_check = 1;
    }
    // The list text of one evaluation.
    std::string Run() {
        FILE* f = std::tmpfile();
        Print_Schweissnaht(&r, f);
        OLI_End_Text(f);
        std::string text = testutil::Stream_All(f);
        std::fclose(f);
        return text;
    }
};


}  // namespace print_test

#endif
