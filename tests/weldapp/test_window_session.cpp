// A new connection worked in the real window as a person works it, on a
// virtual display (Xvfb) with xdotool: the plate thickness clicked, typed
// and confirmed with Enter; the profile picked in the stand-in of the
// profile manager (a window of its own); five load cases (N and M_y) typed
// into the table, a row appended by its icon after each but the last, the
// icon clicked while the cell's editor is still open; the last row
// duplicated and the copy, the last row, deleted by a double click on its
// icon (the append line that moves up under the pointer appends nothing),
// then duplicated again and the copy's original deleted by a double click
// on its icon (the copy stays); the chart's tab and
// "Ende" clicked, and its question confirmed with Enter, the pointer
// resting on its choices. The input file then holds what was entered.
// First the annex chooser is opened from the bar and confirmed with Enter,
// the pointer resting on its header row.
//
// Every click jumps onto its place and presses at once. After each action
// the test waits until the program has taken the presses, releases and
// keys sent and rests (VEK_WINDOW_IDLE, display_sdl.h): no guessed pauses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/wait.h>
#include <string>
#include <thread>
#include <vector>

#include "codes/nad.h"
#include "profiles/profile_catalogue.h"
#include "support/testutil.h"
#include "support/xvfb.h"
#include "weldapp/batch_desktop.h"
#include "weldapp/editing_manager.h"
#include "weldapp/filed_corpus.h"
#include "weldapp/record_fixture.h"
#include "weldapp/schweissnaht.h"
#include "weldapp/typed_profile.h"
#include "weldapp/window_road.h"
#include "weldcheck/weldelem.h"

namespace {

// The bar of the program colour along the top of the chosen register tab.
constexpr unsigned kChosenTab = 0x004E98u;

using testutil::Pixel;

// What a window's rest file says: events taken, rests; -1 before the first.
struct Rest {
    long long taken = -1, rests = -1;
};
Rest Read_Rest(const std::string& file) {
    Rest r;
    if (std::sscanf(testutil::Read_File(file).c_str(), "%lld %lld", &r.taken, &r.rests) != 2) r = Rest{};
    return r;
}

// A message box of up to four lines stands in the middle of the 1280 x
// 1024 screen: its title bar crosses x 640 between y 440 and 470; one of
// however many lines somewhere between y 200 and 500 (kAnyBox).
constexpr unsigned kBoxTitleColour = 0x0A246Au;
constexpr int kAnyBox[2] = {200, 500};
bool Box_In(const std::string& png, int top = 440, int bottom = 470) {
    const testutil::Picture window(png);
    for (int y = top; y <= bottom; ++y)
        if (window.At(640, y) == kBoxTitleColour) return true;
    return false;
}

// One window driven by xdotool; `sent` counts the presses, releases and
// keys sent to it.
struct Driven {
    const testutil::Xvfb& x;
    unsigned long window;
    std::string rest_file, png;
    long long sent = 0;

    std::string At(int px, int py) const {
        return "xdotool mousemove --window " + std::to_string(window) + " " + std::to_string(px) + " " +
               std::to_string(py);
    }
    // Sends the command (n events) and, when `settle`, waits for the rest
    // after them.
    bool Send(const std::string& command, int n, bool settle = true) {
        if (x.Run(command) != 0) return false;
        sent += n;
        return !settle || testutil::Wait_While_Working([&] { return Read_Rest(rest_file).taken >= sent; });
    }
    bool Click(int px, int py, bool settle = true) { return Send(At(px, py) + " click 1", 2, settle); }
    // The pointer moved (to a new place) with the program at rest: the
    // next rest follows the move.
    bool Move(int px, int py) {
        const long long rests = Read_Rest(rest_file).rests;
        return x.Run(At(px, py)) == 0 &&
               testutil::Wait_While_Working([&] { return Read_Rest(rest_file).rests > rests; });
    }
    // A text typed: each character is a key press, and a capital or a sign
    // on a shifted key of the German keyboard ("/") a press of Shift too.
    bool Type(const std::string& text) {
        int presses = 0;
        for (unsigned char c : text) presses += 1 + (std::isupper(c) || (c && std::strchr("!\"$%&/()=?*;:_>'", c)));
        return Send("xdotool type -- '" + text + "'", presses);
    }
    // A character typed on a key the keyboard leaves free, bound to its
    // keysym for as long as the program may take to look the key up:
    // xdotool types a character of the keyboard's third level (€, ·) on a
    // key it binds and unbinds at once, and a program slow to look it up
    // gets nothing. The window may or may not count such a key's press (it
    // has no scan code); the program rests once it has taken the character,
    // and the count goes on from there.
    bool Bound_Key(unsigned long keysym) {
        const long long rests = Read_Rest(rest_file).rests;
        if (!x.Press_Bound_Key(248, keysym)) return false;
        if (!testutil::Wait_While_Working([&] { return Read_Rest(rest_file).rests > rests; })) return false;
        sent = std::max(sent, Read_Rest(rest_file).taken);
        return true;
    }
    bool Key(const std::string& key) { return Send("xdotool key " + key, 1); }
};

// Places on the 1280 x 1024 window of a new connection (the page's items
// at (x + 9, y + 55) of their page place; docs in test_sessions.cpp).
constexpr int kAnnexButton[2] = {970, 27};
constexpr int kAnnexHeader[2] = {650, 411};  // "Auswahl:" on the centred sheet
constexpr int kAnnexTitle[2] = {520, 385};   // its title bar
constexpr int kPlateField[2] = {265, 262};
constexpr int kManagerButton[2] = {150, 383};
constexpr int kLoadsTab[2] = {110, 30};
constexpr int kInputTab[2] = {39, 30};
constexpr int kCodeList[2] = {310, 97};  // "Vorschrift"'s drop-down
constexpr int kChartTab[2] = {181, 30};
constexpr int kEndButton[2] = {1250, 27};
constexpr int kEndChoices[2] = {600, 520};  // the question's radio buttons
constexpr int kLoadColumn[2] = {97, 179};   // N, M_y
int Load_Field_Y(int k) { return 140 + 22 * (k - 1) + 51; }
constexpr int kDeleteIconX = 66, kDuplicateIconX = 85;  // a row's icons, at its fields' height
int Append_Icon_Y(int k) { return 133 + 22 * k + 55; }
// The picker's rows: 18 pixels from y 58 of its 600 x 640 window.
int Picker_Row_Y(int row) { return 58 + 18 * row + 9; }

// The program on a new connection in a window of its own on the display;
// stopped when the test ends early.
struct Started {
    Desktop d;
    std::string png = d.dir.file("window.png"), err = d.dir.file("err.txt"), idle = d.dir.file("idle");
    pid_t pid = -1;
    // A new connection, or the component of the input file given; what
    // `prepare` lays into the desktop is there before the program starts.
    explicit Started(const testutil::Xvfb& x, const std::string& input = "",
                     const std::function<void(Desktop&)>& prepare = {}) {
        namespace fs = std::filesystem;
        if (!input.empty()) {
            testutil::Write_File(d.project + "/A001_01.INP", input);
            testutil::Write_File(d.project + "/A001_01.TXT", "Position\n1.01\nSt\xFC" "tze\n");
        }
        fs::copy_file(WELD_STANDIN_PROFILE, d.dir.file("exec/PROFILE"));
        testutil::Write_File(d.dir.file("exec/PROFILE.title"), "VEK - Profilmanager\n");
        if (prepare) prepare(d);
        const std::vector<std::string> env = {x.Env(),
                                              "EXEC=" + d.dir.file("exec"),
                                              "DRAM=" + d.dir.file("dram"),
                                              "DATA=" + d.dir.file("data"),
                                              "TEMP=" + d.dir.file("temp"),
                                              "VEK_SCREEN=1280x1024",
                                              "VEK_SCALE=",
                                              "VEK_WINDOW_PNG=" + png,
                                              "VEK_WINDOW_IDLE=" + idle,
                                              "VEK_SCRIPT=",
                                              testutil::kLeakSuppressions, testutil::kNoSessionBus};
        pid = testutil::Spawn({kProgram, "A001", "0", "1", "1"}, env, d.dir.file("out.txt"), err, d.project);
    }
    ~Started() {
        if (pid > 0) testutil::Wait_Exit(pid, 0);
    }
    // The input file the program saved.
    bool Saved(testutil::Record* saved) const {
        FILE* f = std::fopen((d.project + "/A001_01.INP").c_str(), "r");
        if (!f) return false;
        const bool read = Read_Schweissnaht(f, &saved->r) == 0;
        std::fclose(f);
        return read;
    }
};

// "Ende", "speichern und beenden" chosen with Enter: the run ends saved.
void End_And_Save(Driven& main, Started& run) {
    ASSERT_TRUE(main.Click(kEndButton[0], kEndButton[1]));
    ASSERT_TRUE(main.Send(main.At(kEndChoices[0], kEndChoices[1]) + " key Return", 1, false));
    ASSERT_EQ(testutil::Wait_Exit_While_Working(run.pid), 1) << testutil::Read_File(run.err);
    run.pid = -1;
}

// Five load cases typed into the table of the loads' tab, a row
// appended by its icon after each but the last; the last row duplicated
// and deleted twice by double clicks on its icons; the pointer resting on
// the page, shown afresh by its tab. `field` clicks a field and types into
// it.
void Five_Load_Cases(Driven& main, const std::function<void(int, int, const std::string&)>& field) {
    // Five load cases (kN, kNm): N = 100 k and M_y = 10 k, in the first two
    // columns; M_y is left by a click on the append icon (or, in the last
    // row, on "Ende") while its editor is open.
    ASSERT_TRUE(main.Click(kLoadsTab[0], kLoadsTab[1]));
    for (int k = 1; k <= 5; ++k) {
        field(kLoadColumn[0] + 19, Load_Field_Y(k), std::to_string(100 * k));
        ASSERT_TRUE(main.Key("Return"));
        field(kLoadColumn[1] + 19, Load_Field_Y(k), std::to_string(10 * k));
        if (k < 5) {
            ASSERT_TRUE(main.Click(70 + 9, Append_Icon_Y(k)));
        }
    }
    // The last M_y confirmed with Enter (an Escape after it changes
    // nothing); the page shown afresh by its tab, the pointer resting on it,
    // then jumping onto the chart's tab and pressing at once; then "Ende".
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_TRUE(main.Key("Escape"));
    // Row 5 duplicated, and the copy, the last row, deleted by a double
    // click on its icon: the second click of it lands on the append line
    // that moved up under the pointer and appends nothing.
    ASSERT_TRUE(main.Click(kDuplicateIconX, Load_Field_Y(5)));
    ASSERT_TRUE(main.Send(main.At(kDeleteIconX, Load_Field_Y(6)) + " click --repeat 2 --delay 60 1", 4));
    // The append line's red "+" (its bar two pixels below the icon's top)
    // below the fifth row again, not below an empty sixth one.
    EXPECT_EQ(Pixel(main.png, kDeleteIconX, Append_Icon_Y(5) + 2), 0xFF0000u) << "five rows and the append line";
    EXPECT_NE(Pixel(main.png, kDeleteIconX, Append_Icon_Y(6) + 2), 0xFF0000u) << "no sixth row appended";
    // Row 5 duplicated, then deleted by a double click on its icon: the
    // first click takes it, the second of the double click, on the copy
    // that moved up under the pointer, nothing.
    ASSERT_TRUE(main.Click(kDuplicateIconX, Load_Field_Y(5)));
    ASSERT_TRUE(main.Send(main.At(kDeleteIconX, Load_Field_Y(5)) + " click --repeat 2 --delay 60 1", 4));
    ASSERT_TRUE(main.Click(kLoadsTab[0], kLoadsTab[1]));
    ASSERT_TRUE(main.Move(600, 600));
}

}  // namespace

TEST(WindowSession, NewConnectionTypedPickedAndSaved) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Started run(x);
    ASSERT_GT(run.pid, 0);
    const std::string &png = run.png, &err = run.err, &idle = run.idle;
    Desktop& d = run.d;
    namespace fs = std::filesystem;
    Driven main{x, x.Find_Window("Position : "), idle, png};
    ASSERT_NE(main.window, 0u) << testutil::Read_File(err);
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(idle).taken >= 0; }));
    // With WELD_WINDOW_SHOTS naming a directory, the window after every
    // step is kept there (NN.png) for a person to look at.
    const char* shots = std::getenv("WELD_WINDOW_SHOTS");
    int shot = 0;
    auto keep = [&](const std::string& picture) {
        if (!shots || !*shots || !fs::exists(picture)) return;
        char name[32];
        std::snprintf(name, sizeof name, "/%02d.png", ++shot);
        fs::copy_file(picture, shots + std::string(name), fs::copy_options::overwrite_existing);
    };
    auto field = [&](int px, int py, const std::string& digits) {
        ASSERT_TRUE(main.Click(px, py)) << px << " " << py;
        ASSERT_TRUE(main.Type(digits)) << digits;
        keep(png);
    };

    // The annex chooser: Enter on its header closes it, the page is back.
    const unsigned page = Pixel(png, kAnnexTitle[0], kAnnexTitle[1]);
    ASSERT_TRUE(main.Click(kAnnexButton[0], kAnnexButton[1]));
    ASSERT_NE(Pixel(png, kAnnexTitle[0], kAnnexTitle[1]), page) << "the annex sheet is open";
    ASSERT_TRUE(main.Move(kAnnexHeader[0], kAnnexHeader[1]));
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_EQ(Pixel(png, kAnnexTitle[0], kAnnexTitle[1]), page) << "Enter confirmed the annex sheet";
    keep(png);
    // The plate: 20 mm, confirmed with Enter.
    field(kPlateField[0], kPlateField[1], "20");
    ASSERT_TRUE(main.Key("Return"));
    // The profile from the stand-in manager: IPE (the twelfth family),
    // IPE 300 (its eleventh size), "übernehmen". The program waits for the
    // manager's window and rests again once it has closed.
    ASSERT_TRUE(main.Click(kManagerButton[0], kManagerButton[1], false));
    Driven picker{x, x.Find_Window("VEK - Profilmanager"), idle + "_PROFILE", png + "_PROFILE.png"};
    ASSERT_NE(picker.window, 0u) << testutil::Read_File(err);
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(picker.rest_file).taken >= 0; }));
    const long long rests = Read_Rest(idle).rests;
    ASSERT_TRUE(picker.Click(50, Picker_Row_Y(11)));
    ASSERT_TRUE(picker.Click(300, Picker_Row_Y(10)));
    keep(d.dir.file("window_PROFILE.png"));
    ASSERT_TRUE(picker.Click(400, 620, false));
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return x.Find_Window("VEK - Profilmanager", false) == 0; }));
    ASSERT_TRUE(testutil::Wait_While_Working(
        [&] {
            const Rest r = Read_Rest(idle);
            return r.rests > rests && r.taken >= main.sent;
        }));
    keep(png);
    ASSERT_NO_FATAL_FAILURE(Five_Load_Cases(main, field));
    keep(png);
    ASSERT_TRUE(main.Click(kChartTab[0], kChartTab[1]));
    EXPECT_EQ(Pixel(png, kChartTab[0], 9), kChosenTab) << "the chart's tab is chosen";
    keep(png);
    End_And_Save(main, run);
    testutil::Record saved;
    ASSERT_TRUE(run.Saved(&saved));
    const SchweissnahtAnschluss& r = saved.r;
    EXPECT_EQ(std::string(r.naht.profile.name).substr(0, 7), "IPE300 ");
    EXPECT_EQ(r.naht.profile.h, 300.0);
    EXPECT_EQ(r.safety.from_annex, 1);
    EXPECT_EQ(r.naht.plate.t, 20.0);
    ASSERT_EQ(r.load_count, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(r.loads[k - 1].forces.N, 100e3 * k) << k;  // kN in N
        EXPECT_EQ(r.loads[k - 1].forces.M_y, 10e6 * k) << k;  // kNm in Nmm
    }
}

// Places of the input page of a new connection (HE 280 A, single welds) and
// of the middle of a message box's title bar (a box of two lines).
constexpr int kContactField[2] = {851, 600};
constexpr int kThroatField[2] = {145, 645};  // a_w1
constexpr int kProfileName[2] = {300, 421};
constexpr int kClearButton[2] = {823, 96};
constexpr int kBoxTitle[2] = {600, 465};

// Values a person must not lose: 150 % contact, a throat of -4 and a plate
// of 0 are each refused with a box and the old value stays; Enter and Down
// through the page change no choice; clearing the table answered with
// "Nein" keeps the loads; "25,5" typed with the decimal comma is 25.5, and
// 0.004 kN stays 4 N; the window's close box answered with Enter keeps the
// edits. What the window showed is what is saved. With the code's list
// open, the pointer moves to the load tab in steps, slower than the
// program, and clicks it: the page switches.
TEST(WindowSession, RefusedValuesKeptChoicesUnchangedLoadsNotCleared) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Started run(x);
    ASSERT_GT(run.pid, 0);
    Driven main{x, x.Find_Window("Position : "), run.idle, run.png};
    ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
    auto box_shown = [&] { return Pixel(run.png, kBoxTitle[0], kBoxTitle[1]) == kBoxTitleColour; };
    const struct {
        const int* at;
        const char* typed;
    } refused[] = {{kContactField, "150"}, {kThroatField, "-4"}, {kPlateField, "0"}};
    for (const auto& r : refused) {
        ASSERT_TRUE(main.Click(r.at[0], r.at[1])) << r.typed;
        ASSERT_TRUE(main.Type(r.typed)) << r.typed;
        ASSERT_TRUE(main.Key("Return")) << r.typed;
        EXPECT_TRUE(box_shown()) << r.typed << " is refused with a message";
        ASSERT_TRUE(main.Key("Return")) << r.typed;  // its OK
        EXPECT_FALSE(box_shown()) << r.typed;
    }
    // The code's list open, the pointer moving onto the load tab as a hand
    // moves it, the tab clicked; then back to the input page.
    ASSERT_TRUE(main.Click(kCodeList[0], kCodeList[1]));
    for (int k = 1; k <= 8; ++k)
        ASSERT_TRUE(main.Move(kCodeList[0] + (kLoadsTab[0] - kCodeList[0]) * k / 8,
                              kCodeList[1] + (kLoadsTab[1] - kCodeList[1]) * k / 8));
    ASSERT_TRUE(main.Click(kLoadsTab[0], kLoadsTab[1]));
    EXPECT_EQ(Pixel(run.png, kLoadsTab[0], 9), kChosenTab) << "the load tab, reached in steps, is chosen";
    ASSERT_TRUE(main.Click(kInputTab[0], kInputTab[1]));
    // Enter in the profile name, Down and Enter, twice: no list opens, no
    // choice changes (the shear split and the weld kind follow the name).
    ASSERT_TRUE(main.Click(kProfileName[0], kProfileName[1]));
    for (const char* key : {"Return", "Down", "Return", "Down", "Return"}) ASSERT_TRUE(main.Key(key)) << key;
    // One load, the table cleared with "Nein" (the default), then a moment
    // typed with the decimal comma.
    ASSERT_TRUE(main.Click(kLoadsTab[0], kLoadsTab[1]));
    ASSERT_TRUE(main.Click(kLoadColumn[0] + 19, Load_Field_Y(1)));
    ASSERT_TRUE(main.Type("100"));
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_TRUE(main.Click(kClearButton[0], kClearButton[1]));
    EXPECT_TRUE(box_shown()) << "clearing the table asks first";
    ASSERT_TRUE(main.Key("Return"));
    EXPECT_FALSE(box_shown());
    ASSERT_TRUE(main.Click(kLoadColumn[1] + 19, Load_Field_Y(1)));
    ASSERT_TRUE(main.Type("25,5"));
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_TRUE(main.Click(70 + 9, Append_Icon_Y(1)));  // a second row
    ASSERT_TRUE(main.Click(kLoadColumn[0] + 19, Load_Field_Y(2)));
    ASSERT_TRUE(main.Type("0.004"));
    ASSERT_TRUE(main.Key("Return"));
    // The close box: its question, answered with Enter, keeps the edits.
    x.Close_Window(main.window);
    ASSERT_TRUE(testutil::Wait_While_Working(box_shown)) << "closing asks";
    ASSERT_TRUE(main.Key("Return"));
    EXPECT_FALSE(box_shown());
    End_And_Save(main, run);
    testutil::Record saved;
    ASSERT_TRUE(run.Saved(&saved));
    const SchweissnahtAnschluss& r = saved.r;
    EXPECT_EQ(r.naht.contact_fraction, 0.75);
    EXPECT_EQ(r.naht.throat[0], 5.0);
    EXPECT_EQ(r.naht.plate.t, 35.0);
    EXPECT_EQ(r.shear_split, 0);  // "konventionell"
    EXPECT_EQ(r.naht.weld_kind, WELD_FILLET);
    ASSERT_EQ(r.load_count, 2);
    EXPECT_EQ(r.loads[0].forces.N, 100e3);    // 100 kN
    EXPECT_EQ(r.loads[0].forces.M_y, 25.5e6);  // 25.5 kNm
    EXPECT_EQ(r.loads[1].forces.N, 4.0);       // 0.004 kN
}

// Places of the page of a new connection beside those above: the
// connection material's "Kennung", a_w5 and l_w2 of the single welds,
// "umlaufende Kehlnaht" while single welds are shown and "Einzelnähte"
// while the all-round weld is.
constexpr int kNameField[2] = {1000, 137};
constexpr int kThroat5[2] = {416, 667};
constexpr int kLength2[2] = {545, 645};
constexpr int kAllRoundRadio[2] = {45, 545};
constexpr int kSingleRadio[2] = {45, 626};

// Nothing typed is changed or dropped without a word: "5€x" in a text field
// (€ has no code page 850 byte) and "A╬B" (the list's markup escape) are
// refused with a box each; l_w2 typed 100 on HE 280 A, then "umlaufende
// Kehlnaht" and "IPE 300": the length cut to the new edge 56.45 while the
// single welds are hidden has its box; back on single welds, a_w1 5.5 and
// a_w5 4.25, then "L 100x10": the box names every throat whose weld number
// now shows another, and each throat stays at its place of the profile.
TEST(WindowSession, TypedTextsAndWeldsOfAnotherProfileAreNamed) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Started run(x);
    ASSERT_GT(run.pid, 0);
    Driven main{x, x.Find_Window("Position : "), run.idle, run.png};
    ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
    const char* shots = std::getenv("WELD_WINDOW_SHOTS");
    int shot = 0;
    auto keep = [&] {
        if (!shots || !*shots) return;
        std::filesystem::copy_file(run.png, shots + ("/" + std::to_string(++shot) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    };
    // The box comes with the page's refresh after the edit: the program
    // rests in it once it has taken the edit's last key.
    auto answered = [&](const char* what) {
        ASSERT_TRUE(Box_In(run.png)) << what;
        keep();
        ASSERT_TRUE(main.Key("Return")) << what;
        EXPECT_FALSE(Box_In(run.png)) << what;
    };
    ASSERT_TRUE(main.Click(kNameField[0], kNameField[1]));
    ASSERT_TRUE(main.Type("5"));
    ASSERT_TRUE(main.Bound_Key(0x20AC)) << "the euro sign";
    answered("the euro sign");
    ASSERT_TRUE(main.Type("x"));
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_TRUE(main.Click(kNameField[0], kNameField[1]));
    ASSERT_TRUE(main.Type("A"));
    // "╬" on a key the keyboard leaves free, as a keyboard with it has it.
    ASSERT_TRUE(main.Bound_Key(0x100256C)) << "a key for the markup escape";
    ASSERT_TRUE(main.Type("B"));
    ASSERT_TRUE(main.Key("Return"));
    answered("the markup escape");
    keep();
    ASSERT_TRUE(main.Click(kLength2[0], kLength2[1]));
    ASSERT_TRUE(main.Type("100"));
    ASSERT_TRUE(main.Key("Return"));
    ASSERT_TRUE(main.Click(kAllRoundRadio[0], kAllRoundRadio[1]));
    keep();
    ASSERT_TRUE(main.Click(kProfileName[0], kProfileName[1]));
    ASSERT_TRUE(main.Type("IPE 300"));
    ASSERT_TRUE(main.Key("Return"));
    answered("the hidden length cut");
    ASSERT_TRUE(main.Click(kSingleRadio[0], kSingleRadio[1]));
    keep();
    // Each field reached as a hand reaches it: the pointer moved there in
    // two steps, then the click.
    for (const auto& [at, typed] : {std::pair{kThroatField, "5.5"}, std::pair{kThroat5, "4.25"}}) {
        ASSERT_TRUE(main.Move(at[0] - 40, at[1] + 30)) << typed;
        ASSERT_TRUE(main.Move(at[0], at[1])) << typed;
        ASSERT_TRUE(main.Click(at[0], at[1])) << typed;
        ASSERT_TRUE(main.Type(typed));
        keep();
        ASSERT_TRUE(main.Key("Return"));
    }
    ASSERT_TRUE(main.Click(kProfileName[0], kProfileName[1]));
    ASSERT_TRUE(main.Type("L 100x10"));
    ASSERT_TRUE(main.Key("Return"));
    answered("the throats of the angle's welds");
    keep();
    End_And_Save(main, run);
    testutil::Record saved;
    ASSERT_TRUE(run.Saved(&saved));
    const Nahtbild& n = saved.r.naht;
    EXPECT_EQ(std::string(n.material.name, 2), "5x");
    EXPECT_EQ(n.material.name[2], ' ');
    // The angle's weld 4 lies where HE's weld 1 lay (slot 0), its weld 2
    // where HE's weld 5 lay (slot 6).
    EXPECT_EQ(n.number[0], 4);
    EXPECT_EQ(n.throat[0], 5.5);
    EXPECT_EQ(n.number[6], 2);
    EXPECT_EQ(n.throat[6], 4.25);
}

namespace {

// The remaining single welds of a new connection (a_w1 and a_w5 above):
// three to a row.
constexpr int kThroatColumns[3] = {145, 416, 686}, kThroatRows[3] = {645, 667, 689};

// A window of a new connection driven through its boxes: a box of up to
// four lines has its title bar across x 640 between y 440 and 470.
struct Window_Session {
    testutil::Xvfb& x;
    Started run{x};
    Driven main{x, x.Find_Window("Position : "), run.idle, run.png};

    explicit Window_Session(testutil::Xvfb& display) : x(display) {}
    bool Ready() {
        return run.pid > 0 && main.window != 0 &&
               testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; });
    }
    bool Box_Shown() const { return Box_In(run.png); }
    // Answers the boxes the last action opened, one after the other; how
    // many. Each action's wait ends with the program at rest after it, its
    // box (or the page) shown.
    int Answer_Boxes() {
        int answered = 0;
        while (answered < 4 && Box_Shown() && main.Key("Return")) answered++;
        return answered;
    }
    bool Type_Into(const int* at, const std::string& text) {
        return main.Click(at[0], at[1]) && main.Type(text) && main.Key("Return");
    }
};

}  // namespace

// A round profile is welded all round: HE 280 A's eight single welds typed
// 3.5 mm, then R168.3X5.0 (a box says the weld all round is chosen), then
// HE280A again (a box says the single welds are back): the single welds as
// typed. All round then, with a_w,fu 5.0, through 1/2IPE300 and back to
// HE280A: a_w,fu is 5.0 again. Single welds chosen and saved: the file holds
// the eight fillet welds of 3.5 mm and a_w,fu 5.0.
TEST(WindowSession, ARoundProfileAndATeeGiveBackWhatWasTyped) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Window_Session s(x);
    ASSERT_TRUE(s.Ready()) << testutil::Read_File(s.run.err);
    for (int row : kThroatRows)
        for (int column : kThroatColumns) {
            if (row == kThroatRows[2] && column == kThroatColumns[2]) continue;  // eight welds
            const int at[2] = {column, row};
            ASSERT_TRUE(s.Type_Into(at, "3.5")) << column << " " << row;
        }
    ASSERT_TRUE(s.Type_Into(kProfileName, "r168.3x5.0"));
    EXPECT_EQ(s.Answer_Boxes(), 1) << "the weld all round of the round profile";
    ASSERT_TRUE(s.Type_Into(kProfileName, "he280a"));
    EXPECT_EQ(s.Answer_Boxes(), 1) << "the single welds back";
    ASSERT_TRUE(s.main.Click(kAllRoundRadio[0], kAllRoundRadio[1]));
    for (const char* name : {"1/2ipe300", "he280a"}) {
        ASSERT_TRUE(s.Type_Into(kProfileName, name));
        s.Answer_Boxes();  // the hidden welds' numbers, where they move
    }
    ASSERT_TRUE(s.main.Click(kSingleRadio[0], kSingleRadio[1]));
    End_And_Save(s.main, s.run);
    testutil::Record saved;
    ASSERT_TRUE(s.run.Saved(&saved));
    const Nahtbild& n = saved.r.naht;
    EXPECT_EQ(std::string(n.profile.name, 7), "HE280A ");
    EXPECT_EQ(n.all_round, 0);
    EXPECT_EQ(n.weld_kind, WELD_FILLET);
    EXPECT_EQ(n.a_w_fu, 5.0);
    int welds = 0;
    for (int k = 0; k < NAHT_SLOTS; k++)
        if (n.number[k] > 0) {
            EXPECT_EQ(n.throat[k], 3.5) << "weld " << n.number[k];
            welds++;
        }
    EXPECT_EQ(welds, 8);
}

// Nothing typed is cut or printed otherwise without a word: a load named
// "fen·tre" (the list's font draws "·" as a cube) is refused with a box;
// a comment doubled by copy and paste to 40 * 2^7 = 5120 characters past the
// editor's 5000 is refused with a box, the 5000 that fit kept. a_w1 typed
// 5.5 mm behind the full-penetration weld: the save names it in a box
// before it writes (the file keeps the joined section's 6.5 mm).
TEST(WindowSession, TextsAndTheSaveSayWhatTheyDoNotTake) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Window_Session s(x);
    ASSERT_TRUE(s.Ready()) << testutil::Read_File(s.run.err);
    Driven& main = s.main;
    ASSERT_TRUE(main.Click(kLoadsTab[0], kLoadsTab[1]));
    ASSERT_TRUE(main.Click(608, Load_Field_Y(1)));  // the first case's name
    // "fen·tre": the middle dot (AltGr and comma on the German keyboard) is
    // 0xFA, which the list's font draws as a cube.
    ASSERT_TRUE(main.Type("fen"));
    ASSERT_TRUE(main.Bound_Key(0xB7));
    ASSERT_TRUE(main.Type("tre"));
    ASSERT_TRUE(main.Key("Return"));
    EXPECT_EQ(s.Answer_Boxes(), 1) << "the cube letter refused";
    // The comment: "Vorbemerkungen" of the print control, 40 characters,
    // then seven times all copied and pasted behind itself.
    ASSERT_TRUE(main.Click(1025, 27));
    ASSERT_TRUE(main.Click(510, 305));
    ASSERT_TRUE(main.Click(400, 450));
    ASSERT_TRUE(main.Type("stahlbau nach en 1993-1-8 mit kehlnaht. "));
    for (int k = 0; k < 7; ++k)
        for (const char* key : {"ctrl+a", "ctrl+c", "Right", "ctrl+v"})  // Ctrl is a press of its own
            ASSERT_TRUE(main.Send(std::string("xdotool key ") + key, key[0] == 'c' ? 2 : 1)) << k << key;
    EXPECT_EQ(s.Answer_Boxes(), 1) << "the comment too long";
    ASSERT_TRUE(main.Click(904, 371));  // "bestätigen"
    ASSERT_TRUE(main.Key("Return"));    // the print control's OK
    ASSERT_TRUE(main.Click(kInputTab[0], kInputTab[1]));
    ASSERT_TRUE(s.Type_Into(kThroatField, "5.5"));
    ASSERT_TRUE(main.Click(kAllRoundRadio[0], kAllRoundRadio[1] + 18));  // "durchgeschweißte Stumpfnaht"
    // "Ende", "speichern und beenden": the box of what the file cannot hold
    // comes before the file is written.
    ASSERT_TRUE(main.Click(kEndButton[0], kEndButton[1]));
    ASSERT_TRUE(main.Send(main.At(kEndChoices[0], kEndChoices[1]) + " key Return", 1));
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return s.Box_Shown(); })) << "the save names what it drops";
    EXPECT_FALSE(std::filesystem::exists(s.run.d.project + "/A001_01.INP")) << "not yet written";
    ASSERT_TRUE(main.Send("xdotool key Return", 1, false));
    ASSERT_EQ(testutil::Wait_Exit_While_Working(s.run.pid), 1) << testutil::Read_File(s.run.err);
    s.run.pid = -1;
    testutil::Record saved;
    ASSERT_TRUE(s.run.Saved(&saved));
    const SchweissnahtAnschluss& r = saved.r;
    ASSERT_EQ(r.load_count, 1);
    EXPECT_EQ(std::string(r.loads[0].name).find("fen"), std::string::npos);
    ASSERT_NE(r.print.vorbemerkungen, nullptr);
    EXPECT_EQ(std::strlen(r.print.vorbemerkungen), 5000u);
    EXPECT_EQ(r.naht.full_penetration, 1);
    EXPECT_EQ(r.naht.throat[0], 6.5);  // HE 280 A: t_f / 2
}

// A typed-in flat bar made a Z: its flange width and thickness stand at 0,
// and a box says so at once; the save's box of the description error
// comes as well (both name the fields, as the page's tests read), and the
// list of the saved input names the error.
TEST(WindowSession, AClassWithoutItsMeasuresIsNamed) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    ASSERT_EQ(x.Run("setxkbmap de"), 0) << "a German keyboard";
    Window_Session s(x);
    ASSERT_TRUE(s.Ready()) << testutil::Read_File(s.run.err);
    Driven& main = s.main;
    // "parametrisiertes Stahlprofil", then its class list: "Flachstahl"
    // (the list's second row), then "Z-Profil" (its fifteenth).
    constexpr int kTypedProfile[2] = {45, 329}, kClassList[2] = {274, 351};
    ASSERT_TRUE(main.Click(kTypedProfile[0], kTypedProfile[1]));
    ASSERT_TRUE(main.Click(kClassList[0], kClassList[1]));
    ASSERT_TRUE(main.Click(261, 382));
    EXPECT_EQ(s.Answer_Boxes(), 0);
    ASSERT_TRUE(main.Click(kClassList[0], kClassList[1]));
    ASSERT_TRUE(main.Click(261, 551));
    EXPECT_EQ(s.Answer_Boxes(), 1) << "the Z's missing flange measures";
    ASSERT_TRUE(main.Click(kEndButton[0], kEndButton[1]));
    ASSERT_TRUE(main.Send(main.At(kEndChoices[0], kEndChoices[1]) + " key Return", 1));
    ASSERT_TRUE(testutil::Wait_While_Working([&] { return s.Box_Shown(); })) << "the description error";
    ASSERT_TRUE(main.Send("xdotool key Return", 1, false));
    ASSERT_EQ(testutil::Wait_Exit_While_Working(s.run.pid), 1) << testutil::Read_File(s.run.err);
    s.run.pid = -1;
    testutil::Record saved;
    ASSERT_TRUE(s.run.Saved(&saved));
    EXPECT_EQ(saved.r.naht.profile.type, PROFILTYP_Z);
    EXPECT_EQ(saved.r.naht.profile.b_fo, 0.0);
    EXPECT_NE(testutil::Read_File(s.run.d.project + "/A001_01.OLI").find("Fehler bei der Querschnittsbeschreibung"),
              std::string::npos);
}

namespace {

// A round bar of 60 mm in stainless steel (f_y 210, f_u 520, beta_w 1.0,
// E 200000; other values in the ranges it does not take) on a 30 mm plate,
// welded all round with a butt weld of 8 mm that is not fully penetrated
// (its throat not checked against the bar), M_y 6.555 kNm: its input file
// as every run of it reads it, with the annex entry behind it.
std::string Stainless_Round_Bar_File() {
    testutil::Record k;
    SchweissnahtAnschluss* r = &k.r;
    testutil::Round_Bar_Butt_Weld(r);
    for (Materialparameter_Record* m : {&r->naht.material, &r->naht.profile.material, &r->naht.plate.material}) {
        m->grade = WELD_GRADE_STAINLESS, m->own_values = 0;
        m->f_y1 = 210, m->f_u1 = 520, m->f_y2 = 200, m->f_u2 = 500, m->f_y3 = 190, m->f_u3 = 480;
        m->beta_w = 1.0, m->E = 200000;
    }
    return testutil::Filed_File_Of(r);
}

// The centre of the radio button "umlaufende Stumpfnaht" on the bar's page
// under EC 3 and under DIN 18800 (which shows no method radios), and of
// "umlaufende Kehlnaht" under EC 3; the code's list and its entries.
constexpr int kButtRadioEc[2] = {44, 620}, kButtRadioDin[2] = {44, 580}, kFilletRadioEc[2] = {44, 585};
constexpr int kCodeDin[2] = {310, 128}, kCodeEc[2] = {310, 115};

bool Dark(const std::string& png, const int* at) {
    const unsigned c = Pixel(png, at[0], at[1]);
    return ((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255) < 200;
}

// The code's list opened and the entry clicked.
bool Choose_Code(Driven& main, const int* entry) {
    return main.Click(kCodeList[0], kCodeList[1]) && main.Click(entry[0], entry[1]);
}

// With WELD_WINDOW_SHOTS naming a directory, the window after each step is
// kept there ("<name>N.png") for a person to look at.
struct Shots {
    std::string name;
    int shot = 0;
    void Keep(const std::string& png) {
        const char* shots = std::getenv("WELD_WINDOW_SHOTS");
        if (shots && *shots && std::filesystem::exists(png))
            std::filesystem::copy_file(png, shots + ("/" + name + std::to_string(++shot) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace

// The file of a stainless round bar welded all round with a butt weld that
// is not fully penetrated, opened in the real window: the page shows
// "umlaufende Stumpfnaht" chosen, under DIN 18800 too; EC 3, DIN 18800 and
// EC 3 again chosen in the code's list, "Ende", "speichern und beenden":
// the file as it was, and the list the window wrote the batch's list of it.
// Opened again and saved untouched: the same file.
TEST(WindowSession, AnAllRoundButtWeldAndStainlessSteelAreKept) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    const std::string file = Stainless_Round_Bar_File();
    Shots shots{"kept"};
    auto keep = [&](const std::string& png) { shots.Keep(png); };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "opened again" : "opened");
        Started run(x, file);
        ASSERT_GT(run.pid, 0);
        Driven main{x, x.Find_Window("Position .*"), run.idle, run.png};
        ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
        ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
        EXPECT_TRUE(Dark(run.png, kButtRadioEc)) << "umlaufende Stumpfnaht chosen";
        EXPECT_FALSE(Dark(run.png, kFilletRadioEc)) << "umlaufende Kehlnaht not chosen";
        EXPECT_FALSE(Box_In(run.png)) << "the page shows the file as it is";
        keep(run.png);
        if (round == 0) {
            ASSERT_TRUE(Choose_Code(main, kCodeDin));
            EXPECT_TRUE(Dark(run.png, kButtRadioDin)) << "umlaufende Stumpfnaht under DIN 18800";
            keep(run.png);
            ASSERT_TRUE(Choose_Code(main, kCodeEc));
            EXPECT_TRUE(Dark(run.png, kButtRadioEc)) << "and under EC 3 again";
        }
        End_And_Save(main, run);
        EXPECT_EQ(run.d.File("A001_01.INP"), file);
        const std::string batch = Batch_List_Of_Saved(run.d);
        EXPECT_EQ(run.d.File("A001_01.OLI"), batch);
        EXPECT_NE(batch.find("umlaufende Stumpfnaht"), std::string::npos);
    }
}

// SONDER1 taken from the manager in the real window with HE 300 B's
// values, changed there to HE 300 M's and taken again; "Ende", "speichern
// und beenden": the saved file holds HE 300 M's h 340, b 310 and t_f 39
// mm (the tables' values) and its welds along those edges, and the window's
// list is the batch's list of the saved file. Opened again and saved
// untouched: the same file. Before, the record read at the first pick stood
// for the whole run and HE 300 B's values were saved under the name.
TEST(WindowSession, AProfileTheManagerChangedIsReadAgain) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    namespace fs = std::filesystem;
    // With WELD_WINDOW_SHOTS naming a directory, the page after each pick
    // is kept there for a person to look at.
    const char* shots = std::getenv("WELD_WINDOW_SHOTS");
    std::string file;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round ? "opened again" : "a new connection");
        // Opened again, the manager's file is as the first round left it.
        Started run(x, file, [round](Desktop& d) {
            testutil::Lay_Editing_Manager(d, round ? "HE300M" : "HE300B");
            testutil::Write_File(d.dir.file("temp/ProfilData.2"), testutil::Manager_File("HE300M"));
            testutil::Write_File(d.dir.file("temp/answer"), "SONDER1\n");
        });
        ASSERT_GT(run.pid, 0);
        Desktop& d = run.d;
        Driven main{x, x.Find_Window("Position .*"), run.idle, run.png};
        ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
        ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
        if (round == 0) {
            for (int pick = 1; pick <= 2; ++pick) {
                const long long rests = Read_Rest(run.idle).rests;
                ASSERT_TRUE(main.Click(kManagerButton[0], kManagerButton[1], false));
                ASSERT_TRUE(testutil::Wait_While_Working([&] {
                    const Rest r = Read_Rest(run.idle);
                    return testutil::Read_File(d.dir.file("temp/calls")) == std::to_string(pick) + "\n" &&
                           r.rests > rests && r.taken >= main.sent;
                })) << pick;
                EXPECT_FALSE(Box_In(run.png)) << pick;
                if (shots && *shots)
                    fs::copy_file(run.png, shots + ("/pick" + std::to_string(pick) + ".png"),
                                  fs::copy_options::overwrite_existing);
            }
        }
        End_And_Save(main, run);
        const std::string input = d.File("A001_01.INP");
        if (round == 0) {
            testutil::Expect_Saved_As_HE300M(d);
            file = input;
        } else {
            EXPECT_EQ(input, file) << "saved untouched";
        }
        EXPECT_NE(d.File("A001_01.OLI").find("Profil  SONDER1"), std::string::npos);
        EXPECT_EQ(d.File("A001_01.OLI"), testutil::Batch_List_Beside_Manager(d));
        if (HasFailure()) return;  // the file to open again is not the one meant
    }
}

namespace {

// The open-and-save corpus, made with the German annex active and the
// build's profile file, as the window reads it.
std::vector<testutil::Filed_Case> Window_Corpus() {
    Desktop d;
    testutil::ScopedEnv data("DATA", d.dir.file("data")), dram("DRAM", d.dir.file("data"));
    Reset_Profile_Catalogue();
    Reset_NAD_Registry();
    Set_Active_NAD_By_Name("Deutschland");
    std::vector<testutil::Filed_Case> corpus = testutil::Weld_Kind_Cases();
    for (testutil::Filed_Case& c : testutil::Grade_Cases())
        if (c.kept && c.sample) corpus.push_back(std::move(c));
    Reset_NAD_Registry();
    Reset_Profile_Catalogue();
    return corpus;
}

}  // namespace

// Every weld kind and arrangement the file holds (fillet, slot, butt, plug,
// other; single or all round; fully penetrated or not) under EC 3 and DIN
// 18800, and a grade of each family of the weld grade table (plain, N/NL,
// M/ML, W, Q, H, NH, MH), stainless steel with and without "Vorgabe" and
// own strengths by thickness range under both codes, opened in the real
// window: a box that names a weld the page shows otherwise, or the steel
// DIN 18800 checks an MH grade as, is confirmed with Enter; "Ende",
// "speichern und beenden": no box of values not saved, the file byte for
// byte, and the window's list the batch's list of it. (Every grade, and a
// grade DIN 18800's list takes as another steel, which is saved as that
// steel and named: FiledValues.EveryGradeFamilyIsSavedAsTheFileHoldsIt.)
TEST(WindowSession, EveryWeldKindAndGradeFamilyIsSavedAsTheFileHoldsIt) {
    // The files go round three displays at once, a window on each: most of
    // a window's run is its start and the waits for its rests.
    constexpr size_t kDisplays = 3;
    std::vector<std::unique_ptr<testutil::Xvfb>> displays;
    for (size_t i = 0; i < kDisplays; ++i) {
        displays.push_back(std::make_unique<testutil::Xvfb>(1300, 1100));
        if (!displays.back()->ok()) GTEST_SKIP() << "window test skipped: " << displays.back()->why();
    }
    const std::vector<testutil::Filed_Case> corpus = Window_Corpus();
    // With WELD_WINDOW_SHOTS naming a directory, each window as it opened
    // is kept there ("corpus NN.png", in the corpus's order).
    const char* shots = std::getenv("WELD_WINDOW_SHOTS");
    auto open_and_save = [&](const testutil::Xvfb& x, const testutil::Filed_Case& c) {
        SCOPED_TRACE(c.what);
        Started run(x, c.file);
        ASSERT_GT(run.pid, 0);
        Driven main{x, x.Find_Window("Position .*"), run.idle, run.png};
        ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
        ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
        if (shots && *shots) {
            char name[32];
            std::snprintf(name, sizeof name, "/corpus%02d.png", static_cast<int>(&c - corpus.data()));
            std::filesystem::copy_file(run.png, shots + std::string(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(Box_In(run.png, kAnyBox[0], kAnyBox[1]), c.box_at_opening);
        if (Box_In(run.png, kAnyBox[0], kAnyBox[1])) {
            ASSERT_TRUE(main.Key("Return"));
        }
        ASSERT_FALSE(Box_In(run.png, kAnyBox[0], kAnyBox[1]));
        End_And_Save(main, run);
        EXPECT_EQ(run.d.File("A001_01.INP"), c.file);
        EXPECT_EQ(run.d.File("A001_01.OLI"), Batch_List_Of_Saved(run.d));
    };
    std::vector<std::thread> workers;
    for (size_t w = 0; w < kDisplays; ++w)
        workers.emplace_back([&, w] {
            for (size_t i = w; i < corpus.size(); i += kDisplays) open_and_save(*displays[w], corpus[i]);
        });
    for (std::thread& t : workers) t.join();
}

namespace {

// An input file of the catalogue profile under the code, welded with the
// kind, all round or single welds, fully penetrated or not.
std::string Catalogue_File(const char* name, int code, int kind, int all_round, int full) {
    return testutil::Filed_Weld_File(
        [name](Stahlprofil* p) { EXPECT_EQ(Init_Profile_From_Name(p, name), 0) << name; }, code, kind, all_round, full);
}

// The input file of testutil::Round_Bar_Butt_Weld (EC 3).
std::string Round_Bar_File() {
    testutil::Record k;
    testutil::Round_Bar_Butt_Weld(&k.r);
    return testutil::Filed_File_Of(&k.r);
}

// "Ende", "speichern und beenden" chosen with Enter: whether the save
// showed a box before the run ended (answered with Enter), and the run's
// exit code.
struct Ended {
    bool box;
    int code;
};
Ended End_And_Save_Boxed(Driven& main, Started& run) {
    Ended e{false, -1};
    int status = 0;
    auto exited = [&] { return waitpid(run.pid, &status, WNOHANG) == run.pid; };
    if (!main.Click(kEndButton[0], kEndButton[1])) return e;
    if (!main.Send(main.At(kEndChoices[0], kEndChoices[1]) + " key Return", 1, false)) return e;
    bool gone = false;
    testutil::Wait_While_Working([&] { return (gone = exited()) || Box_In(run.png, kAnyBox[0], kAnyBox[1]); });
    if (!gone) {
        e.box = Box_In(run.png, kAnyBox[0], kAnyBox[1]);
        main.Send("xdotool key Return", 1, false);
        e.code = testutil::Wait_Exit_While_Working(run.pid);
    } else {
        e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    run.pid = -1;
    return e;
}

}  // namespace

// The radio of the simplified method, which EC 3 alone shows, chosen; the
// radio of the single welds where it stands while they are chosen.
constexpr int kSimplifiedRadio[2] = {65, 524}, kSingleChosen[2] = {45, 600};
// "umlaufende Stumpfnaht" of the round bar of S355 under DIN 18800 (its
// grade shows no strengths).
constexpr int kButtRadioDinS355[2] = {45, 537};

// A switch made in the real window and undone before the save names
// nothing and leaves the file as it was: a DIN 18800 file of an RHS 200
// welded all round with a butt weld a_w 2 that does not penetrate, of a
// half IPE 300 welded all round and of an IPE 300 with a full-penetration
// weld, each taken to EC 3 and back; HE 280 A's all-round fillet weld, IPN
// 200's and U 100's taken to single welds and back. "Ende", "speichern und
// beenden": no box, and the file byte for byte. An EC 3 file of a round
// bar welded all round with a butt weld saved under DIN 18800: no box
// either. (Before, the save's box named single butt welds under EC 3
// nobody chose, and a flange end's weld came back numbered 0.)
TEST(WindowSession, ASwitchUndoneNamesNothingAndKeepsTheFile) {
    testutil::Xvfb x(1300, 1100);
    if (!x.ok()) GTEST_SKIP() << "window test skipped: " << x.why();
    Shots shots{"undone"};
    auto keep = [&](const std::string& png) { shots.Keep(png); };
    // The files made with the profile file the window reads.
    Desktop files;
    testutil::ScopedEnv data{"DATA", files.dir.file("data")};
    Reset_Profile_Catalogue();
    enum Switch { CODE, ARRANGEMENT, TO_DIN };
    const struct {
        const char* what;
        std::string file;
        Switch to_and_back;
        int single_y = 0;  // the single welds' radio while the all-round weld is chosen
    } cases[] = {
        {"round bar all round, butt weld, EC 3 to DIN 18800", Round_Bar_File(), TO_DIN},
        {"RHS 200 all round, butt weld", Catalogue_File("MSH200X100X8.0", CODE_SETTING_DIN18800, WELD_BUTT, 1, 0), CODE},
        {"half IPE 300 all round, butt weld", Catalogue_File("1/2IPE300", CODE_SETTING_DIN18800, WELD_BUTT, 1, 0), CODE},
        {"IPE 300 full penetration", Catalogue_File("IPE300", CODE_SETTING_DIN18800, WELD_BUTT, 1, 1), CODE},
        {"HE 280 A all round, fillet weld", Catalogue_File("HE280A", CODE_SETTING_EC3, WELD_FILLET, 1, 0), ARRANGEMENT,
         kSingleRadio[1]},
        {"IPN 200 all round, fillet weld", Catalogue_File("IPN200", CODE_SETTING_EC3, WELD_FILLET, 1, 0), ARRANGEMENT,
         kSingleRadio[1]},
        // (a channel's all-round weld has one throat: no row of short welds)
        {"U 100 all round, fillet weld", Catalogue_File("U100", CODE_SETTING_EC3, WELD_FILLET, 1, 0), ARRANGEMENT,
         kSingleChosen[1]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Started run(x, c.file);
        ASSERT_GT(run.pid, 0);
        Driven main{x, x.Find_Window("Position .*"), run.idle, run.png};
        ASSERT_NE(main.window, 0u) << testutil::Read_File(run.err);
        ASSERT_TRUE(testutil::Wait_While_Working([&] { return Read_Rest(run.idle).taken >= 0; }));
        keep(run.png);
        if (c.to_and_back == TO_DIN) {
            ASSERT_TRUE(Choose_Code(main, kCodeDin));
            EXPECT_TRUE(Dark(run.png, kButtRadioDinS355)) << "umlaufende Stumpfnaht under DIN 18800";
        } else if (c.to_and_back == CODE) {
            ASSERT_TRUE(Choose_Code(main, kCodeEc));
            EXPECT_TRUE(Dark(run.png, kSimplifiedRadio)) << "EC 3 chosen";
            keep(run.png);
            ASSERT_TRUE(Choose_Code(main, kCodeDin));
            EXPECT_FALSE(Dark(run.png, kSimplifiedRadio)) << "DIN 18800 chosen again";
        } else {
            ASSERT_TRUE(main.Click(kSingleRadio[0], c.single_y));
            EXPECT_TRUE(Dark(run.png, kSingleChosen)) << "single welds chosen";
            keep(run.png);
            ASSERT_TRUE(main.Click(kAllRoundRadio[0], kAllRoundRadio[1]));
            EXPECT_TRUE(Dark(run.png, kAllRoundRadio)) << "the all-round weld chosen again";
        }
        keep(run.png);
        const Ended ended = End_And_Save_Boxed(main, run);
        keep(run.png);
        EXPECT_FALSE(ended.box) << "the save named what the file keeps";
        EXPECT_EQ(ended.code, 1) << testutil::Read_File(run.err);
        if (c.to_and_back != TO_DIN) {
            EXPECT_EQ(testutil::Differing_Lines(c.file, run.d.File("A001_01.INP")), "");
            continue;
        }
        testutil::Record saved;
        ASSERT_TRUE(run.Saved(&saved));
        EXPECT_EQ(saved.r.code_setting, CODE_SETTING_DIN18800);
        EXPECT_EQ(saved.r.naht.weld_kind, WELD_BUTT);
        EXPECT_EQ(saved.r.naht.all_round, 1);
    }
}
