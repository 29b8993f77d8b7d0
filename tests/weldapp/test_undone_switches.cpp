// A switch made on the input page and undone before the save leaves the
// input file as it was, byte for byte, and the save's box names nothing:
// the code chosen the other way and back, and the arrangement chosen each
// other way and back, for every weld kind and arrangement the file holds,
// on a profile of every family the page offers (from the catalogue and
// typed in), under EC 3 and DIN 18800. The window's road in the test's own
// process (window_road.h); the real window does the same in
// test_window_session.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/msgbox.h"
#include "profiles/profile_catalogue.h"
#include "support/testutil.h"
#include "weldapp/filed_corpus.h"
#include "weldapp/input_page.h"
#include "weldapp/record_fixture.h"
#include "weldapp/schweissnaht.h"
#include "weldapp/typed_profile.h"
#include "weldapp/window_road.h"
#include "weldcheck/weldelem.h"

namespace undone_switches {

class UndoneSwitches : public testutil::Window_Road {};

// A profile of a family, as the file gives it.
struct Family {
    std::string what;
    std::function<void(Stahlprofil*)> set;
};

// Every family the page offers: a designation of each catalogue family
// (rolled I sections with parallel and with sloped flanges, a channel, an
// angle, a tee cut from an I, a tube, a rectangular tube) and every class
// typed in.
std::vector<Family> Families() {
    std::vector<Family> families;
    for (const char* name : {"HE280A", "IPE300", "IPN200", "U100", "L100X10", "1/2IPE300", "R168.3X5.0",
                             "MSH200X100X8.0"})
        families.push_back({name, [name](Stahlprofil* p) { EXPECT_EQ(Init_Profile_From_Name(p, name), 0) << name; }});
    for (int type : {PROFILTYP_FLACH, PROFILTYP_RUND, PROFILTYP_L, PROFILTYP_I, PROFILTYP_H, PROFILTYP_C,
                     PROFILTYP_DIL, PROFILTYP_RECHTECK, PROFILTYP_ROHR, PROFILTYP_S, PROFILTYP_T, PROFILTYP_U,
                     PROFILTYP_W, PROFILTYP_Z, PROFILTYP_HALB_I})
        families.push_back(
            {"type " + std::to_string(type), [type](Stahlprofil* p) { testutil::Set_Typed_Profile(p, type); }});
    return families;
}

// The input file of a profile of the family under the code, welded with
// the weld kind, all round or not, fully penetrated or not.
std::string File_Of(const Family& family, int code, int kind, int all_round, int full) {
    return testutil::Filed_Weld_File(family.set, code, kind, all_round, full);
}

// Every file of the property: each family under each code with each weld
// kind, all round or not, fully penetrated or not.
struct Filed {
    std::string what, file;
};
std::vector<Filed> Files() {
    std::vector<Filed> files;
    for (const Family& family : Families())
        for (int code : {CODE_SETTING_EC3, CODE_SETTING_DIN18800})
            for (int kind = WELD_FILLET; kind <= WELD_OTHER; ++kind)
                for (int all_round = 0; all_round <= 1; ++all_round)
                    for (int full = 0; full <= 1; ++full)
                        files.push_back({family.what + " code " + std::to_string(code) + " kind " +
                                             std::to_string(kind) + " all round " + std::to_string(all_round) +
                                             " full " + std::to_string(full),
                                         File_Of(family, code, kind, all_round, full)});
    return files;
}

}  // namespace undone_switches

using undone_switches::UndoneSwitches;

// The code chosen the other way and back, then "Ende", "speichern und
// beenden": the file as it was, and no box of what the file cannot hold.
// (Before, an all-round butt weld under DIN 18800 taken to EC 3 and back
// was saved with a box that named single butt welds nobody chose.)
TEST_F(UndoneSwitches, TheCodeSwitchedAndBackKeepsTheFile) {
    SchweissnahtAnschluss& now = Schweissnaht_Anschluss;
    for (const undone_switches::Filed& f : undone_switches::Files()) {
        SCOPED_TRACE(f.what);
        Open(f.file);
        const int code = now.code_setting;
        Clicked([&] { now.code_setting = code == CODE_SETTING_EC3 ? CODE_SETTING_DIN18800 : CODE_SETTING_EC3; });
        Clicked([&] { now.code_setting = code; });
        EXPECT_EQ(testutil::Differing_Lines(f.file, Saved()), "");
        EXPECT_EQ(Not_Saved_Box(), std::vector<std::string>{});
    }
}

// Each other arrangement chosen and the one shown chosen again, then the
// save: the file as it was, and no box of what the file cannot hold.
// (Before, the weld rows of the faces only a weld all round uses, the ends
// of an I section's flanges, came back numbered 0.)
TEST_F(UndoneSwitches, TheArrangementSwitchedAndBackKeepsTheFile) {
    const int arrangements[] = {ANORDNUNG_EINZELNAEHTE, ANORDNUNG_UMLAUFEND, ANORDNUNG_DURCHGESCHWEISST,
                                ANORDNUNG_UMLAUFENDE_STUMPFNAHT};
    for (const undone_switches::Filed& f : undone_switches::Files())
        for (int away : arrangements) {
            SCOPED_TRACE(f.what + " away to " + std::to_string(away));
            Open(f.file);
            const int shown = Nachweis_Page.arrangement;
            // A round section's single welds are shown, not offered.
            const int type = Schweissnaht_Anschluss.naht.profile.type;
            const bool round = type == PROFILTYP_RUND || type == PROFILTYP_ROHR;
            if (away == shown || (round && away == ANORDNUNG_EINZELNAEHTE)) continue;
            Clicked([&] { Nachweis_Page.arrangement = away; });
            Clicked([&] { Nachweis_Page.arrangement = shown; });
            EXPECT_EQ(testutil::Differing_Lines(f.file, Saved()), "");
            EXPECT_EQ(Not_Saved_Box(), std::vector<std::string>{});
        }
}
