// The window's road through an input file in the test's own process: the
// file read as the window reads it, the refresh after opening, the page
// built and refreshed as after every click, then the save; the boxes on the
// way are kept. A desktop with the profile file and the annexes, the German
// annex active.
#ifndef TESTS_WELDAPP_WINDOW_ROAD_H
#define TESTS_WELDAPP_WINDOW_ROAD_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "codes/nad.h"
#include "dialogs/area_session.h"
#include "platform/msgbox.h"
#include "profiles/profile_catalogue.h"
#include "support/testutil.h"
#include "weldapp/desktop_fixture.h"
#include "weldapp/filed_corpus.h"
#include "weldapp/input_page.h"
#include "weldapp/schweissnaht.h"
#include "weldapp/shell_pages.h"
#include "weldcheck/weldelem.h"

namespace testutil {

class Window_Road : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(d_.dir.file("DATA"));
        fs::copy(std::string(WELD_SOURCE_DIR) + "/data/NAD", d_.dir.file("DATA/NAD"), fs::copy_options::recursive);
        fs::copy_file(WELD_PROFIL_FILE, d_.dir.file("DATA/PROFIL"));
        Reset_Profile_Catalogue();
        Set_Active_NAD_By_Name("Deutschland");
        Begin_Area_Session(1280, 1024);
        area_ = Open_Area_Sheet("", 9, 55, 1266, 1010, 1, 100);
    }
    void TearDown() override { End_Area_Session(); }

    std::string Input() const { return d_.dir.file("K1_03.INP"); }
    void Build() {
        Clear_Scrollable_View_Area(area_);
        int y = 20;
        Draw_Nachweis_Page(&Schweissnaht_Anschluss, area_, 30, &y, 22, 18, 1200, 1);
    }
    // The window opens the file, shows its page, takes a click that
    // changes nothing, and saves: the file then. The boxes are kept.
    std::string Opened_And_Saved(const std::string& text) {
        Open(text);
        Refresh_Connection_Record(&Schweissnaht_Anschluss);
        Build();
        return Saved();
    }
    // The same with an edit of the page's values between the opening and
    // the save, refreshed and shown as after the edit's click.
    std::string Opened_Edited_And_Saved(const std::string& text, const std::function<void()>& edit) {
        Open(text);
        edit();
        Refresh_Connection_Record(&Schweissnaht_Anschluss);
        Build();
        Refresh_Connection_Record(&Schweissnaht_Anschluss);
        return Saved();
    }
    // One click on the page that set a value (`edit`), as the editing loop
    // takes it: the page built (its buttons report), the refresh, the page
    // shown again.
    void Clicked(const std::function<void()>& edit) {
        edit();
        Build();
        Refresh_Connection_Record(&Schweissnaht_Anschluss);
        Build();
    }
    // The file opened as the window opens it, its page shown.
    void Open(const std::string& text) {
        Write_File(Input(), text);
        VEK_Clear_Recorded_Messages();
        SchweissnahtAnschluss* r = &Schweissnaht_Anschluss;
        Reset_Input_Page();  // a window opens a file with nothing kept from another
        Load_Input_File();
        Refresh_Connection_Record(r);
        Show_Filed_Record(r, area_, 0, 0, 1279, 1023);
        Build();
    }
    // The page taken and saved: the file then.
    std::string Saved() {
        Connection_Sheet_to_Record(&Schweissnaht_Anschluss);
        EXPECT_EQ(Save_Input_File(), COMPONENT_FILE_DONE);
        return Read_File(Input());
    }
    // The lines of the box whose first line begins with `first`, empty when
    // none came.
    static std::vector<std::string> Box_Beginning(const std::string& first) {
        for (const auto& box : VEK_Recorded_Messages())
            if (!box.lines.empty() && box.lines[0].rfind(first, 0) == 0) return box.lines;
        return {};
    }
    // The box that names what the page shows otherwise, and the save's box
    // that names what the file will not hold.
    static std::vector<std::string> Shown_Otherwise_Box() { return Box_Beginning("Die Eingabedatei h\x84lt Werte"); }
    static std::vector<std::string> Not_Saved_Box() { return Box_Beginning("Die Eingabedatei h\x84lt nur"); }

    Desktop d_;
    ScopedEnv data_{"DATA", d_.dir.file("DATA")};
    ScopedEnv dram_{"DRAM", d_.dir.file("DATA")};
    int area_ = -1;
};

// The input file of the profile `set` lays under the code, welded with the
// weld kind, all round or not, fully penetrated or not: every weld a throat
// of 5 mm, a_w 2 mm, two load cases; as every run of it reads it.
inline std::string Filed_Weld_File(const std::function<void(Stahlprofil*)>& set, int code, int kind, int all_round,
                                   int full) {
    Record k;
    SchweissnahtAnschluss& r = k.r;
    Filed_Base(&r);
    r.code_setting = code;
    Nahtbild& n = r.naht;
    set(&n.profile);
    Filed_Lay_Welds(&n);
    n.weld_kind = kind, n.all_round = all_round, n.full_penetration = full;
    n.a_w = 2.0;
    Update_Weld_Layout(&n, nullptr, 0);
    return Filed_File_Of(&r);
}

// The lines in which the saved file differs from the file ("line 12:
// file ... | saved ..."), empty when they are the same.
inline std::string Differing_Lines(const std::string& file, const std::string& saved) {
    auto lines = [](const std::string& text) {
        std::vector<std::string> v;
        size_t at = 0;
        for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
            v.push_back(text.substr(at, nl - at));
        v.push_back(text.substr(at));
        return v;
    };
    const std::vector<std::string> a = lines(file), b = lines(saved);
    std::string diff;
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
        if (x != y) diff += "line " + std::to_string(i + 1) + ": file " + x + " | saved " + y + "\n";
    }
    return diff;
}

}  // namespace testutil

#endif
