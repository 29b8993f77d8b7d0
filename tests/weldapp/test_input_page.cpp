// The input page: the exchange between record and page, the refresh after
// an edit (profile changes, default throats, contact share), what the page
// shows under each code and profile, and the connection preview's size and
// single welds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codes/sheet_fixture.h"
#include "dialogs/area_session.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "support/testutil.h"
#include "weldapp/connection_preview.h"
#include "weldapp/filed_corpus.h"
#include "weldapp/input_page.h"
#include "weldapp/record_fixture.h"
#include "weldcheck/weldelem.h"

namespace {

// A desktop with the profile file and the annexes, and a connection of its
// defaults (HE 280 A on a 35 mm plate) given to the page.
class InputPage : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(dir_.file("data"));
        fs::copy(std::string(WELD_SOURCE_DIR) + "/data/NAD", dir_.file("data/NAD"), fs::copy_options::recursive);
        fs::copy_file(WELD_PROFIL_FILE, dir_.file("data/PROFIL"));
        Begin_Area_Session(1280, 1024);
        area_ = Open_Area_Sheet("", 9, 55, 1266, 1010, 1, 100);
        Default_Schweissnaht(&rec_.r);
        Record_to_Sheet(&rec_.r);
    }
    void TearDown() override { End_Area_Session(); }
    void Build() {
        Clear_Scrollable_View_Area(area_);
        int y = 20;
        Draw_Nachweis_Page(&rec_.r, area_, 30, &y, 22, 18, 1200, 1);
    }
    bool Shows(const std::string& text) const { return Find_Area_Text(area_, text) != nullptr; }
    // One box since the last clear, with these lines.
    static void Expect_One_Box(const std::vector<std::string>& lines) {
        ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
        EXPECT_EQ(VEK_Recorded_Messages()[0].lines, lines);
    }

    testutil::TempDir dir_;
    testutil::ScopedEnv data_{"DATA", dir_.file("data")};
    testutil::ScopedEnv dram_{"DRAM", dir_.file("data")};
    testutil::Record rec_;
    int area_ = -1;
};

// The slot of a weld number in the record's table (NAHT_SLOTS: none).
int Slot_Of(const Nahtbild& n, int number) {
    int k = 0;
    while (k < NAHT_SLOTS && n.number[k] != number) ++k;
    return k;
}

}  // namespace

// The arrangement and the butt-weld choice against weld kind, all-round and
// full-penetration flags, both ways; the check ticks are the inverted flags.
TEST_F(InputPage, RecordAndPageSwitches) {
    const struct {
        int kind, all_round, full, arrangement, butt;
    } cases[] = {
        {0, 0, 0, ANORDNUNG_EINZELNAEHTE, 0},
        {2, 0, 0, ANORDNUNG_EINZELNAEHTE, 1},
        {0, 1, 0, ANORDNUNG_UMLAUFEND, 0},
        {2, 1, 1, ANORDNUNG_DURCHGESCHWEISST, 1},
        // An all-round butt weld that is not fully penetrated is itself,
        // not an all-round fillet weld; single welds of a kind the page
        // does not offer keep it.
        {2, 1, 0, ANORDNUNG_UMLAUFENDE_STUMPFNAHT, 1},
        {WELD_SLOT, 0, 0, ANORDNUNG_EINZELNAEHTE, EINZELNAHT_ANDERE},
        {WELD_PLUG, 0, 0, ANORDNUNG_EINZELNAEHTE, EINZELNAHT_ANDERE},
        {WELD_OTHER, 0, 0, ANORDNUNG_EINZELNAEHTE, EINZELNAHT_ANDERE},
    };
    Nahtbild& n = rec_.r.naht;
    for (const auto& c : cases) {
        n.weld_kind = c.kind, n.all_round = c.all_round, n.full_penetration = c.full;
        n.no_throat_check = 1, n.no_length_check = 0, n.contact_fraction = 0.25;
        Record_to_Sheet(&rec_.r);
        EXPECT_EQ(Nachweis_Page.arrangement, c.arrangement) << c.kind << c.all_round << c.full;
        EXPECT_EQ(Nachweis_Page.butt_weld, c.butt);
        EXPECT_EQ(Nachweis_Page.throat_check, 0);
        EXPECT_EQ(Nachweis_Page.length_check, 1);
        EXPECT_DOUBLE_EQ(Nachweis_Page.contact_percent, 25.0);
        n.weld_kind = 7, n.all_round = 7, n.full_penetration = 7;
        Sheet_Switches_to_Record(&rec_.r);
        EXPECT_EQ(n.weld_kind, c.kind);
        EXPECT_EQ(n.all_round, c.all_round);
        EXPECT_EQ(n.full_penetration, c.full);
        EXPECT_EQ(n.no_throat_check, 1);
        EXPECT_EQ(n.no_length_check, 0);
    }
}

// Every number field of the page takes what was typed, as typed, or refuses
// it with a message naming what the field takes, and keeps its value: the
// contact share 0..100 % to four places (the input file keeps the fraction to
// six), throats and lengths in mm, factors and the plate to six places, a
// weld length up to its edge of the profile (HE 280 A's top face: b = 280
// mm), the plate from 1 mm. Nothing is rounded to what the field's format
// shows. A decimal comma is the point.
TEST_F(InputPage, NumberFieldsTakeWhatWasTypedOrRefuseIt) {
    Nahtbild& n = rec_.r.naht;
    rec_.r.safety.from_annex = 0;  // own partial factors: their fields are editable
    n.material.own_values = 1;     // "Vorgabe": beta_w is editable
    Apply_Sheet_to_Record(&rec_.r);
    ASSERT_EQ(Nachweis_Page.arrangement, ANORDNUNG_EINZELNAEHTE);
    const std::string outside = " liegt au\xE1" "erhalb des zul\x84" "ssigen Bereichs von ";
    const std::string places = " hat mehr Nachkommastellen, als das Feld aufnimmt.";
    const struct {
        double* field;
        const char* typed;
        double after;
        std::string box;  // its lines but the last ("Der bisherige Wert ...") joined by "|"; empty: taken
    } cases[] = {
        {&Nachweis_Page.contact_percent, "150", 75.0, "Der Wert 150" + outside + "0 bis 100."},
        {&Nachweis_Page.contact_percent, "-5", 75.0, "Der Wert -5" + outside + "0 bis 100."},
        {&Nachweis_Page.contact_percent, "-0.4", 75.0, "Der Wert -0.4" + outside + "0 bis 100."},
        {&Nachweis_Page.contact_percent, "100.4", 75.0, "Der Wert 100.4" + outside + "0 bis 100."},
        {&Nachweis_Page.contact_percent, "50,5", 50.5, ""},
        {&Nachweis_Page.contact_percent, "50.12345", 50.5,
         "Der Wert 50.12345" + places + "|Das Feld nimmt Werte von 0 bis 100 mit h\x94" "chstens 4 Nachkommastellen."},
        {&Nachweis_Page.contact_percent, "37", 37.0, ""},
        {&n.throat[0], "-4", 5.0, "Der Wert -4" + outside + "0 bis 200."},
        {&n.throat[0], "4.26", 4.26, ""},
        {&n.throat[0], "4.2612345", 4.26,
         "Der Wert 4.2612345" + places + "|Das Feld nimmt Werte von 0 bis 200 mit h\x94" "chstens 6 Nachkommastellen."},
        {&n.length[0], "500", 280.0, "Der Wert 500" + outside + "0 bis 280."},
        {&n.length[0], "150.25", 150.25, ""},
        {&n.plate.t, "0", 35.0, "Der Wert 0" + outside + "1 bis 1000."},
        {&n.plate.t, "25,5", 25.5, ""},
        {&rec_.r.safety.gamma_M2, "1.255", 1.255, ""},
        {&rec_.r.safety.gamma_M0, "1.0000001", 1.0,
         "Der Wert 1.0000001" + places + "|Das Feld nimmt Werte von 0.5 bis 3 mit h\x94" "chstens 6 Nachkommastellen."},
        {&n.material.beta_w, "0.855", 0.855, ""},
    };
    for (const auto& c : cases) {
        Build();
        VEK_Clear_Recorded_Messages();
        testutil::Click_Item(area_, c.field);
        VEK_Script_Type(c.typed, 0);
        EXPECT_EQ(Edit_Prop_Sheet(), 100);
        EXPECT_EQ(Edit_Scrollable_View_Area(area_), 1);
        Apply_Sheet_to_Record(&rec_.r);
        EXPECT_EQ(*c.field, c.after) << c.typed;  // as typed, or kept
        if (c.box.empty()) {
            EXPECT_TRUE(VEK_Recorded_Messages().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(VEK_Recorded_Messages().size(), 1u) << c.typed;
        std::string lines;
        for (const std::string& line : VEK_Recorded_Messages()[0].lines) lines += (lines.empty() ? "" : "|") + line;
        EXPECT_EQ(lines.substr(0, lines.rfind('|')), c.box) << c.typed;
    }
    EXPECT_DOUBLE_EQ(n.contact_fraction, 0.37);
}

// Another catalogue profile rebuilds the weld table from the profile; a
// grade of the same profile keeps what was typed. IPE 200's single welds
// carry the numbers 1, 2, 4, 8, 6, 3, 5, 7 in slots 0 to 7 (the slots from
// 8 on belong to an all-round weld), its top face 100 mm.
TEST_F(InputPage, ProfileChangesAndTheWeldTable) {
    Nahtbild& n = rec_.r.naht;
    n.uniform_grade = 0;
    Apply_Sheet_to_Record(&rec_.r);
    n.all_round = 0;
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    n.throat[0] = 9.0, n.length[0] = 111.0;
    n.profile.material.grade = 2;
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(n.throat[0], 9.0);
    EXPECT_EQ(n.length[0], 111.0);
    EXPECT_EQ(n.profile.material.grade, 2);
    std::snprintf(n.profile.name, sizeof n.profile.name, "%s", "IPE200");
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_NEAR(n.profile.h, 200.0, 1e-4);
    const int numbers[12] = {1, 2, 4, 8, 6, 3, 5, 7, 0, 0, 0, 0};
    for (int i = 0; i < 12; i++) EXPECT_EQ(n.number[i], numbers[i]) << i;
    EXPECT_NEAR(n.length[0], 100.0, 1e-4);
    // A catalogue profile without a designation yet is not looked up (the
    // catalogue would name it "???").
    std::memset(n.profile.name, ' ', sizeof n.profile.name - 1);
    n.profile.kind = 0;
    Apply_Sheet_to_Record(&rec_.r);
    n.profile.kind = 1;
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(n.profile.name[0], ' ');
}

// A designation typed with blanks or small letters is the catalogue's
// entry, kept in the catalogue's form; one the catalogue lacks is named in
// a box and the profile accepted last stays (never "???" without values).
TEST_F(InputPage, TypedProfileNamesAreFoundOrNamedInABox) {
    Nahtbild& n = rec_.r.naht;
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    std::snprintf(n.profile.name, sizeof n.profile.name, "%s", "ipe 300");
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(std::string(n.profile.name, 7), "IPE300 ");
    EXPECT_NEAR(n.profile.h, 300.0, 1e-4);  // IPE 300: h 300 mm
    EXPECT_TRUE(VEK_Recorded_Messages().empty());
    std::snprintf(n.profile.name, sizeof n.profile.name, "%s", "IPE 999");
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(std::string(n.profile.name, 7), "IPE300 ");
    EXPECT_NEAR(n.profile.h, 300.0, 1e-4);
    ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
    EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(0), "Das Profil \"IPE 999\" ist in der Bibliothek nicht vorhanden.");
}

// "Vorbelegung:" with a_w 6: welds with a throat set take 6, switched-off
// welds (throat 0) stay off; the all-round throats follow.
TEST_F(InputPage, DefaultThroats) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    for (int i = 0; i < NAHT_SLOTS; i++) n.throat[i] = i % 2 ? 0.0 : 4.0;
    n.a_w = 6.0;
    Nachweis_Page.default_throat_request = 1;
    Apply_Sheet_to_Record(&rec_.r);
    for (int i = 0; i < n.weld_count; i++) EXPECT_EQ(n.throat[i], i % 2 ? 0.0 : 6.0) << i;
    EXPECT_EQ(n.a_w_fo, 6.0);
    EXPECT_EQ(n.a_w_fu, 6.0);
    EXPECT_EQ(Nachweis_Page.default_throat_request, 0);
}

// Under DIN 18800 the method choices, the throat and length checks, the
// shear split and the short welds are gone, both methods are the simple
// ones, and the weld kind shows "Kehlnaht" without being editable.
TEST_F(InputPage, DinShowsLessAndFixesTheMethods) {
    SchweissnahtAnschluss& r = rec_.r;
    r.code_setting = 1, r.section_check = 1, r.section_method = 1, r.weld_method = 1;
    r.naht.all_round = 0;
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    Nachweis_Page.butt_weld = 1;
    Build();
    for (const char* gone : {"mit dem richtungsbezogenen Verfahren", "\x9A" "berpr\x81" "fung der Nahtdicke",
                             "Querkraftaufteilung:", "\x9A" "berpr\x81" "fung der Nahtl\x84nge",
                             "kurze N\x84hte vernachl\x84ssigen", "Verfahren"})
        EXPECT_FALSE(Shows(gone)) << gone;
    EXPECT_TRUE(Shows("Materialsicherheitsbeiwert"));
    EXPECT_EQ(r.weld_method, 0);
    EXPECT_EQ(r.section_method, 0);
    EXPECT_EQ(Nachweis_Page.butt_weld, 0);
    const Scrollable_Area_Item* kind = nullptr;
    for (const Scrollable_Area_Item* it : Area_Items(area_, AREA_ITEM_CHOICE_LIST))
        if (it->variable == &Nachweis_Page.butt_weld) kind = it;
    ASSERT_TRUE(kind);
    EXPECT_STREQ(kind->entries[*kind->variable].text, "Kehlnaht");
    EXPECT_EQ(*kind->enabled, 0);
}

// The method row of the cross-section check: in the raster font (8 pixels
// a character) "Verfahren" ends at 20 + 72 of its column, the first circle
// (20 to 9 pixels left of its radio's text) starts a character later; the
// first choice's 21 characters end a character before the second circle.
TEST_F(InputPage, SectionMethodRowKeepsItsSpacing) {
    rec_.r.section_check = 1;
    Build();
    const Scrollable_Area_Item* label = Find_Area_Text(area_, "Verfahren");
    const Scrollable_Area_Item* elastic = Find_Area_Text(area_, "'Elastisch-Elastisch'");
    const Scrollable_Area_Item* plastic = Find_Area_Text(area_, "'Elastisch-Plastisch'");
    ASSERT_TRUE(label && elastic && plastic);
    EXPECT_LE(label->x1 + 72 + 8, elastic->x1 - 20);
    EXPECT_LE(elastic->x1 + 168 + 8, plastic->x1 - 20);
}

// Under EC 3 a stored shear split of 2 and a code setting outside 0..1 are
// set to 0 when the page is built, the shear split with a box that says so
// (once: the next build has nothing to say; under DIN 18800, which shows
// no shear split, it stays); a round tube shows single welds without
// offering them.
TEST_F(InputPage, SelectorsAndRoundSections) {
    SchweissnahtAnschluss& r = rec_.r;
    r.shear_split = 2;
    r.code_setting = 1;
    Build();
    EXPECT_EQ(r.shear_split, 2);
    EXPECT_TRUE(VEK_Recorded_Messages().empty());
    r.code_setting = 5;
    Build();
    Build();
    EXPECT_EQ(r.code_setting, 0);
    EXPECT_EQ(r.shear_split, 0);
    ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
    EXPECT_EQ(VEK_Recorded_Messages()[0].title, "Hinweis");
    EXPECT_EQ(VEK_Recorded_Messages()[0].lines,
              (std::vector<std::string>{"Die Querkraftaufteilung \"N/M-konform\" wird in der Eingabe nicht angeboten:",
                                        "sie wird auf \"konventionell\" gesetzt und so gespeichert."}));
    EXPECT_TRUE(Shows("mit dem richtungsbezogenen Verfahren"));
    Init_Profile(&r.naht.profile);
    r.naht.profile.kind = 0, r.naht.profile.type = 9, r.naht.profile.h = 100, r.naht.profile.t_w = 8;
    Build();
    const Scrollable_Area_Item* single = Find_Area_Text(area_, "Einzeln\x84hte");
    ASSERT_TRUE(single);
    EXPECT_EQ(*single->enabled, 0);
    EXPECT_FALSE(Shows("\x9A" "berpr\x81" "fung der Nahtdicke"));
}

// Welds listed by weld number, three to a line: with four welds the heads
// stand over three columns and the fourth weld starts the next line.
TEST_F(InputPage, WeldRowsByNumber) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    for (int i = 0; i < NAHT_SLOTS; i++) n.number[i] = 0;
    n.weld_count = 4;
    const int numbers[4] = {3, 1, 4, 2};
    for (int i = 0; i < 4; i++) n.number[i] = numbers[i];
    n.number[5] = 1;  // a repeated number is not shown again
    Build();
    int heads = 0;
    for (const Scrollable_Area_Item* it : Area_Items(area_, AREA_ITEM_TEXT)) heads += std::string(it->text) == "L\x84nge";
    EXPECT_EQ(heads, 3);
    const Scrollable_Area_Item* w1 = Find_Area_Text(area_, "w1");
    const Scrollable_Area_Item* w3 = Find_Area_Text(area_, "w3");
    const Scrollable_Area_Item* w4 = Find_Area_Text(area_, "w4");
    ASSERT_TRUE(w1 && w3 && w4);
    EXPECT_EQ(w1->x1, 30 + 53);
    EXPECT_EQ(w3->x1, 30 + 540 + 53);
    EXPECT_EQ(w3->y1, w1->y1);
    EXPECT_EQ(w4->x1, 30 + 53);
    EXPECT_EQ(w4->y1, w1->y1 + 22);
    int index_texts = 0;
    for (const Scrollable_Area_Item* it : Area_Items(area_, AREA_ITEM_TEXT)) index_texts += std::string(it->text) == "w1";
    EXPECT_EQ(index_texts, 2);  // its throat and its length, once
}

// A page 1000 pixels wide: half 500, a box of 410 x 170 before scaling; a
// profile 200 wide and 340 high is drawn at 0.5 pixels per mm in 100 x 170.
TEST_F(InputPage, PreviewSize) {
    Nahtbild n{};
    Init_Profile(&n.profile);
    n.profile.kind = 0, n.profile.type = 4, n.profile.h = 340, n.profile.b_fo = n.profile.b_fu = 200;
    Size_Connection_Preview(1000, &n);
    EXPECT_EQ(Preview_Box.margin, 15);
    EXPECT_DOUBLE_EQ(Preview_Box.scale, 0.5);
    EXPECT_EQ(Preview_Box.width, 100);
    EXPECT_EQ(Preview_Box.height, 170);
    n.profile.type = 16;  // no extents: the box keeps its size
    Size_Connection_Preview(1000, &n);
    EXPECT_EQ(Preview_Box.scale, 0.0);
    EXPECT_EQ(Preview_Box.width, 410);
    EXPECT_EQ(Preview_Box.height, 170);
}

// Single welds at 1 pixel per mm on a welded I 200 x 100 in the box
// (100, 100)-(200, 300): the top face weld of 80 mm centred on x 150 at
// y 100; weld 3 on the bottom face without length draws only its number
// at (147, 310). The web welds 4 and 5 (80 mm, on the faces x 147 and 154,
// their lines two pixels wide to the left: 146-147 and 153-154) have their
// numbers beside their middle (y 100 + 10 + 180 / 2 = 200, the digits' rows
// 197 to 203), three pixel columns clear of their line: "4" in columns 138
// to 142, "5" in 158 to 162, nothing in 143 to 145 and 155 to 157, so that
// the two numbers beside the thin web neither touch it nor run together.
TEST_F(InputPage, PreviewSingleWelds) {
    Nahtbild n{};
    Init_Profile(&n.profile);
    Default_Material_Params(&n.profile.material);
    n.profile.kind = 0, n.profile.type = 4, n.profile.h = 200, n.profile.t_w = 6;
    n.profile.b_fo = n.profile.b_fu = 100, n.profile.t_fo = n.profile.t_fu = 10;
    n.number[0] = 1, n.throat[0] = 5, n.length[0] = 80;
    n.number[3] = 3, n.throat[3] = 5, n.length[3] = 0;
    n.number[WELD_FACE_WEB_LEFT] = 4, n.number[WELD_FACE_WEB_RIGHT] = 5;
    for (int slot : {WELD_FACE_WEB_LEFT, WELD_FACE_WEB_RIGHT}) n.throat[slot] = 5, n.length[slot] = 80;
    Calc_Preview_Scale(15, 100, 200, &n);
    ASSERT_DOUBLE_EQ(Preview_Box.scale, 1.0);
    Nachweis_Page.butt_weld = 0;
    Draw_Schweissnaht_Skizze(100, 100, 200, 300, &n);
    EXPECT_EQ(pxGetPixel(115, 100), Screen_Blue);
    EXPECT_EQ(pxGetPixel(185, 100), Screen_Blue);
    EXPECT_NE(pxGetPixel(150, 300), Screen_Blue);
    int label = 0;
    for (int x = 147; x < 152; x++)
        for (int y = 302; y <= 310; y++) label += pxGetPixel(x, y) == Screen_Blue;
    EXPECT_GT(label, 5);
    auto blue = [](int x1, int x2) {
        int count = 0;
        for (int x = x1; x <= x2; x++)
            for (int y = 190; y <= 210; y++) count += pxGetPixel(x, y) == Screen_Blue;
        return count;
    };
    EXPECT_GT(blue(138, 142), 5);
    EXPECT_GT(blue(158, 162), 5);
    EXPECT_EQ(blue(143, 145), 0);
    EXPECT_EQ(blue(155, 157), 0);
    EXPECT_EQ(pxGetPixel(90, 90), Screen_Grey224);  // the box 15 pixels around
    EXPECT_EQ(pxGetPixel(85, 85), Screen_Grey130);  // its frame
    // A weld table longer than the profile (a moment between a profile's
    // change and the refresh): the weld of 400 mm stops inside the frame.
    n.length[0] = 400;
    pxFgc(Screen_White);
    pxRect(0, 0, 400, 400);
    Draw_Schweissnaht_Skizze(100, 100, 200, 300, &n);
    EXPECT_EQ(pxGetPixel(210, 100), Screen_Blue);
    EXPECT_EQ(pxGetPixel(215, 100), Screen_Grey130);
    EXPECT_EQ(pxGetPixel(220, 100), Screen_White);
    EXPECT_EQ(pxGetPixel(80, 100), Screen_White);
}

// An IPN 200's welds in the preview lie on its faces as rolled, where the
// check lays them (the outline, drawn by the screen picture, follows them):
// at 4 pixels per mm the inner weld of the upper flange's left half runs
// from 41.12 to 10.21 mm beside the web axis along the 14 % slope (t_f 11.3
// at b/4 from the tip: 8.69 and 13.02 mm below the top at the face's ends, the toe's
// and the root fillet's feet on it), centred on it, 31.2 of its 33.75 mm;
// the web welds between the root fillets, 20.45 mm below the top and
// above the bottom, 159.1 of their 162.4 mm. Laid level at t_f they stood
// up to 12 pixels off the face near the tip.
TEST_F(InputPage, PreviewWeldsOnSlopedFlanges) {
    testutil::ScopedEnv data("DATA", dir_.file("data"));
    Nahtbild n{};
    Init_Profile(&n.profile);
    Default_Material_Params(&n.profile.material);
    ASSERT_EQ(Init_Profile_From_Name(&n.profile, "IPN200"), 0);
    const double length[8] = {90, 33.75, 162.4, 90, 33.75, 33.75, 162.4, 33.75};
    for (int k = 0; k < 8; k++) n.number[k] = k + 1, n.throat[k] = 4, n.length[k] = length[k];
    Calc_Preview_Scale(15, 360, 800, &n);
    ASSERT_DOUBLE_EQ(Preview_Box.scale, 4.0);
    Nachweis_Page.butt_weld = 0;
    Draw_Schweissnaht_Skizze(100, 100, 460, 900, &n);
    // X = 280 (the web axis), Y = 100 (the top), y down.
    auto on = [](double x, double y) {
        int blue = 0;
        for (int dy = -1; dy <= 1; dy++) blue += pxGetPixel(280 + (int)std::lround(4 * x), 100 + (int)std::lround(4 * y) + dy) == Screen_Blue;
        return blue > 0;
    };
    const double x_toe = -41.124, z_toe = 8.693, x_root = -10.210, z_root = 13.021;
    for (double t : {0.1, 0.5, 0.9}) {
        const double x = x_toe + t * (x_root - x_toe), z = z_toe + t * (z_root - z_toe);
        EXPECT_TRUE(on(x, z)) << t;
        EXPECT_TRUE(on(-x, z)) << t;
        EXPECT_TRUE(on(x, 200 - z)) << t;
    }
    EXPECT_FALSE(on(-40, 11.3));  // the nominal face near the tip
    // The web's left weld: two pixels left of the face (x 280 - 15 - 1).
    auto web = [](double y) { return pxGetPixel(264, 100 + (int)std::lround(4 * y)) == Screen_Blue; };
    EXPECT_TRUE(web(21));
    EXPECT_TRUE(web(179));
    EXPECT_FALSE(web(19.5));
    EXPECT_FALSE(web(180.5));
}

// Single welds of HE 280 A (t_f 13, t_w 8 mm) made butt welds: a throat
// beyond the part's limit is cut, and a box names each one with its old and
// new value; back to fillet welds the throats typed come back, named in a
// box as well, but not one typed anew since it was cut. By hand: flange
// 13 - max(0.2 * 13, 3) = 10, welded from both sides 5.0; web 8 - 3 = 5,
// from both sides 2.5.
TEST_F(InputPage, ThroatsCutByAButtWeldAreNamed) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    Apply_Sheet_to_Record(&rec_.r);
    ASSERT_EQ(Nachweis_Page.arrangement, ANORDNUNG_EINZELNAEHTE);
    auto throat = [&](int number) {
        for (int i = 0; i < NAHT_SLOTS; i++)
            if (n.number[i] == number) return &n.throat[i];
        return static_cast<double*>(nullptr);
    };
    ASSERT_TRUE(throat(1) && throat(4) && throat(5) && throat(8));
    *throat(1) = 6.5, *throat(5) = 4.0;
    VEK_Clear_Recorded_Messages();
    Nachweis_Page.butt_weld = 1;
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_NEAR(*throat(1), 5.0, 1e-5);
    EXPECT_NEAR(*throat(4), 2.5, 1e-5);
    EXPECT_NEAR(*throat(5), 2.5, 1e-5);
    EXPECT_NEAR(*throat(8), 5.0, 1e-5);
    ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
    const VEKRecordedMessage& box = VEK_Recorded_Messages()[0];
    EXPECT_EQ(box.title, "Hinweis");
    EXPECT_EQ(box.lines, (std::vector<std::string>{
                             "Die Dicken der Stumpfn\x84hte wurden begrenzt:",
                             "aw1 6.5 mm auf 5.0 mm,  aw4 5.0 mm auf 2.5 mm,  aw5 4.0 mm auf 2.5 mm",
                             "Eine Stumpfnaht (HY-Naht) ist h\x94" "chstens t - max(0.2 t; 3 mm) dick,",
                             "von beiden Seiten geschwei\xE1t je die H\x84lfte davon."}));
    VEK_Clear_Recorded_Messages();
    *throat(5) = 2.0;  // typed since the cut: stays
    Nachweis_Page.butt_weld = 0;
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(*throat(1), 6.5);
    EXPECT_EQ(*throat(4), 5.0);
    EXPECT_EQ(*throat(5), 2.0);
    Expect_One_Box({"Die f\x81r Stumpfn\x84hte begrenzten Dicken gelten wieder wie eingegeben:",
                    "aw1 5.0 mm auf 6.5 mm,  aw4 2.5 mm auf 5.0 mm",
                    "Die Einzeln\x84hte werden als Kehln\x84hte nachgewiesen."});
}

// The single welds keep what was typed while a weld all round hides them,
// and show it again when chosen: HE 280 A's fillet welds a_w1 7.0, a_w5
// 4.25 under the full-penetration weld (whose faces take the halves of the
// parts the joined section is built from: t_f / 2 = 6.5, t_w / 2 = 4.0),
// on to IPE 300 (5.35, 3.55), back to single welds: fillet welds of 7.0
// and 4.25, and no box. Single butt welds of EC 3 are butt welds again
// after the all-round fillet weld.
TEST_F(InputPage, HiddenSingleWeldsKeepWhatWasTyped) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    Apply_Sheet_to_Record(&rec_.r);
    n.throat[Slot_Of(n, 1)] = 7.0, n.throat[Slot_Of(n, 5)] = 4.25;
    VEK_Clear_Recorded_Messages();
    const struct {
        int arrangement;
        const char* profile;
        double a1, a5;  // what the record holds after the refresh
    } steps[] = {
        {ANORDNUNG_DURCHGESCHWEISST, "HE280A", 6.5, 4.0},
        {ANORDNUNG_DURCHGESCHWEISST, "IPE300", 5.35, 3.55},
        {ANORDNUNG_EINZELNAEHTE, "IPE300", 7.0, 4.25},
    };
    for (const auto& s : steps) {
        Nachweis_Page.arrangement = s.arrangement;
        std::snprintf(n.profile.name, sizeof n.profile.name, "%s", s.profile);
        Apply_Sheet_to_Record(&rec_.r);
        EXPECT_NEAR(n.throat[Slot_Of(n, 1)], s.a1, 1e-5) << s.profile;
        EXPECT_NEAR(n.throat[Slot_Of(n, 5)], s.a5, 1e-5) << s.profile;
    }
    EXPECT_EQ(n.weld_kind, WELD_FILLET);
    EXPECT_EQ(Nachweis_Page.butt_weld, 0);
    EXPECT_TRUE(VEK_Recorded_Messages().empty());
    Nachweis_Page.butt_weld = 1;
    for (int arrangement : {ANORDNUNG_EINZELNAEHTE, ANORDNUNG_UMLAUFEND, ANORDNUNG_EINZELNAEHTE}) {
        Nachweis_Page.arrangement = arrangement;
        Apply_Sheet_to_Record(&rec_.r);
        EXPECT_EQ(n.weld_kind, arrangement == ANORDNUNG_UMLAUFEND ? WELD_FILLET : WELD_BUTT) << arrangement;
    }
    EXPECT_EQ(Nachweis_Page.butt_weld, 1);
}

// A weld length that the refresh changes is named with its old and new
// value, as a cut throat is: one longer than its face of HE 280 A (from a
// file: the fields refuse it) is cut to the face; the top flange of a
// typed-in I profile (h 270, t_w 8, b 280, t_f 13, r 24; under EC 3 each
// flange has its own width) narrowed to b_fo = 200 gives its welds 1 to 3
// new lengths. By hand: outer face b (280, then 200), inner faces
// (b - t_w) / 2 - r (112, then 72), web h - 2 t_f - 2 r = 196.
TEST_F(InputPage, ChangedWeldLengthsAreNamed) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    Apply_Sheet_to_Record(&rec_.r);
    ASSERT_LT(Slot_Of(n, 4), NAHT_SLOTS);
    n.length[Slot_Of(n, 1)] = 300.0, n.length[Slot_Of(n, 4)] = 250.5;
    VEK_Clear_Recorded_Messages();
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(n.length[Slot_Of(n, 1)], 280.0);
    Expect_One_Box({"Die L\x84ngen der N\x84hte wurden an das Profil angepasst:",
                    "lw1 300.0 mm auf 280.0 mm,  lw4 250.5 mm auf 196.0 mm",
                    "Eine Naht ist h\x94" "chstens so lang wie die Kante des Profils, an der sie liegt."});
    Stahlprofil& p = n.profile;
    p.kind = 0, p.type = 4, p.h = 270, p.t_w = 8, p.b_fo = p.b_fu = 280, p.t_fo = p.t_fu = 13, p.rolled = 1, p.r_1 = 24;
    Apply_Sheet_to_Record(&rec_.r);
    Build();
    VEK_Clear_Recorded_Messages();
    testutil::Click_Item(area_, &p.b_fo);
    VEK_Script_Type("200", 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 100);
    EXPECT_EQ(Edit_Scrollable_View_Area(area_), 1);
    Build();  // as the editing loop does: the page (b_fu follows b_fo), then the refresh
    Apply_Sheet_to_Record(&rec_.r);
    Expect_One_Box({"Die L\x84ngen der N\x84hte wurden an das Profil angepasst:",
                    "lw1 280.0 mm auf 200.0 mm,  lw2 112.0 mm auf 72.0 mm,  lw3 112.0 mm auf 72.0 mm",
                    "Die N\x84hte eines ge\x84nderten Profils liegen in ganzer L\x84nge an seinen Kanten."});
}

// While "umlaufende Kehlnaht" hides the single welds, their full-edge
// lengths follow a typed-in I section's changed edges without a box: they
// are no one's values. A length typed for them is, and a box names it.
// Typed I h 270, t_w 8, b 280, t_f 13, r 24: h typed 300 lays the web's
// welds 4 and 5 at 300 - 26 - 48 = 226 (from 196), and welded, no box
// either; rolled again with weld 2 typed 100 mm while shown, then hidden:
// h back to 270 lays it at (280 - 8) / 2 - 24 = 112, which is named. A box
// names a length as its field shows it.
TEST_F(InputPage, HiddenFullEdgeLengthsFollowWithoutABox) {
    Nahtbild& n = rec_.r.naht;
    Stahlprofil& p = n.profile;
    p.kind = 0, p.type = 4, p.h = 270, p.t_w = 8, p.b_fo = p.b_fu = 280, p.t_fo = p.t_fu = 13, p.rolled = 1, p.r_1 = 24;
    Nachweis_Page.arrangement = ANORDNUNG_UMLAUFEND;
    Apply_Sheet_to_Record(&rec_.r);
    auto type = [&](void* field, const char* typed) {
        Build();
        testutil::Click_Item(area_, field);
        VEK_Script_Type(typed, 0);
        EXPECT_EQ(Edit_Prop_Sheet(), 100);
        EXPECT_EQ(Edit_Scrollable_View_Area(area_), 1);
        Build();
        Apply_Sheet_to_Record(&rec_.r);
    };
    VEK_Clear_Recorded_Messages();
    type(&p.h, "300");
    EXPECT_EQ(n.length[Slot_Of(n, 4)], 226.0);
    p.rolled = 0, p.a_o = 5;
    Build();
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(VEK_Recorded_Messages().size(), 0u);
    p.rolled = 1;
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    Apply_Sheet_to_Record(&rec_.r);
    type(&n.length[Slot_Of(n, 2)], "100");
    Nachweis_Page.arrangement = ANORDNUNG_UMLAUFEND;
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    type(&p.h, "270");
    Expect_One_Box({"Die L\x84nge einer Naht wurde an das Profil angepasst:", "lw2 100.0 mm auf 112.0 mm",
                    "Die N\x84hte eines ge\x84nderten Profils liegen in ganzer L\x84nge an seinen Kanten.",
                    "Die Einzeln\x84hte sind zur Zeit nicht gew\x84hlt; sie gelten so, sobald sie es sind."});
    // Shown and welded again (a_o 5 comes back), then a_o 4 typed: the
    // faces beside the upper weld lose 4 sqrt 2 = 5.6569 mm in place of
    // 5 sqrt 2 = 7.0711, (280 - 8) / 2 - 7.0711 = 128.9289 to 130.3431 and
    // 270 - 26 - 7.0711 = 236.9289 to 238.3431, named as the fields show
    // them.
    Nachweis_Page.arrangement = ANORDNUNG_EINZELNAEHTE;
    p.rolled = 0;
    Build();
    Apply_Sheet_to_Record(&rec_.r);
    ASSERT_EQ(p.a_o, 5.0);
    VEK_Clear_Recorded_Messages();
    type(&p.a_o, "4");
    Expect_One_Box({"Die L\x84ngen der N\x84hte wurden an das Profil angepasst:",
                    "lw2 128.93 mm auf 130.34 mm,  lw3 128.93 mm auf 130.34 mm,  lw4 236.93 mm auf 238.34 mm,  lw5 "
                    "236.93 mm auf 238.34 mm",
                    "Die N\x84hte eines ge\x84nderten Profils liegen in ganzer L\x84nge an seinen Kanten."});
    // A round bar, welded all round whatever was chosen: d 270 typed 100
    // lays its ring at pi 100 = 314.16 mm (from pi 270 = 848.23) without a
    // box, its length following the circumference as the others follow
    // their edges.
    p.type = PROFILTYP_RUND, p.h = 270;
    Build();
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    type(&p.h, "100");
    EXPECT_EQ(VEK_Recorded_Messages().size(), 0u);
    EXPECT_NEAR(n.length[Slot_Of(n, 1)], M_PI * 100, 1e-6);
}

// Values shown in a field's place that the page does not let the user
// change say why on a click: the partial factors while they follow the
// annex ("genormt"), beta_w while it follows the grade (no "Vorgabe").
TEST_F(InputPage, FieldsThatTakeNothingSayWhy) {
    SchweissnahtAnschluss& r = rec_.r;
    ASSERT_EQ(r.safety.from_annex, 1);
    ASSERT_EQ(r.naht.material.own_values, 0);
    const struct {
        double* field;
        const char* first_line;
    } cases[] = {
        {&r.safety.gamma_M2, "Die Teilsicherheitsbeiwerte folgen dem nationalen Anhang, solange \"genormt\" angehakt ist."},
        {&r.naht.material.beta_w, "Der Wert folgt der gew\x84hlten Sorte, solange \"Vorgabe\" nicht angehakt ist."},
    };
    for (const auto& c : cases) {
        const double before = *c.field;
        Build();
        VEK_Clear_Recorded_Messages();
        testutil::Click_Item(area_, c.field);
        VEK_Script_Type("2", 0);
        EXPECT_EQ(Edit_Prop_Sheet(), 100);
        EXPECT_EQ(Edit_Scrollable_View_Area(area_), 0);
        ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
        EXPECT_EQ(VEK_Recorded_Messages()[0].title, "Hinweis");
        EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(0), c.first_line);
        EXPECT_EQ(*c.field, before);
        VEK_Script_Clear();
    }
}

// Under DIN 18800 the page offers no beta_w, which the DIN check does not
// read: in its place the weld factor alpha_w that the check takes, shown
// but not editable: that of the weaker part joined, the one whose alpha_w
// f_y,k is the smaller (DIN 18800-1 Table 21: S235 (St37) 0.95 with f_y,k
// 240 N/mm^2, S355 (St52) 0.80 with 360, S460 N/NL 0.60 with 460; own
// strengths that of the listed grade of their band, up to 240 0.95, up to
// 360 0.80, up to 460 0.60), under a uniform grade and with the plate's own
// grade. Beside an S355 profile (0.80 360 = 288) the plate's own steel is
// the weaker; beside an S235 profile (0.95 240 = 228) a plate of own 460
// (0.60 460 = 276) is not: 0.95; an own 400 profile (0.60 400 = 240) on an
// own 355 plate (0.80 355 = 284): 0.60. Above 460 the list has no grade,
// and stainless steel none at all: 0, and a click on it says why.
TEST_F(InputPage, DinShowsTheAlphaWItTakes) {
    SchweissnahtAnschluss& r = rec_.r;
    r.code_setting = 1;
    enum { S235 = 0, S355 = 2, OWN_400 = -1 };  // the profile's grade beside a plate of its own
    const std::string follows = "Der Beiwert folgt der Stahlsorte des schw\x84" "cheren Bauteils (Profil oder Blech).";
    const std::string beyond = "DIN 18800 kennt keine Stahlsorte mit fy,k \x81" "ber 460 N/mm\xFD: die Schwei\xE1n\x84hte "
                               "werden nicht nachgewiesen.";
    const std::string stainless = "DIN 18800 kennt keinen nichtrostenden Stahl (Edelstahl)";
    const struct {
        int uniform;
        double f_y;  // own, 0: stainless steel
        int profile;
        double alpha_w;
        const std::string& why;
    } cases[] = {{1, 240.0, S235, 0.95, follows}, {1, 355.0, S235, 0.80, follows}, {0, 240.0, S355, 0.95, follows},
                 {0, 355.0, S355, 0.80, follows}, {1, 360.5, S235, 0.60, follows}, {0, 460.0, S355, 0.60, follows},
                 {1, 460.5, S235, 0.0, beyond},   {0, 690.0, S355, 0.0, beyond},   {0, 460.0, S235, 0.95, follows},
                 {0, 355.0, OWN_400, 0.60, follows}, {0, 0.0, S355, 0.0, stainless}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.uniform) + " " + std::to_string(c.f_y) + " " + std::to_string(c.profile));
        r.naht.uniform_grade = c.uniform;
        Materialparameter_Record& m = c.uniform ? r.naht.material : r.naht.plate.material;
        Materialparameter_Record& profile = r.naht.profile.material;
        if (!c.uniform) {
            profile.own_values = c.profile == OWN_400;
            profile.grade = c.profile == OWN_400 ? S235 : c.profile;
            profile.f_y1 = profile.f_y2 = profile.f_y3 = profile.f_y = 400.0;
        }
        m.own_values = c.f_y > 0;
        m.grade = c.f_y > 0 ? int{S235} : int{WELD_GRADE_STAINLESS};
        m.f_y1 = m.f_y2 = m.f_y3 = m.f_y = c.f_y > 0 ? c.f_y : 210.0;
        Apply_Sheet_to_Record(&r);
        Build();
        EXPECT_FALSE(Shows("Korrelationsbeiwert"));
        const Scrollable_Area_Item* label = Find_Area_Text(area_, "Beiwert Kehln\x84hte");
        ASSERT_TRUE(label);
        const Scrollable_Area_Item* field = nullptr;
        for (const Scrollable_Area_Item* it : Area_Items(area_, AREA_ITEM_DOUBLE))
            if (it->y1 == label->y1 && it->x1 > label->x1) field = it;
        ASSERT_TRUE(field);
        EXPECT_NEAR(*field->value, c.alpha_w, 1e-6);  // the catalogue's float
        EXPECT_EQ(*field->enabled, 0);
        VEK_Clear_Recorded_Messages();
        testutil::Click_Item(area_, field->value);
        VEK_Script_Type("2", 0);
        EXPECT_EQ(Edit_Prop_Sheet(), 100);
        EXPECT_EQ(Edit_Scrollable_View_Area(area_), 0);
        ASSERT_EQ(VEK_Recorded_Messages().size(), 1u);
        EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(0), c.why);
        VEK_Script_Clear();
        m.own_values = 0, m.grade = S235;
        profile.own_values = 0, profile.grade = S235;
    }
    r.code_setting = 0;
    Build();
    EXPECT_TRUE(Shows("Korrelationsbeiwert"));
    EXPECT_FALSE(Shows("Beiwert Kehln\x84hte"));
}

namespace {

void Set_Profile_Name(Nahtbild& n, const char* name) {
    std::snprintf(n.profile.name, sizeof n.profile.name, "%s", name);
}

}  // namespace

// Another catalogue profile of the same family keeps the lengths the user
// typed where they fit its edges, cuts them to the edge (named in a box)
// where they do not, and gives full-length welds its own full lengths.
// A profile of another family lays its welds anew and names the lengths
// typed for the last one. A channel's welds by number: 1 outer flange (b),
// 2 inner flange tip, 3 web back (h), 4 web inside, 5 and 6 the other
// flange. The web inside lies between the root fillets of the flanges
// sloped 8 % (t_f at b / 2 from the tip): h - 2 (t_f + 0.08 (b - t_w - r -
// b / 2) + r sqrt(1 + 0.08^2)). U 140: h 140, b 60, t_w 7, t_f 10, r 10, so
// weld 4 140 - 2 (10 + 1.04 + 10.03195) = 97.8561 (the plates' face 140 -
// 20 - 20 = 100); U 160: h 160, b 65, t_w 7.5, t_f 10.5, r 10.5, so weld 4
// 115.6129 (118); both flange tips are well over 20 mm.
TEST_F(InputPage, AnotherProfileKeepsTheLengthsTyped) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    Set_Profile_Name(n, "u140");
    Apply_Sheet_to_Record(&rec_.r);
    const auto web = [](double h, double b, double t_w, double t_f, double r) {
        return h - 2 * (t_f + 0.08 * (b - t_w - r - b / 2) + r * std::sqrt(1 + 0.08 * 0.08));
    };
    const double web_140 = web(140, 60, 7, 10, 10), web_160 = web(160, 65, 7.5, 10.5, 10.5);
    EXPECT_NEAR(web_140, 97.8561, 5e-5);
    EXPECT_NEAR(web_160, 115.6129, 5e-5);
    ASSERT_EQ(std::string(n.profile.name, 4), "U140");
    ASSERT_LT(Slot_Of(n, 4), NAHT_SLOTS);
    EXPECT_NEAR(n.length[Slot_Of(n, 4)], web_140, 1e-4);
    n.throat[Slot_Of(n, 1)] = 3.0;
    n.length[Slot_Of(n, 2)] = 20.0;
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    Set_Profile_Name(n, "u160");
    Apply_Sheet_to_Record(&rec_.r);
    // The lengths of welds 1 to 4.
    auto lengths = [&] {
        std::vector<double> l;
        for (int number = 1; number <= 4; number++) l.push_back(n.length[Slot_Of(n, number)]);
        return l;
    };
    const auto Expect_Lengths = [&](const std::vector<double>& want) {
        const std::vector<double> have = lengths();
        for (size_t k = 0; k < want.size(); k++) EXPECT_NEAR(have[k], want[k], 1e-4) << "weld " << k + 1;
    };
    EXPECT_EQ(n.throat[Slot_Of(n, 1)], 3.0);
    Expect_Lengths({65.0, 20.0, 160.0, web_160});
    EXPECT_TRUE(VEK_Recorded_Messages().empty());

    // Back to U 140 with weld 4 at 110 of 115.61 and weld 1 at 50 of 65:
    // 110 is longer than U 140's 97.86 and is cut, 50 fits its 60.
    n.length[Slot_Of(n, 4)] = 110.0;
    n.length[Slot_Of(n, 1)] = 50.0;
    Apply_Sheet_to_Record(&rec_.r);
    Set_Profile_Name(n, "U140");
    Apply_Sheet_to_Record(&rec_.r);
    Expect_Lengths({50.0, 20.0, 140.0, web_140});
    Expect_One_Box({"Die L\x84nge einer Naht wurde an das Profil angepasst:", "lw4 110.0 mm auf 97.856 mm",
                    "Eine Naht ist h\x94" "chstens so lang wie die Kante des Profils, an der sie liegt."});

    // An I section numbers its welds otherwise: laid anew in full, and
    // the two lengths typed for the channel are named.
    VEK_Clear_Recorded_Messages();
    Set_Profile_Name(n, "IPE200");
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(n.length[Slot_Of(n, 1)], 100.0);  // IPE 200: b = 100
    ASSERT_EQ(VEK_Recorded_Messages().size(), 2u);
    EXPECT_EQ(VEK_Recorded_Messages()[0].lines,
              (std::vector<std::string>{"Die eingegebenen L\x84ngen der N\x84hte gelten f\x81r das neue Profil nicht:",
                                        "lw1 50.0 mm,  lw2 20.0 mm",
                                        "Seine N\x84hte liegen in ganzer L\x84nge an seinen Kanten."}));
    // Each throat stays at its place; weld 7, whose face the channel had
    // not, carries what its slot holds; weld 8 is the channel's weld 6 (the
    // same face, slot 3) under another number.
    EXPECT_EQ(VEK_Recorded_Messages()[1].lines,
              (std::vector<std::string>{"Die N\x84hte des neuen Profils haben andere Dicken:",
                                        "aw7 5.0 mm (neu),  aw8 5.0 mm (bisher aw6)",
                                        "Jede Dicke bleibt an ihrer Stelle des Profils (Flansch oben, Steg, Flansch unten);",
                                        "das neue Profil nummeriert seine N\x84hte anders."}));
}

// Another family numbers the same places otherwise: each throat stays at
// its slot (the families' weld-edge tables: HE's weld 1 top outer flange, slot
// 0, is the angle's weld 4; HE's weld 5, web right, slot 6, the angle's
// weld 2), and every weld shown whose throat is not the one its number had
// is named: weld 1 (slot 2, HE's weld 4, 5.0), weld 2 (slot 6, 4.25), weld
// 4 (slot 0, 5.5); weld 3 (slot 1, HE's weld 2, 5.0 as HE's weld 3) keeps
// its value. The angle's welds 5 and 6 belong to an all-round weld.
TEST_F(InputPage, AnotherFamilyNamesEveryThroatThatMoves) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    Apply_Sheet_to_Record(&rec_.r);
    n.throat[Slot_Of(n, 1)] = 5.5;
    n.throat[Slot_Of(n, 5)] = 4.25;
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    Set_Profile_Name(n, "L100X10");
    Apply_Sheet_to_Record(&rec_.r);
    Expect_One_Box({"Die N\x84hte des neuen Profils haben andere Dicken:",
                    "aw1 5.5 mm auf 5.0 mm,  aw2 5.0 mm auf 4.25 mm,  aw4 5.0 mm auf 5.5 mm",
                    "Jede Dicke bleibt an ihrer Stelle des Profils (Flansch oben, Steg, Flansch unten);",
                    "das neue Profil nummeriert seine N\x84hte anders."});
    EXPECT_EQ(n.throat[Slot_Of(n, 4)], 5.5);
    EXPECT_EQ(n.throat[Slot_Of(n, 2)], 4.25);
}

// A length typed for a single weld is the user's while "umlaufende
// Kehlnaht" hides it: cut to a new profile's edge, it is named in a box as
// it is with the welds shown. HE 280 A's weld 2 typed 100 mm, then IPE 300,
// whose inner flange face is (150 - 7.1) / 2 - 15 = 56.45 mm.
TEST_F(InputPage, LengthOfHiddenSingleWeldCutWithItsBox) {
    Nahtbild& n = rec_.r.naht;
    n.all_round = 0;
    Record_to_Sheet(&rec_.r);
    n.length[Slot_Of(n, 2)] = 100.0;
    Apply_Sheet_to_Record(&rec_.r);
    Nachweis_Page.arrangement = ANORDNUNG_UMLAUFEND;
    Apply_Sheet_to_Record(&rec_.r);
    VEK_Clear_Recorded_Messages();
    Set_Profile_Name(n, "IPE300");
    Apply_Sheet_to_Record(&rec_.r);
    Expect_One_Box({"Die L\x84nge einer Naht wurde an das Profil angepasst:", "lw2 100.0 mm auf 56.45 mm",
                    "Eine Naht ist h\x94" "chstens so lang wie die Kante des Profils, an der sie liegt.",
                    "Die Einzeln\x84hte sind zur Zeit nicht gew\x84hlt; sie gelten so, sobald sie es sind."});
    EXPECT_NEAR(n.length[Slot_Of(n, 2)], 56.45, 1e-6);
}

// Lengths laid out from a catalogue profile are its published measures to
// the digit (the catalogue keeps them in single precision: HE 280 A's root
// radius 2.4 cm is 2.4000000954 cm), and lengths of files written before
// that lie within a hair of their edge are the edge. By hand: HE 280 A
// (h 270, b 280, t_w 8, t_f 13, r 24) inner flange (280 - 8) / 2 - 24 = 112,
// web 270 - 26 - 48 = 196; L 100 x 10 (r_1 12 at the root, r_2 6 at the
// toes): the inner face of a leg 100 - 10 - 12 - 6 = 72; U 160: its outer
// flange 65, its web's back 160. (Its web inside lies between the root
// fillets of its sloped flanges: AnotherProfileKeepsTheLengthsTyped.)
TEST_F(InputPage, LaidOutLengthsAreTheCataloguesMeasures) {
    Nahtbild& n = rec_.r.naht;
    EXPECT_EQ(n.profile.r_1, 24.0);
    EXPECT_EQ(n.length[Slot_Of(n, 2)], 112.0);
    EXPECT_EQ(n.length[Slot_Of(n, 4)], 196.0);
    // As files written before hold them: the root radius too.
    n.profile.r_1 = 24.000001;
    n.length[Slot_Of(n, 2)] = 111.999999;
    n.length[Slot_Of(n, 4)] = 195.999999;
    n.length[Slot_Of(n, 3)] = 111.9;  // typed: stays
    Record_to_Sheet(&rec_.r);
    VEK_Clear_Recorded_Messages();
    Apply_Sheet_to_Record(&rec_.r);
    EXPECT_EQ(n.length[Slot_Of(n, 2)], 112.0);
    EXPECT_EQ(n.length[Slot_Of(n, 4)], 196.0);
    EXPECT_EQ(n.length[Slot_Of(n, 3)], 111.9);
    EXPECT_TRUE(VEK_Recorded_Messages().empty());
    const struct {
        const char* name;
        int number;
        double length;
    } cases[] = {{"U160", 1, 65.0}, {"U160", 3, 160.0}, {"L100X10", 2, 72.0}};
    for (const auto& c : cases) {
        Set_Profile_Name(n, c.name);
        Apply_Sheet_to_Record(&rec_.r);
        ASSERT_LT(Slot_Of(n, c.number), NAHT_SLOTS) << c.name;
        EXPECT_EQ(n.length[Slot_Of(n, c.number)], c.length) << c.name;
        for (int i = 0; i < NAHT_SLOTS; i++) {
            if (c.name[0] == 'U' && i == Slot_Of(n, 4)) continue;  // the channel's web inside: not a measure
            EXPECT_EQ(n.length[i] * 10.0, std::round(n.length[i] * 10.0)) << c.name << " slot " << i;
        }
    }
}

// EC 3 -> DIN 18800 -> EC 3: DIN checks single welds as fillet welds by the
// simplified method and a section elastically; the choices made under EC 3
// come back with it. The butt welds' cut throats follow the weld kind in
// force: typed again under DIN (with a box), cut again under EC 3. HE 280 A
// web 8 - 3 = 5 from both sides: 2.5.
TEST_F(InputPage, DinAndBackKeepsTheEcChoices) {
    SchweissnahtAnschluss& r = rec_.r;
    Nahtbild& n = r.naht;
    n.all_round = 0;
    Record_to_Sheet(&r);
    r.weld_method = 1, r.section_check = 1, r.section_method = 1;
    Nachweis_Page.butt_weld = 1;
    Apply_Sheet_to_Record(&r);
    const int web = Slot_Of(n, 4);
    ASSERT_EQ(n.throat[web], 2.5);
    const struct {
        int code, weld_method, section_method, butt_weld, kind;
        double web_throat;
        int box_line;
        const char* said;
    } steps[] = {
        {CODE_SETTING_DIN18800, 0, 0, 0, WELD_FILLET, 5.0, 1, "aw4 2.5 mm auf 5.0 mm,  aw5 2.5 mm auf 5.0 mm"},
        {CODE_SETTING_EC3, 1, 1, 1, WELD_BUTT, 2.5, 0, "Die Dicken der Stumpfn\x84hte wurden begrenzt:"},
    };
    for (const auto& c : steps) {
        VEK_Clear_Recorded_Messages();
        r.code_setting = c.code;
        Build();  // as the editing loop does after an edit: the page, then the refresh
        Apply_Sheet_to_Record(&r);
        EXPECT_EQ(r.weld_method, c.weld_method) << c.code;
        EXPECT_EQ(r.section_method, c.section_method) << c.code;
        EXPECT_EQ(Nachweis_Page.butt_weld, c.butt_weld) << c.code;
        EXPECT_EQ(n.weld_kind, c.kind) << c.code;
        EXPECT_EQ(n.throat[web], c.web_throat) << c.code;
        ASSERT_EQ(VEK_Recorded_Messages().size(), 1u) << c.code;
        EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(c.box_line), c.said);
    }
}

namespace {

// The arrangement radio as the user sets it, then the refresh.
void Choose(testutil::Record& rec, int arrangement) {
    Nachweis_Page.arrangement = arrangement;
    Apply_Sheet_to_Record(&rec.r);
}

// A typed-in round bar of 60 mm.
void Round_Bar(Nahtbild& n) {
    Init_Profile(&n.profile);
    Default_Material_Params(&n.profile.material);
    n.profile.kind = STAHLPROFIL_KIND_DIMENSIONS, n.profile.type = PROFILTYP_RUND, n.profile.h = 60.0;
}

}  // namespace

// A round section is welded all round: single welds chosen for a profile of
// every other family are hidden by it, kept as typed (each weld's throat
// 2 + number / 4 mm, fillet or butt), and chosen again as soon as the
// profile is no longer round, each weld with its throat; a box says both
// switches, and none calls a typed weld new.
TEST_F(InputPage, ARoundProfileHidesTheSingleWeldsUntilItIsLeft) {
    const struct {
        const char* name;
        int butt;
    } profiles[] = {{"HE280A", 0}, {"IPE300", 1}, {"U140", 0}, {"L100X10", 1}, {"1/2IPE300", 0}, {"MSH100X100X8.0", 0}};
    const char* const kRoundIn = "Ein runder Querschnitt wird umlaufend geschwei\xE1t: gew\x84hlt ist jetzt "
                                 "\"umlaufende Kehlnaht\".";
    const char* const kRoundOut = "Das Profil ist nicht mehr rund: gew\x84hlt sind wieder die Einzeln\x84hte, wie sie "
                                  "eingegeben";
    Nahtbild& n = rec_.r.naht;
    for (const auto& p : profiles)
        for (bool bar : {false, true}) {
            Forget_Kept_Welds();
            Set_Profile_Name(n, p.name);
            Apply_Sheet_to_Record(&rec_.r);
            Nachweis_Page.butt_weld = p.butt;
            Choose(rec_, ANORDNUNG_EINZELNAEHTE);
            for (int k = 0; k < NAHT_SLOTS; k++)
                if (n.number[k] > 0) n.throat[k] = 2.0 + 0.25 * n.number[k];
            Apply_Sheet_to_Record(&rec_.r);
            double typed[NAHT_SLOTS];
            int numbers[NAHT_SLOTS];
            std::copy(n.throat, n.throat + NAHT_SLOTS, typed);
            std::copy(n.number, n.number + NAHT_SLOTS, numbers);
            const int kind = n.weld_kind;
            VEK_Clear_Recorded_Messages();
            if (bar) Round_Bar(n);
            else Set_Profile_Name(n, "R168.3X5.0");
            Apply_Sheet_to_Record(&rec_.r);
            EXPECT_EQ(Nachweis_Page.arrangement, ANORDNUNG_UMLAUFEND) << p.name << bar;
            EXPECT_EQ(n.all_round, 1) << p.name << bar;
            ASSERT_FALSE(VEK_Recorded_Messages().empty()) << p.name << bar;
            EXPECT_EQ(VEK_Recorded_Messages().back().lines.at(0), kRoundIn) << p.name << bar;
            VEK_Clear_Recorded_Messages();
            Init_Profile(&n.profile);
            n.profile.kind = STAHLPROFIL_KIND_CATALOGUE;
            Set_Profile_Name(n, p.name);
            Apply_Sheet_to_Record(&rec_.r);
            EXPECT_EQ(Nachweis_Page.arrangement, ANORDNUNG_EINZELNAEHTE) << p.name << bar;
            EXPECT_EQ(n.weld_kind, kind) << p.name << bar;
            for (int k = 0; k < NAHT_SLOTS; k++) {
                EXPECT_EQ(n.number[k], numbers[k]) << p.name << bar << " slot " << k;
                if (numbers[k] > 0) {
                    EXPECT_EQ(n.throat[k], typed[k]) << p.name << bar << " slot " << k;
                }
            }
            ASSERT_EQ(VEK_Recorded_Messages().size(), 1u) << p.name << bar;
            EXPECT_EQ(VEK_Recorded_Messages()[0].lines.at(0), kRoundOut) << p.name << bar;
            // Chosen otherwise on the round profile, the arrangement stays.
            Round_Bar(n);
            Apply_Sheet_to_Record(&rec_.r);
            Choose(rec_, ANORDNUNG_DURCHGESCHWEISST);
            Init_Profile(&n.profile);
            n.profile.kind = STAHLPROFIL_KIND_CATALOGUE;
            Set_Profile_Name(n, p.name);
            Apply_Sheet_to_Record(&rec_.r);
            EXPECT_EQ(Nachweis_Page.arrangement, ANORDNUNG_DURCHGESCHWEISST) << p.name << bar;
        }
}

// a_w,fu of an I section welded all round is kept while a tee (no lower
// flange) holds it at 0, and given back to the I section chosen after it:
// the HE 280 A example's 7 mm through 1/2 IPE 300 and a typed tee, to HE 280 A
// and IPE 300; a value typed on the way is what counts.
TEST_F(InputPage, AWfuComesBackAfterATee) {
    Nahtbild& n = rec_.r.naht;
    for (const char* tee : {"1/2IPE300", "typed"})
        for (const char* back : {"HE280A", "IPE300"}) {
            Forget_Kept_Welds();
            Set_Profile_Name(n, "HE280A");
            Apply_Sheet_to_Record(&rec_.r);
            Choose(rec_, ANORDNUNG_UMLAUFEND);
            n.a_w_fo = 7.0, n.a_w_fu = 7.5, n.a_w = 6.0;
            Apply_Sheet_to_Record(&rec_.r);
            if (std::string(tee) == "typed") {
                Init_Profile(&n.profile);
                Default_Material_Params(&n.profile.material);
                Stahlprofil& p = n.profile;
                p.kind = STAHLPROFIL_KIND_DIMENSIONS, p.type = PROFILTYP_T, p.h = 100, p.t_w = 11, p.b_fo = 100;
                p.t_fo = 11, p.rolled = 1;
            } else {
                Set_Profile_Name(n, tee);
            }
            Apply_Sheet_to_Record(&rec_.r);
            EXPECT_EQ(n.a_w_fu, 0.0) << tee;
            Init_Profile(&n.profile);
            n.profile.kind = STAHLPROFIL_KIND_CATALOGUE;
            Set_Profile_Name(n, back);
            Apply_Sheet_to_Record(&rec_.r);
            EXPECT_EQ(n.a_w_fu, 7.5) << tee << " " << back;
            EXPECT_EQ(n.a_w_fo, 7.0) << tee << " " << back;
        }
}

namespace {

// A case of the save's box: what was done on the page from the defaults
// (HE 280 A, t_f 13, t_w 8), the lines of the box after its head line (none:
// no box), and what the file written and read again gives back.
struct Omission_Case {
    const char* what;
    std::function<void()> setup;
    std::vector<std::string> lines;
    std::function<void(const SchweissnahtAnschluss&)> opened;
};

// Each case from the connection's defaults: the box the save shows, and the
// file it writes read again.
void Expect_Save_Names(testutil::Record& rec, const std::vector<Omission_Case>& cases) {
    const std::string kHead = "Die Eingabedatei h\x84lt nur, was zur Zeit gew\x84hlt ist. Nicht gespeichert wird:";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget_Kept_Welds();
        Default_Schweissnaht(&rec.r);
        Record_to_Sheet(&rec.r);
        Apply_Sheet_to_Record(&rec.r);
        c.setup();
        std::vector<std::string> want = c.lines;
        if (!want.empty()) want.insert(want.begin(), kHead);
        EXPECT_EQ(Input_File_Omissions(&rec.r), want);
        testutil::Record opened;
        const std::string text = testutil::Written_With(Write_Schweissnaht, &rec.r);
        ASSERT_EQ(testutil::Read_With(Read_Schweissnaht, text, &opened.r), 0);
        c.opened(opened.r);
    }
}

// Single welds chosen, their throats typed: 6.5 mm on the flanges, 4.0 mm
// on the web.
void Single_Welds_Typed(testutil::Record& rec) {
    Nahtbild& n = rec.r.naht;
    Choose(rec, ANORDNUNG_EINZELNAEHTE);
    for (int k = 0; k < NAHT_SLOTS; k++)
        if (n.number[k] > 0) n.throat[k] = k == WELD_FACE_WEB_LEFT || k == WELD_FACE_WEB_RIGHT ? 4.0 : 6.5;
    Apply_Sheet_to_Record(&rec.r);
}

// The line of the save's box that names the single welds' butt-weld kind
// chosen under EC 3 and lost under DIN 18800.
const std::vector<std::string> kEcButtWeldsLost = {
    "- unter EC 3 gew\x84hlt Einzeln\x84hte als Stumpfn\x84hte:",
    "  ge\x94" "ffnet gilt unter EC 3 die Wahl von DIN 18800."};

}  // namespace

// Before the input file is written the save names what the page keeps of
// the single welds and the file cannot hold, each with what comes back when
// it is opened. HE 280 A (t_f 13, t_w 8): the full-penetration weld's faces
// take the halves of the parts, 6.5 and 4.0 mm; a butt weld of the flange
// 13 - max(0.2 * 13, 3) = 10, from both sides 5.0 mm, of the web 8 - 3 = 5,
// from both sides 2.5 mm.
TEST_F(InputPage, TheSaveNamesTheSingleWeldsTheFileCannotHold) {
    Nahtbild& n = rec_.r.naht;
    auto single = [&] { Single_Welds_Typed(rec_); };
    auto single_butt_welds_hidden = [&] {
        single();
        Nachweis_Page.butt_weld = 1;
        Apply_Sheet_to_Record(&rec_.r);
        Choose(rec_, ANORDNUNG_UMLAUFEND);
    };
    const std::vector<std::string> kCutThroats = {
        "- die Dicken der Einzeln\x84hte wie eingegeben (ge\x94" "ffnet gelten die f\x81r Stumpfn\x84hte begrenzten):",
        "  aw1 6.5 mm auf 5.0 mm,  aw2 6.5 mm auf 5.0 mm,  aw3 6.5 mm auf 5.0 mm,  aw4 4.0 mm auf 2.5 mm",
        "  aw5 4.0 mm auf 2.5 mm,  aw6 6.5 mm auf 5.0 mm,  aw7 6.5 mm auf 5.0 mm,  aw8 6.5 mm auf 5.0 mm"};
    std::vector<std::string> hidden_butt_welds = {"- die Einzeln\x84hte als Stumpfn\x84hte: ge\x94" "ffnet sind es Kehln\x84hte."};
    hidden_butt_welds.insert(hidden_butt_welds.end(), kCutThroats.begin(), kCutThroats.end());
    // Under DIN 18800 the butt-weld kind is a choice of EC 3 it lost.
    std::vector<std::string> hidden_butt_welds_din = kCutThroats;
    hidden_butt_welds_din.insert(hidden_butt_welds_din.end(), kEcButtWeldsLost.begin(), kEcButtWeldsLost.end());
    Expect_Save_Names(rec_, {
        {"nothing kept", [&] { single(); }, {}, [](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.throat[0], 6.5);
         }},
        {"throats behind the full-penetration weld",
         [&] {
             single();
             n.throat[Slot_Of(n, 1)] = 5.5, n.throat[Slot_Of(n, 5)] = 4.25;
             Apply_Sheet_to_Record(&rec_.r);
             Choose(rec_, ANORDNUNG_DURCHGESCHWEISST);
         },
         {"- die Dicken der Einzeln\x84hte (ge\x94" "ffnet gelten die der durchgeschwei\xE1ten Stumpfnaht):",
          "  aw1 5.5 mm auf 6.5 mm,  aw5 4.25 mm auf 4.0 mm"},
         [&](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.throat[Slot_Of(n, 1)], 6.5);
             EXPECT_EQ(o.naht.throat[Slot_Of(n, 5)], 4.0);
         }},
        {"single butt welds behind the all-round weld", single_butt_welds_hidden, hidden_butt_welds,
         [&](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.weld_kind, WELD_FILLET);
             EXPECT_NEAR(o.naht.throat[Slot_Of(n, 1)], 5.0, 1e-6);
         }},
        {"single butt welds behind the all-round weld, DIN 18800 chosen",
         [&] {
             single_butt_welds_hidden();
             rec_.r.code_setting = CODE_SETTING_DIN18800;
             Build();
             Apply_Sheet_to_Record(&rec_.r);
         },
         hidden_butt_welds_din,
         [](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.weld_kind, WELD_FILLET);
             EXPECT_EQ(o.naht.all_round, 1);
         }},
    });
}

// The save names what a profile or the code left out of the file, and only
// what the user chose: a_w,fu of a tee; the throats of welds a tube lacks;
// the choices of EC 3 that DIN 18800 does not offer. A butt weld all round
// (or fully penetrated) has no single welds of a kind chosen: its file
// under DIN 18800 taken to EC 3 and back, or an EC 3 round bar's saved
// under DIN 18800, names none.
TEST_F(InputPage, TheSaveNamesWhatAProfileOrTheCodeLeftOut) {
    Nahtbild& n = rec_.r.naht;
    SchweissnahtAnschluss& r = rec_.r;
    auto code = [&](int setting) {
        r.code_setting = setting;
        Build();  // as the editing loop does after an edit: the page, then the refresh
        Apply_Sheet_to_Record(&r);
    };
    // A file of HE 280 A under DIN 18800 welded all round with the kind,
    // fully penetrated or not, as the window opens it.
    auto opened = [&](int kind, int full) {
        r.code_setting = CODE_SETTING_DIN18800;
        n.weld_kind = kind, n.all_round = 1, n.full_penetration = full;
        Update_Weld_Layout(&n, nullptr, 0);
        Forget_Kept_Welds();
        Keep_Ec_Choices_Of_File(&r);
        Record_to_Sheet(&r);
        Apply_Sheet_to_Record(&r);
    };
    Expect_Save_Names(rec_, {
        {"a_w,fu of a tee",
         [&] {
             Choose(rec_, ANORDNUNG_UMLAUFEND);
             n.a_w_fu = 7.5;
             Set_Profile_Name(n, "1/2IPE300");
             Apply_Sheet_to_Record(&r);
         },
         {"- afu 7.5 mm: das Profil hat keinen unteren Flansch, ge\x94" "ffnet ist afu 0.0 mm."},
         [](const SchweissnahtAnschluss& o) { EXPECT_EQ(o.naht.a_w_fu, 0.0); }},
        {"welds the tube lacks",
         [&] {
             Single_Welds_Typed(rec_);
             Set_Profile_Name(n, "R168.3X5.0");
             Apply_Sheet_to_Record(&r);
         },
         {"- die Einzeln\x84hte: ein runder Querschnitt wird umlaufend geschwei\xE1t, ge\x94" "ffnet bleibt es so.",
          "- die Dicken der N\x84hte von \"HE280A\", die \"R168.3X5.0\" nicht hat (ge\x94" "ffnet sind sie 0.0 mm):",
          "  aw2 6.5 mm,  aw3 6.5 mm,  aw4 4.0 mm,  aw5 4.0 mm", "  aw6 6.5 mm,  aw7 6.5 mm,  aw8 6.5 mm"},
         [](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.all_round, 1);
             EXPECT_EQ(o.naht.weld_count, 1);
             for (int k = 1; k < NAHT_SLOTS; k++) EXPECT_EQ(o.naht.throat[k], 0.0) << k;
         }},
        {"choices of EC 3 under DIN 18800",
         [&] {
             r.weld_method = 1, r.section_check = 1, r.section_method = 1;
             Apply_Sheet_to_Record(&r);
             code(CODE_SETTING_DIN18800);
         },
         {"- unter EC 3 gew\x84hlt das richtungsbezogene Verfahren, 'Elastisch-Plastisch':",
          "  ge\x94" "ffnet gilt unter EC 3 die Wahl von DIN 18800."},
         [](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.weld_method, 0);
             EXPECT_EQ(o.section_method, 0);
         }},
        {"a butt weld all round under DIN 18800, to EC 3 and back",
         [&] {
             opened(WELD_BUTT, 0);
             code(CODE_SETTING_EC3);
             code(CODE_SETTING_DIN18800);
         },
         {},
         [](const SchweissnahtAnschluss& o) {
             EXPECT_EQ(o.naht.weld_kind, WELD_BUTT);
             EXPECT_EQ(o.naht.all_round, 1);
         }},
        {"a full-penetration weld under DIN 18800, to EC 3 and back",
         [&] {
             opened(WELD_BUTT, 1);
             code(CODE_SETTING_EC3);
             code(CODE_SETTING_DIN18800);
         },
         {},
         [](const SchweissnahtAnschluss& o) { EXPECT_EQ(o.naht.full_penetration, 1); }},
        {"a round bar's butt weld all round under DIN 18800",
         [&] {
             testutil::Round_Bar_Butt_Weld(&r);  // as its file is opened
             Forget_Kept_Welds();
             Record_to_Sheet(&r);
             Apply_Sheet_to_Record(&r);
             code(CODE_SETTING_DIN18800);
         },
         {},
         [](const SchweissnahtAnschluss& o) { EXPECT_EQ(o.naht.profile.type, PROFILTYP_RUND); }},
    });
}

// A throat cut twice, by a butt weld and then by a thinner profile of the
// same numbering, comes back as it was typed once the welds are fillet
// welds again, not as the first cut. HE 280 A's flange weld aw1 typed 6.5:
// the butt weld cuts it to (13 - 3) / 2 = 5.0; IPE 200 (t_f 8.5) to
// (8.5 - 3) / 2 = 2.75; fillet welds: 6.5.
TEST_F(InputPage, AThroatCutTwiceComesBackAsTyped) {
    Nahtbild& n = rec_.r.naht;
    Choose(rec_, ANORDNUNG_EINZELNAEHTE);
    n.throat[Slot_Of(n, 1)] = 6.5;
    Apply_Sheet_to_Record(&rec_.r);
    const struct {
        const char* step;
        std::function<void()> act;
        double aw1;
    } steps[] = {
        {"butt weld", [&] { Nachweis_Page.butt_weld = 1; }, 5.0},
        {"IPE 200", [&] { Set_Profile_Name(n, "IPE200"); }, 2.75},
        {"fillet weld", [&] { Nachweis_Page.butt_weld = 0; }, 6.5},
    };
    for (const auto& s : steps) {
        s.act();
        Apply_Sheet_to_Record(&rec_.r);
        EXPECT_NEAR(n.throat[Slot_Of(n, 1)], s.aw1, 1e-5) << s.step;
    }
}

// A typed-in profile whose class is changed keeps the measures the classes
// share; those only the new class has stand at 0 and describe no section.
// A flat bar 100 x 10 made each class with flanges: a box names the fields
// at 0 as the rows label them, and so does the check's box at the save
// ("Fehler bei der Querschnittsbeschreibung"), whose list line stays. (A
// flange narrower than the web is widened to it, as before: a tee's or an
// I section's b is then 10 mm.)
TEST_F(InputPage, AClassChosenAnewNamesTheMeasuresItLacks) {
    const struct {
        int type;
        const char* missing;
    } cases[] = {
        {PROFILTYP_Z, "Flanschbreite b = 0 mm, Flanschdicken tf = 0 mm"},
        {PROFILTYP_T, "Flanschdicke tf = 0 mm"},
        {PROFILTYP_U, "Schenkell\x84ngen l = 0 mm, Schenkeldicken tf = 0 mm"},
        {PROFILTYP_L, "Schenkell\x84nge 2 l2 = 0 mm, Schenkeldicke 2 t2 = 0 mm"},
        {PROFILTYP_I, "Flanschdicke oben tfo = 0 mm, Flanschdicke unten tfu = 0 mm"},
    };
    Stahlprofil& p = rec_.r.naht.profile;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Init_Profile(&p);
        Default_Material_Params(&p.material);
        p.kind = STAHLPROFIL_KIND_DIMENSIONS, p.type = PROFILTYP_FLACH, p.h = 100, p.t_w = 10;
        Build();
        Apply_Sheet_to_Record(&rec_.r);
        VEK_Clear_Recorded_Messages();
        p.type = c.type;
        Build();  // as the editing loop does: the page, then the refresh
        Apply_Sheet_to_Record(&rec_.r);
        const char* name = Get_Profile_Type_Name(c.type);
        const std::string head = "F\x81r die Profilart \"" + std::string(name, std::strcspn(name, " ")) +
                                 "\" fehlen noch Ma\xE1" "e:";
        // (Another family's welds may have their own box.)
        const std::vector<std::string> box = {head, c.missing, "Ohne sie ist der Querschnitt nicht beschrieben."};
        int named = 0;
        for (const VEKRecordedMessage& m : VEK_Recorded_Messages()) named += m.lines == box;
        EXPECT_EQ(named, 1);
        VEK_Clear_Recorded_Messages();
        EXPECT_EQ(Calc_Profile_Cross_Section(&p, nullptr, 1, ""), 1);
        Expect_One_Box({"Fehler bei der Querschnittsbeschreibung", std::string("Es fehlen: ") + c.missing});
    }
}

// An all-round butt weld that is not fully penetrated, as a file holds it,
// is shown as such with its throats, and below it what the check says of a
// throat it holds to its part: a tube's wall t (welded from outside), a
// round bar's centre d/2, half the thickness of each part an I section's
// weld joins from both faces (HE 280 A: t_f 13, t_w 8), where the throats
// are not checked against the parts. Under DIN 18800 the weld all round has
// no number. A throat within its part has no note, nor has one the check of
// the throats refuses (the tube's 12 mm beyond t - 3 mm): the chart says why.
TEST_F(InputPage, AnAllRoundButtWeldShowsTheThroatTheCheckHolds) {
    const char* const wall =
        "Nahtdicke a = 12.0 mm > t = 8.0 mm (Wand, nicht durchgeschwei\xE1t), gerechnet mit a = 8.0 mm";
    const char* const centre = "Nahtdicke a = 44.0 mm > d/2 = 30.0 mm (bis zur Stabmitte), gerechnet mit a = 30.0 mm";
    const char* const flange =
        ": Nahtdicke a = 7.0 mm > t/2 = 6.5 mm (von beiden Seiten, nicht durchgeschwei\xE1t), gerechnet mit a = 6.5 mm";
    const char* const web =
        ": Nahtdicke a = 7.0 mm > t/2 = 4.0 mm (von beiden Seiten, nicht durchgeschwei\xE1t), gerechnet mit a = 4.0 mm";
    const struct {
        int code, type;  // type 0: the catalogue's HE 280 A
        double d, t, a;
        int checked;                     // the throats checked against the parts
        std::vector<std::string> notes;  // what each note line ends with
    } cases[] = {
        {CODE_SETTING_EC3, PROFILTYP_ROHR, 168.3, 8, 12, 0, {std::string("Naht 1: ") + wall}},
        {CODE_SETTING_EC3, PROFILTYP_ROHR, 168.3, 8, 12, 1, {}},
        {CODE_SETTING_EC3, PROFILTYP_ROHR, 168.3, 8, 5, 0, {}},
        {CODE_SETTING_EC3, PROFILTYP_RUND, 60, 0, 44, 0, {std::string("Naht 1: ") + centre}},
        {CODE_SETTING_DIN18800, PROFILTYP_RUND, 60, 0, 44, 0, {std::string("Umlaufende Naht: ") + centre}},
        {CODE_SETTING_EC3, 0, 0, 0, 7, 0, {flange, web}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " type " + std::to_string(c.type) + " a " + std::to_string(c.a) +
                     " checked " + std::to_string(c.checked));
        SchweissnahtAnschluss& r = rec_.r;
        Default_Schweissnaht(&r);
        r.code_setting = c.code;
        Nahtbild& n = r.naht;
        if (c.type) {
            Round_Bar(n);
            n.profile.type = c.type, n.profile.h = c.d, n.profile.t_w = c.t;
        }
        n.weld_kind = WELD_BUTT, n.all_round = 1, n.full_penetration = 0, n.no_throat_check = !c.checked;
        n.a_w = n.a_w_fo = n.a_w_fu = c.a;
        Update_Weld_Layout(&n, nullptr, 0);
        Record_to_Sheet(&r);
        Apply_Sheet_to_Record(&r);
        EXPECT_EQ(Nachweis_Page.arrangement, ANORDNUNG_UMLAUFENDE_STUMPFNAHT);
        Build();
        EXPECT_TRUE(Shows("umlaufende Stumpfnaht"));
        EXPECT_NE(testutil::Item_Of(area_, &n.a_w), nullptr);
        std::vector<std::string> notes;
        for (const Scrollable_Area_Item* it : Area_Items(area_, AREA_ITEM_TEXT))
            if (it->text && std::strstr(it->text, "Nahtdicke a = ")) notes.push_back(it->text);
        ASSERT_EQ(notes.size(), c.notes.size());
        for (size_t k = 0; k < notes.size(); k++) {
            const std::string& end = c.notes[k];
            EXPECT_TRUE(notes[k].ends_with(end)) << notes[k];
        }
        // Saved as it is shown.
        Sheet_Switches_to_Record(&r);
        EXPECT_EQ(n.weld_kind, WELD_BUTT);
        EXPECT_EQ(n.all_round, 1);
        EXPECT_EQ(n.full_penetration, 0);
    }
}

// Single welds of a kind the page does not offer (a slot weld, as a file
// may hold it) are shown as that kind, the third entry of the kind's
// choice, and stay it; the choice offers the page's two kinds beside it.
TEST_F(InputPage, ASingleWeldsKindThePageDoesNotOfferIsShownAndKept) {
    SchweissnahtAnschluss& r = rec_.r;
    r.naht.weld_kind = WELD_SLOT;
    Record_to_Sheet(&r);
    Apply_Sheet_to_Record(&r);
    Build();
    const Scrollable_Area_Item* kind = testutil::Item_Of(area_, &Nachweis_Page.butt_weld);
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->count, 3);
    EXPECT_STREQ(kind->entries[0].text, "Kehlnaht");
    EXPECT_STREQ(kind->entries[1].text, "Stumpfnaht");
    EXPECT_STREQ(kind->entries[2].text, "Schlitznaht");
    EXPECT_EQ(*kind->variable, EINZELNAHT_ANDERE);
    EXPECT_EQ(r.naht.weld_kind, WELD_SLOT);
    // "Stumpfnaht" chosen: a butt weld; the slot weld is offered still.
    Nachweis_Page.butt_weld = EINZELNAHT_STUMPFNAHT;
    Apply_Sheet_to_Record(&r);
    EXPECT_EQ(r.naht.weld_kind, WELD_BUTT);
    Build();
    EXPECT_EQ(testutil::Item_Of(area_, &Nachweis_Page.butt_weld)->count, 3);
}
