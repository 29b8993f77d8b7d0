// throat_ring: the closed ring a partial-penetration weld all round a
// profile forms, on its throats' midline half a throat inside the outline,
// and the area that ring encloses (Bredt's A_m, which turns a torsion into
// the ring's shear flow M_x / (2 A_m)).
//
// The ring follows the profile's real outline: a rolled profile's with its
// sloped flanges, rounded toes and root fillets, a welded one's sharp. Pure
// functions of their arguments; nothing is kept here (the caller keeps what
// a connection's load cases share).
#ifndef WELDCHECK_THROAT_RING_H
#define WELDCHECK_THROAT_RING_H

#include "profiles/catalogue_outline.h"

struct Stahlprofil;

// The area the closed polygon (y, z; n corners, either orientation, its
// first corner not repeated) encloses once every edge is moved parallel by
// d into it: two moved edges meet where their lines cross (a sharp corner
// stays sharp, an inner corner's rounding grows by d, an outer one's
// shrinks), and an edge that shrinks to nothing on the way drops out, its
// neighbours meeting instead (a toe rounded less than d ends sharp). In the
// polygon's units. 0 for fewer than 3 corners, a polygon of no area, a d
// that is no number, or a ring that pinches to nothing before d is reached
// (a part thinner than 2 d); the polygon's own area for d of 0 or less.
// Where one part alone is thinner than 2 d (a thin web under deep flange
// throats), its moved faces cross and the piece between them counts
// against the rest: less than the parts beside it enclose, never more.
// Never more than the polygon's own area.
double Inward_Offset_Area(const double* y, const double* z, int n, double d);
double Inward_Offset_Area(const Outline_Ring& ring, double d);

// The outer contour (mm) of the profile's real outline, counter-clockwise
// in the catalogue's frame (y to the right, z up): where the weld check
// holds a rolled outline of the record's own dimensions (Wc_Rolled_Outline)
// that outline, its roundings in steps_per_quarter pieces a quarter circle;
// else the profile drawn from its dimensions, a rolled one's root fillets
// and toes rounded with r_1 and r_2 as its area counts them, a welded one's
// corners sharp (its flange welds are not counted in its area either).
// False (*ring emptied) for the families this does not draw (round and
// hollow shapes, flat bars, boxes, trapezoids) and for dimensions that
// give no outline.
bool Profile_Outline_Ring(const Stahlprofil& profile, int steps_per_quarter, Outline_Ring* ring);

#endif
