// The sketch of the input protocol: its scale, the profile and its welds
// on the hatched plate, and labels that stay legible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "printlist/laid_out.h"
#include "printlist/oli_para.h"
#include "weldapp/print_connection.h"

using namespace print_test;

// A scale of 0 is no scale: the sketch takes the smallest round scale 1:n
// (1, 2, 3, 4, 5, 10, 15, 20, 25, 30, then steps of 5) at which the
// profile fits 6 cm, 60 mm of paper: n >= largest extent / 60 mm. So
// HE280A (280 x 270 mm) gets 280 / 60 = 4.7 -> 1:5, the very list of the
// scale 5 its defaults give; an IPE 600 10.0 -> 1:10; 100 x 50 mm
// 1.7 -> 1:2; 20 mm 0.33 -> 1:1; 1000 mm 16.7 -> 1:20. A scale that is set
// stays.
TEST(Sketch, ScaleZeroFitsThePicture) {
    struct Case {
        double scale, width, height, n;
    } cases[] = {
        {0, 280, 270, 5}, {0, 220, 600, 10}, {0, 100, 50, 2}, {0, 20, 10, 1}, {0, 1000, 300, 20}, {7.5, 280, 270, 7.5},
    };
    for (const Case& c : cases) EXPECT_EQ(Sketch_Scale(c.scale, c.width, c.height), c.n) << c.width;
    // The sketch of the list with scale 0 is the sketch with scale 5.
    auto sketch = [](const std::string& list) {
        const size_t from = list.find("#SHOWGRAFIC");
        return from == std::string::npos ? "" : list.substr(from, list.find("\n -1\n", from) - from);
    };
    Connection fitted({-300}), five({-300});
    fitted.r.print.massstab = 0.0;
    const std::string list = sketch(fitted.Run());
    EXPECT_NE(list.find("Ma\xE1stab 1:5\xAF"), std::string::npos);
    EXPECT_EQ(list, sketch(five.Run()));
}

TEST(Sketch, ProfileStandsUnturnedWhateverItsPrincipalAxes) {
    // An unequal angle 100 x 50 x 10: its principal axes are inclined, yet
    // the sketch shows it as it lies in the frame, with its dimension lines
    // (a turned profile would get none) and its centroid mark.
    Connection k({-300});
    Stahlprofil& p = k.r.naht.profile;
    p.kind = 0;
    p.type = PROFILTYP_L;
    p.rolled = 0;
    p.r_1 = p.r_2 = 0;
    p.h = 100;
    p.b_fo = 50;
    p.t_w = p.t_fo = 10;
    const std::string list = k.Run();
    ASSERT_GT(std::fabs(k.r.naht.profile.alpha), 1.0);
    const std::string sketch = list.substr(0, list.find("\n -1\n"));
    EXPECT_NE(sketch.find(" 210 \xAE" "100\xAF"), std::string::npos) << sketch;
    // The centroid mark (its letter beside the dot, where no other text stands).
    EXPECT_NE(sketch.find("\xAES\xAF"), std::string::npos);
}

// A U 200 x 75 x 8.5 x 11.5 welded with its six single welds (the default
// layout of the family: slots 0, 1, 2, 3, 4 and 6, numbers 1, 2, 3, 6, 5,
// 4): every weld stands on the sketch as a line in the fillet-weld pen with
// its number, and set on the page the sketch's texts do not touch.
TEST(Sketch, EveryWeldOfAChannelOnTheSketch) {
    Connection k({-300});
    k.Weld_Profile(PROFILTYP_U, 200, 8.5, 75, 11.5, 4.0, false);
    const std::string list = k.Run();
    const std::string sketch = list.substr(0, list.find("\n -1\n"));
    int lines = 0;
    for (size_t at = sketch.find("50 30 30 255\n 4 4\n 1  "); at != std::string::npos;
         at = sketch.find("50 30 30 255\n 4 4\n 1  ", at + 1))
        ++lines;
    EXPECT_EQ(lines, 6);
    const auto& [doc, boxes, ink, pages] = Lay_Out(sketch + "\n -1\n");
    std::set<std::string> numbers;
    for (const OliTextBox& b : boxes)
        if (b.kind == OLI_TEXT_PICTURE && b.text.size() == 1) numbers.insert(b.text);
    for (const char* w : {"1", "2", "3", "4", "5", "6"}) EXPECT_EQ(numbers.count(w), 1u) << "weld " << w;
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const OliTextBox &a = boxes[i], &b = boxes[j];
            EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h)
                << a.text << " / " << b.text;
        }
}

namespace {

// Even-odd: whether (x, y) lies inside the polygon of an ink.
bool Inside(const OliInk& k, double x, double y) {
    bool in = false;
    const size_t n = k.xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = k.xy[2 * i], yi = k.xy[2 * i + 1], xj = k.xy[2 * j], yj = k.xy[2 * j + 1];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
}

// Inside the polygon or on its edges (within 0.01 cm).
bool On(const OliInk& k, double x, double y) {
    const size_t n = k.xy.size() / 2;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const double ax = k.xy[2 * j], ay = k.xy[2 * j + 1], dx = k.xy[2 * i] - ax, dy = k.xy[2 * i + 1] - ay;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0.0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(ax + t * dx - x, ay + t * dy - y) < 0.01) return true;
    }
    return Inside(k, x, y);
}

}  // namespace

// The sketch on its hatched plate, set on the page (inks and text boxes in
// cm): a flat bar 200 x 20 with four welds of 6 mm, a rectangular hollow
// section 160 x 80 x 6.3 welded all round with 8 mm, both at 1:5. The
// caption reads "1:5"; a weld line (pen 6, 0.1 cm wide) is covered by no
// white ground drawn after it; every point of a dimension line (pen 1,
// 0.018 cm) that lies on the plate lies on a white ground drawn after the
// plate (or on the profile); the bar's thickness 20 stands above the bar (at 1:5 its top face
// is 200 / 5 = 40 mm = 4 cm above its bottom face); the hollow section's
// inner sizes read 160 - 2 x 6.3 = 147.4 and 80 - 12.6 = 67.4, and its
// all-round weld of 8 mm is written with the widest pen, 6.
TEST(Sketch, WeldsAndDimensionsStayLegibleOnThePlate) {
    struct Case {
        int type;
        double h, t_w, b, t_f, a;
        std::vector<std::string> texts;
    } cases[] = {
        {PROFILTYP_FLACH, 200, 20, 0, 0, 6, {"200", "20"}},
        {PROFILTYP_RECHTECK, 160, 6.3, 80, 6.3, 8, {"160", "147.4", "80", "67.4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Connection k({-300});
        Nahtbild& n = k.r.naht;
        k.Weld_Profile(c.type, c.h, c.t_w, c.b, c.t_f, c.a, c.type == PROFILTYP_RECHTECK);
        n.a_w = c.a;
        k.r.print.massstab = 5.0;
        const std::string list = k.Run();
        const std::string sketch = list.substr(0, list.find("\n -1\n"));
        EXPECT_NE(sketch.find("Ma\xE1stab 1:5\xAF"), std::string::npos);
        if (n.all_round) {
            EXPECT_NE(sketch.find("50 30 30 255\n 4 6\n"), std::string::npos);
            EXPECT_EQ(sketch.find(" 4 8\n"), std::string::npos);
        }
        const auto& [doc, boxes, ink, pages] = Lay_Out(sketch + "\n -1\n");
        ASSERT_EQ(pages, 1);
        std::set<std::string> texts;
        for (const OliTextBox& b : boxes) texts.insert(b.text);
        for (const std::string& t : c.texts) EXPECT_EQ(texts.count(t), 1u) << t;
        // The plate: the first area drawn.
        size_t plate = 0;
        while (plate < ink.size() && ink[plate].kind != OLI_INK_AREA) ++plate;
        ASSERT_LT(plate, ink.size());
        for (size_t i = plate + 1; i < ink.size(); ++i) {
            const OliInk& l = ink[i];
            if (l.kind != OLI_INK_LINE) continue;
            for (int t = 0; t <= 20; ++t) {
                const double x = l.xy[0] + (l.xy[2] - l.xy[0]) * t / 20.0, y = l.xy[1] + (l.xy[3] - l.xy[1]) * t / 20.0;
                if (std::fabs(l.width - 0.018) < 1e-3 && Inside(ink[plate], x, y)) {
                    // The last ground drawn under the point before the line.
                    size_t under = plate;
                    for (size_t j = plate + 1; j < i; ++j)
                        if ((ink[j].kind == OLI_INK_CLEAR || ink[j].kind == OLI_INK_AREA) && On(ink[j], x, y))
                            under = j;
                    EXPECT_NE(under, plate) << "dimension line on the plate's hatch at " << x << " " << y;
                }
                for (size_t j = i + 1; j < ink.size() && std::fabs(l.width - 0.1) < 1e-3; ++j) {
                    EXPECT_FALSE(ink[j].kind == OLI_INK_CLEAR && Inside(ink[j], x, y))
                        << "weld line under a white ground at " << x << " " << y;
                }
            }
        }
        if (c.type == PROFILTYP_FLACH) {
            // The bar's top face: the top of its weld lines' extent.
            double top = 1e9, bottom = -1e9;
            for (const OliInk& l : ink)
                if (l.kind == OLI_INK_LINE && std::fabs(l.width - 0.1) < 1e-3)
                    top = std::min({top, l.xy[1], l.xy[3]}), bottom = std::max({bottom, l.xy[1], l.xy[3]});
            EXPECT_NEAR(bottom - top, 4.0, 1e-3);
            for (const OliTextBox& b : boxes)
                if (b.text == "20") {
                    EXPECT_LT(b.y + b.h, top) << "the thickness stands inside the bar";
                }
        }
    }
}

// Sketches whose labels used to run into each other, each at the scale it
// was reported at: an angle 120 x 80 x 10 with its four single welds (the
// long leg upright: its 120 set turned beside it, the 80 across the top;
// the weld numbers 1 to 4 once each, no leg numbers besides), a hollow
// section 160 x 80 x 6.3 all round at 1:10 (its clear width 80 - 2 x 6.3 =
// 67.4 mm is 0.674 cm there, narrower than its four digits at 0.2 cm: left
// out), a tee 150 x 150 x 7.1 x 10.7 with single welds (its shear centre in
// the flange) and a channel 200 x 75 x 8.5 x 11.5 all round (its shear
// centre beyond the web), and a channel 50 x 38 x 5 x 7 at its fitted
// scale, whose shear centre lies 13 mm beyond the back of its web (e = 3
// b'² t_f / (6 b' t_f + h' t_w) = 15.5 mm from the web's middle), beyond
// the frame's 0.9 cm. Set on the page, no text overprints another, no
// number has a line or area over it, every text but the caption stands
// inside the picture, and no line runs through a mark's or an axis' letter.
TEST(Sketch, LabelsClearOfEachOtherTheOutlineAndTheMargin) {
    struct Case {
        int type;
        double h, t_w, b, t_f, scale;
        bool all_round;
        std::map<std::string, int> texts;  // how often each stands in the picture
    } cases[] = {
        {PROFILTYP_L, 120, 10, 80, 10, 2, false,
         {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 0}, {"120", 1}, {"80", 1}, {"S", 1}, {"M", 1}}},
        {PROFILTYP_RECHTECK, 160, 6.3, 80, 6.3, 10, true, {{"160", 1}, {"147.4", 1}, {"80", 1}, {"67.4", 0}}},
        {PROFILTYP_T, 150, 7.1, 150, 10.7, 5, false, {{"150", 2}, {"S", 1}, {"M", 1}}},
        {PROFILTYP_U, 200, 8.5, 75, 11.5, 5, true, {{"200", 1}, {"75", 1}, {"S", 1}, {"M", 1}}},
        {PROFILTYP_U, 50, 5, 38, 7, 0, true, {{"50", 1}, {"38", 1}, {"S", 1}, {"M", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Connection k({-300});
        k.Weld_Profile(c.type, c.h, c.t_w, c.b, c.t_f, 5.0, c.all_round);
        k.r.naht.a_w = 5.0;
        k.r.print.massstab = c.scale;
        const std::string list = k.Run();
        const auto& [doc, boxes, ink, pages] = Lay_Out(list.substr(0, list.find("\n -1\n")) + "\n -1\n");
        ASSERT_EQ(pages, 1);
        for (const std::string& fault : Overprints(doc)) ADD_FAILURE() << fault;
        const OliInk* place = nullptr;
        for (const OliInk& i : ink) place = i.kind == OLI_INK_PICTURE ? &i : place;
        ASSERT_NE(place, nullptr);
        std::map<std::string, int> count;
        for (const OliTextBox& b : boxes) {
            if (b.kind != OLI_TEXT_PICTURE) continue;
            ++count[b.text];
            const bool inside = b.x >= place->xy[0] - 0.01 && b.x + b.w <= place->xy[2] + 0.01 &&
                                b.y >= place->xy[1] - 0.01 && b.y + b.h <= place->xy[3] + 0.01;
            EXPECT_TRUE(inside || b.text.find("stab 1:") != std::string::npos) << b.text << " outside the picture";
            if (b.text == "120" || b.text == "80") {
                EXPECT_EQ(b.h > b.w, b.text == "120") << "the angle's legs turned";
            }
            if (b.text != "S" && b.text != "M" && b.text != "y" && b.text != "z") continue;
            for (const OliInk& l : ink)
                for (int t = 0; l.kind == OLI_INK_LINE && t <= 50; ++t) {
                    const double x = l.xy[0] + (l.xy[2] - l.xy[0]) * t / 50.0;
                    const double y = l.xy[1] + (l.xy[3] - l.xy[1]) * t / 50.0;
                    EXPECT_FALSE(x > b.x + 0.03 && x < b.x + b.w - 0.03 && y > b.y + 0.03 && y < b.y + b.h - 0.03)
                        << "a line through \"" << b.text << "\"";
                }
        }
        for (const auto& [text, times] : c.texts) EXPECT_EQ(count[text], times) << text;
    }
}

// A scale that leaves the sketch smaller than 1.5 cm is not drawn: the
// sketch takes the fitted scale (HE280A: 1:5, see above) and a line after
// it names both. At 1:18 the 280 mm of HE280A are 28 / 18 = 1.56 cm: kept;
// at 1:19 1.47 cm: refused, as is 1:10^9.
TEST(Sketch, ScaleThatLeavesNoPictureIsRefusedWithALine) {
    const std::string line = "Gew\x84hlter Ma\xE1stab 1:%s zu klein f\x81r die Skizze, gezeichnet im Ma\xE1stab 1:5\n";
    struct Case {
        double scale;
        const char *caption, *asked;  // asked: nullptr for no line
    } cases[] = {{1e9, "1:5", "1000000000"}, {19, "1:5", "19"}, {18, "1:18", nullptr}};
    for (const Case& c : cases) {
        Connection k({-300});
        k.r.print.massstab = c.scale;
        const std::string list = k.Run();
        EXPECT_NE(list.find("Ma\xE1stab " + std::string(c.caption) + "\xAF"), std::string::npos) << c.scale;
        const size_t at = line.find("%s");
        const std::string want = c.asked ? line.substr(0, at) + c.asked + line.substr(at + 2) : "";
        EXPECT_EQ(list.find("zu klein f\x81r die Skizze") != std::string::npos, c.asked != nullptr) << c.scale;
        EXPECT_TRUE(want.empty() || list.find(want) != std::string::npos) << c.scale;
    }
}

// A scale that makes the sketch larger than the room of the list's first
// page (16 x 22 cm with the frame's 0.9 cm on either side: the profile at
// most 14.2 x 20.2 cm) is not drawn either, for the viewer would shrink the
// picture to its page and the caption would lie: the largest round scale
// that fits is, and a line names both. A welded I 1400 x 12 x 300 x 25 at
// 1:5 is 28 cm high; 1400 / 202 = 6.9 and 300 / 142 = 2.1 give 1:10, 1 cm
// per 100 mm: the frame from -90 to 390 and -90 to 1490 mm is the paper
// extent -0.9 3.9 and 14.9 -0.9 cm, the 300 mm flange 3 cm wide. At 1:7.5
// the I is 18.7 cm high and stays.
TEST(Sketch, ScaleTooLargeForThePageIsRefusedWithALine) {
    const std::string line = "Gew\x84hlter Ma\xE1stab 1:5 zu gro\xE1 f\x81r die Seite, gezeichnet im Ma\xE1stab 1:10\n";
    for (const double scale : {5.0, 7.5}) {
        Connection k({-300});
        k.Weld_Profile(PROFILTYP_I, 1400, 12, 300, 25, 6.0, true);
        k.r.print.massstab = scale;
        const std::string list = k.Run();
        const bool refused = scale < 7;
        EXPECT_NE(list.find(refused ? "Ma\xE1stab 1:10\xAF" : "Ma\xE1stab 1:7.5\xAF"), std::string::npos) << scale;
        EXPECT_EQ(list.find(line) != std::string::npos, refused) << scale;
        EXPECT_EQ(list.find("zu gro\xE1 f\x81r die Seite") != std::string::npos, refused) << scale;
        if (refused) {
            EXPECT_NE(list.find("\n-1\n-0.900000 3.900000 14.900000 -0.900000\n"), std::string::npos);
        }
    }
}
