// The ring an all-round partial-penetration weld closes carries a torsion
// by Bredt on its throats' midline, half a throat inside the profile's real
// outline: the flow M_x / (2 A_m) with A_m the area that midline encloses.
//
// The reference A_m is worked out here two ways, neither the program's:
// for a shape of straight faces at right angles (typed in, sharp or
// rolled), the closed form A - U d + 4 d² of its sharp outline (A and U
// by hand, d half the throat) with each rounding corrected, a root fillet's
// (1 - pi/4) r² growing to (1 - pi/4)(r + d)², a toe's or a tube's outer
// corner shrinking to (1 - pi/4)(r - d)² or to nothing; for a catalogue
// profile (sloped flanges, toes and fillets as its record gives them), the
// section engine's outline in fine steps, the points at least d inside it
// counted row by row, and at each corner where the outline turns away from
// the steel the sharp corner the moved faces make there, d² (tan(phi/2) -
// phi/2) beyond the circle of radius d. The Eurocode's check must give
// back M_x from the flow it finds, by DIN 18800 the tube's and the flat
// bar's ring likewise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "printlist/list_capture.h"
#include "profiles/catalogue_outline.h"
#include "profiles/catalogue_plausibility.h"
#include "profiles/profil.h"
#include "support/global_state.h"
#include "weldcheck/din_check.h"
#include "weldcheck/throat_ring.h"
#include "weldcheck/weld_check.h"
#include "weldcheck/weld_fixture.h"

namespace test_throat_ring {
namespace {

const testutil::Global_Reset reset_din(Reset_Anschluss_State);

// A shape: a catalogue profile by name and family letter, or one typed in
// (type, dimensions in mm, rolled with root r_1 and toe r_2 where either is
// above 0; b_u, t_u a double-T's lower flange where it differs).
struct Shape {
    const char* name;
    char letter;
    int type = 0;
    double h = 0, t_w = 0, b = 0, t_f = 0, r_1 = 0, r_2 = 0, b_u = 0, t_u = 0;
};

std::string Name_Of(const Shape& c) {
    if (c.name) return c.name;
    char s[96];
    std::snprintf(s, sizeof s, "typed %c %g x %g x %g x %g r %g/%g", c.letter, c.h, c.b, c.t_w, c.t_f, c.r_1, c.r_2);
    return s;
}

// S355 by the grade table (f_u 490, beta_w 0.9 up to 40 mm).
void S355(Materialparameter_Record* m, double t) {
    Default_Material_Params(m);
    m->grade = 2;
    ASSERT_EQ(Check_Material_Params(m, t, nullptr, 0, nullptr), 0);
}

void Profile_Of(const Shape& c, Stahlprofil* p) {
    Init_Profile(p);
    ASSERT_NO_FATAL_FAILURE(S355(&p->material, 20));
    if (c.name) {
        ASSERT_EQ(Init_Profile_From_Name(p, c.name), 0) << c.name;
        return;
    }
    p->kind = STAHLPROFIL_KIND_DIMENSIONS, p->type = c.type;
    p->rolled = c.r_1 > 0 || c.r_2 > 0, p->r_1 = c.r_1, p->r_2 = c.r_2;
    p->h = c.h, p->t_w = c.t_w, p->b_fo = c.b, p->t_fo = c.t_f;
    p->b_fu = c.b_u > 0 ? c.b_u : c.b, p->t_fu = c.t_u > 0 ? c.t_u : c.t_f;
    ASSERT_EQ(Calc_Profile_Cross_Section(p, nullptr, 0, nullptr), 0) << Name_Of(c);
}

// The closed form of a typed shape's midline area (mm²) at d: its sharp
// outline's A - U d + 4 d², then each rounding as above. Round and flat
// shapes: the tube's rounded rectangle, the bar's rectangle.
double Typed_Midline_Area(const Shape& c, double d) {
    const double h = c.h, t_w = c.t_w, b = c.b, t = c.t_f, k = 1 - M_PI / 4;
    const double b_u = c.b_u > 0 ? c.b_u : b, t_u = c.t_u > 0 ? c.t_u : t;
    double A = 0, U = 0;
    int roots = 0, toes = 0;
    switch (c.letter) {
    case 'D': A = b * t + b_u * t_u + t_w * (h - t - t_u), U = 2 * b + 2 * b_u + 2 * h - 2 * t_w, roots = 4; break;
    case 'U': A = 2 * b * t + t_w * (h - 2 * t), U = 2 * h + 4 * b - 2 * t_w, roots = 2, toes = 2; break;
    case 'L': A = b * t + t_w * (h - t), U = 2 * h + 2 * b, roots = 1, toes = 2; break;
    case 'T': A = b * t + t_w * (h - t), U = 2 * b + 2 * h, roots = 2, toes = 2; break;
    case 'Z': A = (b + t_w) * t + t_w * (h - 2 * t), U = 2 * b + 2 * h, roots = 2, toes = 2; break;
    case 'R': {
        const double r = std::max(c.r_1 - d, 0.0);
        return (b - 2 * d) * (h - 2 * d) - (4 - M_PI) * r * r;
    }
    case 'F': return (t_w - 2 * d) * (h - 2 * d);  // h by t_w
    default: ADD_FAILURE() << c.letter; return 0;
    }
    const double toe = std::max(c.r_2 - d, 0.0), root = c.r_1 > 0 ? c.r_1 + d : 0.0;
    return A - U * d + 4 * d * d + k * (roots * root * root - toes * toe * toe);
}

// The section engine's outline (mm) of a catalogue record, its arcs in 64
// pieces a quarter circle.
Outline_Ring Engine_Outline(const Shape& c) {
    float v[PROFIL_VALUES] = {};
    char code[PROFIL_CODE_SIZE] = {};
    Catalogue_Outline o;
    std::vector<Outline_Ring> rings;
    EXPECT_GE(Get_Profil_Values(c.name, v, code), 1) << c.name;
    EXPECT_EQ(Catalogue_Record_Outline(c.letter, v, &o), 1) << c.name;
    for (double* x : {&o.h, &o.b, &o.t_w, &o.t_f, &o.r_1, &o.r_2, &o.nominal_from_tip}) *x *= 10;
    EXPECT_EQ(Catalogue_Outline_Polygons(&o, 64, &rings), 1) << c.name;
    return rings.empty() ? Outline_Ring{} : rings[0];
}

// Where the row at height z meets the points within d of the segment p q:
// [lo, hi], empty (lo > hi) where it does not.
std::pair<double, double> Near_Segment(Outline_Point p, Outline_Point q, double d, double z) {
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    for (const Outline_Point& e : {p, q})
        if (std::fabs(z - e.z) < d) {
            const double w = std::sqrt(d * d - (z - e.z) * (z - e.z));
            lo = std::min(lo, e.y - w), hi = std::max(hi, e.y + w);
        }
    // The band of half-width d along the segment: a parallelogram.
    const double L = std::hypot(q.y - p.y, q.z - p.z), ny = -(q.z - p.z) / L * d, nz = (q.y - p.y) / L * d;
    const Outline_Point band[4] = {{p.y + ny, p.z + nz}, {q.y + ny, q.z + nz}, {q.y - ny, q.z - nz}, {p.y - ny, p.z - nz}};
    for (int k = 0; k < 4; k++) {
        const Outline_Point& a = band[k];
        const Outline_Point& b = band[(k + 1) % 4];
        if ((a.z > z) == (b.z > z)) continue;
        const double y = a.y + (b.y - a.y) * (z - a.z) / (b.z - a.z);
        lo = std::min(lo, y), hi = std::max(hi, y);
    }
    return {lo, hi};
}

// The width of the row at height z that lies inside the ring and at least
// d from its boundary.
double Row_Width_Away_From_Boundary(const Outline_Ring& ring, double d, double z) {
    const size_t n = ring.size();
    std::vector<double> x;
    std::vector<std::pair<double, double>> near;
    for (size_t k = 0; k < n; k++) {
        const Outline_Point& p = ring[k];
        const Outline_Point& q = ring[(k + 1) % n];
        if ((p.z > z) != (q.z > z)) x.push_back(p.y + (q.y - p.y) * (z - p.z) / (q.z - p.z));
        if (std::min(p.z, q.z) - d < z && z < std::max(p.z, q.z) + d) {
            const auto s = Near_Segment(p, q, d, z);
            if (s.first < s.second) near.push_back(s);
        }
    }
    std::sort(x.begin(), x.end());
    std::sort(near.begin(), near.end());
    double width = 0;
    for (size_t m = 0; m + 1 < x.size(); m += 2) {
        // The row inside the ring less what lies near its boundary.
        double from = x[m];
        for (const auto& s : near) {
            if (s.second <= from) continue;
            if (s.first >= x[m + 1]) break;
            if (s.first > from) width += s.first - from;
            from = std::max(from, s.second);
        }
        if (x[m + 1] > from) width += x[m + 1] - from;
    }
    return width;
}

// The area of the ring's points at least d from its boundary, and the
// sharp corners the faces moved by d make where the ring turns away from
// the steel (counter-clockwise ring). The rows' width is smooth between the
// heights where a corner, a corner's circle of radius d or a face's band
// of half-width d begins or ends: between each two of them it is
// integrated by Gauss-Legendre in four points, on halves.
double Midline_Area_By_Distance(const Outline_Ring& ring, double d) {
    const size_t n = ring.size();
    std::vector<double> levels;
    for (size_t k = 0; k < n; k++) {
        const Outline_Point& p = ring[k];
        const Outline_Point& q = ring[(k + 1) % n];
        const double nz = (q.y - p.y) / std::hypot(q.y - p.y, q.z - p.z) * d;
        for (const double z : {p.z, p.z - d, p.z + d, p.z + nz, p.z - nz, q.z + nz, q.z - nz}) levels.push_back(z);
    }
    std::sort(levels.begin(), levels.end());
    const double gx[4] = {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526};
    const double gw[4] = {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538};
    double area = 0;
    for (size_t i = 0; i + 1 < levels.size(); i++) {
        const double z0 = levels[i], z1 = levels[i + 1];
        if (!(z1 - z0 > 1e-12)) continue;
        for (const double half : {0.0, 0.5}) {
            const double a = z0 + half * (z1 - z0), h = (z1 - z0) / 4;
            for (int g = 0; g < 4; g++) area += gw[g] * h * Row_Width_Away_From_Boundary(ring, d, a + h * (1 + gx[g]));
        }
    }
    for (size_t k = 0; k < n; k++) {
        const Outline_Point& a = ring[(k + n - 1) % n];
        const Outline_Point& b = ring[k];
        const Outline_Point& c = ring[(k + 1) % n];
        const double turn = std::atan2((b.y - a.y) * (c.z - b.z) - (b.z - a.z) * (c.y - b.y),
                                       (b.y - a.y) * (c.y - b.y) + (b.z - a.z) * (c.z - b.z));
        if (turn < 0) area += d * d * (std::tan(-turn / 2) - (-turn / 2));
    }
    return area;
}

// The Eurocode's check of the profile welded all round with a partial
// penetration of throat a (mm) on a 20 mm S355 plate, gamma_M2 1.25, by
// the directional method, its throat and length tests off.
SchweissnahtNachweis En_Record(const Stahlprofil& p, double a) {
    SchweissnahtNachweis r;
    Init_Weld_Check_Record(&r);
    r.gamma_M2 = 1.25;
    Clear_Plate(&r.plate);
    r.plate.t = 20;
    S355(&r.plate.material, 20);
    r.profile = p;
    r.all_round = 1, r.weld_kind = WELD_BUTT;
    for (double& t : r.a) t = a;
    r.no_length_check = r.no_throat_check = 1;
    r.check_field = 1, r.method = 1;
    return r;
}

// The value after text in a list, NAN where it has none.
double Listed(const std::string& list, const std::string& text) {
    const size_t at = list.find(text);
    return at == std::string::npos ? NAN : std::atof(list.c_str() + at + text.size());
}

// The throats of the sweep on a profile whose thinnest part is t (mm):
// shallow, a quarter and half of t.
std::vector<double> Swept_Throats(double t) {
    return {std::min(2.0, t / 2), t / 4, t / 2};
}

// The flow the check finds under M_x 1 kNm alone encloses Omega = 2 A_m;
// where the outline is rounded, the lines the check lays on its straight
// faces may enclose less, and the check then takes their larger flow:
// never a smaller one than the ring's.
void Expect_Ring_Area(const Stahlprofil& p, double a, double A_m, double tolerance, bool rounded) {
    SchweissnahtNachweis r = En_Record(p, a);
    r.forces.M_x = 1e6;
    ASSERT_EQ(Calc_Weld_Check(&r, nullptr, 0, 0, 0, 0), 0);
    const double Omega = 1e6 / (std::fabs(r.line_values[WELD_CHECK_VALUE_TAU_PAR]) * a);
    if (rounded && Omega < 2 * A_m) EXPECT_GT(Omega, 0.8 * 2 * A_m);
    else EXPECT_NEAR(Omega, 2 * A_m, 2 * A_m * tolerance);
}

// The thinnest part of the profile (mm).
double Thinnest(const Stahlprofil& p) {
    double t = p.t_w;
    for (const double x : {p.t_fo, p.t_fu})
        if (x > 0) t = std::min(t, x);
    return t;
}

}  // namespace

// Every family the ring is built for from the catalogue (parallel and
// sloped flanges, the smallest, a middle and the largest of each table;
// the zeds have no published dimensions and come typed in below),
// under M_x 1 kNm alone with throats from shallow to half the thinnest
// part (none held): the check's flow along the throat, tau = M_x / (Omega
// a), encloses Omega = 2 A_m with A_m the points at least a/2 inside the
// engine's outline. The record's perimeter left a channel's flange tips and
// an angle's leg ends out of A - U d + 4 d²: its ring was the larger by U
// d, 2.9 % on a UPN 100 at a = 3.
TEST(ThroatRing, CatalogueRingsAreTheirOutlinesMovedInByHalfTheThroat) {
    const auto env = Catalogue_Data();
    const Shape shapes[] = {
        {"IPE240", 'D'}, {"HE280A", 'D'}, {"IPN200", 'D'}, {"IPN550", 'D'}, {"I100", 'D'}, {"IPEA300", 'D'},
        {"HD360X360X134", 'D'}, {"HE300M", 'D'}, {"HP360X410X231", 'D'}, {"S75X60X8.5", 'D'},
        {"S200X100X27.4", 'D'}, {"S310X125X47.3", 'D'}, {"W130X130X23.8", 'D'}, {"W150X150X22.5", 'D'},
        {"W410X180X53", 'D'}, {"W1000X400X412", 'D'},
        {"U40X20", 'U'}, {"U100", 'U'}, {"U180", 'U'}, {"U200", 'U'}, {"U400", 'U'}, {"C150X51X12.2", 'U'},
        {"C230X64X30", 'U'}, {"C380X86X74", 'U'},
        {"L20X3", 'L'}, {"L80X60X7", 'L'}, {"L100X10", 'L'}, {"L150X100X10", 'L'}, {"L200X24", 'L'},
        {"1/2I300", 'T'}, {"1/2IPE300", 'T'}, {"1/2IPBL450", 'T'}, {"1/2IPE600", 'T'},
    };
    for (const Shape& c : shapes) {
        Stahlprofil p;
        ASSERT_NO_FATAL_FAILURE(Profile_Of(c, &p));
        const Outline_Ring ring = Engine_Outline(c);
        for (const double a : Swept_Throats(Thinnest(p))) {
            SCOPED_TRACE(Name_Of(c) + ", a " + std::to_string(a));
            // The engine's arcs in 64 chords a quarter circle: within 2e-4.
            Expect_Ring_Area(p, a, Midline_Area_By_Distance(ring, a / 2), 2e-4, false);
        }
    }
}

// The same typed in, welded (sharp) and rolled (root fillets r_1, toes
// r_2; a toe rounded less than a/2 ends sharp), each at three scales: the
// closed form of the outline above.
TEST(ThroatRing, TypedRingsAreTheirOutlinesMovedInByHalfTheThroat) {
    const Shape shapes[] = {
        {nullptr, 'D', PROFILTYP_I, 300, 7.1, 150, 10.7},
        {nullptr, 'D', PROFILTYP_I, 500, 10, 200, 12, 0, 0, 300, 20},
        {nullptr, 'D', PROFILTYP_I, 200, 7.5, 90, 11.3, 7.5},
        {nullptr, 'D', PROFILTYP_H, 400, 10, 200, 15, 15, 0, 300, 20},
        {nullptr, 'D', PROFILTYP_DIL, 300, 12, 300, 20},
        {nullptr, 'D', PROFILTYP_S, 200, 8, 100, 11, 9},
        {nullptr, 'D', PROFILTYP_W, 410, 7.7, 180, 10.9, 10},
        {nullptr, 'U', PROFILTYP_U, 200, 8.5, 75, 11.5},
        {nullptr, 'U', PROFILTYP_U, 200, 8.5, 75, 11.5, 11.5, 6},
        {nullptr, 'U', PROFILTYP_C, 160, 6, 65, 9, 9, 1},
        {nullptr, 'L', PROFILTYP_L, 100, 10, 100, 10},
        {nullptr, 'L', PROFILTYP_L, 150, 12, 100, 12},
        {nullptr, 'L', PROFILTYP_L, 100, 10, 100, 10, 12, 6},
        {nullptr, 'L', PROFILTYP_L, 100, 10, 100, 10, 12, 2},
        {nullptr, 'T', PROFILTYP_T, 100, 11, 100, 11},
        {nullptr, 'T', PROFILTYP_T, 100, 11, 100, 11, 11, 5.5},
        {nullptr, 'T', PROFILTYP_HALB_I, 150, 7.1, 150, 10.7, 15, 0},
        {nullptr, 'Z', PROFILTYP_Z, 200, 8, 150, 10},
        {nullptr, 'Z', PROFILTYP_Z, 200, 8, 150, 10, 10, 5},
        {nullptr, 'R', PROFILTYP_RECHTECK, 200, 8, 100, 8, 12, 8},
        {nullptr, 'R', PROFILTYP_RECHTECK, 100, 10, 100, 10, 1, 0.5},
        {nullptr, 'F', PROFILTYP_FLACH, 200, 20},
    };
    for (const Shape& base : shapes)
        for (const double scale : {0.4, 1.0, 2.5}) {
            Shape c = base;
            for (double* x : {&c.h, &c.t_w, &c.b, &c.t_f, &c.r_1, &c.r_2, &c.b_u, &c.t_u}) *x *= scale;
            Stahlprofil p;
            ASSERT_NO_FATAL_FAILURE(Profile_Of(c, &p));
            const bool drawn = c.letter != 'R' && c.letter != 'F';  // the tube's and the bar's rings are rectangles
            Outline_Ring ring;
            EXPECT_EQ(Profile_Outline_Ring(p, 256, &ring), drawn);
            for (const double a : Swept_Throats(Thinnest(p))) {
                SCOPED_TRACE(Name_Of(c) + ", a " + std::to_string(a));
                const double A_m = Typed_Midline_Area(c, a / 2);
                // The arcs in 256 chords a quarter circle: within 2e-5.
                if (drawn) {
                    EXPECT_NEAR(Inward_Offset_Area(ring, a / 2), A_m, 2e-5 * A_m);
                }
                Expect_Ring_Area(p, a, A_m, 2e-5, c.r_1 > 0 || c.r_2 > 0);
            }
        }
}

// The two worked cases end to end, and the flow the list prints gives back
// M_x round the ring. A UPN 100 (8 % slope, r 8.5 / 4.5) and a sharp angle
// 100 x 100 x 10, both S355 (f_u 490, beta_w 0.9, gamma_M2 1.25: the
// directional check's bound 435.6 N/mm²), a = 3 and 5, M_x 1 kNm:
// A_m 796.4 mm² (the engine's outline, as above) and 1900 - 400 · 2.5 + 4 ·
// 2.5² = 925 mm²; W_w,t = 2 A_m a = 4.778 and 9.25 cm³; tau = M_x / W_w,t
// along the weld, U_w = sqrt(3) tau / 435.6 = 0.832 and 0.430 (the
// record's perimeter made them 0.809 and 0.408).
TEST(ThroatRing, WorkedChannelAndAngleGiveBackTheirTorsion) {
    const auto env = Catalogue_Data();
    const struct {
        Shape shape;
        double a, A_m, W, U_w;
    } cases[] = {
        {{"U100", 'U'}, 3, 796.4, 4.78, 0.832},
        {{nullptr, 'L', PROFILTYP_L, 100, 10, 100, 10}, 5, 925, 9.25, 0.430},
    };
    const double bound = 490 / (0.9 * 1.25);
    for (const auto& c : cases) {
        SCOPED_TRACE(Name_Of(c.shape));
        Stahlprofil p;
        ASSERT_NO_FATAL_FAILURE(Profile_Of(c.shape, &p));
        const double A_m = c.shape.name ? Midline_Area_By_Distance(Engine_Outline(c.shape), c.a / 2)
                                        : 1900 - 400 * 2.5 + 4 * 2.5 * 2.5;
        EXPECT_NEAR(A_m, c.A_m, 0.05);
        SchweissnahtNachweis r = En_Record(p, c.a);
        r.forces.M_x = 1e6;
        ListCapture l;
        ASSERT_EQ(Calc_Weld_Check(&r, l.f(), 2, 0, 0, 0), 0);
        const std::string list = l.Take();
        const double W = 2 * A_m * c.a;
        EXPECT_NEAR(r.U_w, std::sqrt(3.0) * 1e6 / W / bound, 1e-4);
        EXPECT_NEAR(r.U_w, c.U_w, 5e-4);
        EXPECT_EQ(Listed(list, "W╬\\w,t╬r = "_cp), c.W);
        // The printed flow (two decimals) round the ring: M_x within them.
        // Not const: clang 14 crashes trying to fold it as a constant.
        double tau = std::fabs(Listed(list, "Í╬\\w,T╬r = "_cp));
        EXPECT_NEAR(tau * c.a * 2 * A_m, 1e6, 0.005 * c.a * 2 * A_m) << list;
    }
}

// By DIN 18800 a ring is closed by the weld all round a rectangular tube
// and a flat bar: W_t = 2 A_m a, A_m on the throats' midline, the tube's
// rounded corners shrinking by half the throat (a corner rounded less
// than that ends sharp), the bar (h - a)(t - a). Within the chords of the
// tube's rounded corners (8 per quarter circle).
TEST(ThroatRing, DinRingsRunOnTheThroatsMidline) {
    const Shape shapes[] = {
        {nullptr, 'R', PROFILTYP_RECHTECK, 200, 8, 100, 8, 12, 8},
        {nullptr, 'R', PROFILTYP_RECHTECK, 100, 10, 100, 10, 1, 0.5},
        {nullptr, 'R', PROFILTYP_RECHTECK, 160, 6, 80, 6},
        {nullptr, 'F', PROFILTYP_FLACH, 200, 20},
    };
    for (const Shape& c : shapes)
        for (const double a : {3.0, 5.0}) {
            SCOPED_TRACE(Name_Of(c) + ", a " + std::to_string(a));
            Stahlprofil p;
            ASSERT_NO_FATAL_FAILURE(Profile_Of(c, &p));
            GeschweissterAnschluss r = Din_Record_Of(p, 5, a);
            r.partial_penetration = 1;
            r.load[ANSCHLUSS_M_X] = 1;
            ASSERT_EQ(Calc_Anschluss_Querschnitt(&r), 0);
            const double W = 2 * Typed_Midline_Area(c, a / 2) * a;
            EXPECT_NEAR(r.weld_values.W_t * 1e3, W, 1e-3 * W);
        }
}

}  // namespace test_throat_ring
